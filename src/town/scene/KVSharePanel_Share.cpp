// The kingdom card's renaming and sharing. A new name follows the same rule as the
// first-run name entry; a share writes the screen to "screenshot.png" in the data
// folder and hands it to the host, and the host's "Finished" for that share pays the
// one-time reward of its kind on the next frame.
#include "town/scene/KVSharePanel.h"

#include "platform/engine/engine.h"
#include "platform/engine/log.h"
#include "platform/engine/object.h"
#include "platform/services/services.h"
#include "platform/ui/input_field.h"
#include "platform/ui/screen_capture.h"
#include "platform/ui/text.h"
#include "rules/ZNDataManager.h"
#include "shell/startup/KVStartScene.h"
#include "shell/popouts/UIEffectManager.h"
#include "shell/popouts/YWPopoutController.h"
#include "shell/game/ZNGameManager.h"

namespace {
constexpr int kSharePopoutOrder = 901;
constexpr const char* kHintEmpty = "KINGDOM_NAME_EMPTY";

// Accepts a reference that was never set or whose object is gone, so callers need no check of
// their own.
void sharePanelShareShow(const platform::Ref<platform::Object>& o, bool on) {
    if (auto* p = o.get()) p->setActive(on);
}
} // namespace

KVSharePanel::KVSharePanel() {
    // The name given here must match the one passed to route in Awake and in the share sequence,
    // or the host's answers would not reach this handler.
    answer("ShareResult", [this](const std::string& s) { ShareResult(s); });
}

// The host's share answers come here while the card is in the town.
void KVSharePanel::Awake() {
    if (auto& host = engine().services().host) host->route("ShareResult", kObjectName);
}

void KVSharePanel::Update() {
    // ShareResult only raises the flag; the reward, with its popout and gem change, is handled
    // here in the frame update.
    if (shareFlag) payShareReward();
}

void KVSharePanel::refershWeiBoWechatMoments() {
    sharePanelShareShow(weiboBtn, false);
    sharePanelShareShow(momentsBtn, false);
    auto& player = *ZNDataManager::Instance().playerData;
    // A label is switched on only while the reward of its kind has not been taken.
    sharePanelShareShow(weiboBtnText, !player.shareWeibo());
    sharePanelShareShow(momentsBtnText, !player.shareWechatMoments());
}

// ---- renaming ----------------------------------------------------------------------

void KVSharePanel::renameBtnTapped() {
    sharePanelShareShow(kingdomNameHint, false);
    if (auto* p = kingdomNamePanel.get()) UIEffectManager::Instance().showAnimFadeIn(*p);
}

void KVSharePanel::closeRenamePanel() {
    if (auto* p = kingdomNamePanel.get()) UIEffectManager::Instance().hideAnimFadeOut(*p);
}

void KVSharePanel::getRandomNameBtnTapped() {
    // The list follows the current language and must hold at least one name. Range leaves out its
    // upper end, so size() is the right bound and the last name can still be drawn.
    const auto& names = KVStartScene::randomNames(engine().localization().currentLanguage());
    if (inputField) inputField->setText(names[size_t(engine().random().Range(0, int(names.size())))]);
}

void KVSharePanel::confirmNameBtnTapped() {
    const int limit = inputField ? inputField->characterLimit : 0;
    // A missing input field counts as an empty name and ends in the hint below, before any gem is
    // spent.
    const std::string name = KVStartScene::cleanKingdomName(inputField ? inputField->text() : std::string(), limit);
    if (name.empty()) {
        if (auto* hint = kingdomNameHint.get()) {
            // The hint is normally inactive at this point, so the search has to include inactive
            // objects.
            if (auto* t = hint->getComponentInChildren<platform::Text>(true)) t->text = ZNGameManager::T(kHintEmpty);
            hint->setActive(true);
        }
        return;
    }
    auto& dm = ZNDataManager::Instance();
    // Exactly 50 gems are enough. The charge comes after both the name check and this one, so a
    // refused name or a short purse costs nothing. The new name is not compared with the old, so
    // confirming the same name is charged too.
    if (dm.GetGem() < kRenameGems) {
        YWPopoutController::CreatePopoutMessage(ZNGameManager::T("DiamondNotEnough"), kSharePopoutOrder);
        return;
    }
    dm.ChangeGem(-kRenameGems);
    sharePanelShareShow(kingdomNameHint, false);
    dm.playerData->set_kingdomName(name);
    closeRenamePanel();
    // Only the card's own label is updated here; the town's copy follows when closeBtnTapped
    // refreshes the home scene.
    if (kingdomNameInfo1) kingdomNameInfo1->text = name;
}

