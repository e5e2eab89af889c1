// The mines of the town: the mine building on the map, the mines panel with its three
// mines ("DispatchPanel/Mines/Content/WoodMine/...") and the exchange above it with
// four tabs and ten cells ("ExchangePanel/Cells/Item0/ExchangeButton").
#include "battle/figures/CharacterModelController.h"
#include "platform/engine/engine.h"
#include "shell/badges/KVRedDots.h"
#include "shell/game/ZNGameManager.h"
#include "town/scene/HomeBuildHelpers.h"
#include "town/scene/HomeSceneParts.h"
#include "town/mines/KVDispatchExchange.h"
#include "town/mines/KVDispatchMission.h"
#include "town/mines/KVDispatchPanel.h"
#include "town/mines/KVSingleExchangeItem.h"

namespace ui = platform::ui;
using platform::Color;
using platform::TextAnchor;
using homebuild::label;
using homebuild::tapOn;
using Mine = ZNConstants::MineType;

namespace {
constexpr int kExchangeCells = 10; // the largest material kind has ten
// Terms are looked up while the panels are built, so these labels keep the text they had at that
// moment.
std::string dispatchBuildTerm(const char* term) { return ZNGameManager::T(term); }

// One row per mine, copied into its KVDispatchMission by buildMine. The row order is also the
// order of the mines in the list.
struct MineSpec {
    const char* name;
    const char* term;
    Mine type;
    int unlockedLevel, unlockPrice;
};
// Each mine opens once the offline reckoning would count it.
const MineSpec kMines[] = {
    {"WoodMine", "WoodMine", Mine::WoodMine, 1, 50},
    {"StoneMine", "StoneMine", Mine::StoneMine, 5, 500},
    {"CopperMine", "CopperMine", Mine::CopperMine, 10, 5000},
};

// Creates a button and places it in one call. The first template argument cannot be deduced, so
// each caller names it. The returned reference lets a caller hang labels on the button or anchor
// it anew, as the exchange does with its ratio button.
template <class C, class F>
platform::Button& button(ui::Node parent, const char* name, std::string text, F onTap, float x, float y,
                         platform::Vec2 size = {300, 100}) {
    auto& b = ui::button(parent, name, std::move(text), onTap, size);
    ui::Node(b.gameObject()).at(x, y);
    return b;
}

// The three stocks across a panel's top, on the mines panel and the exchange alike.
template <class P> void stockTexts(ui::Node panel, P& owner) {
    // The pointer to member lets one loop fill the fields of either panel class; P must have
    // woodNumText, stoneNumText and copperNumText.
    struct Stock {
        const char* name;
        const char* icon;
        platform::Ref<platform::Text> P::*text;
    };
    const Stock stocks[] = {{"Wood", "Sprites/MaterialImage/wood", &P::woodNumText},
                            {"Stone", "Sprites/MaterialImage/stone", &P::stoneNumText},
                            {"Copper", "Sprites/MaterialImage/copper", &P::copperNumText}};
    for (int i = 0; i < 3; ++i) {
        // The columns stand at -380, 0 and 380, each with its icon 90 to the left and its number
        // 60 to the right: wood has them at -470 and -320.
        const float x = -380 + float(i) * 380;
        const std::string name = stocks[i].name;
        panel.child(name + "Icon").size(64, 64).at(x - 90, 740).image(stocks[i].icon);
        owner.*stocks[i].text = label(panel, (name + "Num").c_str(), "", x + 60, 740, 34, TextAnchor::MiddleLeft,
                                      {200, 50});
    }
}

void buildSlots(ui::Node mine, KVDispatchMission& m) {
    for (int s = 0; s < 3; ++s) {
        const std::string name = "Slot" + std::to_string(s);
        // The slot number is captured by value, since the loop variable is gone by the time of a
        // tap. The Ref turns a tap into nothing once the mission no longer exists.
        auto& slot = ui::button(mine, name, "", [self = platform::Ref<KVDispatchMission>(m), s] {
            if (auto* p = self.get()) p->showHeroesSelectPanel(s);
        }, {150, 150}, Color::rgba8(30, 30, 40, 200));
        // The three slots stand at x = -300, -130 and 40, which leaves 20 between buttons 150
        // wide.
        ui::Node(slot.gameObject()).at(-300 + float(s) * 170, -90);
        platform::Object& seat = mine.object().engine().createObject("Model", &slot.gameObject());
        // The seat carries a character figure, so it uses a plain transform instead of a rect and
        // is enlarged a hundredfold inside the slot.
        seat.transform.isRect = false;
        seat.transform.localScale = {100, 100};
        // The seat's index equals the number its button passes to showHeroesSelectPanel, so figure
        // and tap refer to the same slot.
        m.imgHeroes[size_t(s)] = seat.addComponent<CharacterModelController>();
    }
}

// A mine is one panel with two layers of the same size, "Locked" and "Unlocked", meant to be shown
// one at a time. The name and the floating text hang on the mine itself, so they do not depend on
// which layer is active. The mission component keeps references to everything it will have to
// update, and the labels it fills start empty.
KVDispatchMission& buildMine(ui::Node content, KVDispatchPanel& panel, const MineSpec& spec) {
    ui::Node mine = ui::panel(content, spec.name, {1040, 360}, Color::rgba8(40, 50, 70, 220));
    auto& m = mine.add<KVDispatchMission>();
    m.mineType = spec.type;
    m.unlockedLevel = spec.unlockedLevel;
    m.unlockPrice = spec.unlockPrice;
    // The link back to the panel lets the mission reach the screen that holds it.
    m.owner = panel;
    label(mine, "Name", dispatchBuildTerm(spec.term), -300, 140, 40, TextAnchor::MiddleLeft, {400, 60});
    ui::Node locked = ui::node(mine, "Locked").size(1040, 360);
    m.conditionText = label(locked, "ConditionText", "", 200, 140, 32, TextAnchor::MiddleLeft, {500, 50});
    auto& unlock = button<KVDispatchMission>(locked, "UnlockButton", "", tapOn(m, &KVDispatchMission::unlockBtnTapped),
                                             350, 20);
    m.unlockPriceText = label(ui::Node(unlock.gameObject()), "Price", "", 0, 0, 34, TextAnchor::MiddleCenter, {280, 60});
    m.lockedPanel = locked.object();
    ui::Node unlocked = ui::node(mine, "Unlocked").size(1040, 360);
    m.speedText = label(unlocked, "SpeedText", "", 200, 140, 32, TextAnchor::MiddleLeft, {300, 50});
    m.currOutputText = label(unlocked, "OutputText", "", -300, 70, 32, TextAnchor::MiddleLeft, {300, 50});
    auto& up = button<KVDispatchMission>(unlocked, "UpgradeButton", "", tapOn(m, &KVDispatchMission::upgradeBtnTapped),
                                         350, 20);
    m.upgradePriceText = label(ui::Node(up.gameObject()), "Price", "", 0, 15, 32, TextAnchor::MiddleCenter, {280, 50});
    m.nextSpeedText = label(ui::Node(up.gameObject()), "NextSpeed", "", 0, -28, 26, TextAnchor::MiddleCenter, {280, 40});
    m.upgradeBtn = up.gameObject();
    // The layers cover each other, so one has to start hidden; here the unlocked one stays active.
    m.lockedPanel->setActive(false);
    buildSlots(unlocked, m);
    m.unlockedPanel = unlocked.object();
    auto& floating = label(mine, "FloatText", "", 0, 60, 40, TextAnchor::MiddleCenter, {400, 60});
    // The text lies over the mine's content, so it must let taps through, and zero alpha keeps it
    // unseen until something raises it.
    floating.raycastTarget = false;
    floating.color.a = 0;
    m.floatText = floating;
    // This repeats the position given to the label above; move one and the other must follow.
    m.floatTextStart = {0, 60};
    return m;
}

// Builds one cell: the top row shows the stock paid and the cost, the rows below it the material
// gained, the yield and the amount owned. The texts and images stay blank until a tab fills the
// cell.
void buildExchangeCell(ui::Node cells, KVDispatchExchange& ex, int i) {
    ui::Node cell = ui::panel(cells, "Item" + std::to_string(i), {520, 250}, Color::rgba8(40, 50, 70, 220));
    auto& item = cell.add<KVSingleExchangeItem>();
    item.owner = ex;
    item.resourceImg = cell.child("ResourceImg").size(70, 70).at(-200, 70).image();
    item.resourceName = label(cell, "ResourceName", "", -60, 70, 28, TextAnchor::MiddleLeft, {200, 40});
    item.costText = label(cell, "Cost", "", 160, 70, 30, TextAnchor::MiddleRight, {160, 40});
    item.materialImg = cell.child("MaterialImg").size(90, 90).at(-200, -30).image();
    item.materialName = label(cell, "MaterialName", "", -20, -10, 28, TextAnchor::MiddleLeft, {280, 40});
    item.yieldText = label(cell, "Yield", "", 160, -10, 30, TextAnchor::MiddleRight, {160, 40});
    item.ownedText = label(cell, "Owned", "", -20, -55, 24, TextAnchor::MiddleLeft, {300, 36});
    button<KVSingleExchangeItem>(cell, "ExchangeButton", dispatchBuildTerm("Exchange"),
                                 tapOn(item, &KVSingleExchangeItem::exchangeBtnTapped), 170, -85, {180, 70});
    // Cells are appended in the order they are built, which is the order a tab fills them in.
    ex.exchangeItems.emplace_back(item);
}

// Builds the exchange from top to bottom: title, stocks, tabs, grid of cells, then the corner
// buttons. The component is added first because the tab, cell and button callbacks all need it.
KVDispatchExchange& buildExchange(HomeSceneParts& p) {
    ui::Node panel = ui::panel(p.canvas, "ExchangePanel", {1150, 1800});
    auto& ex = panel.add<KVDispatchExchange>();
    label(panel, "Title", dispatchBuildTerm("ExchangeTitle"), 0, 840, 52, TextAnchor::MiddleCenter);
    stockTexts(panel, ex);
    for (int i = 0; i < KVDispatchExchange::kTabs; ++i) {
        // The tab's label term comes from the same word that selects its rows: tab 1 looks up
        // "ExchangeKind_steel".
        const std::string term = "ExchangeKind_" + KVDispatchExchange::getMaterialTypeByIndex(i);
        auto& tab = ui::button(panel, "Tab" + std::to_string(i), ZNGameManager::T(term), [self = platform::Ref(ex), i] {
            if (auto* e = self.get()) e->materialTypeSelectBtnTapped(i);
        }, {260, 100});
        // The four tabs stand at x = -420, -140, 140 and 420, evenly around the middle.
        ui::Node(tab.gameObject()).at(-420 + float(i) * 280, 630);
        ex.typeBtns.emplace_back(tab);
        // Button and image are stored at the same index, because setTypeBtnActived treats index i
        // in both lists as tab i. This line relies on ui::button giving its object an Image.
        ex.typeBtnImages.emplace_back(*tab.gameObject().getComponent<platform::Image>());
    }
    // Two cells of 520 and a gap of 20 fill the width of 1060 exactly. Ten cells then make five
    // rows, 5 * 250 + 4 * 20 = 1330 high, within the 1400 given.
    auto& cells = ui::grid(panel, "Cells", {520, 250}, {20, 20}, {1060, 1400});
    ui::Node(cells.gameObject()).at(0, -120);
    for (int i = 0; i < kExchangeCells; ++i) buildExchangeCell(ui::Node(cells.gameObject()), ex, i);
    auto& ratio = button<KVDispatchExchange>(panel, "RatioButton", "", tapOn(ex, &KVDispatchExchange::ratioBtnTapped),
                                             0, 0, {200, 90});
    // The button was placed at the centre by the helper; here it is tied to the top left corner,
    // and its offset is set again because it now counts from there.
    ui::Node(ratio.gameObject()).anchor(0, 1).at(160, -70);
    // "X1" matches the ratio a new KVDispatchExchange starts with.
    ex.ratioText = label(ui::Node(ratio.gameObject()), "RatioText", "X1", 0, 0, 36, TextAnchor::MiddleCenter, {180, 60});
    ui::Node(ui::button(panel, "CloseButton", "X", tapOn(ex, &KVDispatchExchange::closeBtnTapped), {110, 110})
                 .gameObject()).anchor(1, 1).at(-70, -70);
    // Hidden only after everything is in place, so the panel waits for something to open it.
    panel.active(false);
    return ex;
}

// Builds the mines panel: stocks with a speed text under each, the scrolling list of three mines,
// and the button to the exchange with its red dot. The panel ends up hidden, and its exchangePanel
// link is still to be set by buildDispatchPanels.
KVDispatchPanel& buildMinesPanel(HomeSceneParts& p) {
    ui::Node panel = ui::panel(p.canvas, "DispatchPanel", {1150, 1800});
    auto& d = panel.add<KVDispatchPanel>();
    label(panel, "Title", dispatchBuildTerm("Mines"), 0, 840, 52, TextAnchor::MiddleCenter);
    stockTexts(panel, d);
    d.woodSpeedText = label(panel, "WoodSpeed", "", -380, 690, 28, TextAnchor::MiddleCenter, {300, 40});
    d.stoneSpeedText = label(panel, "StoneSpeed", "", 0, 690, 28, TextAnchor::MiddleCenter, {300, 40});
    d.copperSpeedText = label(panel, "CopperSpeed", "", 380, 690, 28, TextAnchor::MiddleCenter, {300, 40});
    auto& list = ui::scrollList(panel, "Mines", {1080, 1200}, true, 20);
    ui::Node(list.gameObject()).at(0, 0);
    d.scrollView = list;
    KVDispatchMission* made[3];
    for (int i = 0; i < 3; ++i) made[i] = &buildMine(ui::Node(*list.content), d, kMines[i]);
    // These indexes follow the rows of kMines: 0 wood, 1 stone, 2 copper. Reordering the table
    // means changing these three lines too.
    d.woodMission = *made[0];
    d.stoneMission = *made[1];
    d.copperMission = *made[2];
    auto& ex = button<KVDispatchPanel>(panel, "ExchangeButton", dispatchBuildTerm("Exchange"),
                                       tapOn(d, &KVDispatchPanel::exchangeBtnTapped), 0, -770, {360, 110});
    // The exchange button is 360 by 110, so an offset of (160, 40) puts the dot's centre just
    // inside its upper right corner.
    ui::Node dot = ui::Node(ex.gameObject()).child("RedDot").size(36, 36).at(160, 40);
    dot.image("Sprites/Home/red_dot");
    // The badge sits on the button and not on the dot, so switching the dot off does not switch
    // the badge off with it.
    auto& badge = ex.gameObject().addComponent<KVRedDotExchange>();
    badge.redDot = dot.object();
    d.exchangeRedDot = badge;
    ui::Node(ui::button(panel, "CloseButton", "X", tapOn(d, &KVDispatchPanel::closeBtnTapped), {110, 110})
                 .gameObject()).anchor(1, 1).at(-70, -70);
    panel.active(false);
    return d;
}

void buildMineBuilding(HomeSceneParts& p) {
    // The callback captures the engine and not p, so a later tap does not need the parts
    // structure; the engine has to outlive the button.
    auto& mine = ui::button(p.ground, "MineBuilding", "", [&engine = p.engine] { KVDispatchPanel::open(engine); },
                            {280, 260});
    ui::Node n(mine.gameObject());
    n.at(-1280, 0);
    mine.gameObject().getComponent<platform::Image>()->sprite = "Sprites/Home/mine_building";
    label(n, "Name", dispatchBuildTerm("Mines"), 0, -150, 34, TextAnchor::MiddleCenter, {280, 50});
}
} // namespace

void buildDispatchPanels(HomeSceneParts& p) {
    buildMineBuilding(p);
    // The mines panel comes first, so that the exchange, a later child of the same canvas, is
    // drawn over it when both are open. The exchange must exist before the link to it can be set.
    KVDispatchPanel& mines = buildMinesPanel(p);
    mines.exchangePanel = buildExchange(p);
}
