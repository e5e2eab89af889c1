/*
 * Runs a three-stage quest whose stage number is kept in the player record, so the panel can be
 * redrawn from that record at any time. The RefreshTab methods draw a stage, and EnterBtnTapped
 * checks the current one, pays its gifts, raises the stage and refreshes. The third stage fills
 * through knights: a slot tap opens the picker, chooseKnight places the pick, and sendChosen turns
 * the placed knights into progress. knightHashcodeArr and heroes describe the same choice and are
 * handed to the knightsend helpers together.
 */
#include "town/quests/FightingTavernPanel.h"

#include "knights/growth/KVSingleTrainItem.h"
#include "knights/careers/KnightSending.h"
#include "knights/roster/ZNHeroesSelect.h"
#include "platform/engine/engine.h"
#include "platform/engine/log.h"
#include "platform/engine/object.h"
#include "platform/ui/graphic.h"
#include "rules/ZNDataManager.h"
#include "shell/popouts/YWPopoutController.h"
#include "shell/game/ZNGameManager.h"
#include "town/quests/FightingTavernItem.h"
#include "town/rewards/KVRewardReveal.h"

#include <algorithm>

namespace {
GDEPlayerData& fightingTavernPanelPlayer() { return *ZNDataManager::Instance().playerData; }
ZNDataManager& fightingTavernPanelDm() { return ZNDataManager::Instance(); }
using Alert = YWPopoutController::PopoutWindowAlertType;
using Answer = YWPopoutController::PopoutWindowAlertActionType;

// A confirm-or-cancel question; `onConfirm` runs on the panel only when confirmed.
template <class F> void ask(FightingTavernPanel& panel, const char* term, F onConfirm) {
    YWPopoutController::CreatePopoutAlert("", ZNGameManager::T(term), rewardgrants::kPopoutOrder, true,
                                          Alert::ConfrimOrCancel,
                                          [self = platform::Ref<FightingTavernPanel>(panel), onConfirm](
                                              YWPopoutController&, Answer a) {
                                              // The answer arrives later, so the panel is looked
                                              // up again through the Ref and may be gone by then.
                                              if (auto* p = self.get(); p && a == Answer::OnConfirm) onConfirm(*p);
                                          },
                                          "con");
}

// Maps a row index to its counter in the player record; callers keep the index from 0 to 3, as
// anything above 2 reads the fourth.
int counter(int i) {
    auto& p = fightingTavernPanelPlayer();
    switch (i) {
    case 0: return p.Pugilist2_1();
    case 1: return p.Pugilist2_2();
    case 2: return p.Pugilist2_3();
    default: return p.Pugilist2_4();
    }
}
} // namespace

// The third number changes meaning with the stage: 50000 and 100000 are coins, while the 20 of the
// second stage is a number of potions.
FightingTavernPanel::FightingTavernPanel() {
    _tab1GiftNum = {5, 50, 50000};
    _tab2GiftNum = {5, 50, 20};
    _tab3GiftNum = {5, 50, 100000};
}

void FightingTavernPanel::open(platform::Engine& engine) {
    auto* tavern = engine.findObjectOfType<FightingTavernPanel>(true);
    if (!tavern) return platform::logWarning("fighting tavern: the scene has none");
    openPanel(tavern->gameObject());
}

int FightingTavernPanel::FightingTavernLevel() { return fightingTavernPanelPlayer().PugilistLv(); }

// Every material must reach its own need, so 100, 100, 50 and 4 still fails on the last, which
// needs 5.
bool FightingTavernPanel::Tab1Finish() const {
    for (size_t i = 0; i < kStage1Materials.size(); ++i)
        if (fightingTavernPanelDm().getMaterialNum(kStage1Materials[i]) < kStage1Need[i]) return false;
    return true;
}

bool FightingTavernPanel::Tab2Finish() const {
    // The list can be resized while the counters stay four, so the loop stops at the shorter; an
    // empty list counts as finished.
    for (size_t i = 0; i < tab2NeedNum.size() && i < 4; ++i)
        if (counter(int(i)) < tab2NeedNum[i]) return false;
    return true;
}

bool FightingTavernPanel::Tab3Finish() const { return fightingTavernPanelPlayer().Pugilist4() >= kFull; }

void FightingTavernPanel::RefreshTab1() {
    showGifts(0);
    // Completing this stage consumes the materials, so afterwards the row shows the need itself,
    // such as 100/100, and not what is left in stock.
    const bool past = FightingTavernLevel() > 0;
    for (size_t i = 0; i < tab1Items.size() && i < kStage1Materials.size(); ++i)
        if (auto* row = tab1Items[i].get())
            row->InitWidth(past ? kStage1Need[i] : fightingTavernPanelDm().getMaterialNum(kStage1Materials[i]), kStage1Need[i], "{0}/{1}");
    showEnter(FightingTavernLevel() == 0, "重建道馆");
}

