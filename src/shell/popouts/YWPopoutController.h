/*
 * Builds a pop-out from a template, sets it up and takes it through showing, answering and
 * leaving. A static factory passes texts, sorting order, button type and callback to Setup or
 * SetupMsgFlow and hands back the live component. Taps enter through small handlers that name an
 * action and meet in ButtonTappedWithAction. The pop-outs share two values: the flag that an alert
 * is up, and the row for the next message. A component fresh from its template has no text and no
 * callback, so a setup call has to come before anything else.
 */
#pragma once
// The only maker of pop-outs: messages that stack in four rows and leave by themselves,
// and alerts with okay, confirm, second-confirm or cancel buttons, made from the
// templates under "Windows/" on their own canvas at the caller's sorting order. The
// answer reaches an optional callback; a pop-out is destroyed once it has been dismissed.
#include "platform/engine/component.h"
#include "platform/engine/ref.h"
#include "platform/engine/sequence.h"
#include "platform/engine/transform.h"

#include <cstdint>
#include <functional>
#include <string>

namespace platform {
// Forward declarations are enough here because these types appear only inside Ref members; a
// source that reads or writes a part includes the full header itself.
class Button;
class Canvas;
class Image;
class Object;
class Text;
} // namespace platform

// Sits on the root object of its template, where the factories find it with getComponent. The
// engine makes it as part of the template, so a setup call does the work that constructor
// arguments would otherwise do. The pointer a factory returns is borrowed: the pop-out goes away
// by itself or after a tap, so a caller must not delete it or keep the raw pointer past that
// moment.
class YWPopoutController : public platform::Component {
  public:
    // The type does not pick the template. Path and type are chosen separately, so a caller has to
    // pair a type with a template that carries the buttons for it. The two message factories pass
    // MessageDismissWithDelay themselves; the alert factories hand on the caller's value
    // unchecked.
    enum class PopoutWindowAlertType : int32_t {
        MessageDismissWithDelay = 0,
        ConfrimMessage = 1,
        ConfrimOrCancel = 2
    };
    // OnDismiss is never reported.
    enum class PopoutWindowAlertActionType : int32_t {
        // Being zero, this is what a value-initialised action type holds, so such a value is not
        // mistaken for a confirm.
        OnDismiss = 0,
        OnConfirm = 1,
        // Comes from Confirm2Tapped, for alerts with two different ways to agree. A callback that
        // tests only for OnConfirm misses it.
        OnConfirm2 = 2,
        OnCancel = 3
    };
    using AlertType = PopoutWindowAlertType;
    using ActionType = PopoutWindowAlertActionType;
    using Action = std::function<void(YWPopoutController&, PopoutWindowAlertActionType)>;

    // These three are complete paths and go to the loader as they stand. Passing one through a
    // helper that adds "Windows/" would double the folder.
    static constexpr const char* kDefaultTemplate = "Windows/PopoutConfirm";
    static constexpr const char* kConTemplate = "Windows/PopoutConfirmCon";
    static constexpr const char* kMessageTemplate = "Windows/PopoutMessage";
    static constexpr float kTapLockSeconds = 0.5f; // game time
    // A message stays long enough to be read, 2 s and a little more for a longer text,
    // and never holds its row more than 3 s (real time).
    static constexpr float kMessageMinSeconds = 2, kMessageMaxSeconds = 3;
    static float messageSeconds(const std::string& text);

    // ---- class-wide state --------------------------------------------------------------
    // An alert is up: the back-key controller leaves panels and scenes alone meanwhile.
    static bool& isShowingPopout();
    // The row (0 to 3) of the next message.
    static int& messageFlowIndex();

