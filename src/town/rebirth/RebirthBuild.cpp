// The rebirth parts of the town: the door on the map, the rebirth panel with its
// animation and glitch above the town, the rebirth widget with the calculator, the
// folding top menu that holds the elf store button, the empty relic screen, the
// effect pool and the scene-start report.
#include "battle/scene/KVShowTopDownAnim.h"
#include "battle/effects/YWObjectPool.h"
#include "platform/engine/engine.h"
#include "platform/ui/glitch_effect.h"
#include "shell/game/ZNGameManager.h"
#include "town/scene/HomeBuildHelpers.h"
#include "town/scene/HomeSceneParts.h"
#include "town/rebirth/KVCrossDimensionSubmitt.h"
#include "town/rebirth/KVElfInfoPanel.h"
#include "town/rebirth/KVRebornInfo.h"
#include "town/rebirth/KVRelicPanel.h"
#include "town/scene/KVSharePanel.h"
#include "town/scene/ZNHomeScene.h"
#include "town/rebirth/ZNReactiveDoor.h"
#include "town/rebirth/ZNRelicUpgrade.h"

namespace ui = platform::ui;
using platform::Color;
using platform::TextAnchor;
using homebuild::label;
using homebuild::tapOn;

namespace {
constexpr int kRebornCanvasOrder = 800; // above the town, below the pop-outs

// Builds the rebirth panel hidden and hands it back, so that the overlay and the door can be
// linked to it afterwards. The number texts start empty and are kept in the panel's fields for its
// own code to fill.
KVRelicPanel& buildRelicPanel(HomeSceneParts& p) {
    auto T = [](const char* term) { return ZNGameManager::T(term); };
    ui::Node panel = ui::panel(p.canvas, "RelicPanel", {1100, 1500});
    auto& r = panel.add<KVRelicPanel>();
    r.homeScene = p.home;
    label(panel, "Title", T("ReincarnateText"), 0, 650, 56, TextAnchor::MiddleCenter);
    // Each row pairs a label's term with the KVRelicPanel field that is to hold its number text.
    // The member pointers let one loop build and store all the rows.
    const std::pair<const char*, platform::Ref<platform::Text> KVRelicPanel::*> rows[] = {
        {"ElfStone_CurrLv", &KVRelicPanel::towerLevel},  {"ElfStone_GuildNum", &KVRelicPanel::castleLevel},
        {"ElfStone_5StarKnightsNum", &KVRelicPanel::knightNum}, {"ElfStone_ForgePotionNum", &KVRelicPanel::itemNum},
        {"ElfStone_GoldNum", &KVRelicPanel::goldNum},    {"ElfStone_MaxLvEquipNum", &KVRelicPanel::equipNum},
    };
    // Runs parallel to rows: entry i names the objects of row i. A new row needs an entry in both
    // arrays and a higher loop bound.
    const char* names[] = {"TowerLevel", "CastleLevel", "KnightNum", "ItemNum", "GoldNum", "EquipNum"};
    for (int i = 0; i < 6; ++i) {
        // The rows go down in steps of 100, from 500 for the first to 0 for the sixth, which
        // leaves the zoom line at -110 clear.
        const float y = 500 - float(i) * 100;
        label(panel, (std::string(names[i]) + "Label").c_str(), T(rows[i].first), -220, y, 34);
        // The left side applies the row's member pointer to r, so row 0 sets r.towerLevel and row
        // 5 sets r.equipNum.
        r.*rows[i].second = label(panel, names[i], "", 380, y, 40, TextAnchor::MiddleRight, {240, 60});
    }
    r.zoomNum = label(panel, "ZoomNum", "", 0, -110, 40, TextAnchor::MiddleCenter, {1000, 60});
    // Two versions of the total, one with stones alone and one with stones and crystals. They
    // share their top edge (-250 + 60 and -290 + 100 are both -190) and so overlap; the panel
    // keeps both objects so that it can switch between them.
    ui::Node bg1 = ui::node(panel, "StoneBg1").size(900, 120).at(0, -250);
    bg1.image({}, Color::rgba8(60, 90, 60));
    label(bg1, "Label", T("REBORN_TOTAL"), -150, 0, 40);
    r.stoneNum1 = label(bg1, "StoneNum", "", 300, 0, 48, TextAnchor::MiddleRight, {300, 80});
    r.stoneBg1 = bg1.object();
    ui::Node bg2 = ui::node(panel, "StoneBg2").size(900, 200).at(0, -290);
    bg2.image({}, Color::rgba8(60, 70, 110));
    label(bg2, "Label", T("REBORN_TOTAL"), -150, 45, 40);
    r.stoneNum2 = label(bg2, "StoneNum", "", 300, 45, 48, TextAnchor::MiddleRight, {300, 80});
    label(bg2, "CrystalLabel", T("REBORN_CRYSTALS"), -150, -45, 40);
    r.crystalNum = label(bg2, "CrystalNum", "", 300, -45, 48, TextAnchor::MiddleRight, {300, 80});
    r.stoneBg2 = bg2.object();
    // ui::button gives back the button component; wrapping its object in a Node again is what
    // allows it to be placed.
    ui::Node(ui::button(panel, "ConfirmButton", T("REBORN_CONFIRM"), tapOn(r, &KVRelicPanel::ConfirmReactiveBtnTapped),
                        {420, 130}).gameObject()).at(0, -560);
    ui::Node(ui::button(panel, "InfoButton", T("REBORN_DETAILS"), tapOn(r, &KVRelicPanel::InfoBtnTapped), {240, 100})
                 .gameObject()).at(-380, -560);
    ui::Node(ui::button(panel, "CloseButton", "X", tapOn(r, &KVRelicPanel::CloseBtnTapped), {110, 110}).gameObject())
        .anchor(1, 1).at(-70, -70);
    panel.active(false);
    return r;
}

// Gives the animation and the glitch a canvas of their own, since the order that lifts them above
// the town belongs to a canvas. Both are handed to the panel, which has to exist already.
void buildRebornOverlay(HomeSceneParts& p, KVRelicPanel& r) {
    ui::Node top = ui::canvas(p.engine, "RebornCanvas", kRebornCanvasOrder);
    ui::Node anim = top.child("RebornAnim").stretch();
    // The rebirth plays over the panel without taking its taps: a second confirm must
    // reach the panel, which then ignores it.
    anim.image("Sprites/Reborn/reborn_anim").raycastTarget = false;
    anim.active(false);
    r.rebornAnim = anim.object();
    r.glitch = top.child("Glitch").stretch().add<platform::GlitchEffect>();
}

// The holder carries the ZNReactiveDoor component and stays active, while the picture, the button
// and the sign sit on its child. Hiding the door therefore hides the child alone, and the
// component can still bring it back.
void buildDoor(HomeSceneParts& p) {
    ui::Node holder = p.ground.child("ReactiveDoor").size(260, 320).at(-960, 0);
    auto& door = holder.add<ZNReactiveDoor>();
    auto& btn = ui::button(holder, "Door", "", tapOn(door, &ZNReactiveDoor::activeBtnTapped), {260, 320});
    ui::Node d(btn.gameObject());
    auto* picture = d.object().getComponent<platform::Image>();
    picture->sprite = "Sprites/Home/reborn_door";
    ui::Node sign = d.child("ActiveSign").size(90, 90).at(0, 200);
    sign.image("Sprites/Home/reborn_door_active");
    door.door = *picture;
    door.activeBtn = btn;
    door.activeSign = sign.object();
    // Hidden until initReactiveDoor finds that the level is high enough.
    d.active(false);
}

// Builds the folding menu in the top right corner. The store button lies inside the masked
// viewport and folds away with it; the toggle hangs on the menu itself, so it stays visible when
// the viewport is closed.
void buildTopMenu(HomeSceneParts& p, KVRebornInfo& info) {
    ui::Node menu = ui::node(p.canvas, "TopMenu").anchor(1, 1).pivot(1, 1).size(220, 655).at(-20, -480);
    auto& fold = menu.add<KVShowTopDownAnim>();
    // Anchored to the whole menu with its pivot on the top edge, so a change of height moves the
    // lower edge and the menu folds upward.
    ui::Node viewport = menu.child("Viewport").anchors({0, 0}, {1, 1}).pivot(0.5f, 1);
    viewport.add<platform::RectMask>();
    // The menu starts open, with the size the fold component itself defines for that state.
    viewport.transform().sizeDelta = KVShowTopDownAnim::kOpenSize;
    auto& store = ui::button(viewport, "ElfStoreButton", ZNGameManager::T("REBORN_STORE"),
                             tapOn(info, &KVRebornInfo::rebornStorebtnTapped), {200, 200});
    ui::Node(store.gameObject()).anchor(0.5f, 1).at(0, -120);
    store.gameObject().getComponent<platform::Image>()->sprite = "Sprites/Home/elf_store";
    auto& toggle = ui::button(menu, "TopDownButton", "", tapOn(fold, &KVShowTopDownAnim::TopDownBtnTapped), {120, 80});
    ui::Node t(toggle.gameObject());
    t.anchor(0.5f, 0).at(0, -40);
    fold.topDownImg = *t.object().getComponent<platform::Image>();
    fold.topdownSps = {"Sprites/Home/menu_down", "Sprites/Home/menu_up"};
    ui::Node dot = t.child("RedDot").size(36, 36).at(50, 30);
    dot.image("Sprites/Home/red_dot");
    fold.reddot = dot.object();
    fold.viewport = viewport.object();
    // The widget keeps the store button and the fold, as both belong to another branch of the
    // canvas than its own object.
    info.elfStoneStore = store.gameObject();
    info.topDownAnim = fold;
}

// Builds the calculator hidden, with three empty texts for KVElfInfoPanel to fill, and returns it
// for the widget to open.
KVElfInfoPanel& buildElfInfoPanel(HomeSceneParts& p) {
    ui::Node panel = ui::panel(p.canvas, "ElfInfoPanel", {1100, 1400});
    auto& calc = panel.add<KVElfInfoPanel>();
    calc.titleText = label(panel, "Title", "", 0, 600, 52, TextAnchor::MiddleCenter, {900, 80});
    calc.elfStoneCalcuText = label(panel, "CalcText", "", 0, 60, 34, TextAnchor::UpperLeft, {1000, 1000});
    calc.currStoneText = label(panel, "CurrStoneText", "", 0, -560, 34, TextAnchor::MiddleCenter, {900, 60});
    ui::Node(ui::button(panel, "CloseButton", "X", tapOn(calc, &KVElfInfoPanel::closeBtnTapped), {110, 110})
                 .gameObject()).anchor(1, 1).at(-70, -70);
    panel.active(false);
    return calc;
}

// Builds the two balances and the rebirth count as one column, then the top menu, which comes last
// because its store button calls the widget's component.
void buildRebornInfo(HomeSceneParts& p) {
    // Right of the castle's labels, clear of the left column of offer buttons below them.
    ui::Node widget = ui::node(p.canvas, "RebornInfo").anchor(0, 1).pivot(0, 1).size(520, 260).at(330, -600);
    auto& info = widget.add<KVRebornInfo>();
    // Makes one balance row, a button with an icon and a number. It returns the row's object as
    // well as its text, so the widget can show or hide the row apart from setting the number.
    auto balance = [&](const char* name, const char* icon, float y, void (KVRebornInfo::*op)()) {
        auto& btn = ui::button(widget, name, "", tapOn(info, op), {480, 80}, Color::rgba8(30, 40, 60, 200));
        ui::Node b(btn.gameObject());
        b.anchor(0, 1).pivot(0, 1).at(0, y);
        b.child("Icon").size(70, 70).at(-190, 0).image(icon);
        return std::pair<platform::Object*, platform::Text*>(
            &b.object(), &label(b, "Num", "", 50, 0, 38, TextAnchor::MiddleLeft, {360, 70}));
    };
    auto [stones, stonesText] = balance("ElfStoneTrans", "Sprites/Home/icon_elf_stone", 0,
                                        &KVRebornInfo::rebornInfoBtntapped);
    auto [crystals, crystalsText] = balance("CrystalTrans", "Sprites/Home/icon_crystal", -90,
                                            &KVRebornInfo::rebornInfo2Btntapped);
    info.elfStoneTrans = *stones;
    info.elfStoneNumText = *stonesText;
    info.crystalTrans = *crystals;
    info.crystalNumText = *crystalsText;
    auto& times = label(widget, "RebornTimes", "", 0, 0, 34, TextAnchor::MiddleLeft, {480, 60});
    // The rows hang from the widget's top: 0 to -80, then -90 to -170. The count takes -190 to
    // -250, just inside the height of 260.
    ui::Node(times.gameObject()).anchor(0, 1).pivot(0, 1).at(0, -190);
    info.rebornTimesText = times;
    buildTopMenu(p, info);
}

// Builds the relic screen hidden. It stores no reference to it in the other parts, so whatever
// opens the screen has to look it up.
void buildRelicUpgrade(HomeSceneParts& p) {
    ui::Node panel = ui::panel(p.canvas, "RelicUpgrade", {1100, 1500});
    auto& relics = panel.add<ZNRelicUpgrade>();
    label(panel, "Title", ZNGameManager::T("REBORN_RELICS"), 0, 650, 56, TextAnchor::MiddleCenter);
    ui::Node(ui::button(panel, "CloseButton", "X", tapOn(relics, &ZNRelicUpgrade::closeRelicUpgrade), {110, 110})
                 .gameObject()).anchor(1, 1).at(-70, -70);
    panel.active(false);
}
} // namespace

