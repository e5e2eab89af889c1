// The dancer quest's third step: the figures, knights sent away for progress, the
// elf-stone shortcut and the summon.
#include "battle/figures/UIModel.h"
#include "data/GDEHeroData.h"
#include "knights/careers/DancerUnlockPanel.h"
#include "knights/careers/KVFinishTask.h"
#include "knights/growth/KVSingleTrainItem.h"
#include "knights/careers/KnightSending.h"
#include "knights/careers/NewClassUnlockPanel.h"
#include "knights/roster/ZNHeroesSelect.h"
#include "platform/engine/object.h"
#include "platform/ui/graphic.h"
#include "platform/ui/text.h"
#include "rules/ZNDataManager.h"
#include "shell/popouts/YWPopoutController.h"
#include "shell/game/ZNGameManager.h"

#include <algorithm>

namespace {
using Alert = YWPopoutController::PopoutWindowAlertType;
using Answer = YWPopoutController::PopoutWindowAlertActionType;
void dancerUnlockPanelSendMessage(const char* term) { YWPopoutController::CreatePopoutMessage(ZNGameManager::T(term), 901); }
GDEPlayerData& dancerUnlockPanelSendPlayer() { return *ZNDataManager::Instance().playerData; }
// Both ends count: 100000 and 199999 pass, 200000 does not.
bool isFigureId(int id) { return id >= 100000 && id <= 199999; }
}  // namespace

// Draws the tab from the record: the figures first, then the bar, gifts, slots, dialog and
// buttons. It may also write to the record, when the stored figures do not fit the model slots.
void DancerUnlockPanel::RefreshTab3() {
    auto& dm = ZNDataManager::Instance();
    auto& p = dancerUnlockPanelSendPlayer();
    std::vector<int> figures;
    if (p.UiModelId)
        for (int id : *p.UiModelId)
            if (isFigureId(id)) figures.push_back(id);
    // Stored figures are reused when their number equals the number of model slots, so the same
    // ones come back on the next visit. Otherwise the list is replaced.
    if (figures.size() == tab3_modeles.size()) {
        for (size_t i = 0; i < figures.size(); ++i)
            if (auto* m = tab3_modeles[i].get()) m->initCharacterModel(figures[i]);
    } else {
        // Each new id is kept before the next is drawn, so the six are all different.
        p.UiModelId = std::make_shared<GDEIntList>();
        for (int i = 0; i < kFigures; ++i) p.UiModelId->push_back(dm.CreateLinkedId(1));
        p.Set_UiModelId();
    }
    const int step = DancerRoomLevel();
    // After the summon the bar reads 100 whatever progress the record holds.
    const int progress = step > 2 ? 100 : p.DancerProgress();
    if (auto* t = progressText.get())
        t->text = ZNGameManager::T("PROGRESS") + ":" + std::to_string(progress) + "/100";
    // The cast comes before the division: 40 points gives 0.4, while integer division would give 0
    // for anything under 100.
    if (auto* img = progressImage.get()) img->fillAmount = float(progress) / 100.0f;
    if (auto* t = tab3Gift1Num.get()) t->text = "X" + std::to_string(kSummonStoneNum);
    if (auto* t = tab3Gift2Num.get()) t->text = "X" + std::to_string(kTab3Gems);
    // The slots go away at 100 points, where sending more knights could add nothing.
    for (auto& slot : heroes)
        if (auto* s = slot.get()) s->gameObject().setActive(p.DancerProgress() < 100);
    // Taken from the record's points and not from the displayed value, so the jump and the new
    // dialog start as soon as the bar fills, before the summon.
    const bool full = p.DancerProgress() >= 100;
    for (auto& m : tab3_modeles)
        if (auto* model = m.get()) model->PlayAnimation(full ? ZNConstants::AnimName_JUMP : ZNConstants::AnimName_IDLE, true);
    if (auto* t = tab3_dialog.get()) t->text = ZNGameManager::T(full ? "dancerQuest_dialog_4" : "dancerQuest_dialog_3");
    // Does not look at the points: the summon button shows while the bar is still filling, and
    // finishStep3 answers an early tap with a message.
    const bool open = step < 3 && p.DancerLv() <= 0;
    if (step >= 3)
        if (auto* pos = tab3_FinishPos.get()) KVFinishTask::SetFinishDisplay(*pos, true);
    if (auto* a = addButton.get()) a->setActive(open);
    if (auto* b = enterBtn.get()) b->setActive(open);
    if (auto* t = enterBtnText.get(); t && open) t->text = ZNGameManager::T("Summon");
}

