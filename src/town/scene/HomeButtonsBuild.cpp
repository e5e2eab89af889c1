// The town's buttons: the start button, the five tabs at the bottom, the feature
// buttons on the map beside their lock icons, and the guild hall hub.
#include "knights/careers/NewClassUnlockPanel.h"
#include "platform/engine/engine.h"
#include "platform/ui/builder.h"
#include "shell/tutorial/KVHomeUIController.h"
#include "shell/badges/KVRedDots.h"
#include "shell/game/YWPlayerInfoController.h"
#include "shell/game/ZNGameManager.h"
#include "town/scene/HomeBuildHelpers.h"
#include "town/scene/HomeSceneParts.h"
#include "town/buildings/KVLeague.h"
#include "town/levels/KVRidePanel.h"
#include "town/scene/ZNHomeScene.h"
#include "town/levels/ZNLevelSelect.h"

namespace ui = platform::ui;
using homebuild::label;
using homebuild::tapOn;
using platform::TextAnchor;

namespace {
using Op = void (ZNHomeScene::*)();

// The tap callback is moved into the button. The picture goes on the Image that sits on the
// button's own object, and that pointer is used unchecked, so the button must carry one.
platform::Button& pictureButton(ui::Node parent, const std::string& name, const char* sprite, std::function<void()> tap,
                                platform::Vec2 size, float x, float y) {
    auto& b = ui::button(parent, name, "", std::move(tap), size);
    ui::Node(b.gameObject()).at(x, y);
    b.gameObject().getComponent<platform::Image>()->sprite = sprite;
    return b;
}

void buildTabBar(HomeSceneParts& p) {
    ZNHomeScene& home = p.home;
    ui::Node bar = ui::node(p.canvas, "TabBar").anchor(0.5f, 0).pivot(0.5f, 0).size(1242, 200).at(0, 0);
    struct Tab {
        const char* name;
        Op op;
        // Points at the scene's own Ref, so that the loop can store each finished button in the
        // right field of the scene.
        platform::Ref<platform::Button>* field;
        const char* icon;
    };
    const Tab tabs[] = {{"LeagueButton", &ZNHomeScene::LeagueBtnTapped, &home.leagueBtn, "Sprites/HomeButtons/tab_league"},
                        {"StoreButton", &ZNHomeScene::storeBtnTappped, &home.storeBtn, "Sprites/HomeButtons/tab_store"},
                        {"DispatchButton", &ZNHomeScene::dispatchBtnTapped, &home.dispatchBtn, "Sprites/HomeButtons/tab_jobs"},
                        {"ForgeButton", &ZNHomeScene::ForgeBtnTapped, &home.forgeBtn, "Sprites/HomeButtons/tab_forge"},
                        {"TaskButton", &ZNHomeScene::targetBtnTapped, &home.taskBtn, "Sprites/HomeButtons/tab_task"}};
    // The bound is written out by hand and has to match the rows of the table above.
    for (int i = 0; i < 5; ++i) {
        // Held as a std::function, not as tapOn's own closure type, so that the task tab can wrap
        // it and put the result back in the same variable.
        std::function<void()> tap = tapOn(home, tabs[i].op);
        // The task tab lights its tab as the town's handler does, then opens the targets
        // the top bar opens: a tab a player taps always shows something.
        if (tabs[i].op == &ZNHomeScene::targetBtnTapped)
            tap = [light = std::move(tap), &engine = p.engine] {
                // The top bar is looked up at the tap because buildHomeTopBar runs after the tabs
                // are built. Without a bar, the tab still lights and nothing opens.
                light();
                if (auto* bar = engine.findObjectOfType<YWPlayerInfoController>()) bar->targetBtnTapped();
            };
        // Centres are 248 apart around the middle tab: -496, -248, 0, 248, 496. Tabs 240 wide
        // leave gaps of 8 and end at 616 on either side, just inside the bar's half width of 621.
        auto& b = pictureButton(bar, tabs[i].name, "Sprites/HomeButtons/tab_default", std::move(tap), {240, 180},
                                -496 + float(i) * 248, 0);
        // The icon takes no raycasts, so a tap on it reaches the button underneath.
        ui::Node(b.gameObject()).child("Icon").size(110, 110).image(tabs[i].icon).raycastTarget = false;
        *tabs[i].field = b;
    }
    auto& start = pictureButton(p.canvas, "StartButton", "Sprites/HomeButtons/start_battle",
                                tapOn(home, &ZNHomeScene::GameStartBtnTapped), {300, 300}, 0, 0);
    // Moves the button from the canvas centre, where pictureButton put it, to 380 above the middle
    // of the bottom edge.
    ui::Node(start.gameObject()).anchor(0.5f, 0).at(0, 380);
}

// Gated buttons sit below their lock icons on the map; the others along the middle.
void buildMapButtons(HomeSceneParts& p) {
    // Needs the ground from buildHomeMap, and for the developer button the console from
    // buildHomeInfo.
    ZNHomeScene& home = p.home;
    struct MapButton {
        const char* name;
        Op op;
        const char* icon;
        float x, y;
    };
    const MapButton buttons[] = {
        {"FieldButton", &ZNHomeScene::fieldBtnTappped, "Sprites/HomeButtons/field", -800, 450},
        {"SkillTempleButton", &ZNHomeScene::skillTempleBtnTapped, "Sprites/HomeButtons/skill_temple", 1440, 450},
        {"WakeButton", &ZNHomeScene::wakeBtnTapped, "Sprites/HomeButtons/awakening", 160, -450},
        {"PromoteButton", &ZNHomeScene::promoteBtnTapped, "Sprites/HomeButtons/promotion", 480, -450},
        {"ReplaceButton", &ZNHomeScene::replaceBtnTapped, "Sprites/HomeButtons/replace", 800, -450},
        {"SignUpButton", &ZNHomeScene::signUpBtnTappped, "Sprites/HomeButtons/sign_up", -400, 0},
        {"RelicButton", &ZNHomeScene::RelicBtnTapped, "Sprites/HomeButtons/relic", 0, 0},
        {"MineButton", &ZNHomeScene::MineBtnTapped, "Sprites/HomeButtons/mine", 400, 0},
        {"CityButton", &ZNHomeScene::CityBtnTapped, "Sprites/HomeButtons/city", 800, 0},
        {"NeighbourButton", &ZNHomeScene::NeightbourBtnTapped, "Sprites/HomeButtons/neighbour", 1150, 0},
        {"FutureButton", &ZNHomeScene::FutureBtn1Tapped, "Sprites/HomeButtons/future", 1450, 0},
    };
    // The table ends with this function, but the taps stay valid: tapOn copies the member pointer
    // and holds the scene through a Ref.
    for (const MapButton& b : buttons) pictureButton(p.ground, b.name, b.icon, tapOn(home, b.op), {200, 160}, b.x, b.y);
    // The panel is looked up at each tap, since buildNewClassPanels runs later than this. If there
    // is none, the tap does nothing.
    pictureButton(p.ground, "NewClassButton", "Sprites/HomeButtons/new_class", [&engine = p.engine] {
        if (auto* hub = NewClassUnlockPanel::find(engine)) hub->Show();
    }, {200, 160}, -160, -450);
#if VANTORELS_DEV_TOOLS
    if (platform::Object* console = home.debugConsole.get())
        ui::Node(ui::button(*console, "ClearDataButton", "CLEAR", tapOn(home, &ZNHomeScene::clearDataBtnTapped),
                            {220, 90}).gameObject()).at(0, 80);
#endif
}

// Builds the hub hidden, with its shortcuts, close button and hints. The hub and the scene are
// linked both ways here; linkHomeBadges later reaches the hub through leaguePanel.
void buildLeague(HomeSceneParts& p) {
    ui::Node panel = ui::panel(p.canvas, "League", {1100, 1500});
    auto& hub = panel.add<KVLeague>();
    hub.homeScene = p.home;
    p.home.leaguePanel = hub;
    label(panel, "Title", "", 0, 650, 56, TextAnchor::MiddleCenter);
    struct Shortcut {
        const char* name;
        // These operations belong to the hub itself, unlike the tabs and map buttons, which call
        // the scene.
        void (KVLeague::*op)();
        const char* icon;
        const char* term;
    };
    const Shortcut shortcuts[] = {{"HireButton", &KVLeague::hireBtnTapped, "Sprites/League/hire", "Town_HubHire"},
                                  {"UpgradeButton", &KVLeague::upgradeBtnTapped, "Sprites/League/buildings", "Town_HubBuildings"},
                                  {"CongressButton", &KVLeague::congressBtnTapped, "Sprites/League/congress", "Town_HubCouncil"},
                                  {"KnightButton", &KVLeague::knightBtnTapped, "Sprites/League/knights", "Town_HubKnights"},
                                  {"BagButton", &KVLeague::bagBtnTapped, "Sprites/League/bag", "Town_HubBag"},
                                  {"TrainButton", &KVLeague::trainBtnTapped, "Sprites/League/train", "Town_HubTraining"}};
    // Each shortcut's name on a plate under its picture.
    for (int i = 0; i < 6; ++i) {
        // Three columns and two rows, with i / 3 divided as integers before the cast. Shortcut 4
        // is in column 1, row 1, so it lies at x = -340 + 340 = 0 and y = 350 - 420 = -70.
        auto& b = pictureButton(panel, shortcuts[i].name, shortcuts[i].icon, tapOn(hub, shortcuts[i].op), {300, 300},
                                -340 + float(i % 3) * 340, 350 - float(i / 3) * 420);
        // The picture reaches 150 below its centre and the plate spans 156 to 216 below, which
        // leaves 6 between them and 54 above the next row's picture.
        ui::Node plate = ui::Node(b.gameObject()).child("Plate").size(300, 60).at(0, -186);
        plate.image("Sprites/Home/label_plate").raycastTarget = false;
        label(plate, "Text", ZNGameManager::T(shortcuts[i].term), 0, 0, 36, TextAnchor::MiddleCenter, {284, 54});
    }
    auto& close = ui::button(panel, "CloseButton", "X", tapOn(hub, &KVLeague::closeBtnTapped), {110, 110});
    ui::Node(close.gameObject()).anchor(1, 1).at(-70, -70);
    hub.closeBtn = close.gameObject();
    ui::Node hints = panel.child("HintParent").size(1000, 200).at(0, -560);
    // The three hints share one position and one box, so they would print over each other if shown
    // together.
    hub.HintText1 = label(hints, "Hint1", ZNGameManager::T("LeagueHint1"), 0, 0, 36, TextAnchor::MiddleCenter, {1000, 200});
    hub.HintText2 = label(hints, "Hint2", ZNGameManager::T("LeagueHint2"), 0, 0, 36, TextAnchor::MiddleCenter, {1000, 200});
    hub.HintText3 = label(hints, "Hint3", ZNGameManager::T("LeagueHint3"), 0, 0, 36, TextAnchor::MiddleCenter, {1000, 200});
    // Hiding the parent hides the three texts at once, whatever their own state.
    hints.active(false);
    hub.HintParent = hints.object();
    panel.active(false);
}
} // namespace

