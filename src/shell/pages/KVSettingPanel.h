#pragma once
// The settings panel: music, sound and haptics switches, the kingdom name with its
// generation, the player's statistics, the feedback reward, the version notes, the help
// panel and, in a level, the way back home. The top bar and the game manager open it
// through initSettingPanel. Parts a layout lacks are skipped.
#include "platform/engine/component.h"
#include "platform/engine/ref.h"
#include "shell/game/HXHook.h"

#include <string>

namespace platform {
class Engine;
class Image;
class Object;
class Text;
} // namespace platform
class KVBasicRedDotController;

class KVSettingPanel : public platform::Component {
  public:
    static constexpr int kFeedbackGems = 20;
    static constexpr int kSortingOrder = 901;
    static constexpr const char* kStorePageKey = "shell.storePageUrl";

    // Later parts of the panel plug in here; unbound, their parts are skipped.
    struct Hooks {
        // Recomputes a cloud button's cool-down display.
        HXHook<platform::Object&> initCountDown{"cloud cool-down"};
    };
    static Hooks& hooks(platform::Engine& engine);

    // ---- layout parts ------------------------------------------------------------------
    platform::Ref<platform::Image> musicImage, soundImage, hapticImage, hapticBgImage;
    platform::Ref<platform::Object> backHomeBtn, introPanel;
    platform::Ref<platform::Text> kingdomNamePart1, kingdomNamePart2;
    platform::Ref<platform::Object> playerInfoPanel;
    platform::Ref<platform::Text> playerInfoText, playerInfoText2, kingdomNameInfo1, kingdomNameInfo2;
    platform::Ref<platform::Object> uploadCD, downloadCD;
    platform::Ref<KVBasicRedDotController> inviteRedDot1, inviteRedDot2;
    platform::Ref<platform::Object> DebugButton, FeedBackBtn;
    // Where the cloud account's page sits ("SettingPanel/Window/AccountSlot").
    platform::Ref<platform::Object> accountSlot, accountPage;

    void Start() override;

    virtual void initSettingPanel();
    // Puts the account page into the panel's account slot.
    void setAccountPage(platform::Object& page);

    void musicBtnTapped();
    void soundEffectBtnTapped();
    void hapticTouchBtnTapped();
    void refreshMusicState();
    void refreshHapticTouchBtnState();
    void refreshBackHomeState();
    void backHomeBtnTapped();
    void refreshKindomName();
    void showPlayerInfoPanel();
    void hidePlayerInfoPanel();
    void refreshPlayerInfoText();
    void FeedbackBtnTapped();
    void VersionContentBtnTapped();
    void introBtnTapped();
    void introCloseBtnTapped();
    void closeBtnTapped();

    // The generation of dimension d: "7 " in English, Chinese numerals otherwise.
    static std::string getKindomDimension(int d);
    static std::string getChar(int i);
    // Online seconds as minutes to two decimals, without trailing zeros: 90 gives "1.5".
    static std::string minutesText(int seconds);

#if VANTORELS_DEV_TOOLS
    // Developer checks: every generation text from 0 to 1000 to the log; a byte round trip.
    void testKingdomName();
    static void testBytesToString();
#endif

    // The panel "SettingPanel" under `parent`, closed.
    static KVSettingPanel& build(platform::Object& parent);

  private:
    void openStorePage();
    std::string generationText() const;
};
