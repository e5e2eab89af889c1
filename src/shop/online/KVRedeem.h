#pragma once
// The gift-code panel. A typed code is first compared with the built-in codes (kept as
// salted hashes in settings, never as text), then checked online: by the host activity
// where it offers the check, otherwise by the game's own request to the maker's server
// from a worker thread. An online answer counts only for the check that is outstanding,
// and only once.
#include "foundations/ServerRequest.h"
#include "platform/engine/component.h"
#include "platform/engine/ref.h"

#include <string>

namespace platform {
class InputField;
class Object;
class Text;
}  // namespace platform

class KVRedeem : public platform::Component {
public:
    static constexpr const char* kObjectName = "KVRedeem";
    static constexpr const char* kAppName = "vantorel";
    static constexpr const char* kVerifyPath = "/quillfenstudio/quillfen/verify";
    static constexpr float kLoadingSeconds = 10.0f;
    static constexpr size_t kMaxCodeLength = 32;
    // The status line's texts, shown as they stand.
    static constexpr const char* kRedeemed = "兑换成功";
    static constexpr const char* kUsed = "该兑换码已经兑换过";
    static constexpr const char* kFailedWithCode = "兑换失败：";
    static constexpr const char* kFailed = "兑换失败";

    platform::Ref<platform::Object> redeemPanel, LoadingPanel;
    platform::Ref<platform::Text> text;
    platform::Ref<platform::InputField> inputField;

    KVRedeem();
    // The panel, closed, and its opening button, under the town's canvas.
    static KVRedeem& build(platform::Object& canvas);
    void Awake() override;
    void OnDestroy() override;

    void showRedeemPanel();
    void hideRedeemPanel();
    void redeemBtnTapped();
    void showLoading();
    void hideLoading();

    void checkQuillfenRedeem(int code);
    void checkTorVenRedeem(int code);

    // Online answers: by the host by name, or by the game's own check.
    void CheckRedeemSuccess(const std::string& type);
    void CheckRedeemFailWithResultCode(const std::string& resultCode);
    void CheckRedeemFail(const std::string& text);
    void CheckRedeemSuccessGem(int count);
    void CheckRedeemSuccessGem50() { CheckRedeemSuccessGem(50); }
    void CheckRedeemSuccessTVGift1();
    void CheckRedeemSuccessTVGift2();
    void CheckRedeemSuccessTVGift0513();
    void getGem(int count);

    // Letters and digits only, 1 to 32 of them: nothing else is ever sent or compared.
    static bool isWellFormed(const std::string& code);
    // True when `code` is the built-in code under this settings name ("redeem.code.maker1").
    bool matchesBuiltIn(const std::string& code, const std::string& name) const;
    // The game's own online check; its answer arrives in a later frame.
    void check(const std::string& code);
    // What the server's reply to a check says: a grant of `type`, a refusal with its
    // result code, or a failure (no answer, or not the check's answer).
    struct Verdict {
        enum class Kind { Fail, FailWithCode, Success } kind = Kind::Fail;
        std::string resultCode;  // FailWithCode: the code as the status line shows it
        std::string type;        // Success: the kind of grant
    };
    static Verdict readReply(const ServerRequest::Reply& reply);
    bool checkOutstanding() const { return outstanding_ != 0; }
    ServerRequest& request() { return request_; }

private:
    struct Pack;
    enum class Answer { Success, FailWithCode, Fail };
    // The outstanding check, if any; an answer consumes it.
    bool takeOutstanding(const char* answer);
    void answerServer(int serial, const ServerRequest::Reply& reply);
    void answerBuiltIn(const std::string& code);
    bool grantDeveloperCode(const std::string& code);
    int makerCode(const std::string& code) const;
    int publisherCode(const std::string& code) const;
    void grantPack(const Pack& pack);
    void firstReleasePack();
    void refuseFull();
    void setStatus(const std::string& status);
    void setFlag(int flag, int value);
    int flag(int flag) const;

    ServerRequest request_;
    int serial_ = 0;       // the last check started
    int outstanding_ = 0;  // the check an answer may still settle; 0: none
    int enteredFlag_ = 0;  // the flag of the built-in code being granted
};
