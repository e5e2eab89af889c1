/*
 * Takes a typed code from the button to a grant or a refusal. redeemBtnTapped checks its form,
 * answerBuiltIn tries the built-in codes and then starts an online check, and the answer comes
 * back by name from the host or through answerServer. Both online routes must clear outstanding_
 * before they reach the CheckRedeem methods, which show the result; built-in codes call those
 * methods directly.
 */
#include "shop/online/KVRedeem.h"

#include "platform/engine/engine.h"
#include "platform/engine/log.h"
#include "platform/engine/object.h"
#include "platform/services/json.h"
#include "platform/services/services.h"
#include "platform/ui/input_field.h"
#include "platform/ui/text.h"
#include "rules/ZNDataManager.h"
#include "shell/popouts/UIEffectManager.h"
#include "shell/popouts/YWPopoutController.h"
#include "shell/game/ZNGameManager.h"


namespace {
constexpr int kRedeemPopoutOrder = 901;
constexpr const char* kAnswers[] = {"CheckRedeemSuccess", "CheckRedeemFailWithResultCode", "CheckRedeemFail"};

void redeemMessage(const char* term) { YWPopoutController::CreatePopoutMessage(ZNGameManager::T(term), kRedeemPopoutOrder); }

}  // namespace

KVRedeem::KVRedeem() {
    // The names registered here must match kAnswers, which Awake uses to route the host's answers.
    answer("CheckRedeemSuccess", [this](const std::string& s) {
        if (takeOutstanding("CheckRedeemSuccess")) CheckRedeemSuccess(s);
    });
    answer("CheckRedeemFailWithResultCode", [this](const std::string& s) {
        if (takeOutstanding("CheckRedeemFailWithResultCode")) CheckRedeemFailWithResultCode(s);
    });
    answer("CheckRedeemFail", [this](const std::string& s) {
        if (takeOutstanding("CheckRedeemFail")) CheckRedeemFail(s);
    });
}

void KVRedeem::Awake() {
    // The host's answers are routed to this object name, so the object has to carry it.
    gameObject().setName(kObjectName);
    if (auto& host = engine().services().host)
        for (const char* a : kAnswers) host->route(a, kObjectName);
}

// A reply still on its way is waited for here, while the engine's inbox still stands.
void KVRedeem::OnDestroy() { request_.waitIdle(); }

void KVRedeem::showRedeemPanel() {
    if (auto* p = redeemPanel.get()) UIEffectManager::Instance().showAnimFadeIn(*p);
}

void KVRedeem::hideRedeemPanel() {
    if (auto* p = redeemPanel.get()) UIEffectManager::Instance().hideAnimFadeOut(*p);
}

void KVRedeem::showLoading() {
    if (auto* cover = LoadingPanel.get()) cover->setActive(true);
    // The cover comes off after kLoadingSeconds even without an answer. The check stays
    // outstanding, so a later answer still counts.
    invoke("hideLoading", [this] { hideLoading(); }, kLoadingSeconds);
}

void KVRedeem::hideLoading() {
    if (auto* cover = LoadingPanel.get()) cover->setActive(false);
}

bool KVRedeem::isWellFormed(const std::string& code) {
    if (code.empty() || code.size() > kMaxCodeLength) return false;
    // Explicit ASCII ranges keep the test independent of the locale and refuse each byte of a
    // multi-byte UTF-8 character.
    for (char c : code)
        if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'))) return false;
    return true;
}

void KVRedeem::redeemBtnTapped() {
    // Without an input field the code is empty and is refused like any malformed one.
    const std::string code = inputField ? inputField->text() : std::string();
    if (!isWellFormed(code)) {
        platform::logInfo("gift code: refused, not 1 to ", kMaxCodeLength, " letters and digits");
        setStatus(kFailed);
        redeemMessage("RedeemFail");
        return;
    }
    answerBuiltIn(code);
}

