#pragma once
// The promotion tab: a knight of star 5 or more at its maximum level gains a star for
// coins and one to three knights of its own star. Coins, star and the consumed knights
// all change at the tap; the sequence that follows only shows the result.
#include "foundations/Number.h"
#include "platform/engine/component.h"
#include "platform/engine/ref.h"
#include "platform/engine/sequence.h"

#include <cstdint>

namespace platform {
class Image;
class Object;
class Text;
}  // namespace platform
class KVGrowthKnightView;
class KVPromoteResult;
class KVTrainPageController;
class ZNHero;

class KVPromote : public platform::Component {
public:
    platform::Ref<KVTrainPageController> pageController;
    platform::Ref<KVGrowthKnightView> view;
    int traiKnightHashcode = 0;
    int trainKnightStarNum = 0;  // kept after a reset until another knight is chosen
    int trainKnightLevel = 0;
    int itemLevel = 0;
    int64_t trainPrice = 0;
    platform::Ref<ZNHero> originTrainHero, afterTrainHero;
    Number originPower, afterTrainPower;
    platform::Ref<KVPromoteResult> promoteResult;
    platform::Ref<platform::Object> pos2, pos3, hintText, knightStarUpPanel, blockImg, awakeAnim, fire1, fire2;
    platform::Ref<platform::Image> grayScaleBtn1, grayScaleBtn2;
    platform::Ref<platform::Text> trainPriceText, hp1, hp2, mp1, mp2, atk1, atk2, mgDmg1, mgDmg2, maxLvNum1, maxLvNum2;

    // Knights of the same star a knight of star `starNum` consumes, and the coins it
    // costs (in 64 bits: s × 10,000,000 − 40,000,000, nothing below 1).
    static int reqPromoteKnightsNum(int starNum);
    static int64_t priceOf(int starNum);
    int reqPromoteKnightsNum() const { return reqPromoteKnightsNum(trainKnightStarNum); }

    void initPromote();
    void chooseKnightToTrainBtnTapped();
    void chooseKnightToTrain(int heroHashcode);
    void addKnightToTrain(int hashcode);
    void initTrainPriceAndExp();
    void refreshTrainNumAndExp();
    void readHeroData(int heroHashcode, bool isOrigin);
    void setupPropChange(int starNum);
    bool checkIfKnightUpToMaxLv(int currLv) const;
    void startTrainBtnTapped();
    bool checkConsumedKnightsInBattle() const;
    void createMaxLvInfoPopout();
#if VANTORELS_DEV_TOOLS
    void DEBUG_AddExp(int num);
#endif
    void closeBtnTapped();
    bool busy() const { return busy_; }

private:
    void promote();
    platform::Sequence IEPromote();
    void setBlocked(bool on);
    void greyStart(bool grey);
    void showPositions(int starNum);
    bool busy_ = false;
};
