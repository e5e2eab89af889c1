#pragma once
// The badge family: one small class per kind of red dot, each deciding from the game
// records whether its dot shows. Unless noted, a check hides the dot first and shows it
// when its condition holds. Panels of the town that some badges refresh (congress,
// jobs) plug in through KVRedDotHooks; while unbound those badges check the records
// alone. The cloud behind the invitation badge plugs in the same way.
#include "foundations/Number.h"
#include "platform/engine/ref.h"
#include "shell/badges/KVBasicRedDotController.h"

#include <array>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

namespace platform {
class Engine;
class Image;
class Text;
} // namespace platform

struct KVRedDotHooks {
    // Refills the congress panel (its NPC cells) before the congress badges look.
    std::function<void(platform::Object& congressPanel)> initCongressPanel;
    // Refills the jobs panel and answers whether some job cell holds its maximum gold.
    std::function<bool(platform::Object& jobsPanel)> jobsPanelFull;
    // Whether the job cell holds at least its maximum gold; `found` is the cell object.
    std::function<bool(platform::Object& jobCell)> jobCellFull;
    // The object among `from` and its parents that is a job cell, or null.
    std::function<platform::Object*(platform::Object& from)> findJobCell;

    // The cloud account: whether a player is logged in, their id, and the request for
    // the account's invitation count (`done(ok, count)` may run on another thread;
    // false when the request was refused as it was made).
    std::function<bool()> isPlayerLogin;
    std::function<std::string()> getUserUniqId;
    std::function<bool(const std::string& userName, std::function<void(bool ok, std::optional<int> count)> done)>
        queryInviteCount;

    static KVRedDotHooks& of(platform::Engine& engine);
};

// ---- counts and flags ------------------------------------------------------------------
class KVRedDotAltar : public KVBasicRedDotController {
  public:
    void CheckRedDot() override;
};
class KVRedDotAutoEquipKnight : public KVBasicRedDotController {
  public:
    void CheckRedDot() override;
};
// Shows at every second check while the main castle is below level 30.
class KVRedDotDeco : public KVBasicRedDotController {
  public:
    void CheckRedDot() override;
};
class KVRedDotExchange : public KVBasicRedDotController {
  public:
    void CheckRedDot() override;
};
class KVRedDotField : public KVBasicRedDotController {
  public:
    void CheckRedDot() override { hideRedDot(); }
};
class KVRedDotHire : public KVBasicRedDotController {
  public:
    void CheckRedDot() override;
};
// Checks itself every frame; follows the feedback flag without hiding first.
class KVRedDotRate : public KVBasicRedDotController {
  public:
    void Update() override { CheckRedDot(); }
    void CheckRedDot() override;
};
class KVRedDotStore : public KVBasicRedDotController {
  public:
    void CheckRedDot() override;
};
class KVReddotShare : public KVBasicRedDotController {
  public:
    void CheckRedDot() override;
};
class KVReddotTrain : public KVBasicRedDotController {
  public:
    void CheckRedDot() override;
};
// Copies its parent badge's state.
class KVChildReddot : public KVBasicRedDotController {
  public:
    platform::Ref<KVBasicRedDotController> parentReddot;
    void CheckRedDot() override;
};
class KVReddotActivity : public KVBasicRedDotController {
  public:
    platform::Ref<KVBasicRedDotController> childReddot1, childReddot1_1, childReddot1_2;
    void CheckRedDot() override;
    static bool firstPassRewardWaiting();
    static bool knightRewardWaiting();
};
class KVReddotChargeConsume : public KVBasicRedDotController {
  public:
    // The rebate tiers' thresholds: the charge total in yuan, the gems spent in the window.
    static constexpr int kChargeTiers[10] = {6, 28, 50, 100, 300, 500, 1000, 2000, 3000, 5000};
    static constexpr int kConsumeTiers[10] = {100, 500, 1000, 3000, 5000, 10000, 20000, 30000, 40000, 50000};
    platform::Ref<KVBasicRedDotController> childReddot1, childReddot2;
    void CheckRedDot() override;
    static bool chargeRewardWaiting();
    static bool consumeRewardWaiting();
};

