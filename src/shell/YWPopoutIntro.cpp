/*
 * Runs an overlay that leads the player through highlighted steps: it darkens the screen, puts a
 * hole over a target and shows a hint. StartTut copies the steps and starts IEShowTut; a tap on
 * the hole or the continue button goes through endStep to IEEndCurrentTut, which shows the next
 * step or dismisses the overlay. canInteracte is the gate between the two halves, open only when a
 * step is ready for its tap. Show is a separate path that displays one hint without steps.
 */
#include "shell/YWPopoutIntro.h"

#include "platform/engine/engine.h"
#include "platform/engine/log.h"
#include "platform/engine/object.h"
#include "platform/tween/tweens.h"
#include "platform/ui/graphic.h"
#include "platform/ui/selectable.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_system.h"
#include "platform/ui/world.h"
#include "shell/HXTypeText.h"
#include "shell/YWTutManager.h"
#include "shell/ZNGameManager.h"

#include <cmath>

namespace {
constexpr float kDarkAlpha = 0.7f;
// Added to the whole width and height, so the hole reaches 12 beyond the target on each side.
constexpr float kHolePadding = 24;

template <class T> void setActive(const platform::Ref<T>& c, bool on) {
    if (auto* p = c.get()) p->gameObject().setActive(on);
}
} // namespace

YWPopoutIntro* YWPopoutIntro::of(platform::Engine& engine) { return engine.findObjectOfType<YWPopoutIntro>(true); }

// playing_ is only compared by address, and dismissing doesn't clear it; the active check is what
// turns the answer false after the end.
bool YWPopoutIntro::isPlaying(const YWTutManager& tut) const {
    return playing_ == &tut && gameObject().activeSelf();
}

// Running fades are killed first, otherwise an older one would go on writing its own alpha over
// the new value. Zero or negative seconds set the alpha at once.
void YWPopoutIntro::darkTo(float alpha, float seconds) {
    auto fade = [&](platform::Image* piece) {
        if (!piece) return;
        platform::tween::kill(*piece);
        if (seconds <= 0)
            piece->color = platform::Color{0, 0, 0, alpha};
        else
            platform::tween::alpha(*piece, alpha, seconds);
    };
    fade(maskedBackground.get());
    for (auto& piece : maskPieces) fade(piece.get());
}

// Moves the pieces out of view and leaves them active, so placeHole only has to set a position to
// bring them back.
void YWPopoutIntro::hideHole() {
    if (auto* hole = maskObject.get()) platform::setLocalPosition(*hole, kOffScreen);
    if (auto* a = arrow.get()) platform::setLocalPosition(*a, kOffScreen);
}

void YWPopoutIntro::StartTut(const YWTutManager& tutInfo) {
    // A sequence started while the last one fades out takes the overlay over.
    stopAllCoroutines();
    ending_ = false;
    setActive(continueButton, false);
    gameObject().setActive(true);
    // A copy, so the steps can be changed while shown, as IEShowTut does with hasContinueButton,
    // without touching the caller's sequence.
    currentEvents = tutInfo.events;
    playing_ = &tutInfo;
    currentEventIndex = 0;
    canInteracte = false;
    darkTo(0, 0);
    if (auto* g = canvasGroup.get()) {
        platform::tween::kill(*g);
        g->alpha = 0;
    }
    if (auto* t = hintText.get()) t->text.clear();
    if (currentEvents.empty()) {
        platform::logWarning("highlight: a sequence without steps; the overlay is dismissed");
        startCoroutine(IEDismiss());
        return;
    }
    startCoroutine(IEShowTut(0));
}

