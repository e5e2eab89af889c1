/*
 * Draws one reward row from the panel's counts and passes a tap on to the save manager. initInvite
 * must have run on the row above first, because getRewardBtnTapped reads that row's isRewardGot.
 * The chosen row travels to addInviteNum through the panel's currRewarIndex.
 */
#include "shell/cloud/KVSingleInvite.h"

#include "platform/ui/selectable.h"
#include "platform/ui/graphic.h"
#include "platform/ui/text.h"
#include "shell/cloud/KVInvitePanel.h"
#include "shell/cloud/KVSaveManager.h"
#include "shell/popouts/YWPopoutController.h"
#include "shell/game/ZNGameManager.h"

void KVSingleInvite::initInvite() {
    auto* panel = invitePanel.get();
    if (!panel) return;
    if (auto* t = gemText.get()) t->text = "X" + std::to_string(panel->rewardGemNum);
    if (auto* t = inviteText.get())
        t->text = ZNGameManager::T("Invite_8") + " <color=#68C26CFF>" + std::to_string(panel->inviteNum) + "/" +
                  std::to_string(reqNum) + "</color>";
    isRewardGot = false;
    const bool reached = panel->inviteNum >= reqNum;
    // With reqNum 2, three invited and one reward taken, the row is reached but not taken: the
    // button is enabled and shows sprite 0.
    const bool taken = reached && panel->inviteRewardGetNum >= reqNum;
    isRewardGot = taken;
    if (auto* t = GetText.get()) t->text = ZNGameManager::T(taken ? "Invite_9" : "GotRewards");
    if (auto* b = rewardBtn.get()) b->interactable = reached && !taken;
    if (auto* img = btnImg.get()) img->sprite = btnBgSps[reached && !taken ? 0 : 1];
}

void KVSingleInvite::getRewardBtnTapped() {
    auto* panel = invitePanel.get();
    if (!panel) return;
    const size_t row = static_cast<size_t>(reqNum - 1);
    // For reqNum 3, row is 2 and the row above is invites[1]; reqNum 1 has none above and skips
    // the check.
    if (row > 0 && row - 1 < panel->invites.size()) {
        auto* previous = panel->invites[row - 1].get();
        if (previous && !previous->isRewardGot) {
            YWPopoutController::CreatePopoutAlert("", ZNGameManager::T("Invite_10"), 901, true,
                                                  YWPopoutController::AlertType::ConfrimMessage, {}, "");
            return;
        }
    }
    panel->currRewarIndex = reqNum - 1;
    if (auto* m = panel->saveManager.get()) m->addInviteNum();
}
