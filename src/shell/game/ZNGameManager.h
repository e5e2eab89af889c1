#pragma once
// The process-wide game manager: translations (`T`), the edition flags, the sound
// manager and the advertising module, the run time, and the state that one panel or
// mode leaves for another; and the few pop-outs many panels share. Nothing of it is
// saved: it lives for one run.
#include "foundations/DateTime.h"
#include "foundations/Number.h"
#include "foundations/ZNConstants.h"
#include "foundations/ZNGameState.h"
#include "platform/engine/ref.h"
#include "platform/engine/singleton.h"

#include <string>
#include <string_view>
#include <vector>

class YWPlayerInfoController;
class KVPurchasePanel;
class KVSettingPanel;
class YWSoundManager;
class ZNGameUIController;
namespace platform {
class ScrollRect;
}

class ZNGameManager : public platform::Singleton<ZNGameManager> {
  public:
    // The advertising module's template; the advertising service answers the object by
    // this name.
    static constexpr const char* kAdsModuleTemplate = "Ads/AD_SDK_MOUDULE";
    static constexpr const char* kAdsModuleName = "AD_SDK_MOUDULE";
    static constexpr const char* kDefaultFontPath = "Font/font_cnt";

    // The term's text in the current language, or the term itself when the table has
    // no non-empty translation for it. Reads "Localization" on first use.
    static std::string T(std::string_view term) { return ZNGameState::T(term); }
    static std::string GetTranslation(std::string_view term) { return T(term); }
    static std::string T2(std::string_view term) { return T(term); }

    // An edition name as given on the command line ("GP", "TORVEN", ...), any case.
    static bool parseChannelType(std::string_view name, ZNConstants::ChannelType& out) {
        return ZNGameState::parseChannelType(name, out);
    }

    // ---- owned objects and services --------------------------------------------------
    platform::Ref<YWSoundManager> audioManager;
    platform::Ref<platform::Component> androidAdSdk;
    std::string defaultFont; // empty until "Font/font_cnt" was found
    float runTime = 0;       // game seconds since the manager was first shown
    int deviceUseTime = 0;
    DateTime deviceStartTime;

    // ---- edition and mode flags ------------------------------------------------------
    // The edition, the run's game type, mine, gold rate and the six-knight flag live in
    // ZNGameState, where the rules read them; these names are the same values.
    ZNConstants::ChannelType& channelType = ZNGameState::current().channelType;
    bool isTapTapVersion = false;
    bool isOfficialPeltoVersion = false;
    bool isHideToApple = false;
    bool isDebug = false;
    bool DEBUG_CN_VERSION = true;
    bool DEBUG_TEST_TCN = false;
    bool DEBUG_ENABLE_TCN = true;
    bool DEBUG_ENBLE_PAY = true;
    bool DEBUG_SHOW_INVITE = true;
    bool DEBUG_HIDE_ADS = false;
    bool DEBUG_SKIP_ADS_AND_PAY = false;
    bool DEBUG_SHOW_GIFT = false;
    bool DEBUG_HIDE_EQUIP = false;
    bool DEBUG_UNLOCK_ALL_CAREER = false;
    bool& DEBUG_KEEP_SIX_KNIGHT = ZNGameState::current().DEBUG_KEEP_SIX_KNIGHT;
    bool DEBUG_NOT_CONSUME_MP = false;
    bool DEBUG_GODLIKE = false;

    // ---- run state of a level --------------------------------------------------------
    ZNConstants::GameType& gameType = ZNGameState::current().gameType;
    int currentLevel = 0;
    int startLevel = 0;
    int lastMaxPassLevel = 0;
    Number gameStartGoldNum = Number::Zero;
    std::vector<int> dropMaterials; // per material type, this run's drops
    float& goldRate = ZNGameState::current().goldRate;
    int freeCoinGetTimes = 0;
    bool canRevive = true;
    bool isGaming = false;
    bool isGameFinished = false;
    bool isGamePaused = false;
    bool isUsingPotion = false;
    bool showEnemyState = false;
    bool openAllBonus = false;
    bool alwaysGoodEvent = false;
    bool enableSpeedMode = false;
    int tmaerDungeonSelectedHashcode = 0;
    platform::Ref<ZNGameUIController> GameUiController;

    // ---- cross-panel selection state -------------------------------------------------
    bool isSelectKnight = false;
    ZNConstants::KnightSelectType knightSelectType = ZNConstants::KnightSelectType::NewClass;
    int currentHeroTeamIndex = 0;
    ZNConstants::MineType& currentMineType = ZNGameState::current().currentMineType;
    int currentEmployerIndex = 0;
    bool isHireKnignt = false;
    bool isFromKnightManagerPanel = false;
    bool isQuickSellItems = false;
    bool isStrengthenEquip = false;
    bool showPopoutHome = false;
    bool isFirstTimeEnterGame = false;
    bool isFirstTimeInitAds = false;

    // ---- advert and store state ------------------------------------------------------
    ZNConstants::AdsRewardType type = ZNConstants::AdsRewardType::REVIVE;
    int watchAdsType = 0;
    Number rewardNum = Number::Zero;
    bool isShowInteAds = false;
    int battleTimes = 0;
    platform::Ref<KVPurchasePanel> inPurchaseStorePanelIOS, inPurchaseStorePanelGP,
        inPurchaseStorePanelOfficial, inPurchaseStorePanelAdsOnly;
    platform::Ref<KVSettingPanel> settingPanelTorven;

    // ---- publisher-account state of the TORVEN edition -------------------------------
    bool isWQLogin = false;
    bool isChangeWQAccount = false;
    std::string lastWQLoginAccount;
    bool isUploadingWQData = false;

    // ---- shared pop-outs --------------------------------------------------------------
    // An okay-only alert with the text as given (already translated).
    void createHintPopout(const std::string& msg);
    // "C7UpgradeLv" with the level for {0}, as a message.
    void createUnlockPopMsg(int lv);
    // The cloud-upload reminder of the TORVEN edition's exit path.
    void popUpploadingMessage();
    // Marks the version notes as seen, then shows them.
    void popVersionContent();
    // Asks, then opens the store on the tab asked for; nothing without a controller.
    void goToStore(YWPlayerInfoController* playerInfoController, bool showTab2, bool showTab3);
    void goToStoreWithoutPopoutWindow(YWPlayerInfoController* playerInfoController, bool showTab2,
                                      bool showTab3);
    void gotoSettingPanelTorVen();
    void resetScollViewPosition(platform::ScrollRect& scrollRect);

    // "Font/font_cnt" under assets/ (a .ttf, .ttc or .otf), looked for until found;
    // empty while it is missing, which draws with the default font.
    const std::string& getDefaultFont();

    // Music follows only isMusicOn, every other sound only isSoundEffectOn.
    void UpdateMusicAndSoundState();
    void SetupMusicSource();
    void SetupAdsSource();

  protected:
    void SingletonAwake() override;
    void Start() override;
    void Update() override;
};
