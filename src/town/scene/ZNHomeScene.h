#pragma once
// The castle town's controller, one per "HomeScene": the fixed start sequence of checks,
// one-time gifts and refreshes, the daily reset of the advert counters and the two video
// cool-downs every frame, and the refresh operations other panels call after they
// change the town (banner, level progress, castle level, knight count, locks, badges).
#include "platform/engine/component.h"
#include "platform/engine/object.h"
#include "platform/engine/sequence.h"

#include <array>
#include <functional>
#include <string>
#include <vector>

namespace platform {
class Button;
class Image;
class ScrollRect;
class Text;
} // namespace platform
class KVBasicRedDotController;
class KVLeague;
class KVPurchasePanel;
class KVSettingPanel;
class KVHomeSkin;
class KVSharePanel;
class KVSingleLock;
class ZNLevelSelect;

class ZNHomeScene : public platform::Component {
  public:
    static constexpr const char* kOlderVersionCode = "20180912";
    static constexpr int kCompensationGems = 500;
    static constexpr int kNoviceBadgeIndex = 11;

    // ---- state --------------------------------------------------------------------------
    float remainT = 0;     // gem video cool-down, seconds; counting while > 0
    float remainTCoin = 0; // coin video cool-down
    bool giftFlag = false;
    std::string rewardCoin, rewardGem, rewardContent;
    std::string UserUniqId;

    // ---- scene references ---------------------------------------------------------------
    platform::Ref<platform::Text> kingdomNameText, kingdomLvText, kingdomTitleText;
    platform::Ref<platform::Text> kingdomExpText; // the best levels towards the next kingdom level, over the bar
    platform::Ref<platform::Object> kingdomProgress, upgradeAnim;
    platform::Ref<platform::Image> portraitImg;
    std::array<std::string, 2> portraitSps;
    platform::Ref<platform::Text> levelProgressText, mainCastleText, knightsNumText;
    platform::Ref<platform::Object> levelProgressBar;
    std::vector<platform::Ref<KVSingleLock>> locks;
    std::vector<platform::Ref<KVBasicRedDotController>> redDots;
    platform::Ref<platform::Object> noviceBtn, guideMarker, leftArrow, rightArrow;
    platform::Ref<platform::ScrollRect> scrollRectHome;
    platform::Ref<platform::Object> debugConsole;
    std::vector<platform::Ref<platform::Object>> debugObjects;
    platform::Ref<platform::Button> videoGemBtn, videoCoinBtn;
    platform::Ref<platform::Image> videoGemImg, videoCoinImg;
    platform::Ref<platform::Text> videoGemCountDown, videoCoinCountDown, videoCoinRewardText;
    std::array<std::string, 3> videoBtnSps; // 0 ready, 1 cooling, 2 ready in the TORVEN edition
    platform::Ref<KVPurchasePanel> inPurchaseStorePanelIOS, inPurchaseStorePanelGP, inPurchaseStorePanelOfficial,
        inPurchaseStorePanelAdsOnly;
    platform::Ref<KVSettingPanel> settingPanelTorven;
    platform::Ref<platform::Object> loadingPanel;
    // The story dialogue layer and the highlight overlay; unset ones count as inactive.
    platform::Ref<platform::Object> dialogManager, popoutIntro;
    platform::Ref<KVSharePanel> sharePanel;
    platform::Ref<KVHomeSkin> homeSkin; // the town's look by dimension
    // The tab bar: the highlighted tab shows selectBtn, the others defaultBtn.
    platform::Ref<platform::Button> leagueBtn, storeBtn, dispatchBtn, forgeBtn, taskBtn;
    std::string selectBtn = "Sprites/HomeButtons/tab_selected", defaultBtn = "Sprites/HomeButtons/tab_default";
    platform::Ref<ZNLevelSelect> levelSelect;
    platform::Ref<KVLeague> leaguePanel;
    platform::Ref<platform::Object> relicUpgradePanel;

    void Awake() override;
    void Start() override { startCoroutine(IEStart()); }
    void Update() override;