void FightingTavernPanel::RefreshTab2() {
    showGifts(1);
    // Once the stage is passed the rows show exactly the need, even if a counter has run beyond
    // it.
    const bool past = FightingTavernLevel() >= 2;
    for (size_t i = 0; i < tab2Items.size() && i < tab2NeedNum.size(); ++i)
        if (auto* row = tab2Items[i].get())
            row->InitWidth(past ? tab2NeedNum[i] : counter(int(i)), tab2NeedNum[i],
                           ZNGameManager::T("fighterTask2_" + std::to_string(i + 1)));
    showEnter(FightingTavernLevel() == 1, "开张准备");
}

void FightingTavernPanel::RefreshTab3() {
    showGifts(2);
    const int stage = FightingTavernLevel();
    const int p = stage >= 3 ? kFull : fightingTavernPanelPlayer().Pugilist4();
    showProgress(p, float(p) / float(kFull));
    // Knights chosen before leaving the tab are not kept: they are chosen again.
    knightsend::clear(knightHashcodeArr, heroes);
    const bool running = stage == 2;
    if (auto* done = finishImage.get()) done->setActive(!running);
    if (auto* add = addButton.get()) add->setActive(running);
    showEnter(running, "骑士训练");
}

void FightingTavernPanel::payThirdGift(int stage, int amount) {
    // Stages count from 0 here, so 1 is the second stage.
    if (stage == 1) fightingTavernPanelDm().addPotion(kGiftPotion, true, amount);
    else fightingTavernPanelDm().AddCoin(amount);
}

void FightingTavernPanel::EnterBtnTapped() {
    auto& p = fightingTavernPanelPlayer();
    if (selectIndex != stage()) return; // only the current stage completes, once
    switch (selectIndex) {
    case 0:
        if (!Tab1Finish()) return rewardgrants::message("taskNotFinish");
        // Materials are taken only after all four were checked, so a failed attempt costs nothing.
        for (size_t i = 0; i < kStage1Materials.size(); ++i) fightingTavernPanelDm().consumeMaterial(kStage1Materials[i], kStage1Need[i]);
        payGifts(0);
        // The stage must be raised before Refresh, which draws from it; selectIndex moves along so
        // that the next stage's tab is the one selected.
        p.set_PugilistLv(p.PugilistLv() + 1);
        selectIndex = 1;
        return Refresh();
    case 1:
        if (!Tab2Finish()) return rewardgrants::message("taskNotFinish");
        payGifts(1);
        p.set_PugilistLv(p.PugilistLv() + 1);
        selectIndex = 2;
        return Refresh();
    case 2:
        if (!Tab3Finish()) return rewardgrants::message("taskNotFinish");
        payGifts(2);
        p.set_PugilistLv(p.PugilistLv() + 1);
        // selectIndex stays at 2 while the stage becomes 3, so a further tap no longer passes the
        // check at the top and cannot pay twice.
        announceUnlocked("finishPugilistTask");
        return Refresh();
    default: return;
    }
}

void FightingTavernPanel::AddHeroBtnTapped(int id) {
    // With the bar full, further knights would add nothing, because sendChosen caps the progress
    // at kFull.
    if (FightingTavernLevel() > 2 || fightingTavernPanelPlayer().Pugilist4() >= kFull) return;
    auto* picker = heroesSelectPanel.get();
    if (!picker) picker = ZNHeroesSelect::find(engine());
    if (!picker) return platform::logWarning("fighting tavern: no knight picker");
    // Set before the picker opens, since chooseKnight puts the picked knight into this slot.
    _selectId = id;
    knightsend::openPicker(*picker, ZNConstants::KnightSelectType::NewClass, knightHashcodeArr);
}

void FightingTavernPanel::chooseKnight(int heroHashcode) {
    // Rare knights need a confirmation first; others go straight into the slot.
    if (!knightsend::isRare(heroHashcode))
        return knightsend::choose(knightHashcodeArr, heroes, _selectId, heroHashcode);
    // The slot is copied now, so the answer fills the slot that was tapped even if _selectId
    // changes in the meantime.
    const int slot = _selectId;
    ask(*this, "addSendKnightTip", [slot, heroHashcode](FightingTavernPanel& p) {
        knightsend::choose(p.knightHashcodeArr, p.heroes, slot, heroHashcode);
    });
}

void FightingTavernPanel::RemoveHero(int heroHashcode) { knightsend::remove(knightHashcodeArr, heroes, heroHashcode); }

void FightingTavernPanel::SendKnightBtnTapped() {
    if (knightHashcodeArr.empty()) return;
    ask(*this, "sendKnightTip", [](FightingTavernPanel& p) { p.sendChosen(); });
}

void FightingTavernPanel::sendChosen() {
    auto& p = fightingTavernPanelPlayer();
    // Stars past the end are dropped: at 95, sending knights worth 8 gives 100, not 103.
    p.set_Pugilist4(std::min(kFull, p.Pugilist4() + knightsend::sendAll(knightHashcodeArr, heroes)));
    // Redraws the bar; when the third tab is drawn, this also empties the slots.
    Refresh();
}

#if VANTORELS_DEV_TOOLS
void FightingTavernPanel::Skip() {
    fightingTavernPanelPlayer().set_Pugilist4(400);
    Refresh();
}
#endif