// ---- days: novice packs, sign-in, online time --------------------------------------------
class KVRedDotNoviceGift : public KVBasicRedDotController {
  public:
    static constexpr std::array<int, 3> kOfferLevels{15, 30, 50};
    void CheckRedDot() override;
};
class KVRedDotSignUp : public KVBasicRedDotController {
  public:
    static constexpr std::array<int, 11> kFundLevels{0, 100, 200, 300, 400, 500, 600, 700, 800, 900, 1000};
    platform::Ref<KVBasicRedDotController> childReddot1, childReddot2, childReddot3, childReddot4;
    void CheckRedDot() override;
    // Renews the daily window's day counts for today (a missed day, a finished or
    // completed window start a new one); true when its badge is to show.
    static bool renewDayCounts();
    static bool signUpOpenToday();
    static bool freeGemsOpenToday();
    static bool fundRewardWaiting();
    // Whether the daily window's claims lie ahead of the clock (it was set back): then
    // nothing of the window renews until the clock catches up.
    static bool dailyWindowBehindClock(int claims, int days);
};
class KVRedodotOnline : public KVBasicRedDotController {
  public:
    static constexpr std::array<int, 7> kOnlineSeconds{300, 600, 1200, 1800, 3600, 5400, 7200};
    void CheckRedDot() override;
    // Starts the day's online records again at a new day; a stored day ahead of the
    // clock renews nothing.
    static void dailyReset();
    static bool onlineRewardWaiting();
};

// ---- targets, achievements, congress, jobs ------------------------------------------------
class KVRedDotAchievement : public KVBasicRedDotController {
  public:
    void CheckRedDot() override;
    static bool achievementFinished();
};
class KVRedDotCongress : public KVBasicRedDotController {
  public:
    platform::Ref<platform::Object> congressPanel;
    void CheckRedDot() override;
    // `allTargets` false treats every target id below 12000 as not done.
    static bool congressCondition(bool allTargets);
};
class KVRedDotLeague : public KVBasicRedDotController {
  public:
    platform::Ref<platform::Object> congressPanel;
    void CheckRedDot() override;
};
class KVRedDotTarget : public KVBasicRedDotController {
  public:
    platform::Ref<platform::Text> targetNumText, firstTargetNameText;
    platform::Ref<platform::Image> redotImg;
    std::array<std::string, 2> redDotSprites;
    void CheckRedDot() override;
    // Whether a target record is done; `badgeForm` also counts castle, pass, mine,
    // unlock and exchange requirements.
    static bool targetDone(int id, int npcId, bool badgeForm);
    static std::string firstTargetName(int id);
};
class KVRedDotJobs : public KVBasicRedDotController {
  public:
    platform::Ref<platform::Object> jobsPanel;
    void CheckRedDot() override;
};
class KVRedDotSingleJob : public KVBasicRedDotController {
  public:
    platform::Ref<platform::Object> job;
    void Start() override { findJob(); }
    void CheckRedDot() override;

  private:
    void findJob();
};

// ---- equipment, forge, invitations ---------------------------------------------------------
class KVRedDotAutoEquip : public KVBasicRedDotController {
  public:
    int hashcode = 0;
    void CheckRedDot() override;
    static bool betterEquipAvailable(int hashcode);
};
class KVReddotForge : public KVBasicRedDotController {
  public:
    int forgeType = -1; // the first forge type the stock can pay, read by the forge panel
    void CheckRedDot() override;
};
// The logged-in account's cloud record holds at most 4 invitations. The completion
// only stores; the dot shows from Update, on the main thread.
class KVReddotInvite : public KVBasicRedDotController {
  public:
    static constexpr int kMaxInvites = 4;
    void CheckRedDot() override;
    void Update() override;

  private:
    struct Answer {
        std::mutex mutex;
        bool pending = false;
        int inviteCodeNum = 0;
    };
    // What the cloud request's completion does, on whatever thread it arrives.
    static void store(Answer& answer, bool ok, std::optional<int> count);
    std::shared_ptr<Answer> answer_ = std::make_shared<Answer>();
};

// Not of the family: the dot of a new class's button, checked when it becomes active.
class KVReddotNewClass : public platform::Component {
  public:
    enum class Check { CheckMain, CheckFighter, CheckAssassin, CheckDancer, CheckTamer };
    bool isShowRedDot = false;
    platform::Ref<platform::Object> image;
    Check checkFunc = Check::CheckMain;

    void OnEnable() override { refresh(); }
    void Start() override { refresh(); }
    void refresh();
    static bool answer(Check c);
};
