// The shadow hall "ShadowHallPanel": the quest frame, the first stage's three progress
// rows, the second stage's three rows of four needs and the third stage's bar with its
// add button.
#include "platform/engine/engine.h"
#include "platform/ui/graphic.h"
#include "town/quests/CareerQuestBuild.h"
#include "town/quests/FightingTavernItem.h"
#include "town/scene/HomeBuildHelpers.h"
#include "town/scene/HomeSceneParts.h"
#include "town/quests/ShadowHallPanel.h"

namespace ui = platform::ui;
using homebuild::label;
using homebuild::tapOn;
using platform::TextAnchor;

// Builds the panel and hands its parts to ShadowHallPanel. The frame comes first, as the three tab
// nodes are taken from hall.tabs after it. Rows and labels are pushed in the order of
// kStage1Materials and tab2NeedItemId, because the refresh methods match them to item ids by index
// alone.
void buildShadowHall(HomeSceneParts& p) {
    ui::Node panel = ui::panel(p.canvas, "ShadowHallPanel", {1100, 1600});
    auto& hall = panel.add<ShadowHallPanel>();
    // One line per stage; the third icon matches what payThirdGift gives: coins, elf stones,
    // crystals.
    static constexpr questbuild::GiftIcons kIcons{
        {{"Sprites/Career/assassin_stone", "Sprites/Currency/gem", "Sprites/Currency/gold"},
         {"Sprites/Career/assassin_stone", "Sprites/Currency/gem", "Sprites/Home/icon_elf_stone"},
         {"Sprites/Career/assassin_stone", "Sprites/Currency/gem", "Sprites/Home/icon_crystal"}}};
    questbuild::frame(panel, hall, "ShadowHall", kIcons, tapOn(hall, &ShadowHallPanel::EnterBtnTapped));
    ui::Node tab1(*hall.tabs[0].get()), tab2(*hall.tabs[1].get()), tab3(*hall.tabs[2].get());
    for (int i = 0; i < 3; ++i)
        hall.tab1Items.push_back(questbuild::progressRow(tab1, "Row" + std::to_string(i), 300 - float(i) * 130, false));
    for (size_t r = 0; r < 3; ++r) {
        ui::Node row = ui::node(tab2, "Row" + std::to_string(r)).size(1000, 150).at(0, 330 - float(r) * 180);
        // The row's empty list must exist before its labels are pushed into it.
        hall.tab2Needs.emplace_back();
        // Labels sit at x -360, -140, 80 and 300, left of the finish mark at 460, and stay empty
        // until RefreshTab2 fills them.
        for (size_t j = 0; j < 4; ++j)
            hall.tab2Needs[r].push_back(
                label(row, ("Need" + std::to_string(j)).c_str(), "", -360 + float(j) * 220, 0, 28, TextAnchor::MiddleCenter, {200, 60}));
        ui::Node done = row.child("Finish").size(60, 60).at(460, 0);
        done.image("Sprites/SignUp/received");
        hall.tab2Finish.push_back(done.object());
    }
    questbuild::progressBar(tab3, hall);
    auto& add = ui::button(tab3, "AddButton", "+", tapOn(hall, &ShadowHallPanel::UseStoneBtnTapped), {160, 120});
    ui::Node(add.gameObject()).at(0, -100);
    // Kept so that RefreshTab3 can hide it.
    hall.addButton = add.gameObject();
    panel.active(false);
}
