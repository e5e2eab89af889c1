/*
 * Shows a pop-out, passes button taps to the caller's callback and takes the pop-out away again.
 * Setup leads to a dialog that stays until Dismiss, or dismisses itself after a delay;
 * SetupMsgFlow leads to a message without buttons that takes a row, waits and floats upwards. Both
 * ways end in finish, which hides or destroys the object. The showing flag and the next row are
 * shared by all pop-outs of an engine, so a pop-out that took a row has to give it back exactly
 * once.
 */
#include "shell/popouts/YWPopoutController.h"

#include <algorithm>

#include "platform/engine/engine.h"
#include "platform/services/services.h"
#include "platform/tween/tweens.h"
#include "platform/ui/graphic.h"
#include "platform/ui/selectable.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_system.h"
#include "platform/ui/utf8.h"

#include <exception>

using platform::Ease;
namespace tween = platform::tween;

namespace {
struct PopoutStatics {
    bool isShowingPopout = false;
    int messageFlowIndex = 0;
};
PopoutStatics& popoutControllerStatics() {
    return platform::Engine::current().state<PopoutStatics>();
}

void setShown(platform::Ref<platform::Button>& b, bool shown) {
    if (auto* button = b.get()) button->gameObject().setActive(shown);
}

// Counts characters and not bytes, so text in a script with multi-byte characters isn't held on
// screen longer for its encoding.
float characters(const std::string& s) {
    return float(platform::utf8::length(s));
}
} // namespace

bool& YWPopoutController::isShowingPopout() {
    return popoutControllerStatics().isShowingPopout;
}
int& YWPopoutController::messageFlowIndex() {
    return popoutControllerStatics().messageFlowIndex;
}

// The fields are stored before Show, which reads the type to choose the buttons and the message to
// work out the delay.
void YWPopoutController::Setup(const std::string& title, const std::string& message, int sortingoder,
                               bool dismissAfterTapButton, AlertType type, Action action) {
    _title = title;
    _message = message;
    _action = std::move(action);
    _dismissAfterTapButton = dismissAfterTapButton;
    _type = type;
    if (auto* t = titleText.get()) t->text = title;
    if (auto* t = messageText.get()) t->text = message;
    Show(sortingoder);
}

void YWPopoutController::SetupMsgFlow(const std::string& title, const std::string& message, int sortingoder,
                                      bool dismissAfterTapButton, AlertType type, Action action) {
    _title = title;
    _message = message;
    _action = std::move(action);
    _dismissAfterTapButton = dismissAfterTapButton;
    _type = type;
    if (auto* t = titleText.get()) t->text = title;
    if (auto* t = messageText.get()) t->text = message;
    ShowMsgFlow(sortingoder);
}

void YWPopoutController::OnEnable() {
    if (auto* p = price.get()) p->text = engine().services().store->priceText(id);
}

void YWPopoutController::showButtons() {
    switch (_type) {
    // This type closes by itself, so it offers no button.
    case AlertType::MessageDismissWithDelay:
        setShown(okayButton, false);
        setShown(confirmButton, false);
        setShown(cancelButton, false);
        break;
    case AlertType::ConfrimMessage:
        setShown(okayButton, true);
        setShown(confirmButton, false);
        setShown(cancelButton, false);
        break;
    // Only the okay button is touched; confirm and cancel stay as they were set before.
    case AlertType::ConfrimOrCancel:
        setShown(okayButton, false);
        break;
    }
}

// The black layer dims in and the window grows from a vertical line, on real time, so
// battle speed leaves pop-outs alone.
void YWPopoutController::appear() {
    if (auto* black = blackLayer.get()) {
        black->color = platform::Color{0, 0, 0, 0};
        tween::alpha(*black, 0.6f, 0.2f).realTime();
    }
    if (auto* window = alertWindow.get()) {
        if (auto* group = window->getComponent<platform::CanvasGroup>()) {
            group->alpha = 0;
            tween::alpha(*group, 1, 0.3f).realTime();
        }
        // Only the width starts at zero; the height is full from the first frame.
        window->transform.localScale = {0, 1};
        tween::scale(*window, platform::Vec2{1, 1}, 0.2f).ease(Ease::OutBack).realTime();
    }
}

void YWPopoutController::Show(int sortingOrder) {
    gameObject().setActive(true);
    if (auto* canvas = rootCanvas.get()) canvas->sortingOrder = sortingOrder;
    showButtons();
    isShowingPopout() = true;
    appear();
    // Longer messages stay longer: 80 characters give 80 / 40 * 2 + 0.6 = 4.6 seconds.
    if (_type == AlertType::MessageDismissWithDelay)
        startCoroutine(IEDismissAfter(characters(_message) / 40 * 2 + 0.6f));
}

