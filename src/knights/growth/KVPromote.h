#pragma once
// The promotion tab: a knight of star 5 or more at its maximum level gains a star for
// coins and one to three knights of its own star. Coins, star and the consumed knights
// all change at the tap; the sequence that follows only shows the result.
#include "knights/growth/KVGrowthTab.h"

#include <cstdint>

class KVTrainPageController;

class KVPromote : public KVGrowthTab {
public:
    platform::Ref<KVTrainPageController> pageController;
    int trainKnightStarNum = 0;  // kept after a reset until another knight is chosen
    int trainKnightLevel = 0;
    int64_t trainPrice = 0;
    platform::Ref<platform::Object> pos2, pos3;
    platform::Ref<platform::Image> grayScaleBtn2;
    platform::Ref<platform::Text> trainPriceText, maxLvNum1, maxLvNum2;

    // Knights of the same star a knight of star `starNum` consumes, and the coins it
    // costs (in 64 bits: s × 10,000,000 − 40,000,000, nothing below 1).
    static int reqPromoteKnightsNum(int starNum);
    static int64_t priceOf(int starNum);
    int reqPromoteKnightsNum() const { return reqPromoteKnightsNum(trainKnightStarNum); }

    void initPromote();
    void chooseKnightToTrainBtnTapped();
    void chooseKnightToTrain(int heroHashcode) override;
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
private:
    void promote();
    void fillResult(KVPromoteResult& result) override;
    void greyStart(bool grey);
    void showPositions(int starNum);
};
