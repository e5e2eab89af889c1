/*
 * Drives the invitation panel: it fills in the texts and reward rows, switches between the two
 * tabs, checks a typed code before handing it to the account page, and shares or copies the
 * player's own code. initInvitePanel expects the codes and rows to be set already, and both tab
 * buttons go through refreshInputPanelState. Sharing and the permission check need a host
 * activity, which InitNotificator tests on every call.
 */
#include "shell/cloud/KVInvitePanel.h"

#include "foundations/Utility.h"
#include "platform/engine/engine.h"
#include "platform/engine/localization.h"
#include "platform/engine/log.h"
#include "platform/engine/object.h"
#include "platform/services/services.h"
#include "platform/ui/graphic.h"
#include "platform/ui/input_field.h"
#include "platform/ui/text.h"
#include "rules/ZNDataManager.h"
#include "shell/cloud/KVSaveManager.h"
#include "shell/cloud/KVSingleInvite.h"
#include "shell/popouts/UIEffectManager.h"
#include "shell/popouts/YWPopoutController.h"
#include "shell/game/ZNGameManager.h"

namespace {
constexpr int kPopoutOrder = 901;
using Alert = YWPopoutController::AlertType;

// Fills {0} and then {1}; without a second argument {1} is replaced by nothing.
std::string withArgs(std::string text, const std::string& a0, const std::string& a1 = {}) {
    return Utility::ReplaceAll(Utility::ReplaceAll(std::move(text), "{0}", a0), "{1}", a1);
}
} // namespace

// Falls back to 500 when the account page is gone.
int KVInvitePanel::entrantGems() const {
    auto* m = saveManager.get();
    return m ? m->inviteRewardGemNum : 500;
}

void KVInvitePanel::initInvitePanel() {
    if (auto* t = rewardGemHint.get()) t->text = withArgs(ZNGameManager::T("Invite_1"), "");
    if (auto* t = inputRewardGemHint.get()) t->text = withArgs(ZNGameManager::T("Invite_2"), std::to_string(entrantGems()));
    for (size_t i = 0; i < invites.size(); ++i) {
        auto* row = invites[i].get();
        if (!row) continue;
        row->reqNum = static_cast<int>(i) + 1;
        // One field serves all rows, so it holds this row's amount only until the next pass. The
        // index is capped at the last reward: row index 2 gives 200, and an index past 5 would
        // still give 300.
        rewardGemNum = kRewardGems[std::min(i, kRewardGems.size() - 1)];
        row->initInvite();
    }
    if (auto* t = myCodeText.get()) t->text = ZNGameManager::T("Invite_11") + myInviteCode;
    refreshInputPanelState();
}

void KVInvitePanel::rewardBtnTapped() {
    showInputPanel = false;
    refreshInputPanelState();
}

void KVInvitePanel::inputBtnTapped() {
    showInputPanel = true;
    refreshInputPanelState();
}

// The open tab gets sprite 1 and the other sprite 0. Opening the code tab also clears the hint
// left by the last attempt.
void KVInvitePanel::refreshInputPanelState() {
    if (auto* p = inputPanel.get()) p->setActive(showInputPanel);
    if (showInputPanel)
        if (auto* t = inputCodeHint.get()) t->text.clear();
    if (auto* img = inputCodeImg.get()) img->sprite = btSprites[showInputPanel ? 1 : 0];
    if (auto* img = rewardImg.get()) img->sprite = btSprites[showInputPanel ? 0 : 1];
}

// Checks run from the general to the particular, and the first that fails decides the message:
// best level below 150, then a wrong length or the player's own code, then a code already entered.
// Only the length is tested here, not the characters.
void KVInvitePanel::inputCode() {
    const std::string typed = code.get() ? code->text() : std::string();
    if (ZNDataManager::Instance().GetNewBestLevel() < kMinBestLevel)
        return message(withArgs(ZNGameManager::T("PassLevelMsg"), std::to_string(kMinBestLevel)));
    auto hint = [this](const char* term) {
        if (auto* t = inputCodeHint.get()) t->text = ZNGameManager::T(term);
    };
    if (typed.size() != 12 || typed == myInviteCode) return hint("Invite_3");
    // A stored inviter code of full length means this account has used its one entry.
    if (inviterCode.size() == 12) return hint("Invite_4");
    if (auto* m = saveManager.get()) m->inputInviterCode(typed);
}

void KVInvitePanel::copyBtnTapped() {
    engine().services().device->setClipboard(myInviteCode);
    message(ZNGameManager::T("Invite_5"));
}

void KVInvitePanel::inviteNowBtnTapped() {
    std::string link = engine().settings().getString(kStoreLinkSetting, kStoreLinkDefault);
    // The link is joined on before the placeholders are filled: {0} becomes the player's code, {1}
    // the gems a friend gets.
    std::string text = withArgs(ZNGameManager::T("Invite_6") + link, myInviteCode, std::to_string(entrantGems()));
    if (!InitNotificator()) {
        platform::logInfo("invite: no host activity to share with");
        return;
    }
    engine().services().host->call("ShareApp", {text, ZNGameManager::T("Share"), ""});
}

void KVInvitePanel::closeBtnTapped() { UIEffectManager::Instance().hideAnimFadeOut(gameObject()); }

void KVInvitePanel::getRewardGem() {
    // Clamped while still signed, since a negative index cast to size_t would become huge. Index
    // -1 gives row 0 and 100 gems, index 9 gives row 5 and 300.
    size_t row = static_cast<size_t>(std::clamp(currRewarIndex, 0, static_cast<int>(kRewardGems.size()) - 1));
    getGem(kRewardGems[row]);
}

void KVInvitePanel::getGem(int count) { grantGems(count); }

// Static, so gems can be granted without a panel. It checks nothing, so the caller must be sure
// that the reward is due.
void KVInvitePanel::grantGems(int count) {
    YWPopoutController::CreateGemRewardsPopoutAlert(ZNGameManager::T("YouGetRewards"),
                                                    "<color=#FFFFFF>②</color>" + std::to_string(count), kPopoutOrder,
                                                    true, Alert::ConfrimMessage, {},
                                                    "Windows/PopoutGemRewardConfirmCon");
    ZNDataManager::Instance().ChangeGem(count);
}

void KVInvitePanel::checkPermission() {
    if (!InitNotificator()) return;
    const std::string& language = platform::currentLanguage();
    // A prefix test: any language name that starts with "Chinese" sends "cn", all others "en".
    engine().services().host->call("checkPermission", {language.rfind("Chinese", 0) == 0 ? "cn" : "en"});
}

bool KVInvitePanel::InitNotificator() {
    auto* host = engine().services().host.get();
    return host && host->available();
}

void KVInvitePanel::message(const std::string& text) {
    YWPopoutController::CreatePopoutAlert("", text, kPopoutOrder, true, Alert::ConfrimMessage, {}, "");
}
