// The account page's login by phone number and SMS code.
#include "platform/engine/engine.h"
#include "platform/engine/log.h"
#include "platform/engine/object.h"
#include "platform/services/services.h"
#include "platform/ui/input_field.h"
#include "platform/ui/text.h"
#include "rules/ZNDataManager.h"
#include "shell/controls/KVCountDown.h"
#include "shell/cloud/KVCloudUpload.h"
#include "shell/cloud/KVSaveManager.h"
#include "shell/popouts/UIEffectManager.h"
#include "shell/game/ZNGameManager.h"

#include <algorithm>

namespace {
// Counted per calendar day in the player's data, so closing the page does not reset it.
constexpr int kCodesPerDay = 5;

void saveManagerPhoneShow(const platform::Ref<platform::Text>& t, bool on) {
    if (auto* p = t.get()) p->gameObject().setActive(on);
}

// A missing field reads as empty text, which fails both rules, so callers need no null check.
std::string typed(const platform::Ref<platform::InputField>& field) {
    auto* f = field.get();
    return f ? f->text() : std::string();
}

// The number is personal: only its last four digits are kept (and so uploaded).
std::string lastFour(const std::string& phone) { return phone.size() <= 4 ? phone : phone.substr(phone.size() - 4); }
} // namespace

// Whole-text rules: a mainland mobile number, and a code of exactly six digits.
namespace {
// True for an empty text as well; the rules rely on their length check to refuse that.
bool digits(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}
} // namespace

bool KVSaveManager::phoneRule(const std::string& text) {
    // The length is tested first, so the first two characters exist when they are read. A number
    // starting with 13 or 19 can pass, one starting with 12 fails on its second digit.
    return text.size() == 11 && text[0] == '1' && text[1] >= '3' && text[1] <= '9' && digits(text);
}

bool KVSaveManager::codeRule(const std::string& text) { return text.size() == 6 && digits(text); }

bool KVSaveManager::checkPhoneRight() const { return phoneRule(typed(phoneText)); }
bool KVSaveManager::checkCodeRight() const { return codeRule(typed(codeText)); }

// Hints left from an earlier visit are cleared, while the typed texts are kept. The countdown is
// set up again at each opening.
void KVSaveManager::showLoginPanel() {
    auto* panel = loginPanel.get();
    if (!panel) return;
    UIEffectManager::Instance().showAnimFadeIn(*panel);
    saveManagerPhoneShow(phoneHintText, false);
    saveManagerPhoneShow(codeHintText, false);
    if (auto* cd = getCodeCD.get()) cd->initState();
}

void KVSaveManager::closeLoginPanel() {
    if (auto* panel = loginPanel.get()) UIEffectManager::Instance().hideAnimFadeOut(*panel);
}

void KVSaveManager::getCodeBtnTapped() {
    auto& player = *ZNDataManager::Instance().playerData;
    std::string today = ZNDataManager::getMyCurrTime().dayText();
    // The first tap on a new day stores that day and starts again from 0, so five codes used
    // yesterday do not count today.
    if (player.lastGetCodeTimes() != today) {
        player.set_lastGetCodeTimes(today);
        player.set_getCodeTimes(0);
    }
    if (player.getCodeTimes() >= kCodesPerDay) return popOutMsg(ZNGameManager::T("验证码获取次数过多"));
    // Checked before the count goes up, so a mistyped number costs none of the day's codes.
    if (!checkPhoneRight()) return saveManagerPhoneShow(phoneHintText, true);
    std::string phone = typed(phoneText); // exactly the checked text
    // Counts the request, not the delivery: it is used up even if the login or the sending fails
    // later.
    player.set_getCodeTimes(player.getCodeTimes() + 1);
    // The cloud sends codes only to a logged-in account, and counts them per account.
    platform::CloudStore* store = &cloud();
    try {
        // The login result is not looked at; the request goes out either way and the store answers
        // it. The callback holds only the store and the number, so it does not depend on the page
        // still being there.
        KVCloudUpload::logInAccount(*store, engine().services().games, getUserUniqId(), [store, phone](bool) {
            try {
                store->requestSmsCode(phone, [](const platform::CloudResult& r) {
                    if (!r.ok()) platform::logWarning("account: the SMS code was not sent: ", r.error);
                });
            } catch (const platform::CloudError& err) {
                platform::logWarning("account: the SMS code cannot be asked for: ", err.what());
            }
        });
    } catch (const platform::CloudError& err) {
        platform::logWarning("account: the SMS code cannot be asked for: ", err.what());
    }
    // The wait starts at once without waiting for the answer. The time is saved before the
    // button's state is set up again, so that the new state can take it into account.
    if (auto* cd = getCodeCD.get()) {
        cd->saveRefreshTime();
        cd->initState();
    }
    saveManagerPhoneShow(phoneHintText, false);
}

// Checks the number before the code and stops at the first that is wrong, so one tap brings up at
// most one hint. Both texts are copied before the request, since the callbacks may run on another
// thread and must not read the input fields.
void KVSaveManager::loginByPhone() {
    if (!checkPhoneRight()) return saveManagerPhoneShow(phoneHintText, true);
    saveManagerPhoneShow(phoneHintText, false);
    if (!checkCodeRight()) return saveManagerPhoneShow(codeHintText, true);
    saveManagerPhoneShow(codeHintText, false);
    std::string phone = typed(phoneText), code = typed(codeText);
    Knock knock = knocker();
    platform::CloudStore* store = &cloud();
    auto verify = [store, phone, code, knock](bool) {
        try {
            store->verifySmsCode(phone, code, [knock](const platform::CloudResult& r, bool verified) {
                if (!r.ok()) platform::logWarning("account: the code could not be checked: ", r.error);
                // A failed request and a wrong code both become false, and the player sees the
                // same hint for either; only the log tells them apart.
                knock([ok = r.ok() && verified](KVSaveManager& p) { p.phoneVerifyAnswer = ok; });
            });
        } catch (const platform::CloudError& err) {
            platform::logWarning("account: the code cannot be checked: ", err.what());
            // This may be off the main thread, so the answer is handed over. The outer catch below
            // runs within the tap and can show the hint directly.
            knock([](KVSaveManager& p) { p.phoneVerifyAnswer = false; });
        }
    };
    try {
        KVCloudUpload::logInAccount(*store, engine().services().games, getUserUniqId(), verify);
    } catch (const platform::CloudError& err) {
        platform::logWarning("account: the code cannot be checked: ", err.what());
        saveManagerPhoneShow(codeHintText, true);
    }
}

void KVSaveManager::handlePhoneAnswer() {
    if (!phoneVerifyAnswer) return;
    bool verified = *phoneVerifyAnswer;
    // Cleared before acting on it, so one answer is handled once and not again in the next frame.
    phoneVerifyAnswer.reset();
    if (!verified) return saveManagerPhoneShow(codeHintText, true);
    ZNDataManager::Instance().playerData->set_lastLoginPhoneNumber(lastFour(typed(phoneText)));
    checkUserLogInState();
    closeLoginPanel();
}