    // ---- refreshes ----------------------------------------------------------------------
    void refreshHomeInfo();
    void refreshKindomName();
    void refreshLevelProgressBar();
    void refreshMainCastle();
    void KnightsNumberChanged();
    void refreshKnightsNum() { KnightsNumberChanged(); }
    void refreshAllLockState();
    void refreshRedDots();
    void checkGuideActiveSignState();
    void checkMapMove();
    void refreshHintArrows();
    // Scrolls the map over `seconds`, as little as it takes, until the place of that name on
    // its ground is in the map's window.
    void scrollMapTo(const std::string& place, float seconds);
    void CheckDebugState();
    void refreshStorePanel();

    // ---- checks of the start ------------------------------------------------------------
    void checkVersion();
    void checkTorvenVersion();
    void checkAllVersion();
    void checkLoginDays();
    platform::Sequence IAutoUpgrade();
    // |B - 20k| >= 20: the kingdom level lags (or leads) the best level.
    static bool kingdomDrifted();
    // Nothing else is on screen: no dialogue, no highlight, no open panel, no alert.
    bool nothingShowing() const;

    // ---- the start-up offers, one at a time ---------------------------------------------
    // What opens by itself on arrival (the compensation alerts, the day's sign-in, the
    // kingdom card) waits its turn: each opens once the one before is closed and nothing
    // else is on screen. Tutorials go after every offer, whenever they were queued, so a
    // pointer never shows under a window. The queue starts once the start sequence has
    // queued its own.
    enum class OfferKind { Offer, Tutorial };
    using OfferRun = std::function<platform::Sequence()>;
    void queueOffer(OfferKind kind, std::string name, OfferRun run);
    // An offer is waiting or on screen.
    bool offersPending() const { return !offers_.empty() || offerRunning_; }

    // ---- services -----------------------------------------------------------------------
    int getOfflineSeconds() const;
    void popOutMsg(const std::string& msg);
    void popGiftWindow(const std::string& coin, const std::string& gem, const std::string& content);
    void loginGp();
    void loginGameCenter() { loginGp(); }
    static void HandleAction(bool success);
    std::string getUserUniqId();
    void enbaleLeagueBtn();

    // ---- buttons ------------------------------------------------------------------------
    void GameStartBtnTapped();
    // The level select opened and filled: the start button's and other screens' way in.
    void openLevelSelect();
    void LeagueBtnTapped();
    void storeBtnTappped();
    void dispatchBtnTapped();
    void ForgeBtnTapped();
    void fieldBtnTappped();
    void wakeBtnTapped();
    void promoteBtnTapped();
    void replaceBtnTapped();
    void skillTempleBtnTapped();
    void signUpBtnTappped();
    void RelicBtnTapped();
    void targetBtnTapped();
    void MineBtnTapped() {}
    void CityBtnTapped() { popWillOpenMsg(); }
    void NeightbourBtnTapped() { popWillOpenMsg(); }
    void popWillOpenMsg();
    void FutureBtn1Tapped();
    void refreshDoubleCoin();
#if VANTORELS_DEV_TOOLS
    // Wipes the save, its backup and the settings store, after a confirm.
    void clearDataBtnTapped();
#endif

    // ---- kingdom words ------------------------------------------------------------------
    static std::string getKindomTitleByLv(int lv, bool showLv);
    static std::string getKindomDimension(int d);
    static std::string getChar(int i);
    // Whole seconds as hh:mm:ss.
    static std::string countdownText(int seconds);
    // The new-version compensation: 500 gems plus the fund tiers claimed.
    static int compensationGems();
    // The level-progress fraction of the current group of five chapters, in [0, 1].
    static float levelProgress(int maxPass, int dimension, int unlockedChapter);

  private:
    struct QueuedOffer {
        OfferKind kind;
        std::string name;
        OfferRun run;
    };
    std::vector<QueuedOffer> offers_;
    bool offersOpen_ = false, offerRunning_ = false;
    platform::Sequence IEOffers();
    platform::Sequence IEScrollMap(float from, float to, float seconds);

    platform::Sequence IEStart();
    platform::Sequence IEenbaleLeagueBtn();
    void highlightTab(platform::Button* tab);
    void clickEvent(const char* label);
    void dailyReset();
    void countDown(float& remain, platform::Button* btn, platform::Image* img, platform::Text* text,
                   bool coin);
    void compensationAlert(bool torven);
    static void openCompensationAlert(bool torven);
    bool dayReached(const std::string& stored, const char* what);
    bool warnedAhead_ = false;
};