void DancerUnlockPanel::AddHeroBtnTapped(int id) {
    // Matches the refresh above, which hides the slots at 100 points, and also refuses once the
    // quest is over.
    if (DancerRoomLevel() > 2 || dancerUnlockPanelSendPlayer().DancerProgress() >= 100) return;
    auto* picker = heroesSelectPanel.get();
    // Falls back to a picker looked up through the engine when none is set on the panel.
    if (!picker) picker = ZNHeroesSelect::find(engine());
    if (!picker) return;
    // Stored before the picker opens, since addChosen reads it when the answer arrives.
    _selectId = id;
    platform::Ref<DancerUnlockPanel> self(this);
    // Registered before the picker opens, and replaces the earlier receiver for this kind of
    // selection. The panel is looked up again through the Ref when the answer comes, so a panel
    // that has gone is skipped.
    picker->receivers[size_t(ZNConstants::KnightSelectType::DancerClass)] = [self](int hash, ZNSingleItem&) {
        if (auto* p = self.get()) p->chooseKnight(hash);
    };
    knightsend::openPicker(*picker, ZNConstants::KnightSelectType::DancerClass, knightHashcodeArr);
}

void DancerUnlockPanel::chooseKnight(int heroHashcode) {
    // Ordinary knights are added at once; a rare one needs a confirmation first.
    if (!knightsend::isRare(heroHashcode)) return addChosen(heroHashcode);
    platform::Ref<DancerUnlockPanel> self(this);
    YWPopoutController::CreatePopoutAlert("", ZNGameManager::T("addRareKnightTip_dancer"), 901, true,
                                          Alert::ConfrimOrCancel, [self, heroHashcode](YWPopoutController&, Answer a) {
                                              // Anything but a confirmation leaves the choice as
                                              // it was.
                                              if (auto* p = self.get(); p && a == Answer::OnConfirm)
                                                  p->addChosen(heroHashcode);
                                          }, "con");
}

void DancerUnlockPanel::addChosen(int heroHashcode) {
    // The list of hashes and the slots are handed over together because they describe the same
    // choice and must stay in step.
    knightsend::choose(knightHashcodeArr, heroes, _selectId, heroHashcode);
}

void DancerUnlockPanel::RemoveHero(int heroHashCode) {
    knightsend::remove(knightHashcodeArr, heroes, heroHashCode);
}

void DancerUnlockPanel::SendKnightBtnTapped() {
    // With nobody chosen there is nothing to confirm, so no alert opens.
    if (knightHashcodeArr.empty()) return;
    platform::Ref<DancerUnlockPanel> self(this);
    YWPopoutController::CreatePopoutAlert("", ZNGameManager::T("sendKnightTip_dancer"), 901, true,
                                          Alert::ConfrimOrCancel, [self](YWPopoutController&, Answer a) {
                                              // Knights are sent from here and not from the tap
                                              // itself, so cancelling keeps both the knights and
                                              // the choice.
                                              if (auto* p = self.get(); p && a == Answer::OnConfirm) p->sendChosen();
                                          }, "con");
}

void DancerUnlockPanel::sendChosen() {
    auto& p = dancerUnlockPanelSendPlayer();
    // sendAll returns the points earned, and the sum is capped: 95 plus 10 stores 100. The bar and
    // its text are drawn from this value, so it must not pass 100.
    p.set_DancerProgress(std::min(p.DancerProgress() + knightsend::sendAll(knightHashcodeArr, heroes), 100));
    Refresh();
}

void DancerUnlockPanel::UseStoneBtnTapped() {
    auto& dm = ZNDataManager::Instance();
    auto& p = dancerUnlockPanelSendPlayer();
    // Stones bought nothing once the bar is full or the quest is over.
    if (p.DancerProgress() >= 100 || DancerRoomLevel() >= 3) return dancerUnlockPanelSendMessage("DancerProgressFull");
    // Exactly 5000 stones is enough.
    if (dm.getElfStoneNum() < Number(kShortcutStones)) return dancerUnlockPanelSendMessage("ElfStoneNotEnough");
    // The cap applies here too: at 97 points a use costs the full 5000 stones and stores 100.
    p.set_DancerProgress(std::min(p.DancerProgress() + kShortcutPoints, 100));
    dm.subElfStoneNum(Number(kShortcutStones));
    Refresh();
}

void DancerUnlockPanel::finishStep3() {
    auto& dm = ZNDataManager::Instance();
    auto& p = dancerUnlockPanelSendPlayer();
    // Needs a full bar, an unsummoned dancer and the second step behind it. The level becomes 1
    // below, so a second tap ends here and the reward is paid once.
    if (p.DancerProgress() < 100 || p.DancerLv() != 0 || DancerRoomLevel() < 2) return dancerUnlockPanelSendMessage("taskNotFinish");
    dm.addMaterial(kSummonStone, kSummonStoneNum);
    dm.ChangeGem(kTab3Gems);
    // Step and level are both stored before the refresh, which reads them to hide the button and
    // place the finish mark.
    p.set_DancerUnlock(3);
    p.set_DancerLv(1);
    platform::Ref<DancerUnlockPanel> self(this);
    YWPopoutController::CreatePopoutAlert("", ZNGameManager::T("finishDancerTask"), 901, true, Alert::ConfrimMessage,
                                          [self](YWPopoutController&, Answer) {
                                              // The answer is ignored: whichever one arrives leads
                                              // back to the hub.
                                              if (auto* panel = self.get()) panel->ReturnBtnTapped();
                                          }, "");
    // Not left to the callback, so the tab behind the alert already shows the finished quest.
    Refresh();
}
