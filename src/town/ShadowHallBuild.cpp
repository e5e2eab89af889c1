// The shadow hall "ShadowHallPanel": three stage tabs with lock marks, the gift texts,
// the first stage's three progress rows, the second stage's three rows of four needs,
// the third stage's bar with its add button, the action button and the info panel.
#include "platform/engine/engine.h"
#include "platform/ui/graphic.h"
#include "shell/ZNGameManager.h"
#include "town/FightingTavernItem.h"
#include "town/HomeBuildHelpers.h"
#include "town/HomeSceneParts.h"
#include "town/ShadowHallPanel.h"

namespace ui = platform::ui;
using homebuild::label;
using homebuild::tapOn;
using platform::Color;
using platform::TextAnchor;

namespace {
// Builds one row and ties its text and bar to the item it returns. With doneMark false no mark is
// made and finishImage stays unset.
FightingTavernItem& progressRow(ui::Node parent, const std::string& name, float y, bool doneMark) {
    ui::Node row = ui::node(parent, name).size(900, 90).at(0, y);
    auto& item = row.add<FightingTavernItem>();
    item.progressText = label(row, "ProgressText", "", -440, 25, 28, TextAnchor::MiddleLeft, {880, 40});
    // Back and Bar share one size and position, so a change to one has to be made to the other.
    row.child("Back").size(880, 24).at(0, -20).image({}, Color::rgba8(20, 20, 20));
    item.progressImage = row.child("Bar").size(880, 24).at(0, -20).image({}, Color::rgba8(150, 90, 220));
    if (doneMark) {
        ui::Node done = row.child("Finish").size(60, 60).at(420, 25);
        done.image("Sprites/SignUp/received");
        item.finishImage = done.object();
    }
    return item;
}

// Places three gifts at x -250, 0 and 250. The tab number t indexes both kIcons and
// hall.giftTexts, so it must be 0 to 2. The labels start empty; showGifts writes the amounts when
// the tab is refreshed.
void gifts(ui::Node tab, ShadowHallPanel& hall, int t) {
    // Rows are tabs and columns are gifts. The third column follows the currency that payGifts
    // pays for that stage: gold, elf stones, then crystals. A changed reward has to be changed in
    // both places.
    static const char* kIcons[3][3] = {{"Sprites/Career/assassin_stone", "Sprites/Currency/gem", "Sprites/Currency/gold"},
                                       {"Sprites/Career/assassin_stone", "Sprites/Currency/gem", "Sprites/Home/icon_elf_stone"},
                                       {"Sprites/Career/assassin_stone", "Sprites/Currency/gem", "Sprites/Home/icon_crystal"}};
    for (int g = 0; g < 3; ++g) {
        ui::Node gift = ui::node(tab, "Gift" + std::to_string(g + 1)).size(200, 200).at(-250 + float(g) * 250, -420);
        gift.child("Icon").size(120, 120).at(0, 30).image(kIcons[t][g]);
        hall.giftTexts[size_t(t)][size_t(g)] = label(gift, "Num", "", 0, -60, 30, TextAnchor::MiddleCenter, {200, 50});
    }
}
} // namespace

