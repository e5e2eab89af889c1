/*
 * Runs the highlight overlay through a sequence of steps. StartTut copies the steps and starts
 * IEShowTut, which finds the step's target, waits for it to settle, places the hole and hand, and
 * at the end opens the overlay to taps. Both buttons lead through endStep to IEEndCurrentTut,
 * which runs the step's callbacks and starts either the next step or the dismissal. canInteracte
 * and ending_ keep a step from being ended twice, and currentEventIndex says which step is up.
 * Show is a shorter path that puts one hint at a given position.
 */
#include "shell/tutorial/YWPopoutIntro.h"

#include "platform/engine/engine.h"
#include "platform/engine/log.h"
#include "platform/engine/object.h"
#include "platform/tween/tweens.h"
#include "platform/ui/graphic.h"
#include "platform/ui/selectable.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_system.h"
#include "platform/ui/world.h"
#include "shell/tutorial/HXTypeText.h"
#include "shell/tutorial/YWTutManager.h"
#include "shell/game/ZNGameManager.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr float kDarkAlpha = 0.7f;
// Added to the hole's whole width and height, not to each side.
constexpr float kHolePadding = 24;
// Seconds between two looks at a moving target; kCoverWait allows about 30 of them.
constexpr float kSettleStep = 0.05f;

// Edges less than half a unit apart count as equal, so rounding in the layout doesn't pass for
// movement.
bool sameRect(const platform::Rect& a, const platform::Rect& b) {
    return std::fabs(a.xMin - b.xMin) < 0.5f && std::fabs(a.xMax - b.xMax) < 0.5f && std::fabs(a.yMin - b.yMin) < 0.5f &&
           std::fabs(a.yMax - b.yMax) < 0.5f;
}

template <class T> void setActive(const platform::Ref<T>& c, bool on) {
    if (auto* p = c.get()) p->gameObject().setActive(on);
}
} // namespace

YWPopoutIntro* YWPopoutIntro::of(platform::Engine& engine) { return engine.findObjectOfType<YWPopoutIntro>(true); }

// playing_ keeps its value after the overlay is dismissed, so the active flag is needed too. The
// pointer is compared and not followed, so it need not outlive its sequence.
bool YWPopoutIntro::isPlaying(const YWTutManager& tut) const {
    return playing_ == &tut && gameObject().activeSelf();
}

// Each piece's old tween is killed first, or a fade in and a fade out would both write its alpha.
// Zero seconds sets the value at once, which also makes the piece black.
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

// Moved off screen and not deactivated, so the active flags stay with IEShowTut and
// IEEndCurrentTut, which switch the hand and the button.
void YWPopoutIntro::hideHole() {
    if (auto* hole = maskObject.get()) platform::setLocalPosition(*hole, kOffScreen);
    if (auto* a = arrow.get()) platform::setLocalPosition(*a, kOffScreen);
    if (auto* hand = hintImage.get()) platform::setLocalPosition(hand->gameObject(), kOffScreen);
}

void YWPopoutIntro::pointHandAt(platform::Vec2 screen) {
    platform::Image* hand = hintImage.get();
    platform::Object* space = hand ? hand->gameObject().parent() : nullptr;
    if (!space) return;
    auto& ui = platform::UiSystem::of(engine());
    // The hand's rect is laid out about its pivot; the fingertip is its top middle.
    const platform::Rect r = ui.rectOf(hand->gameObject());
    const platform::Vec2 tip{(r.xMin + r.xMax) / 2, std::max(r.yMin, r.yMax)};
    const platform::Vec2 at = ui.screenToLocal(*space, screen);
    // A hand whose rect runs from -20 to 20 in x and 0 to 60 in y has its tip at (0, 60); to touch
    // (100, 50) it goes to (100, -10).
    platform::setLocalPosition(hand->gameObject(), {at.x - tip.x, at.y - tip.y});
}

bool YWPopoutIntro::atRest(const platform::Object& target) {
    // At rest a target is drawn at its canvas's scale, as the overlay is; a panel that is
    // growing in or shrinking away draws it smaller.
    auto& ui = platform::UiSystem::of(engine());
    // Screen width over laid-out width. An overlay drawn at 0.5 and a target 200 wide drawn 80
    // wide (0.4) differ by more than 1%, so that target is not at rest. A width of zero gives 0
    // and so never counts as rest.
    auto scaleOf = [&ui](const platform::Object& o) {
        const platform::Rect local = ui.rectOf(o);
        const platform::Rect screen = ui.screenRectOf(o);
        return local.width() > 0 ? screen.width() / local.width() : 0.0f;
    };
    const float ours = scaleOf(gameObject()), theirs = scaleOf(target);
    return ours > 0 && std::fabs(theirs - ours) < 0.01f * ours;
}

