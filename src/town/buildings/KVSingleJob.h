#pragma once
// One coin job of the jobs panel: unlocked and upgraded with coins, it earns a fixed
// amount per level at the end of every period of real time into a store whose capacity
// grows with the level. Earnings are settled from the period start kept in the job's
// record, so they accrue while the game is closed; a settlement moves the start forward
// by whole periods only, so partial periods carry over.
#include "foundations/Number.h"
#include "foundations/ZNConstants.h"
#include "platform/engine/component.h"
#include "platform/engine/ref.h"
#include "platform/engine/sequence.h"

#include <string>
#include <vector>

namespace platform {
class Image;
class Object;
class Text;
} // namespace platform
class KVBasicRedDotController;
class KVJobsPanel;

class KVSingleJob : public platform::Component {
  public:
    static constexpr int kJobs = 6;
    struct JobSpec {
        const char* title;
        int unlockPrice;
        int period;      // seconds
        int perLevel;    // coins per period per level
        int capacityHalf; // half the capacity per level
    };
    static const JobSpec& spec(int jobsType);

    int jobsType = 0;
    int jobUnlockLv = 0;
    Number goldNumAddPerLevel, goldMaxNumPerLevel, goldNumAddPerTime, goldMaxNum, goldCurrNum;
    int goldNumAddDuration = 10;
    int unlockPrice = 0;
    int upgradePrice = 0;
    int maxLevel = 50;
    float remainT = 0;

    platform::Ref<platform::Text> titleText, lvText, priceText, capacityText, perTimeText, remainTimeText;
    platform::Ref<platform::Object> progressBarFg, unlockHint, upgradeSign;
    std::vector<platform::Ref<platform::Object>> lockImgs;
    platform::Ref<platform::Image> bgImage, upgradeImage;
    std::vector<platform::Ref<platform::Image>> coinImgs;
    platform::Ref<platform::Object> freeCoin;
    platform::Ref<KVBasicRedDotController> redDot;
    platform::Ref<KVJobsPanel> jobsPanel;

    void initJobData();
    Number getGoldNumAddPerTimeByLevel() const;
    Number getGoldMaxNumAddPerTimeByLevel() const;
    int getUpgradePriceByLevel() const { return unlockPrice * (jobUnlockLv + 1); }
    void initJob();
    void Update() override;
    void upgradeBtnTapped();
    void collectBtnTapped();
    void refreshProgressBar(float scale);
    void showUpgradeAnim();
    void addJobsLv();
    void showFreeCoinAnim();
    void hideFreeCoin();
    bool isFull() const { return jobUnlockLv > 0 && goldCurrNum >= goldMaxNum; }

    // Whole seconds as hours, minutes and seconds, each below 10 with a leading "0".
    static std::string countdownText(int seconds);

  private:
    void settle();
    void showTexts();
    void refreshRemainText();
    platform::Sequence IEshowFreeCoinAnim();
    platform::Sequence IEShowCoinAnim(platform::Ref<platform::Image> coin);
};