    // ---- parts, set by the template ----------------------------------------------------
    platform::Ref<platform::Canvas> rootCanvas;
    // CreateDamagePopoutMessage moves this object and not the root, so the canvas stays where it
    // is while the window goes to the hit point.
    platform::Ref<platform::Object> alertWindow; // with a canvas group
    platform::Ref<platform::Image> blackLayer;
    // A template need not carry every part, so a reference here can be empty. Code that writes to
    // one must test it first, as the text and picture helpers of the factories do.
    platform::Ref<platform::Text> titleText, messageText;
    // Three general slots for figures, whatever their names say. The first also shows the original
    // number of a training level-up and the advert ticket count; the daily gift puts gems in the
    // second and the equipment count in the third.
    platform::Ref<platform::Text> woodNumText, stoneNumText, copperNumText;
    // The first picture is not tied to equipment: depending on the factory its sprite comes from
    // the equipment, potion or material folder. The second is filled only by
    // CreateDailySubRewardPopoutAlert.
    platform::Ref<platform::Image> star5EquipImage, rewardMaterialImage;
    // Captions for the two pictures, in the same order. A factory that sets a picture sets its
    // caption too, so the pair stays in step.
    platform::Ref<platform::Text> star5EquipName, rewardMaterialName;
    platform::Ref<platform::Button> confirmButton, cancelButton, okayButton;
    platform::Ref<platform::Text> price; // the store price of product `id`, when set
    std::string id;
    // The values a pop-out gets when its template says nothing about these two switches.
    bool preventMultipleTaps = true;
    bool deactiveWhenDismiss = false;

    // This and message() return references into the pop-out, so copy the string if it is needed
    // after the pop-out has been destroyed.
    const std::string& title() const { return _title; }
    const std::string& message() const { return _message; }
    PopoutWindowAlertType alertType() const { return _type; }
    bool isDoingAction() const { return _isDoingAction; }