void KVRedeem::answerBuiltIn(const std::string& code) {
    // The built-in codes come first, and a match ends here with nothing sent. Both lookups return
    // 0 for no match, so a nonzero number doubles as the test.
    if (grantDeveloperCode(code)) return;
    if (int n = makerCode(code)) return checkQuillfenRedeem(n);
    if (int n = publisherCode(code)) return checkTorVenRedeem(n);
    // The serial is raised before it is used, so the first check is 1 and 0 stays free to mean
    // none. A new check takes the place of an older one still waiting.
    outstanding_ = ++serial_;
    showLoading();
    auto& host = engine().services().host;
    if (host && host->offers("checkRedeem")) {
        host->call("checkRedeem", {kAppName, code});
    } else {
        platform::logInfo("gift code: no host check here; asking the server");
        check(code);
    }
}

bool KVRedeem::takeOutstanding(const char* answer) {
    if (!outstanding_) {
        platform::logWarning("gift code: ", answer, " with no check outstanding; ignored");
        return false;
    }
    // Cleared before the answer is acted on, so a second host answer to the same check finds
    // nothing to settle.
    outstanding_ = 0;
    return true;
}

void KVRedeem::setStatus(const std::string& status) {
    if (auto* t = text.get()) t->text = status;
}

// ---- answers -----------------------------------------------------------------------

void KVRedeem::CheckRedeemSuccess(const std::string& type) {
    hideLoading();
    setStatus(kRedeemed);
    // An unknown type gives 0: the status line still reads as redeemed, but no gems are added.
    const int gems = type == "gem300" ? 300 : type == "gem1000" ? 1000 : type == "defaultType" ? 100 : 0;
    if (gems > 0) getGem(gems);
    else platform::logInfo("gift code: redeemed, no grant for the type \"", type, "\"");
}

void KVRedeem::CheckRedeemSuccessGem(int count) {
    hideLoading();
    setStatus(kRedeemed);
    getGem(count);
}

void KVRedeem::CheckRedeemFailWithResultCode(const std::string& resultCode) {
    hideLoading();
    // "2" is the code for an already used gift code and has its own text. Another code is appended
    // to the failure text, so "3" ends the status line with 3.
    if (resultCode == "2") {
        setStatus(kUsed);
        redeemMessage("RedeemUsed");
    } else {
        setStatus(kFailedWithCode + resultCode);
        redeemMessage("RedeemFail");
    }
}

void KVRedeem::CheckRedeemFail(const std::string&) {
    hideLoading();
    setStatus(kFailed);
    redeemMessage("RedeemFail");
}

void KVRedeem::getGem(int count) {
    YWPopoutController::CreateGemRewardsPopoutAlert(
        ZNGameManager::T("YouGetRewards"), "<color=#FFFFFF>②</color>" + std::to_string(count), kRedeemPopoutOrder, true,
        YWPopoutController::PopoutWindowAlertType::ConfrimMessage, {}, "Windows/PopoutGemRewardConfirmCon");
    ZNDataManager::Instance().ChangeGem(count);
}

// ---- the game's own online check ---------------------------------------------------

void KVRedeem::check(const std::string& code) {
    // Copied into the callback, because serial_ may have moved on by the time the reply arrives.
    const int serial = serial_;
    request_.post(*this, kVerifyPath, {{"appName", kAppName}, {"redeemCode", code}},
                  [this, serial](const ServerRequest::Reply& reply) { answerServer(serial, reply); });
}

void KVRedeem::answerServer(int serial, const ServerRequest::Reply& reply) {
    // If check 1 is still waiting when check 2 starts, outstanding_ is 2: reply 1 is dropped,
    // reply 2 settles it and sets 0.
    if (serial != outstanding_) {
        platform::logInfo("gift code: a reply to an earlier check; ignored");
        return;
    }
    outstanding_ = 0;
    const Verdict verdict = readReply(reply);
    switch (verdict.kind) {
    case Verdict::Kind::Fail: return CheckRedeemFail("");
    case Verdict::Kind::FailWithCode: return CheckRedeemFailWithResultCode(verdict.resultCode);
    case Verdict::Kind::Success: return CheckRedeemSuccess(verdict.type);
    }
}
