// The pop-outs many panels share, and the openings of the store and the settings panel.
#include "platform/engine/engine.h"
#include "platform/ui/scroll_rect.h"
#include "rules/ZNDataManager.h"
#include "shell/game/YWPlayerInfoController.h"
#include "shell/pages/KVSettingPanel.h"
#include "shell/popouts/UIEffectManager.h"
#include "shell/popouts/YWPopoutController.h"
#include "shell/game/ZNGameManager.h"

using Alert = YWPopoutController::PopoutWindowAlertType;
using Answer = YWPopoutController::PopoutWindowAlertActionType;

namespace {
constexpr int kGameManagerPopoutOrder = 901;

// The search goes on after the inserted text, so a replacement that itself contains the pattern
// cannot loop for ever. In "Lv {0}" with "12", the match at 3 gives "Lv 12" and the next search
// starts at 5. The pattern must not be empty.
std::string replaceAll(std::string text, std::string_view from, const std::string& to) {
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}
} // namespace

void ZNGameManager::createHintPopout(const std::string& msg) {
    YWPopoutController::CreatePopoutAlert("", msg, kGameManagerPopoutOrder, true, Alert::ConfrimMessage, {}, "");
}

void ZNGameManager::createUnlockPopMsg(int lv) {
    YWPopoutController::CreatePopoutMessage(replaceAll(T("C7UpgradeLv"), "{0}", std::to_string(lv)),
                                            kGameManagerPopoutOrder);
}

// The Chinese sentence is itself the term, so it is also what appears when the table has no
// translation.
void ZNGameManager::popUpploadingMessage() {
    YWPopoutController::CreatePopoutMessage(T("请到主页的设置页面中上传云存档"), kGameManagerPopoutOrder);
}

void ZNGameManager::popVersionContent() {
    // Seen as soon as shown: leaving with the notes open does not bring them back.
    ZNDataManager::Instance().settingData->set_FirstTimeShowVersionContent201901(1);
    // The answer handler is empty because the flag was already set above; neither button has
    // anything left to do.
    YWPopoutController::CreateAnnoucePopout(
        "PopoutConfirmConLongNewVersion1", "", "", kGameManagerPopoutOrder, true, Alert::ConfrimOrCancel,
        [](YWPopoutController&, Answer) {}, "con");
}

// The answer comes later, when the bar may be gone, so the callback holds a Ref and checks it
// again. With a null controller the question still appears, but confirming it does nothing.
void ZNGameManager::goToStore(YWPlayerInfoController* playerInfoController, bool showTab2, bool showTab3) {
    platform::Ref<YWPlayerInfoController> bar(playerInfoController);
    YWPopoutController::CreatePopoutAlert(
        "", T("C7ShareText17"), kGameManagerPopoutOrder, true, Alert::ConfrimOrCancel,
        [bar, showTab2, showTab3](YWPopoutController&, Answer a) {
            if (a != Answer::OnConfirm) return;
            if (auto* b = bar.get()) b->inPurchaseStoreBtnTapped(showTab2, showTab3);
        },
        "con");
}

// Opens the store at once, without the question. The call is virtual, so a derived controller can
// supply its own store.
void ZNGameManager::goToStoreWithoutPopoutWindow(YWPlayerInfoController* playerInfoController, bool showTab2,
                                                 bool showTab3) {
    if (playerInfoController) playerInfoController->inPurchaseStoreBtnTapped(showTab2, showTab3);
}

// Takes the same steps as the bar's openPanel, in the same order: full scale, fade in, then fill.
// Unlike the bar's settings button, it reports no click and does not pause the game.
void ZNGameManager::gotoSettingPanelTorVen() {
    auto* panel = settingPanelTorven.get();
    if (!panel) return;
    panel->gameObject().transform.localScale = {1, 1};
    UIEffectManager::Instance().showAnimFadeIn(panel->gameObject());
    panel->initSettingPanel();
}

void ZNGameManager::resetScollViewPosition(platform::ScrollRect& scrollRect) {
    UIEffectManager::Instance().ScrollToTopNoDelay(scrollRect);
}