// Moves the hole over the step's target and returns false when there is nothing to place or the
// target has no area; the caller then hides the hole. A target in another canvas gives only a
// point, so the hole keeps its size there. One in the same canvas gives a rectangle, and the hole
// is sized to it.
bool YWPopoutIntro::placeHole(const YWPopoutIntroSingleIntroEvent& step) {
    platform::Object* target = step.positionTransform.get();
    platform::Object* hole = maskObject.get();
    if (!target || !hole || !hole->parent()) return false;
    auto& ui = platform::UiSystem::of(engine());
    // The rectangles read below come from the layout, so it has to be current first.
    ui.layoutIfStale();
    platform::Object& space = *hole->parent();
    if (step.isPositionTransformInOtherCanvas) {
        platform::Camera* from = worldCamera.get() ? worldCamera.get() : platform::Camera::main(engine());
        const platform::Vec2 vp =
            from ? from->worldToViewportPoint(platform::worldPositionOf(*target)) : platform::Vec2{0.5f, 0.5f};
        const platform::Vec2 screenSize = ui.screenSize();
        // Viewport y runs upwards and screen y downwards, hence 1 - y. On a screen of 1000 by
        // 2000, the viewport point (0.5, 0.25) becomes (500, 1500).
        const platform::Vec2 screen = camera ? camera->viewportToScreenPoint(vp)
                                             : platform::Vec2{vp.x * screenSize.x, (1 - vp.y) * screenSize.y};
        const platform::Vec2 at = ui.screenToLocal(space, screen);
        platform::setLocalPosition(*hole, at);
        if (auto* a = arrow.get()) platform::setLocalPosition(*a, {at.x, at.y + 30});
        return true;
    }
    const platform::Rect r = ui.screenRectOf(*target);
    if (r.width() <= 0 || r.height() <= 0) return false;
    const platform::Vec2 a = ui.screenToLocal(space, {r.xMin, r.yMin});
    const platform::Vec2 b = ui.screenToLocal(space, {r.xMax, r.yMax});
    // Corners at (-100, 40) and (100, -40) give the centre (0, 0) and a size of 224 by 104 with
    // the padding. The absolute values are needed because the y axis may flip between the two
    // spaces.
    platform::setLocalPosition(*hole, {(a.x + b.x) / 2, (a.y + b.y) / 2});
    hole->transform.sizeDelta = {std::fabs(b.x - a.x) + kHolePadding, std::fabs(b.y - a.y) + kHolePadding};
    return true;
}

platform::Sequence YWPopoutIntro::IEShowTut(int index) {
    // Read once, so all the waits and fades of a step keep the same pace.
    const float r = ratio;
    hideHole();
    co_await platform::waitSeconds(kPlaceWait);
    if (index < 0 || size_t(index) >= currentEvents.size()) co_return;
    // A reference into currentEvents that is held across the waits, so the list must not be
    // replaced while this runs. StartTut stops the coroutines before it assigns a new one.
    YWPopoutIntroSingleIntroEvent& step = currentEvents[size_t(index)];
    canInteracte = false;
    darkTo(kDarkAlpha, 2 * r);
    if (auto* g = canvasGroup.get()) platform::tween::alpha(*g, 1, 2 * r);
    if (auto* shown = step.showingCanvas.get()) {
        platform::tween::alpha(*shown, 0, 0.5f * r);
        co_await platform::waitSeconds(0.5f * r);
    }
    // Fetched again, because the canvas may have been destroyed during the wait.
    if (auto* shown = step.showingCanvas.get()) {
        shown->gameObject().setActive(true);
        shown->alpha = 0;
        platform::tween::alpha(*shown, 1, 0.5f * r);
    }
    // Runs before the target is looked up, so the callback can still create or show the object
    // that positionPath names.
    if (step.onWillShow) step.onWillShow();
    if (!step.positionTransform && !step.positionPath.empty()) {
        if (platform::Object* found = engine().find(step.positionPath)) {
            step.positionTransform = *found;
        } else {
            platform::logWarning("highlight: step ", index, " targets \"", step.positionPath,
                                 "\", which is not on screen; shown with the continue button");
            step.hasContinueButton = true;
        }
    }
    if (!placeHole(step)) hideHole();
    // Without a target there is no hole to tap, so the continue button is the only way to go on.
    if (!step.positionTransform) step.hasContinueButton = true;
    if (auto* t = hintText.get()) platform::tween::alpha(*t, 0, r);
    // Waits until the old hint has faded out, so that its text is replaced while it can't be seen.
    co_await platform::waitSeconds(r);

    if (auto* t = hintText.get()) {
        platform::tween::alpha(*t, 1, r);
        t->text = ZNGameManager::T(step.script);
    }
    setActive(continueButton, false);
    setActive(maskObjectButton, false);
    setActive(hintImage, false);
    // waitingTimeAdd counts in units of the ratio: with a ratio of 0.5 and a value of 2, the wait
    // is 0.5 + 1 = 1.5 seconds.
    co_await platform::waitSeconds(r + r * step.waitingTimeAdd);

    if (step.hasContinueButton) {
        if (auto* b = continueButton.get()) {
            b->gameObject().setActive(true);
            if (auto* img = b->gameObject().getComponent<platform::Image>()) {
                img->color = platform::Color{1, 1, 1, 0};
                platform::tween::alpha(*img, 1, r);
            }
        }
    } else {
        setActive(maskObjectButton, true);
        setActive(hintImage, true);
    }
    // Taps count from here on, even while the continue button is still fading in; earlier ones are
    // dropped by endStep.
    canInteracte = true;
    co_await platform::waitSeconds(r);
}