// Builds the whole hall and hands its parts to ShadowHallPanel, which finds them by their index in
// its lists. The order of the push_back calls is therefore the order of the stages. The panel is
// left inactive until ShadowHallPanel::open shows it.
void buildShadowHall(HomeSceneParts& p) {
    ui::Node panel = ui::panel(p.canvas, "ShadowHallPanel", {1100, 1600});
    auto& hall = panel.add<ShadowHallPanel>();
    hall.selectImage = "Sprites/SignUp/tab_selected";
    hall.defaultImage = "Sprites/SignUp/tab";
    label(panel, "Title", ZNGameManager::T("ShadowHallTitle"), 0, 720, 48, TextAnchor::MiddleCenter, {900, 80});
    for (int i = 0; i < 3; ++i) {
        // The tap holds a reference that is looked up on each tap, so it does nothing once the
        // hall is gone. The stage i is captured by value because each button needs its own.
        platform::Ref<ShadowHallPanel> self(hall);
        auto& b = ui::button(panel, "TabButton" + std::to_string(i),
                             ZNGameManager::T("ShadowHallStage" + std::to_string(i + 1)), [self, i] {
                                 if (auto* h = self.get()) h->SelectBtnTapped(i);
                             }, {320, 100});
        ui::Node bn(b.gameObject());
        bn.at(-340 + float(i) * 340, 600);
        // The button's object must carry an Image, since the result is dereferenced at once.
        // SelectBtnTapped swaps its sprite to mark the chosen tab.
        hall.tabBtn.push_back(*b.gameObject().getComponent<platform::Image>());
        ui::Node lock = bn.child("Lock").size(60, 60).at(130, 0);
        // The lock lies over the button, so it must not catch taps itself. A tap there still
        // reaches the button, and the player is told to finish the earlier stage.
        lock.image("Sprites/Statue/lock").raycastTarget = false;
        hall.tabBtnLockImage.push_back(lock.object());
        ui::Node tab = ui::node(panel, "Tab" + std::to_string(i)).size(1040, 1100).at(0, -20);
        hall.tabs.push_back(tab.object());
        gifts(tab, hall, i);
        // Each tab starts hidden; SelectBtnTapped shows the one that is chosen.
        tab.active(false);
    }
    // Has to follow the loop above, which fills hall.tabs with the three entries read here.
    ui::Node tab1(*hall.tabs[0].get()), tab2(*hall.tabs[1].get()), tab3(*hall.tabs[2].get());
    // The rows stand at y 300, 170 and 40. Row i shows the material at index i of
    // kStage1Materials. They get no finish mark.
    for (int i = 0; i < 3; ++i) hall.tab1Items.push_back(progressRow(tab1, "Row" + std::to_string(i), 300 - float(i) * 130, false));
    for (size_t r = 0; r < 3; ++r) {
        ui::Node row = ui::node(tab2, "Row" + std::to_string(r)).size(1000, 150).at(0, 330 - float(r) * 180);
        // The empty row has to exist before the inner loop can push labels into tab2Needs[r].
        hall.tab2Needs.emplace_back();
        // The needs stand at x -360, -140, 80 and 300, which leaves room for the mark at 460.
        // Label j of row r shows the item at tab2NeedItemId[r][j], so both tables must keep the
        // same layout.
        for (size_t j = 0; j < 4; ++j)
            hall.tab2Needs[r].push_back(
                label(row, ("Need" + std::to_string(j)).c_str(), "", -360 + float(j) * 220, 0, 28, TextAnchor::MiddleCenter, {200, 60}));
        ui::Node done = row.child("Finish").size(60, 60).at(460, 0);
        done.image("Sprites/SignUp/received");
        hall.tab2Finish.push_back(done.object());
    }
    hall.progressText = label(tab3, "ProgressText", "", 0, 300, 34, TextAnchor::MiddleCenter, {900, 60});
    tab3.child("ProgressBack").size(880, 40).at(0, 200).image({}, Color::rgba8(20, 20, 20));
    hall.progressImage = tab3.child("Progress").size(880, 40).at(0, 200).image({}, Color::rgba8(150, 90, 220));
    ui::Node done = tab3.child("Finish").size(120, 120).at(0, 60);
    done.image("Sprites/SignUp/received");
    hall.finishImage = done.object();
    auto& add = ui::button(tab3, "AddButton", "+", tapOn(hall, &ShadowHallPanel::UseStoneBtnTapped), {160, 120});
    ui::Node(add.gameObject()).at(0, -100);
    hall.addButton = add.gameObject();
    // Made without a caption, because the wording depends on the stage: showEnter writes it into
    // the separate label below.
    auto& enter = ui::button(panel, "EnterButton", "", tapOn(hall, &ShadowHallPanel::EnterBtnTapped), {360, 120});
    ui::Node(enter.gameObject()).at(0, -700);
    hall.enterBtn = enter.gameObject();
    hall.enterBtnLabel = label(ui::Node(enter.gameObject()), "Label", "", 0, 0, 36, TextAnchor::MiddleCenter, {340, 100});
    // A child of the hall's panel, so it is hidden along with the hall. It starts inactive and
    // InfoBtn fades it in.
    ui::Node info = ui::panel(panel, "InfoPanel", {900, 800});
    label(info, "Text", ZNGameManager::T("ShadowHallInfo"), 0, 0, 32, TextAnchor::MiddleCenter, {800, 700});
    ui::Node(ui::button(info, "CloseButton", "X", tapOn(hall, &ShadowHallPanel::CloseInfoPanelBtnTapped), {100, 100})
                 .gameObject()).anchor(1, 1).at(-60, -60);
    info.active(false);
    hall.infoPanel = info.object();
    ui::Node(ui::button(panel, "InfoButton", "?", tapOn(hall, &ShadowHallPanel::InfoBtn), {90, 90}).gameObject())
        .anchor(0, 1).at(70, -70);
    ui::Node(ui::button(panel, "CloseButton", "X", tapOn(hall, &ShadowHallPanel::CloseBtnTapped), {110, 110})
                 .gameObject()).anchor(1, 1).at(-70, -70);
    panel.active(false);
}
