#pragma once
// The training tab: one owned knight gains the experience of up to six others, which
// are fired, for coins. Every record change is made at the start; the bar and the alert
// that follow only show it.
#include "foundations/Number.h"
#include "platform/engine/component.h"
#include "platform/engine/ref.h"
#include "platform/engine/sequence.h"

#include <cstdint>
#include <string>

namespace platform {
class Object;
class Image;
class Text;
}  // namespace platform
class KVTrainPageController;
class KVGrowthKnightView;
class KVBasicRedDotController;
class ZNHero;

class KVTrainPanel : public platform::Component {
public:
    static constexpr float EVERY_LEVEL_UP_TIME = 0.5f;
    static constexpr float kLevelStep = 0.15f;  // each half of a level's fill and empty
    platform::Ref<KVTrainPageController> pageController;
    platform::Ref<KVGrowthKnightView> view;
    int traiKnightHashcode = 0;
    int trainKnightStarNum = 0;
    int trainKnightLevel = 0;
    int itemLevel = 0;
    Number itemExp;
    int64_t trainPrice = 0;
    platform::Ref<ZNHero> originTrainHero, afterTrainHero;
    Number originPower, afterTrainPower;
    platform::Ref<KVBasicRedDotController> redDotController;
    platform::Ref<platform::Image> grayScaleBtn1, grayScaleBtn2, expForeImg;
    platform::Ref<platform::Text> expText, trainExpText, trainPriceText;
    platform::Ref<platform::Object> blockImg, fire1, fire2, DebugPlanel;

    // Coins per listed knight and level of the knight to train, by that level.
    static int64_t priceFactor(int level);
    static int64_t priceOf(int listed, int level) { return int64_t(listed) * level * priceFactor(level); }

    void initTrainPanel();
    void chooseKnightToTrainBtnTapped();
    void chooseKnightToTrain(int heroHashcode);
    void addKnightToTrain(int hashcode);
    void refreshTrainNumAndExp();
    void initTrainPriceAndExp();
    void refreshProgressBar(const Number& exp, const Number& nextLvExp);
    void startTrainBtnTapped();
    void startTrain();
    bool checkIfKnightUpToMaxLv(const Number& exp) const;
    bool checkConsumedKnightsInBattle() const;
    void readHeroData(int heroHashcode, bool isOrigin);
    void createMaxLvInfoPopout();
#if VANTORELS_DEV_TOOLS
    void DEBUG_AddExp(int num);
#endif
    void closeBtnTapped();
    bool busy() const { return busy_; }

private:
    platform::Sequence IETrainExp(Number added, int lastLv, int newLv);
    void moveProgressBar(const Number& exp, const Number& nextLvExp);  // over EVERY_LEVEL_UP_TIME
    void finishAlert(const Number& added, int lastLv, int newLv);
    void setBlocked(bool on);
    void greyStart(bool grey);
    bool busy_ = false;
};
