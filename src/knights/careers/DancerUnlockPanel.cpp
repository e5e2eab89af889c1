// The dancer quest's tabs and its first two steps; the third step is in
// DancerUnlockPanel_Send.cpp.
#include "knights/careers/DancerUnlockPanel.h"

#include "knights/careers/DancerDressItem.h"
#include "knights/careers/DressSingleMaterial.h"
#include "knights/careers/KVFinishTask.h"
#include "knights/careers/NewClassUnlockPanel.h"
#include "knights/careers/QuestTabs.h"
#include "platform/engine/object.h"
#include "platform/ui/scroll_rect.h"
#include "platform/ui/text.h"
#include "rules/ZNDataManager.h"
#include "shell/popouts/YWPopoutController.h"
#include "shell/game/ZNGameManager.h"

namespace {
// The 901 here is the same value passed to the alerts of the third step.
void dancerUnlockPanelMessage(const char* term) { YWPopoutController::CreatePopoutMessage(ZNGameManager::T(term), 901); }
// The record is followed without a null check, so it has to be loaded before the panel is enabled.
GDEPlayerData& player() { return *ZNDataManager::Instance().playerData; }
// The record's list of a dress, seeded with four zeros when it is missing or short.
GDEIntListRef& dressList(int dress) {
    auto& p = player();
    // Held by reference so that the reseeding below replaces the record's own pointer, not a local
    // copy. Dress 0 is silver, 1 is gold, and any other index falls to the diamond list.
    GDEIntListRef& list = dress == 0 ? p.dancerSilverDress : dress == 1 ? p.dancerGoldDress : p.dancerDiamodDress;
    if (!list || list->size() != 4) list = std::make_shared<GDEIntList>(4, 0);
    return list;
}
}  // namespace

// Reads the step straight from the player record: 0 while dresses are made, 1 while they wait to
// be handed in, 2 while the bar fills, 3 after the summon. Nothing is cached, so a step change is
// seen by the next call.
int DancerUnlockPanel::DancerRoomLevel() const { return player().DancerUnlock(); }

void DancerUnlockPanel::OnEnable() {
    const int step = DancerRoomLevel();
    // Steps 0 to 2 double as tab indices, so the panel opens on the step in progress. Step 3 has
    // no tab of its own and leaves the last selection in place.
    if (step <= 2) selectIndex = step;
    // At step 1 the refresh below draws the second tab, so the dress cells have to be filled here.
    if (step < 2) RefreshTab1();
    Refresh();
}

// Reselecting the current tab is what refills its contents. Code that moves the quest on sets
// selectIndex first, so that this lands on the new tab.
void DancerUnlockPanel::Refresh() {
    const int step = DancerRoomLevel();
    questtabs::showLocks(tabBtnLockImage, step);
    SelectBtnTapped(selectIndex);
}

void DancerUnlockPanel::SelectBtnTapped(int id) {
    // A tab opens when its index is not above the step. At step 1, tabs 0 and 1 open, while tab 2
    // gives the message and leaves the selection alone.
    if (DancerRoomLevel() < id) return dancerUnlockPanelMessage("finishLastTask");
    questtabs::select(tabBtn, tabs, selectImage, defaultImage, id);
    // Set before the tab is drawn, because RefreshTab1 reads selectIndex.
    selectIndex = id;
    switch (id) {
    case 0: RefreshTab1(); break;
    case 1: RefreshTab2(); break;
    default: RefreshTab3(); break;
    }
}

void DancerUnlockPanel::RefreshTab1() {
    const int step = DancerRoomLevel();
    // The page scrolls while step 0 is in progress and is locked afterwards.
    if (!tabs.empty())
        if (auto* page = tabs[0].get())
            if (auto* scroll = page->getComponentInChildren<platform::ScrollRect>(true)) scroll->vertical = step <= 0;
    // The limit of 3 matches the rows of kDressMaterials, so a longer cell list cannot read past
    // the table.
    for (size_t k = 0; k < tab1Items.size() && k < 3; ++k) {
        auto* dress = tab1Items[k].get();
        if (!dress) continue;
        const std::vector<int> need(std::begin(kNeedPerMaterial), std::end(kNeedPerMaterial));
        const std::vector<int> ids(std::begin(kDressMaterials[k]), std::end(kDressMaterials[k]));
        // `need` and `ids` run in parallel: dress 1 asks for 150 of material 10084 first and 10 of
        // 10093 last. The final argument turns true from step 2, when the dresses have been handed
        // in.
        dress->Init(int(k), dressList(int(k)), need, ids, step > 1);
    }
    // The enter button is shared between tabs, and this method also runs while another tab is
    // selected, so it must not hide the button there.
    if (selectIndex == 0) {
        if (auto* b = enterBtn.get()) b->setActive(false);
        if (auto* bonus = tab1BonusPanel.get()) bonus->setActive(step <= 0);
    }
    for (size_t k = 0; k < tab1_FinishPosList.size() && k < tab1Items.size(); ++k)
        if (auto* pos = tab1_FinishPosList[k].get()) {
            // Past step 0 the mark shows whatever the cell says; during step 0 it follows its own
            // dress, read after Init above.
            const bool done = step > 0 || (tab1Items[k].get() && tab1Items[k]->_isFinish);
            KVFinishTask::SetFinishDisplay(*pos, done);
        }
}