// Below the town's panels: the door, the widget and the top menu.
void buildRebirthWidgets(HomeSceneParts& p) {
    p.engine.createObject("HomePool").addComponent<YWObjectPool>();
    buildDoor(p);
    buildRebornInfo(p);
    auto& report = p.engine.createObject("CrossDimensionSubmit").addComponent<KVCrossDimensionSubmitt>();
    // Copied at this point, so the loading panel has to be set in the home scene before the
    // widgets are built.
    report.loadingPanel = p.home.loadingPanel;
}

// Above the town's other panels: the rebirth panel with its overlay, the calculator and
// the relic screen.
void buildRebirthPanels(HomeSceneParts& p) {
    KVRelicPanel& relic = buildRelicPanel(p);
    buildRebornOverlay(p, relic);
    // Found by the object name that buildDoor gave it and used unchecked: buildRebirthWidgets has
    // to run first, and the name must stay the same in both places. The same holds for
    // "RebornInfo" below.
    ZNReactiveDoor& door = *p.ground.object().find("ReactiveDoor")->getComponent<ZNReactiveDoor>();
    // Door and panel each hold the other: the door opens the panel, and the panel can reach the
    // door.
    door.relicPanel = relic;
    relic.reactiveDoor = door;
    KVRebornInfo& info = *p.canvas.object().find("RebornInfo")->getComponent<KVRebornInfo>();
    info.rebornInfoPanel = buildElfInfoPanel(p);
    // Read once here, so the share panel must already exist.
    info.sharePanel = p.home.sharePanel;
    buildRelicUpgrade(p);
}