// Closing the gate at once means that a double tap ends one step and not two.
void YWPopoutIntro::endStep() {
    if (!canInteracte || ending_) return;
    canInteracte = false;
    startCoroutine(IEEndCurrentTut());
}

void YWPopoutIntro::MaskedButtonTapped() { endStep(); }
void YWPopoutIntro::ContinueButtonTapped() { endStep(); }

platform::Sequence YWPopoutIntro::IEEndCurrentTut() {
    ending_ = true;
    if (auto* b = continueButton.get(); b && b->gameObject().activeSelf()) {
        if (auto* img = b->gameObject().getComponent<platform::Image>()) {
            // The fade outlasts this block, so its callback holds a Ref and does nothing if the
            // button is gone by then.
            platform::Ref<platform::Button> held(*b);
            platform::tween::alpha(*img, 0, 0.3f * ratio).onComplete([held] {
                if (auto* button = held.get()) button->gameObject().setActive(false);
            });
        }
    }
    setActive(maskObjectButton, false);
    setActive(hintImage, false);
    // Reached when a tap comes with no step to end, for instance after Show on an overlay that
    // never had a sequence.
    if (currentEventIndex < 0 || size_t(currentEventIndex) >= currentEvents.size()) {
        ending_ = false;
        co_return;
    }
    // A copy: the step's event may start another sequence, which replaces the steps.
    const YWPopoutIntroSingleIntroEvent ended = currentEvents[size_t(currentEventIndex)];
    const size_t count = currentEvents.size();
    ++currentEventIndex;
    ending_ = false;
    if (ended.onTouchedTarget) ended.onTouchedTarget();
    // Passes the tap on to the target's own button when the step asks for it, because the overlay
    // received the tap instead.
    auto press = [&ended] {
        if (!ended.invokeMaskedObjectEvent) return;
        if (platform::Object* t = ended.positionTransform.get())
            if (auto* b = t->getComponent<platform::Button>()) b->onClick.invoke();
    };
    if (size_t(currentEventIndex) < count) {
        press();
        startCoroutine(IEShowTut(currentEventIndex));
    } else {
        // The dismissal starts before the press. If the pressed button starts a new sequence,
        // StartTut stops this dismissal; the other way round, it would fade out the new sequence.
        startCoroutine(IEEndAllTut());
        press();
    }
    co_await platform::waitSeconds(0.01f);
}

platform::Sequence YWPopoutIntro::IEEndAllTut() {
    co_await IEDismiss();
    co_await platform::waitSeconds(0.01f);
}

platform::Sequence YWPopoutIntro::IEDismiss() {
    const float r = ratio;
    darkTo(0, 0.5f * r);
    if (auto* g = canvasGroup.get()) platform::tween::alpha(*g, 0, r);
    hideHole();
    co_await platform::waitSeconds(0.5f * r);
    gameObject().setActive(false);
}

void YWPopoutIntro::Show(platform::Vec2 maskUIPos, const std::string& hintStr) {
    gameObject().setActive(true);
    startCoroutine(IEShow(maskUIPos, hintStr));
}

// Takes the hint by value, since the coroutine outlives the call and the caller's string may not.
platform::Sequence YWPopoutIntro::IEShow(platform::Vec2 maskUIPos, std::string hintStr) {
    const float r = ratio;
    // Set to clear first, so that the fade starts from nothing whatever an earlier use left
    // behind.
    darkTo(0, 0);
    darkTo(kDarkAlpha, r);
    if (auto* g = canvasGroup.get()) {
        g->alpha = 0;
        platform::tween::alpha(*g, 1, r);
    }
    if (auto* hole = maskObject.get()) platform::setLocalPosition(*hole, maskUIPos);
    if (auto* t = hintText.get()) t->text.clear();
    co_await platform::waitSeconds(0.5f * r);
    if (auto* t = hintText.get()) HXTypeText::type(*t, hintStr, 0.5f * r);
    canInteracte = true;
}