    // ---- factories ---------------------------------------------------------------------
    // Every factory returns the new pop-out, or null when its template is missing.
    static YWPopoutController* CreatePopoutMessage(const std::string& message, int sortingoder,
                                                   Action action = {});
    // style "con": "Windows/PopoutConfirmCon"; any other: "Windows/PopoutConfirm".
    static YWPopoutController* CreatePopoutAlert(const std::string& title, const std::string& message,
                                                 int sortingoder, bool dismissAfterTapButton, AlertType type,
                                                 Action action, const std::string& style);
    // `file` is a complete template path, with "Windows/" included. CreateAnnoucePopout is the one
    // that takes a bare name.
    static YWPopoutController* CreatePopoutAlertByFile(const std::string& title, const std::string& message,
                                                       int sortingoder, bool dismissAfterTapButton,
                                                       AlertType type, Action action,
                                                       const std::string& file);
    // `style` is not read here, nor in the two factories that follow: this one and the boss alert
    // have a fixed template, and the announcement takes its own from announceName.
    static YWPopoutController* CreateDownloadCNVersionPopoutAlert(const std::string& title,
                                                                  const std::string& message, int sortingoder,
                                                                  bool dismissAfterTapButton, AlertType type,
                                                                  Action action, const std::string& style);
    static YWPopoutController* CreateBossPopoutAlert(const std::string& title, const std::string& message,
                                                     int sortingoder, bool dismissAfterTapButton,
                                                     AlertType type, Action action, const std::string& style);
    // "Windows/" + announceName.
    static YWPopoutController* CreateAnnoucePopout(const std::string& announceName, const std::string& title,
                                                   const std::string& message, int sortingoder,
                                                   bool dismissAfterTapButton, AlertType type, Action action,
                                                   const std::string& style);
    // The template path is `style` itself, and originNum is shown in woodNumText next to the
    // ordinary message.
    static YWPopoutController* CreateTrainLvUpPopoutAlert(const std::string& title,
                                                          const std::string& originNum,
                                                          const std::string& message, int sortingoder,
                                                          bool dismissAfterTapButton, AlertType type,
                                                          Action action, const std::string& style);
    // These take their template path from `style` ("Windows/PopoutCoinRewardConfirmCon").
    static YWPopoutController* CreateCoinRewardsPopoutAlert(const std::string& title,
                                                            const std::string& message, int sortingoder,
                                                            bool dismissAfterTapButton, AlertType type,
                                                            Action action, const std::string& style);
    static YWPopoutController* CreateFirstFailPopoutAlert(const std::string& title,
                                                          const std::string& message, int sortingoder,
                                                          bool dismissAfterTapButton, AlertType type,
                                                          Action action, const std::string& style);
    static YWPopoutController* CreateFirstAdsExplainPopoutAlert(const std::string& title,
                                                                const std::string& message, int sortingoder,
                                                                bool dismissAfterTapButton, AlertType type,
                                                                Action action, const std::string& style);
    static YWPopoutController* CreateGemRewardsPopoutAlert(const std::string& title,
                                                           const std::string& message, int sortingoder,
                                                           bool dismissAfterTapButton, AlertType type,
                                                           Action action, const std::string& style);
    static YWPopoutController* CreateForgeUnlockPopoutAlert(const std::string& title,
                                                            const std::string& message, int sortingoder,
                                                            bool dismissAfterTapButton, AlertType type,
                                                            Action action, const std::string& style);
    static YWPopoutController* CreateJobsUnlockPopoutAlert(const std::string& title,
                                                           const std::string& message, int sortingoder,
                                                           bool dismissAfterTapButton, AlertType type,
                                                           Action action, const std::string& style);
    static YWPopoutController* CreateKeysUnlockPopoutAlert(const std::string& title,
                                                           const std::string& message, int sortingoder,
                                                           bool dismissAfterTapButton, AlertType type,
                                                           Action action, const std::string& style);
    static YWPopoutController* CreateVipPurchasePopoutAlert(const std::string& title,
                                                            const std::string& message, int sortingoder,
                                                            bool dismissAfterTapButton, AlertType type,
                                                            Action action, const std::string& style);
    static YWPopoutController*
    CreateDailyNoviceGiftPurchasePopoutAlert(const std::string& title, const std::string& message,
                                             int sortingoder, bool dismissAfterTapButton, AlertType type,
                                             Action action, const std::string& style);
    static YWPopoutController* CreateFreeCoinPopoutAlert(const std::string& title, const std::string& message,
                                                         int sortingoder, bool dismissAfterTapButton,
                                                         AlertType type, Action action,
                                                         const std::string& style);
    // The equipment-free template instead while DEBUG_HIDE_EQUIP is set.
    static YWPopoutController* CreateNoviceGiftPurchasePopoutAlert(const std::string& title,
                                                                   const std::string& message,
                                                                   int sortingoder,
                                                                   bool dismissAfterTapButton, AlertType type,
                                                                   Action action, const std::string& style);
    // These have templates of their own; `style` is not read.
    static YWPopoutController* CreateVipStorePurchasePopoutAlert(const std::string& title,
                                                                 const std::string& message, int sortingoder,
                                                                 bool dismissAfterTapButton, AlertType type,
                                                                 Action action, const std::string& style);
    static YWPopoutController* RatePopout(const std::string& title, const std::string& message,
                                          int sortingoder, bool dismissAfterTapButton, AlertType type,
                                          Action action, const std::string& style);
    static YWPopoutController* FeedbackPopout(const std::string& title, const std::string& message,
                                              int sortingoder, bool dismissAfterTapButton, AlertType type,
                                              Action action, const std::string& style);
    // Takes no title and passes an empty one to the setup, so its template has to read well
    // without a heading.
    static YWPopoutController* CreateTVGif1PopoutAlert(const std::string& message, int sortingoder,
                                                       bool dismissAfterTapButton, AlertType type,
                                                       Action action, const std::string& style);
    // Advert tickets: the message is the ticket question, with the ticket count beside it.
    static YWPopoutController* PurchasePopoutAds1(const std::string& title, const std::string& message,
                                                  int sortingoder, bool dismissAfterTapButton, AlertType type,
                                                  Action action, const std::string& style);
    static YWPopoutController* PurchasePopoutAds2(const std::string& title, const std::string& message,
                                                  int sortingoder, bool dismissAfterTapButton, AlertType type,
                                                  Action action, const std::string& style);
    // fileName is a bare sprite name; the equipment image folder is put in front of it. The
    // message and title are set as for any alert, and equipName goes under the picture.
    static YWPopoutController*
    CreateNoviceGiftBuySuccessPopoutAlert(const std::string& fileName, const std::string& equipName,
                                          const std::string& title, const std::string& message,
                                          int sortingoder, bool dismissAfterTapButton, AlertType type,
                                          Action action, const std::string& style);
    // The counts are plain numbers and get an "X" in front, so 3 is shown as "X3". Note the order
    // of the two integers, equipment first and gems second: swapping them still compiles.
    static YWPopoutController* CreateDailyNoviceGiftBuySuccessPopoutAlert(
        int equipNum, int gemNum, const std::string& fileName, const std::string& equipName,
        const std::string& title, const std::string& message, int sortingoder, bool dismissAfterTapButton,
        AlertType type, Action action, const std::string& style);
    // fileName and equipName belong to the first reward, fileName2 and equipName2 to the second.
    // num1 to num3 are shown exactly as given, so a caller that wants an "X" in front must include
    // it.
    static YWPopoutController* CreateDailySubRewardPopoutAlert(
        const std::string& fileName, const std::string& equipName, const std::string& fileName2,
        const std::string& equipName2, const std::string& num1, const std::string& num2,
        const std::string& num3, const std::string& title, const std::string& message, int sortingoder,
        bool dismissAfterTapButton, AlertType type, Action action, const std::string& style);
    // Plays no sound.
    static YWPopoutController* CreateMaterialRewardsPopoutAlert(
        const std::string& title, const std::string& message, const std::string& woodNum,
        const std::string& stoneNum, const std::string& coppedNum, int sortingoder,
        bool dismissAfterTapButton, AlertType type, Action action, const std::string& style);
    // "-" + message over the world point, leaving by itself; "font1" to "font3" pick the look.
    static YWPopoutController* CreateDamagePopoutMessage(const std::string& fontname, platform::Vec2 pos,
                                                         const std::string& message, int sortingoder,
                                                         Action action = {});