// Runs after buildHomeMap and buildHomeInfo, whose ground and console the map buttons use.
void buildHomeButtons(HomeSceneParts& p) {
    p.engine.createObject("HomeUIController").addComponent<KVHomeUIController>();
    buildTabBar(p);
    buildMapButtons(p);
}

// Separate from buildHomeButtons so that buildHomeScene can put the main target between the two,
// under these panels.
void buildHomePanels(HomeSceneParts& p) {
    buildLevelSelect(p);
    buildLeague(p);
}

// After the badges and the later panels: the hub's and the level select's links.
void linkHomeBadges(HomeSceneParts& p) {
    ZNHomeScene& home = p.home;
    // Badges are told apart by their dynamic type. An empty Ref gives a null badge, and
    // dynamic_cast of null is null, so it links nothing. If two badges had the same type, the
    // later one would stay linked.
    for (auto& dot : home.redDots) {
        KVBasicRedDotController* badge = dot.get();
        if (KVLeague* hub = home.leaguePanel.get()) {
            if (dynamic_cast<KVRedDotLeague*>(badge)) hub->reddotController = *badge;
            if (dynamic_cast<KVRedDotAchievement*>(badge)) hub->achievementReddot = *badge;
            if (dynamic_cast<KVRedDotCongress*>(badge)) hub->congressReddot = *badge;
        }
        // Checked apart from the hub, so the level select gets its hire badge even when there is
        // no hub.
        if (ZNLevelSelect* select = home.levelSelect.get())
            if (dynamic_cast<KVRedDotHire*>(badge)) select->reddotController = *badge;
    }
    platform::Object& canvas = p.canvas.object();
    // These panels are found by object name, so renaming one where it is built drops its link
    // without an error: a failed find leaves the field as it was.
    if (platform::Object* relic = canvas.find("RelicUpgrade")) home.relicUpgradePanel = *relic;
    if (ZNLevelSelect* select = home.levelSelect.get()) {
        if (platform::Object* rides = canvas.find("RidePanel"))
            if (auto* panel = rides->getComponent<KVRidePanel>()) select->ridePanel = *panel;
        if (platform::Object* hire = canvas.find("HirePanel")) select->HirePanel = *hire;
    }
}
