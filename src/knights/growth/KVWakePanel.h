#pragma once
// The awakening tab: a knight of star 5 or more at its maximum level gains a wake for
// awakening badges and elf stones, each wake dearer than the last. Paid and raised at
// the tap from the balances as they are then; no taps reach the tab until the result
// has been shown.
#include "knights/growth/KVGrowthTab.h"

#include <cstdint>


class KVWakePanel : public KVGrowthTab {
public:
    static constexpr int kBadgeId = 10073;
    int badgeId = kBadgeId;
    int badgeReqNum = 0, badgeOwnNum = 0;
    Number badgeReqNum2, badgeOwnNum2;
    platform::Ref<platform::Text> wakeNum1, wakeNum2;
    platform::Ref<platform::Image> badgeImg;
    platform::Ref<platform::Text> badgeName, badgeReqNumText, badgeOwnNumText, badgeReqNum2Text, badgeOwnNum2Text,
        grayScaleBtn2;

    // The next wake's cost for a knight with `wakeNum` wakes: 101w + 200 badges, held
    // at what a bag stack can count, and (w + 1)² × 50 + 1950 elf stones, exact.
    static int badgesFor(int wakeNum);
    static Number elfStonesFor(int wakeNum);

    void initStarUpPanel();
    void chooseKnightToTrainBtnTapped();
    void chooseKnightToTrain(int heroHashcode) override;
    void setupBadgeByCurrWakeNum(int wakeNum);
    void setupPropChange(int wakeNum);
    void readHeroData(int heroHashcode, bool isOrigin);
    bool checkIfKnightUpToMaxLv() const;
    void startTrainBtnTapped();
    void wakeInfoBtnTapped();
    void createBadgeMaterialDropHint();
    void closeBtnTapped();
private:
    void fillResult(KVPromoteResult& result) override;
    void greyStart(bool grey);
};
