/*
 * Runs the top bar that shows coins and gems and opens the panels behind its buttons. Awake sets
 * the answers to the two number notices; Start subscribes to them and fills both texts at once, so
 * the bar is right before the first notice comes. The achievement, target, settings and store
 * buttons go through openPanel, and only when it returns true does the caller run the panel's
 * fill. The help and tamer dungeon panels just toggle. The fills come from hooks kept in the
 * engine's state, while build assembles the bar and ties its buttons to these methods.
 */
#include "shell/game/YWPlayerInfoController.h"

#include "foundations/NotificationCenter.h"
#include "foundations/Number.h"
#include "platform/engine/engine.h"
#include "platform/services/services.h"
#include "platform/ui/builder.h"
#include "rules/ZNDataManager.h"
#include "shell/pages/KVSettingPanel.h"
#include "shell/popouts/UIEffectManager.h"
#include "shell/game/ZNGameManager.h"

namespace ui = platform::ui;
using platform::Color;

namespace {
// Analytics is optional: without the service the click is dropped silently.
void clickEvent(platform::Engine& e, const char* label) {
    if (auto& analytics = e.services().analytics) analytics->event("ClickEvent", label);
}
} // namespace

YWPlayerInfoController::Hooks& YWPlayerInfoController::hooks(platform::Engine& engine) {
    return engine.state<Hooks>();
}

// The names answered here must match the ones Start passes to AddObserver.
void YWPlayerInfoController::Awake() {
    answer("CoinsNumberChanged", [this](const std::string&) { CoinsNumberChanged(); });
    answer("GemsNumberChanged", [this](const std::string&) { GemsNumberChanged(); });
}

void YWPlayerInfoController::Start() {
    auto& center = NotificationCenter::DefaultCenter();
    center.AddObserver(*this, "CoinsNumberChanged");
    center.AddObserver(*this, "GemsNumberChanged");
    CoinsNumberChanged();
    GemsNumberChanged();
    auto& gm = ZNGameManager::Instance();
    if (auto* b = tamerDungeonBtn.get()) b->setActive(gm.gameType == ZNConstants::GameType::TmaerDungeon);
    // The level test is strict: level 500 still hides the help button, 501 shows it once a chapter
    // is unlocked.
    if (auto* b = tutBtn.get())
        b->setActive(ZNDataManager::Instance().getUnlockedChapter() > 0 && gm.currentLevel > 500);
    // The save data must be loaded before Start runs, because settingData is dereferenced here.
    auto& settings = *ZNDataManager::Instance().settingData;
    // Opens the help by itself once. The panel is part of the test, so without one the flag stays
    // unset and a later Start can still show it. tutBtnTapped toggles, so this relies on the panel
    // being hidden at this point.
    if (gm.currentLevel > 500 && !settings.showTutPhyMag() && tutPanel) {
        settings.set_showTutPhyMag(true);
        tutBtnTapped();
    }
}

// Reads the current total instead of a value from the notice, so a repeated notice does no harm.
void YWPlayerInfoController::CoinsNumberChanged() {
    if (auto* t = coinText.get()) t->text = ZNDataManager::Instance().GetCoin().ToString();
}

void YWPlayerInfoController::GemsNumberChanged() {
    if (auto* t = gemText.get()) t->text = Number(ZNDataManager::Instance().GetGem()).ToString();
}

// The click is reported before the checks, so a tap on a panel that is not built yet still counts.
// A true result means both that the panel is showing and that its fill may be called.
bool YWPlayerInfoController::openPanel(platform::Object* panel, bool fillBound, const char* what,
                                       const char* label) {
    clickEvent(engine(), label);
    if (!panel || !fillBound) {
        platform::logInfo(what, ": not built yet");
        return false;
    }
    panel->transform.localScale = {1, 1};
    UIEffectManager::Instance().showAnimFadeIn(*panel);
    return true;
}

void YWPlayerInfoController::achieveBtnTapped() {
    auto& h = hooks(engine());
    if (openPanel(achievePanel.get(), h.initAchievePanel.bound(), "achievement panel", "Achieve"))
        h.initAchievePanel();
}

