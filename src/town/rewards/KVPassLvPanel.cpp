/*
 * Runs the two tabs of the reward page: enabling it refreshes the home scene's red dots and opens
 * the tab named by selectTab. The knight tab pairs the rows of rewardData with cells by index,
 * making the cells it lacks and having a hook fill them.
 */
#include "town/rewards/KVPassLvPanel.h"

#include "platform/engine/engine.h"
#include "platform/engine/object.h"
#include "platform/ui/graphic.h"
#include "town/scene/ZNHomeScene.h"

KVPassLvPanel::Hooks& KVPassLvPanel::hooks(platform::Engine& engine) { return engine.state<Hooks>(); }

void KVPassLvPanel::Awake() {
    using C = ZNConstants::CareerType;
    // Rows are star, career and needed level; row i needs level 2 * (i + 1), so row 0 needs 2 and
    // row 9 needs 20.
    rewardData = {{2, C::Archer, 2},  {2, C::Priest, 4},   {3, C::Soldier, 6},   {3, C::Mage, 8},
                  {3, C::Thief, 10},  {4, C::Elf, 12},     {4, C::Paladin, 14},  {4, C::Angel, 16},
                  {5, C::Pugilist, 18}, {5, C::Assassin, 20}};
}

void KVPassLvPanel::OnEnable() {
    if (auto* home = HomeScene.get()) home->refreshRedDots();
    SwitchTab(selectTab);
}

// An id of 1 means the second tab and other ids the first. selectTab is not changed here.
void KVPassLvPanel::SwitchTab(int id) {
    if (id == 1) InitTab2();
    else InitTab1();
}

void KVPassLvPanel::setTabSprites(int selected) {
    if (tabBtnSprites.size() < 2) return;
    if (auto* b = tab1Btn.get()) b->sprite = tabBtnSprites[selected == 1 ? 1 : 0];
    if (auto* b = tab2Btn.get()) b->sprite = tabBtnSprites[selected == 2 ? 1 : 0];
}

void KVPassLvPanel::InitTab1() {
    setTabSprites(1);
    if (auto* t = tab1Panel.get()) t->setActive(true);
    if (auto* t = tab2Panel.get()) t->setActive(false);
}

void KVPassLvPanel::InitTab2() {
    setTabSprites(2);
    if (auto* t = itemTemplate.get()) t->setActive(false);
    if (auto* t = tab1Panel.get()) t->setActive(false);
    // Hiding the cells first keeps those without a row, or with no parent to go under, from
    // showing old content.
    for (auto& cell : knightRewardItems)
        if (auto* c = cell.get()) c->setActive(false);
    platform::Object* parent = context.get();
    for (size_t i = 0; i < rewardData.size() && parent && makeItem; ++i) {
        // Rows run in order, so at most one cell is missing at each step; a later visit finds all
        // ten and makes none.
        if (i >= knightRewardItems.size()) knightRewardItems.emplace_back(makeItem(*parent, int(i)));
        platform::Object& cell = *knightRewardItems[i].get();
        hooks(engine()).initKnightRewardItem(cell, rewardData[i], int(i), *this);
        cell.setActive(true);
    }
    if (auto* t = tab2Panel.get()) t->setActive(true);
}