void KVSharePanel::infoBtnTapped() {
    YWPopoutController::CreateAnnoucePopout("PopoutConfirmConLong", "", ZNGameManager::T("C7ShareText15"), kSharePopoutOrder,
                                            true, YWPopoutController::PopoutWindowAlertType::ConfrimMessage, {}, "con");
}

// ---- sharing -----------------------------------------------------------------------

bool KVSharePanel::InitNotificator() {
    auto& host = engine().services().host;
    if (host && host->available()) return true;
    platform::logInfo("share: no host activity to share with");
    return false;
}

void KVSharePanel::ShareButtonTapped() {
    // Set before the sequence starts, because payShareReward reads it later to choose which
    // one-time record to check.
    shareType = ZNConstants::ShareType::ALL;
    startCoroutine(IEShareScreenShotAndroid());
}

// Runs over several frames: wait one frame, write the picture, wait a second, then call the host.
// A missing data folder, a failed capture or an unavailable host ends it with a log line, before
// shareOutstanding_ is set.
platform::Sequence KVSharePanel::IEShareScreenShotAndroid() {
    co_await platform::nextFrame(); // the card is drawn before it is read
    platform::Engine& e = engine();
    const std::filesystem::path file = e.dataFolder().file(kScreenshotName);
    if (e.dataFolder().path().empty() || !platform::ScreenCapture::capture(e, file)) {
        platform::logInfo("share: no screenshot could be written");
        co_return;
    }
    co_await platform::waitSeconds(1.0f);
    if (!InitNotificator()) co_return;
    // Set before the host is called, so an answer that arrives during the call itself is already
    // accepted.
    shareOutstanding_ = true;
    // The games-service object also listens for share answers: the one to this share is ours.
    e.services().host->route("ShareResult", kObjectName);
    e.services().host->call("ShareApp", {"", ZNGameManager::T("Share"), file.string()});
}

void KVSharePanel::ShareResult(const std::string& result) {
    if (!shareOutstanding_) {
        platform::logInfo("share: an answer for no share of the card; ignored");
        return;
    }
    // The mark is cleared whatever the answer says, so one share accepts one answer and a repeated
    // "Finished" is ignored. Any other text is logged and pays nothing.
    shareOutstanding_ = false;
    platform::logInfo("share: ", result);
    if (result == "Finished") shareFlag = true;
}

void KVSharePanel::payShareReward() {
    // Lowered first so that one answer is handled once. Each branch below sets its record before
    // the gems are added, and a kind already rewarded leaves pay false and returns without popout
    // or gems.
    shareFlag = false;
    auto& player = *ZNDataManager::Instance().playerData;
    using S = ZNConstants::ShareType;
    bool pay = false;
    if (shareType == S::ALL && !player.getShareReward()) {
        player.set_getShareReward(true);
        if (shareHintText) shareHintText->text.clear();
        pay = true;
    } else if (shareType == S::WeiBo && !player.shareWeibo()) {
        player.set_shareWeibo(true);
        sharePanelShareShow(weiboBtnText, false);
        pay = true;
    } else if (shareType == S::WechatMoments && !player.shareWechatMoments()) {
        player.set_shareWechatMoments(true);
        sharePanelShareShow(momentsBtnText, false);
        pay = true;
    }
    if (!pay) return;
    YWPopoutController::CreateGemRewardsPopoutAlert(
        ZNGameManager::T("YouGetRewards"), "<color=#FFFFFF>②</color>" + std::to_string(kShareRewardGems), kSharePopoutOrder,
        true, YWPopoutController::PopoutWindowAlertType::ConfrimMessage, {}, "Windows/PopoutGemRewardConfirmCon");
    ZNDataManager::Instance().ChangeGem(kShareRewardGems);
}
