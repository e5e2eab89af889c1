// The tamer quest's tabs and its first two steps; the dungeon step is in
// KVTamerPanel_Dungeon.cpp.
#include "knights/careers/KVTamerPanel.h"

#include "knights/careers/KVFinishTask.h"
#include "knights/careers/KVSingleStructure.h"
#include "knights/careers/KVTamerQuest.h"
#include "knights/careers/NewClassUnlockPanel.h"
#include "knights/careers/QuestTabs.h"
#include "platform/engine/object.h"
#include "platform/ui/text.h"
#include "rules/ZNDataManager.h"
#include "shell/popouts/YWPopoutController.h"
#include "shell/game/ZNGameManager.h"

namespace {
void tamerPanelMessage(const char* term) { YWPopoutController::CreatePopoutMessage(ZNGameManager::T(term), 901); }
GDEPlayerData& tamerPanelPlayer() { return *ZNDataManager::Instance().playerData; }
}  // namespace

// The record's step also serves as the highest tab index that may be opened.
int KVTamerPanel::AnimalHouseLevel() const { return tamerPanelPlayer().TamerUnlock(); }

void KVTamerPanel::OnEnable() {
    // Opens on the step in progress; at step 3, which has no tab, the last selection stays.
    if (AnimalHouseLevel() <= 2) selectIndex = AnimalHouseLevel();
    Refresh();
}

void KVTamerPanel::Refresh() {
    const int step = AnimalHouseLevel();
    questtabs::showLocks(tabBtnLockImage, step);
    SelectBtnTapped(selectIndex);
}

void KVTamerPanel::SelectBtnTapped(int id) {
    // At step 0 tabs 1 and 2 are refused, and the current tab stays selected.
    if (AnimalHouseLevel() < id) return tamerPanelMessage("finishLastTask");
    questtabs::select(tabBtn, tabs, selectImage, defaultImage, id);
    selectIndex = id;
    switch (id) {
    case 0: RefreshTab1(); break;
    case 1: RefreshTab2(); break;
    default: RefreshTab3(); break;
    }
}

void KVTamerPanel::RefreshTab1() {
    const int step = AnimalHouseLevel();
    if (auto* b = tab1BonusPanel.get()) b->setActive(step == 0);
    // The mark is placed once the step is done and is not taken away here, which fits a step that
    // does not go back.
    if (auto* pos = tab1_FinishPos.get(); pos && step > 0) KVFinishTask::SetFinishDisplay(*pos, true);
    // The position in tab1Items decides which material and need a structure gets.
    for (size_t i = 0; i < tab1Items.size(); ++i)
        if (auto* s = tab1Items[i].get()) s->InitStrcture(int(i));
    // This step completes through CheckStructureQuest after a hand-in, so the shared button has no
    // use on this tab.
    if (auto* b = enterBtn.get()) b->setActive(false);
}

bool KVTamerPanel::allBuilt() const {
    // Fewer than five structures, or an empty reference below, counts as not built, so a partly
    // filled list cannot complete the step.
    if (tab1Items.size() < 5) return false;
    for (const auto& s : tab1Items)
        if (!s.get() || !s->built()) return false;
    return true;
}

void KVTamerPanel::CheckStructureQuest() {
    // Runs after each hand-in, so most calls can end here. Once the step is 1 the reward is not
    // paid again.
    if (!allBuilt() || AnimalHouseLevel() > 0) return;
    auto& dm = ZNDataManager::Instance();
    tamerPanelPlayer().set_TamerUnlock(1);
    // Set after the step is stored, so that the refresh below is allowed to open tab 1.
    selectIndex = 1;
    dm.ChangeGem(kTab1Gems);
    dm.AddCoin(kTab1Coins);
    Refresh();
}

bool KVTamerPanel::CheckStructureProgress() {
    if (!allBuilt()) return false;
    if (AnimalHouseLevel() <= 0) {
        tamerPanelPlayer().set_TamerUnlock(1);
        Refresh();
    }
    return true;
}

void KVTamerPanel::RefreshTab2() {
    for (size_t i = 0; i < tab2Items.size(); ++i) {
        auto* q = tab2Items[i].get();
        if (!q) continue;
        q->QuestInit(int(i));
        // Above 49 means 50 points or more: 49 shows no mark, 50 does.
        if (i < tab2_FinishPosList.size() && q->Progress() > 49)
            if (auto* pos = tab2_FinishPosList[i].get()) KVFinishTask::SetFinishDisplay(*pos, true);
    }
    if (auto* t = tab2Gift2Num.get()) t->text = "X" + std::to_string(kTab2Gems);
    if (auto* t = tab2Gift3Num.get()) t->text = "X" + std::to_string(kTab2PotionNum);
    // The button's caption is shared with the other tabs, so it is written at each draw.
    if (auto* t = enterBtnText.get()) t->text = ZNGameManager::T("完成任务");
    if (auto* b = enterBtn.get()) b->setActive(AnimalHouseLevel() <= 1 && tamerPanelPlayer().TamerLv() <= 0);
}

// The selected tab decides which step is claimed; on tab 0 a tap does nothing.
void KVTamerPanel::EnterBtnTapped() {
    if (selectIndex == 1) return finishStep2();
    if (selectIndex == 2) return finishStep3();
}

void KVTamerPanel::finishStep2() {
    // The step must be exactly 1, so the reward cannot be claimed twice. The size test matters
    // because the loop below would leave `done` true for an empty list.
    bool done = AnimalHouseLevel() == 1 && tab2Items.size() >= 3;
    // Stops asking at the first failure, and checks the reference before calling through it.
    for (const auto& q : tab2Items) done = done && q.get() && q->GetQuestState();
    if (!done) return tamerPanelMessage("taskNotFinish");
    auto& dm = ZNDataManager::Instance();
    dm.addPotion(kTab2Potion, false, kTab2PotionNum);
    dm.ChangeGem(kTab2Gems);
    tamerPanelPlayer().set_TamerUnlock(2);
    if (auto* b = enterBtn.get()) b->setActive(false);
    // The step is already 2 here, so the refresh can open the dungeon tab.
    selectIndex = 2;
    Refresh();
}

void KVTamerPanel::CloseBtnTapped() { gameObject().setActive(false); }

// Hides this panel, then shows the hub and refreshes it so that a finished step can appear there.
void KVTamerPanel::ReturnBtnTapped() {
    gameObject().setActive(false);
    if (auto* hub = hereSelectPanel.get()) {
        hub->gameObject().setActive(true);
        hub->Refresh();
    }
}

void KVTamerPanel::InfoBtn() {
    if (auto* p = infoPanel.get()) p->setActive(true);
}
void KVTamerPanel::CloseInfoPanelBtnTapped() {
    if (auto* p = infoPanel.get()) p->setActive(false);
}
// The dungeon's help is a separate panel from the one InfoBtn opens, so the two are shown and
// hidden independently.
void KVTamerPanel::DungeonInfoBtn() {
    if (auto* p = tab3_infoPanel.get()) p->setActive(true);
}
void KVTamerPanel::CloseDungeonInfoPanelBtnTapped() {
    if (auto* p = tab3_infoPanel.get()) p->setActive(false);
}