// Redraws the cells before counting them. An empty cell reference counts as unfinished.
int DancerUnlockPanel::GetDressMaterialProgress() {
    RefreshTab1();
    int finished = 0;
    for (auto& d : tab1Items)
        if (d.get() && d->_isFinish) ++finished;
    return finished;
}

void DancerUnlockPanel::CheckDressMaterialProgress() {
    // The count comes first, so the tab is redrawn even when the step is already past. The step
    // test keeps the reward to one payment, as the step becomes 1 below.
    if (GetDressMaterialProgress() != 3 || DancerRoomLevel() > 0) return;
    auto& dm = ZNDataManager::Instance();
    dm.ChangeGem(kTab1Gems);
    dm.AddCoin(kTab1Coins);
    player().set_DancerUnlock(1);
    selectIndex = 1;
    Refresh();
}

void DancerUnlockPanel::RefreshTab2() {
    auto& dm = ZNDataManager::Instance();
    const int step = DancerRoomLevel();
    if (step > 1) {
        // The hand-in is over from step 2, so the requirement cells give way to the finish mark.
        for (auto& c : tab2Items)
            if (auto* cell = c.get()) cell->gameObject().setActive(false);
        if (auto* t = tab2_dialogText.get()) t->text = ZNGameManager::T("dancerQuest_dialog_2");
        if (auto* pos = tab2_FinishPos.get()) KVFinishTask::SetFinishDisplay(*pos, true);
    } else {
        int dresses = 0;
        // Counts kinds, not pieces: two of one dress and none of the others gives 1.
        for (int id : DancerDressItem::kFinishedDress) dresses += dm.getMaterialNum(id) > 0;
        if (tab2Items.size() >= 3) {
            if (auto* c = tab2Items[0].get()) {
                c->SpecialInit(ZNGameManager::T("基础裙子"), Number(dresses), Number(3), false);
                // Shows as many pictures as there are kinds held. With 2 kinds, children 0 and 1
                // show, whichever two kinds those are.
                if (auto* group = c->gameObject().find("group"))
                    for (size_t i = 0; i < group->children().size(); ++i) group->children()[i]->setActive(int(i) < dresses);
            }
            if (auto* c = tab2Items[1].get())
                c->SpecialInit(ZNGameManager::T("Coins"), dm.GetCoin(), Number(kTab2Coins), true);
            if (auto* c = tab2Items[2].get())
                c->SpecialInit(ZNGameManager::T("ElfStone"), dm.getElfStoneNum(), Number(kTab2ElfStones), true);
        }
        if (auto* t = tab2_dialogText.get()) t->text = ZNGameManager::T("dancerQuest_dialog_1");
    }
    if (auto* f = tab2Footer.get()) f->setActive(step < 2);
    if (auto* t = tab2Gift2Num.get()) t->text = "X" + std::to_string(kTab2Gems);
    if (auto* t = tab2Gift3Num.get()) t->text = "X" + std::to_string(kTab2PotionNum);
    if (auto* b = enterBtn.get()) b->setActive(step < 2 && player().DancerLv() <= 0);
    // RefreshTab3 writes its own caption into this text, so it is set again when this tab is
    // drawn.
    if (auto* t = enterBtnText.get(); t && step <= 1) t->text = ZNGameManager::T("制作服装");
}

// One button serves two steps, so the selected tab decides. Tab 0 does nothing here; its step is
// completed by CheckDressMaterialProgress.
void DancerUnlockPanel::EnterBtnTapped() {
    if (selectIndex == 1) return finishStep2();
    if (selectIndex == 2) return finishStep3();
}

void DancerUnlockPanel::finishStep2() {
    auto& dm = ZNDataManager::Instance();
    bool dresses = true;
    for (int id : DancerDressItem::kFinishedDress) dresses = dresses && dm.getMaterialNum(id) > 0;
    // Everything is checked before anything is taken, so a refusal costs nothing. The step must be
    // exactly 1: at 2 the reward has already been paid.
    if (DancerRoomLevel() != 1 || !dresses || dm.GetCoin() < Number(kTab2Coins) ||
        dm.getElfStoneNum() < Number(kTab2ElfStones))
        return dancerUnlockPanelMessage("taskNotFinish");
    for (int id : DancerDressItem::kFinishedDress) dm.consumeMaterial(id, 1);
    dm.SubCoin(Number(kTab2Coins));
    dm.subElfStoneNum(Number(kTab2ElfStones));
    dm.addPotion(kTab2Potion, false, kTab2PotionNum);
    dm.ChangeGem(kTab2Gems);
    player().set_DancerUnlock(2);
    // Follows the step change, since SelectBtnTapped refuses tab 2 while the step is below 2.
    selectIndex = 2;
    Refresh();
}

void DancerUnlockPanel::CloseBtnTapped() { gameObject().setActive(false); }

// Unlike the close button, this also brings back the hub and refreshes it, so progress made here
// can show.
void DancerUnlockPanel::ReturnBtnTapped() {
    gameObject().setActive(false);
    if (auto* hub = hereSelectPanel.get()) {
        hub->gameObject().setActive(true);
        hub->Refresh();
    }
}

void DancerUnlockPanel::InfoBtn() {
    if (auto* p = infoPanel.get()) p->setActive(true);
}

void DancerUnlockPanel::CloseInfoPanelBtnTapped() {
    if (auto* p = infoPanel.get()) p->setActive(false);
}
