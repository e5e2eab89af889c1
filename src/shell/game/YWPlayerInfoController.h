#pragma once
// The player information bar at the top of the town and of a level: live coins and
// gems, and the buttons to the settings, the store, the targets, the achievements, the
// help panel and the tamer dungeon's panel. Other features open the store through it.
// The panels behind the buttons come with their own screens: each binds its fill in
// `hooks(engine)` and sets the panel field; until then the button logs one line.
#include "platform/engine/component.h"
#include "platform/engine/ref.h"
#include "shell/game/HXHook.h"

namespace platform {
class Engine;
class Object;
class Text;
namespace ui {
class Node;
}
} // namespace platform
class KVSettingPanel;

class YWPlayerInfoController : public platform::Component {
  public:
    struct Hooks {
        HXHook<> initAchievePanel{"achievement panel"};
        HXHook<> initTargetPanel{"target panel"};
        // Fills the store and selects the tab asked for (third before second).
        HXHook<bool, bool> initInPurchaseStore{"store panel"};
    };
    static Hooks& hooks(platform::Engine& engine);

    platform::Ref<platform::Text> coinText, gemText;
    platform::Ref<platform::Object> achievePanel, targetPanel, inPurchaseStorePanelGP;
    platform::Ref<KVSettingPanel> settingPanelGP;
    platform::Ref<platform::Object> tutPanel, tutBtn, tamerDungeonBtn, tamerDungeonPanel;

    void Awake() override;
    void Start() override;

    void CoinsNumberChanged();
    void GemsNumberChanged();
    void achieveBtnTapped();
    void targetBtnTapped();
    void settingBtnTapped();
    void StoreBtnTapped() { inPurchaseStoreBtnTapped(false, false); }
    virtual void inPurchaseStoreBtnTapped(bool showTab2, bool showTab3);
    void tutBtnTapped();
    void TamerDungeonBtnTapped();

    // The bar "TopBar" under `parent`: CoinText, GemText and the four buttons
    // SettingButton, StoreButton, TargetButton and AchieveButton.
    static YWPlayerInfoController& build(platform::Object& parent);

  private:
    // The open steps every panel of the bar shares; false (and one log line) while the
    // panel or its fill is missing.
    bool openPanel(platform::Object* panel, bool fillBound, const char* what, const char* label);
    static void toggle(platform::Object* panel);
};