void YWPopoutController::ShowMsgFlow(int sortingOrder) {
    gameObject().setActive(true);
    if (auto* canvas = rootCanvas.get()) canvas->sortingOrder = sortingOrder;
    setShown(okayButton, false);
    setShown(confirmButton, false);
    setShown(cancelButton, false);
    isShowingPopout() = true;
    appear();
    int& row = messageFlowIndex();
    // Rows 0 to 3 put the window at heights 0, 100, 200 and 300, so messages that follow each
    // other closely don't cover one another. After the fourth the count starts again at 0.
    if (auto* window = alertWindow.get()) platform::setLocalPosition(*window, {0, float(row) * 100});
    if (++row == 4) row = 0;
    holdsRow_ = true;
    startCoroutine(IEMessageFlow(messageSeconds(_message)));
}

// Every 80 characters add a second to the minimum, up to the maximum.
float YWPopoutController::messageSeconds(const std::string& text) {
    return std::min(kMessageMaxSeconds, kMessageMinSeconds + characters(text) / 80);
}

platform::Sequence YWPopoutController::IEDismissAfter(float seconds) {
    co_await platform::waitRealSeconds(seconds);
    // Dismiss stops all coroutines of this pop-out, this one included, so no step should be added
    // after the call.
    Dismiss();
}

platform::Sequence YWPopoutController::IEMessageFlow(float seconds) {
    co_await platform::waitRealSeconds(seconds);
    if (auto* window = alertWindow.get()) {
        if (auto* group = window->getComponent<platform::CanvasGroup>())
            tween::alpha(*group, 0, 0.3f).realTime();
        tween::localMove(*window, {0, 450}, 0.8f).ease(Ease::OutCubic).realTime();
    }
    // The row is given back as soon as the window starts to float away, so a new message needn't
    // wait for the object to go.
    freeRow();
    co_await platform::waitRealSeconds(0.1f);
    if (auto* black = blackLayer.get()) tween::alpha(*black, 0, 0.2f).realTime();
    co_await platform::waitRealSeconds(0.3f);
    finish();
}

void YWPopoutController::freeRow() {
    // Both the message flow and Dismiss come through here; the flag makes the second call do
    // nothing.
    if (!holdsRow_) return;
    holdsRow_ = false;
    int& row = engine().state<PopoutStatics>().messageFlowIndex;  // this pop-out's own engine
    // The count may already have wrapped: the message in row 3 leaves it at 0, and giving that row
    // back must not make it negative.
    if (row > 0) --row;
}

// Repeated calls while the pop-out is closing are ignored, so the closing animation runs once.
void YWPopoutController::Dismiss() {
    if (dismissing_) return;
    dismissing_ = true;
    // Stopping the coroutines below may cut the message flow off before it reaches its own
    // freeRow, so the row is given back here. IEDismiss is started after the stop, or it would be
    // stopped as well.
    freeRow();
    stopAllCoroutines();
    startCoroutine(IEDismiss());
}

platform::Sequence YWPopoutController::IEDismiss() {
    if (auto* window = alertWindow.get()) {
        if (auto* group = window->getComponent<platform::CanvasGroup>())
            tween::alpha(*group, 0, 0.5f).realTime();
        // Closes to a vertical line by shrinking the width alone; the height keeps its present
        // value.
        tween::scale(*window, platform::Vec2{0, window->transform.localScale.y}, 0.2f)
            .ease(Ease::InBack)
            .realTime();
    }
    co_await platform::waitRealSeconds(0.1f);
    if (auto* black = blackLayer.get()) tween::alpha(*black, 0, 0.3f).realTime();
    // The two waits add up to 0.4 seconds, just enough for the black layer's fade, which starts
    // 0.1 late and takes 0.3.
    co_await platform::waitRealSeconds(0.3f);
    finish();
}

void YWPopoutController::finish() {
    isShowingPopout() = false;
    dropHeldMessageTemplate();
    if (deactiveWhenDismiss) {
        // A pop-out that is kept for reuse has to accept Dismiss again the next time it is shown.
        dismissing_ = false;
        gameObject().setActive(false);
    } else {
        engine().destroy(gameObject());
    }
}

void YWPopoutController::CancelTapped() {
    // Cancelling closes the pop-out even if it was set up to stay open after a tap.
    _dismissAfterTapButton = true;
    ButtonTappedWithAction(ActionType::OnCancel);
}

void YWPopoutController::ButtonTappedWithAction(ActionType action) {
    // With preventMultipleTaps set, taps are dropped until the timer below clears the flag, so a
    // quick double tap runs the callback once.
    if (preventMultipleTaps && _isDoingAction) return;
    _isDoingAction = true;
    if (_action) {
        // A callback that throws is logged and goes no further, so the dismissal and the unlocking
        // below still happen.
        try {
            _action(*this, action);
        } catch (const std::exception& e) {
            platform::logError("pop-out callback failed: ", e.what());
        } catch (...) {
            platform::logError("pop-out callback failed");
        }
    }
    if (_dismissAfterTapButton) Dismiss();
    // Game time: the lock is shorter in real time at battle speed.
    invoke(
        "unlockTaps", [this] { _isDoingAction = false; }, kTapLockSeconds);
}

// The back key does the same as the cancel button, whatever buttons the pop-out shows.
void YWPopoutController::Update() {
    if (!platform::UiSystem::of(engine()).input().backKeyDown()) return;
    _dismissAfterTapButton = true;
    ButtonTappedWithAction(ActionType::OnCancel);
}