void YWPlayerInfoController::targetBtnTapped() {
    auto& h = hooks(engine());
    if (openPanel(targetPanel.get(), h.initTargetPanel.bound(), "target panel", "Target")) h.initTargetPanel();
}

// The fill is the panel's own method, so fillBound is simply true, and a true result from
// openPanel also proves that panel is not null. This class sets the pause flag but does not clear
// it.
void YWPlayerInfoController::settingBtnTapped() {
    KVSettingPanel* panel = settingPanelGP.get();
    if (panel) ZNGameManager::Instance().isGamePaused = true;
    if (openPanel(panel ? &panel->gameObject() : nullptr, true, "settings panel", "Setting"))
        panel->initSettingPanel();
}

void YWPlayerInfoController::inPurchaseStoreBtnTapped(bool showTab2, bool showTab3) {
    auto& h = hooks(engine());
    platform::Object* panel = inPurchaseStorePanelGP.get();
    // Tests the same two conditions as openPanel, so a store that cannot open does not leave the
    // game paused with nothing on screen.
    if (panel && h.initInPurchaseStore.bound()) ZNGameManager::Instance().isGamePaused = true;
    if (openPanel(panel, h.initInPurchaseStore.bound(), "store panel", "InPurchaseStore"))
        h.initInPurchaseStore(showTab2, showTab3);
}

void YWPlayerInfoController::toggle(platform::Object* panel) {
    if (!panel) return;
    // A panel under an inactive parent counts as hidden here, so it gets the fade-in.
    if (panel->activeInHierarchy())
        UIEffectManager::Instance().hideAnimFadeOut(*panel);
    else
        UIEffectManager::Instance().showAnimFadeIn(*panel);
}

void YWPlayerInfoController::tutBtnTapped() { toggle(tutPanel.get()); }

void YWPlayerInfoController::TamerDungeonBtnTapped() { toggle(tamerDungeonPanel.get()); }

YWPlayerInfoController& YWPlayerInfoController::build(platform::Object& parent) {
    // Anchor and pivot both sit at the top centre, so the bar hangs from the parent's upper edge.
    ui::Node bar = ui::node(parent, "TopBar").anchor(0.5f, 1).pivot(0.5f, 1).size(1242, 150).at(0, 0);
    bar.image({}, Color::rgba8(20, 24, 40, 220));
    auto& c = bar.add<YWPlayerInfoController>();
    ui::Node coin = bar.child("Coin").size(300, 90).at(-420, 0);
    coin.image("Sprites/Home/icon_coin");
    c.coinText = ui::text(coin, "CoinText", "0", 40);
    ui::Node gem = bar.child("Gem").size(260, 90).at(-120, 0);
    gem.image("Sprites/Home/icon_gem");
    c.gemText = ui::text(gem, "GemText", "0", 40);
    // One row per button: name is the object's name, label the term to translate, tap the method
    // to call and x the position.
    struct Btn {
        const char* name;
        const char* label;
        void (YWPlayerInfoController::*tap)();
        float x;
    };
    // Positions are 140 apart and the buttons 130 wide, which leaves a gap of 10 between
    // neighbours.
    for (Btn b : {Btn{"StoreButton", "STORE", &YWPlayerInfoController::StoreBtnTapped, 130},
                  Btn{"TargetButton", "TARGET", &YWPlayerInfoController::targetBtnTapped, 270},
                  Btn{"AchieveButton", "ACHIEVEMENT", &YWPlayerInfoController::achieveBtnTapped, 410},
                  Btn{"SettingButton", "SETTING", &YWPlayerInfoController::settingBtnTapped, 550}}) {
        // The method pointer is copied because b ends with each turn of the loop; c refers to the
        // component on the bar itself, which outlives this call.
        auto& button = ui::button(bar, b.name, ZNGameManager::T(b.label), [&c, tap = b.tap] { (c.*tap)(); },
                                  {130, 110});
        ui::Node(button.gameObject()).at(b.x, 0);
        // Narrow buttons: a long word shrinks to one line instead of breaking in two.
        if (auto* t = button.gameObject().getComponentInChildren<platform::Text>(true)) {
            t->wrap = false;
            t->bestFit = true;
            t->minSize = 18;
            t->maxSize = 40;
        }
    }
    return c;
}