bool YWPopoutIntro::covered(const platform::Object& target) {
    auto& ui = platform::UiSystem::of(engine());
    const platform::Rect r = ui.screenRectOf(target);
    if (r.width() <= 0 || r.height() <= 0) return false;
    // The first graphic outside the overlay decides. The overlay's own are passed over, since it
    // lies on top by design, and a child of the target, such as a button's label, counts as the
    // target.
    for (platform::Graphic* g : ui.targetsAt({(r.xMin + r.xMax) / 2, (r.yMin + r.yMax) / 2})) {
        const platform::Object* o = &g->gameObject();
        bool overlay = false, inTarget = false;
        for (const platform::Object* a = o; a; a = a->parent()) {
            overlay = overlay || a == &gameObject();
            inTarget = inTarget || a == &target;
        }
        if (overlay) continue;
        return !inTarget;
    }
    return false;
}

void YWPopoutIntro::StartTut(const YWTutManager& tutInfo) {
    // A sequence started while the last one fades out takes the overlay over.
    stopAllCoroutines();
    ending_ = false;
    setActive(continueButton, false);
    gameObject().setActive(true);
    // Assigned after the running sequences are stopped, since IEShowTut holds a reference into
    // this vector across its waits. It is a copy, so what IEShowTut writes into a step, such as a
    // found target, doesn't reach tutInfo, and a replay looks its paths up afresh.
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

// On false the hole stays where it was, and the caller must hide it.
bool YWPopoutIntro::placeHole(const YWPopoutIntroSingleIntroEvent& step) {
    platform::Object* target = step.positionTransform.get();
    platform::Object* hole = maskObject.get();
    if (!target || !hole || !hole->parent()) return false;
    auto& ui = platform::UiSystem::of(engine());
    // The rects read below are right only once pending layout changes have been applied.
    ui.layoutIfStale();
    platform::Object& space = *hole->parent();
    // A target in the world has no rect on this canvas, so its position goes from world to
    // viewport to screen to the hole's parent. The hole keeps its size here.
    if (step.isPositionTransformInOtherCanvas) {
        platform::Camera* from = worldCamera.get() ? worldCamera.get() : platform::Camera::main(engine());
        const platform::Vec2 vp =
            from ? from->worldToViewportPoint(platform::worldPositionOf(*target)) : platform::Vec2{0.5f, 0.5f};
        const platform::Vec2 screenSize = ui.screenSize();
        // Viewport y grows upwards and screen y downwards, hence the flip: without a camera, (0.5,
        // 0.25) on a 1000 by 800 screen becomes (500, 600).
        const platform::Vec2 screen = camera ? camera->viewportToScreenPoint(vp)
                                             : platform::Vec2{vp.x * screenSize.x, (1 - vp.y) * screenSize.y};
        const platform::Vec2 at = ui.screenToLocal(space, screen);
        platform::setLocalPosition(*hole, at);
        if (auto* a = arrow.get()) platform::setLocalPosition(*a, {at.x, at.y + 30});
        pointHandAt(screen);
        return true;
    }
    const platform::Rect r = ui.screenRectOf(*target);
    if (r.width() <= 0 || r.height() <= 0) return false;
    // Both corners are converted, so that the size comes out in the units of the hole's parent.
    // Corners at (10, 40) and (110, 0) give a centre of (60, 20) and a size of 124 by 64; fabs
    // allows for an axis that flips.
    const platform::Vec2 a = ui.screenToLocal(space, {r.xMin, r.yMin});
    const platform::Vec2 b = ui.screenToLocal(space, {r.xMax, r.yMax});
    platform::setLocalPosition(*hole, {(a.x + b.x) / 2, (a.y + b.y) / 2});
    hole->transform.sizeDelta = {std::fabs(b.x - a.x) + kHolePadding, std::fabs(b.y - a.y) + kHolePadding};
    pointHandAt({(r.xMin + r.xMax) / 2, (r.yMin + r.yMax) / 2});
    return true;
}

platform::Sequence YWPopoutIntro::IEShowTut(int index) {
    const float r = ratio;
    // The last step's hole goes first, so it doesn't point at the old target while this step is
    // prepared.
    hideHole();
    co_await platform::waitSeconds(kPlaceWait);
    if (index < 0 || size_t(index) >= currentEvents.size()) co_return;
    YWPopoutIntroSingleIntroEvent& step = currentEvents[size_t(index)];
    canInteracte = false;
    darkTo(kDarkAlpha, 2 * r);
    if (auto* g = canvasGroup.get()) platform::tween::alpha(*g, 1, 2 * r);
    if (auto* shown = step.showingCanvas.get()) {
        platform::tween::alpha(*shown, 0, 0.5f * r);
        co_await platform::waitSeconds(0.5f * r);
    }
    // Fetched again after the wait, as the canvas may be gone. It is made active at alpha 0, so it
    // fades in and doesn't flash up.
    if (auto* shown = step.showingCanvas.get()) {
        shown->gameObject().setActive(true);
        shown->alpha = 0;
        platform::tween::alpha(*shown, 1, 0.5f * r);
    }
    // Runs before the path is looked up, so it can open the screen that holds the target.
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
    if (platform::Object* target = step.positionTransform.get(); target && !step.isPositionTransformInOtherCanvas) {
        // A panel still closing over the target, or the target's own panel still growing
        // in, is waited for; a cover that stays is named, since no tap gets through it.
        auto& ui = platform::UiSystem::of(engine());
        platform::Rect last = ui.screenRectOf(*target);
        float waited = 0;
        // A target that starts at rest and uncovered passes without a wait. Otherwise two looks
        // 0.05 s apart must give the same rect with nothing over it, so a target that stands still
        // at another scale passes after one wait. The target is tested again after each wait
        // because it may be destroyed meanwhile.
        for (bool settled = atRest(*target); waited < kCoverWait && step.positionTransform; waited += kSettleStep) {
            const bool blocked = covered(*step.positionTransform);
            if (!blocked && settled) break;
            co_await platform::waitSeconds(kSettleStep);
            if (!step.positionTransform) break;
            const platform::Rect now = ui.screenRectOf(*step.positionTransform);
            settled = !blocked && sameRect(now, last);
            last = now;
        }
        if (step.positionTransform && covered(*step.positionTransform))
            platform::logWarning("highlight: step ", index, " of \"", step.positionPath, "\": its target is covered");
    }
    if (!placeHole(step)) hideHole();
    // Also catches a target that vanished during the waits: without a hole to tap, the continue
    // button is the way on.
    if (!step.positionTransform) step.hasContinueButton = true;
    // The old hint fades out before the new text is set, so the words don't change in plain sight.
    if (auto* t = hintText.get()) platform::tween::alpha(*t, 0, r);
    co_await platform::waitSeconds(r);

    if (auto* t = hintText.get()) {
        platform::tween::alpha(*t, 1, r);
        t->text = ZNGameManager::T(step.script);
    }
    setActive(continueButton, false);
    setActive(maskObjectButton, false);
    setActive(hintImage, false);
    // waitingTimeAdd counts in multiples of ratio: 2 gives 0.2 + 0.2 * 2 = 0.6 s at the default.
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
    // Raised after the buttons are up, so a tap can't end a step that is still being placed.
    canInteracte = true;
    co_await platform::waitSeconds(r);
}

// Lowering canInteracte before the sequence starts makes a quick second tap do nothing.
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
            // The fade may finish after the button is destroyed, so the completion holds a ref and
            // checks it.
            platform::Ref<platform::Button> held(*b);
            platform::tween::alpha(*img, 0, 0.3f * ratio).onComplete([held] {
                if (auto* button = held.get()) button->gameObject().setActive(false);
            });
        }
    }
    setActive(maskObjectButton, false);
    setActive(hintImage, false);
    if (currentEventIndex < 0 || size_t(currentEventIndex) >= currentEvents.size()) {
        ending_ = false;
        co_return;
    }
    // A copy: the step's event may start another sequence, which replaces the steps.
    const YWPopoutIntroSingleIntroEvent ended = currentEvents[size_t(currentEventIndex)];
    const size_t count = currentEvents.size();
    // The index and ending_ are settled before the callbacks run. A callback may call StartTut,
    // which sets both, and a change made afterwards would spoil the new sequence's start.
    ++currentEventIndex;
    ending_ = false;
    if (ended.onTouchedTarget) ended.onTouchedTarget();
    // The overlay's own button took the tap, so the target's button is pressed from here when the
    // step asks for it.
    auto press = [&ended] {
        if (!ended.invokeMaskedObjectEvent) return;
        if (platform::Object* t = ended.positionTransform.get())
            if (auto* b = t->getComponent<platform::Button>()) b->onClick.invoke();
    };
    // With two steps, the first tap makes the index 1 and goes on, the second makes it 2 and ends.
    // Between steps the press comes first, so a screen it opens can be there when the next step
    // looks for its target.
    if (size_t(currentEventIndex) < count) {
        press();
        startCoroutine(IEShowTut(currentEventIndex));
    } else {
        // The dismissal starts before the press: if the press starts another sequence, StartTut
        // stops this dismissal, while the other order would dismiss the new sequence.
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
    // This also makes isPlaying false. StartTut stops the sequence during the wait above, so a
    // late dismissal can't switch off an overlay in use again.
    gameObject().setActive(false);
}

void YWPopoutIntro::Show(platform::Vec2 maskUIPos, const std::string& hintStr) {
    gameObject().setActive(true);
    startCoroutine(IEShow(maskUIPos, hintStr));
}

// The hint is taken by value because the sequence reads it after a wait, when the caller's string
// may be gone. maskUIPos is in the space of the hole's parent.
platform::Sequence YWPopoutIntro::IEShow(platform::Vec2 maskUIPos, std::string hintStr) {
    const float r = ratio;
    // Clears the dark at once, so the fade that follows starts from nothing whatever was left
    // before.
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