    // ---- instance operations -----------------------------------------------------------
    void Setup(const std::string& title, const std::string& message, int sortingoder,
               bool dismissAfterTapButton, AlertType type, Action action);
    // CreatePopoutMessage uses this one for the stacked messages; alerts and damage figures go
    // through Setup. The two have the same parameters, so calling the wrong one compiles without a
    // warning.
    void SetupMsgFlow(const std::string& title, const std::string& message, int sortingoder,
                      bool dismissAfterTapButton, AlertType type, Action action);
    // Handlers for the confirm buttons. They differ only in the action they name, so anything that
    // a tap has to do in general belongs in ButtonTappedWithAction.
    void ConfirmTapped() { ButtonTappedWithAction(ActionType::OnConfirm); }
    void Confirm2Tapped() { ButtonTappedWithAction(ActionType::OnConfirm2); }
    // Cancelling always dismisses.
    void CancelTapped();
    void ButtonTappedWithAction(ActionType action);
    // When dismissAfterTapButton is false, a confirm leaves the window up. The callback receives
    // the pop-out by reference and can call this once its work is done.
    void Dismiss();

    void OnEnable() override;
    void Update() override;
    // The last chance to give a row back, for instance when the scene goes while a message is
    // still showing. It may run after an earlier release, so freeRow has to do nothing the second
    // time.
    void OnDestroy() override { freeRow(); }

  private:
    // The held message template goes whenever a pop-out finishes.
    static void dropHeldMessageTemplate();
    void Show(int sortingOrder);
    void ShowMsgFlow(int sortingOrder);
    void showButtons();
    void appear();
    platform::Sequence IEDismissAfter(float seconds);
    platform::Sequence IEMessageFlow(float seconds);
    platform::Sequence IEDismiss();
    void finish();
    // A message gives its row back once, however it ends: leaving by itself, dismissed
    // by the back key, or destroyed with its scene.
    void freeRow();

    // Copies held by value, so the strings passed to a factory may be temporaries.
    std::string _title, _message;
    PopoutWindowAlertType _type = AlertType::ConfrimMessage;
    // Empty when the caller gave no callback, which is the default for messages. Calling an empty
    // std::function throws std::bad_function_call, so test it before each call.
    Action _action;
    // Concerns the confirm buttons, as a cancel dismisses whatever this says. Both message
    // factories pass true.
    bool _dismissAfterTapButton = true;
    bool _isDoingAction = false;
    bool dismissing_ = false;
    // Starts false, so a pop-out that never took a row cannot release somebody else's. It must be
    // cleared together with the release, or the row would be given back twice.
    bool holdsRow_ = false;
};
