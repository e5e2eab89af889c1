// The fighting tavern "FightingTavernPanel": the quest frame, the first stage's four
// material rows, the second stage's four counters, and the third stage's bar with the
// knight slots and the send button.
#include "knights/growth/KVSingleTrainItem.h"
#include "knights/roster/KnightPanelsBuild.h"
#include "platform/engine/engine.h"
#include "platform/ui/graphic.h"
#include "shell/game/ZNGameManager.h"
#include "town/quests/CareerQuestBuild.h"
#include "town/quests/FightingTavernItem.h"
#include "town/quests/FightingTavernPanel.h"
#include "town/scene/HomeBuildHelpers.h"
#include "town/scene/HomeSceneParts.h"

namespace ui = platform::ui;
using homebuild::tapOn;

namespace {
// Must match the spacing in knightSlots: five slots 200 apart, starting at -400, put the last one
// at 400 and keep the row centred.
constexpr int kSlots = 5;

// The slots and the send button share one node, stored as addButton, so RefreshTab3 shows or hides
// all of them with a single setActive.
void knightSlots(ui::Node tab3, FightingTavernPanel& tavern) {
    ui::Node slots = ui::node(tab3, "Slots").size(1040, 400).at(0, -160);
    tavern.addButton = slots.object();
    for (int i = 0; i < kSlots; ++i) {
        platform::Ref<FightingTavernPanel> self(tavern);
        // The callbacks hold a Ref and test it on each call, so a tap that comes after the panel
        // is gone does nothing.
        auto& slot = knightui::teamSlot(slots, "Slot" + std::to_string(i), -400.0f + 200.0f * float(i), 60, [self, i] {
            if (auto* t = self.get()) t->AddHeroBtnTapped(i);
        });
        slot.removeHero = [self](int hash) {
            if (auto* t = self.get()) t->RemoveHero(hash);
        };
        // Slots are added in order, so a slot's place in heroes equals the id that its tap hands
        // to AddHeroBtnTapped.
        tavern.heroes.emplace_back(slot);
    }
    auto& send = ui::button(slots, "SendButton", ZNGameManager::T("SendKnight"),
                            tapOn(tavern, &FightingTavernPanel::SendKnightBtnTapped), {360, 100});
    ui::Node(send.gameObject()).at(0, -130);
}
} // namespace

void buildFightingTavern(HomeSceneParts& p) {
    ui::Node panel = ui::panel(p.canvas, "FightingTavernPanel", {1100, 1600});
    auto& tavern = panel.add<FightingTavernPanel>();
    // One row per stage, one column per gift. The third column has to agree with payThirdGift,
    // which pays a potion for the middle stage and coins for the other two.
    static constexpr questbuild::GiftIcons kIcons{
        {{"Sprites/Career/pugilist_stone", "Sprites/Currency/gem", "Sprites/Currency/gold"},
         {"Sprites/Career/pugilist_stone", "Sprites/Currency/gem", "Sprites/PotionImage/potion10076"},
         {"Sprites/Career/pugilist_stone", "Sprites/Currency/gem", "Sprites/Currency/gold"}}};
    // The frame has to come first, because the next line reads the three tabs from the panel.
    questbuild::frame(panel, tavern, "FightingTavern", kIcons, tapOn(tavern, &FightingTavernPanel::EnterBtnTapped));
    ui::Node tab1(*tavern.tabs[0].get()), tab2(*tavern.tabs[1].get()), tab3(*tavern.tabs[2].get());
    // Rows sit at 330, 200, 70 and -60. Row i shows entry i of kStage1Materials on the first tab
    // and of tab2NeedNum on the second.
    for (int i = 0; i < 4; ++i) {
        const std::string row = "Row" + std::to_string(i);
        tavern.tab1Items.push_back(questbuild::progressRow(tab1, row, 330 - float(i) * 130, true));
        tavern.tab2Items.push_back(questbuild::progressRow(tab2, row, 330 - float(i) * 130, true));
    }
    questbuild::progressBar(tab3, tavern);
    knightSlots(tab3, tavern);
    panel.active(false);
}
