#pragma once
// The awakening tab: a knight of star 5 or more at its maximum level gains a wake for
// awakening badges and elf stones, each wake dearer than the last. Paid and raised at
// the tap from the balances as they are then; no taps reach the tab until the result
// has been shown.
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
class ZNHero;

class KVWakePanel : public platform::Component {
public:
    static constexpr int kBadgeId = 10073;
    platform::Ref<KVGrowthKnightView> view;
    int traiKnightHashcode = 0;
    int itemLevel = 0;
    int badgeId = kBadgeId;
    int badgeReqNum = 0, badgeOwnNum = 0;
    Number badgeReqNum2, badgeOwnNum2;
    platform::Ref<ZNHero> originTrainHero, afterTrainHero;
    Number originPower, afterTrainPower;
    platform::Ref<KVPromoteResult> promoteResult;
    platform::Ref<platform::Object> hintText, knightStarUpPanel, blockImg, awakeAnim, fire1, fire2;
    platform::Ref<platform::Text> hp1, hp2, mp1, mp2, atk1, atk2, mgDmg1, mgDmg2, wakeNum1, wakeNum2;
    platform::Ref<platform::Image> badgeImg, grayScaleBtn1;
    platform::Ref<platform::Text> badgeName, badgeReqNumText, badgeOwnNumText, badgeReqNum2Text, badgeOwnNum2Text,
        grayScaleBtn2;

    // The next wake's cost for a knight with `wakeNum` wakes: 101w + 200 badges, held
    // at what a bag stack can count, and (w + 1)² × 50 + 1950 elf stones, exact.
    static int badgesFor(int wakeNum);
    static Number elfStonesFor(int wakeNum);

    void initStarUpPanel();
    void chooseKnightToTrainBtnTapped();
    void chooseKnightToTrain(int heroHashcode);
    void setupBadgeByCurrWakeNum(int wakeNum);
    void setupPropChange(int wakeNum);
    void readHeroData(int heroHashcode, bool isOrigin);
    bool checkIfKnightUpToMaxLv() const;
    void startTrainBtnTapped();
    void wakeInfoBtnTapped();
    void createBadgeMaterialDropHint();
    void closeBtnTapped();
    bool busy() const { return busy_; }

private:
    platform::Sequence IEWake();
    void setBlocked(bool on);
    void greyStart(bool grey);
    bool busy_ = false;
};
