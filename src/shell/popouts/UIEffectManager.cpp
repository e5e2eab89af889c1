/*
 * Opens and closes panels by scaling or sliding them while their canvas group fades, and registers
 * each with the back-key controller. Every open or close first stops the tweens still acting on
 * the panel, then sets its start values and starts new ones. A closing panel has to stay active
 * until its animation is over, so a coroutine on this manager waits and then switches it off.
 */
#include "shell/popouts/UIEffectManager.h"

#include "platform/tween/tweens.h"
#include "platform/ui/graphic.h"
#include "platform/ui/scroll_rect.h"
#include "shell/game/KVAndroidBackController.h"

using platform::Ease;
using platform::Object;
using platform::Ref;
using platform::Vec2;
namespace tween = platform::tween;

namespace {
platform::CanvasGroup* groupOf(Object& panel) {
    auto* g = panel.getComponent<platform::CanvasGroup>();
    if (!g) platform::logWarning("panel ", panel.name(), " has no canvas group to fade");
    return g;
}

// A new animation replaces whatever still moves the panel.
void stopMoving(Object& panel) {
    tween::kill(panel);
    if (auto* g = panel.getComponent<platform::CanvasGroup>()) tween::kill(*g);
}
} // namespace

void UIEffectManager::showAnimFadeIn(Object& panel) {
    Vec2 s = panel.transform.localScale;
    platform::logInfo("ShowAnimFadeIn:", panel.name(), ":(x,y):", s.x, ",", s.y);
    // A scale below 0.2 is taken for the remains of a shrink and opens to 1, so 0.05 becomes 1
    // while 0.8 stays 0.8. The scale is read before it is set to zero below, or the panel's own
    // size would be lost.
    float end = s.x < 0.2f ? 1.0f : s.x;
    stopMoving(panel);
    panel.setActive(true);
    panel.transform.localScale = {0, 0};
    tween::scale(panel, end, 0.3f).ease(Ease::OutBack).realTime();
    if (auto* g = groupOf(panel)) {
        g->alpha = 0;
        tween::alpha(*g, 1, 0.2f);
    }
    KVAndroidBackController::Instance().addToStack(panel);
}

void UIEffectManager::hideAnimFadeOut(Object& panel) {
    // Read before the shrink starts, so that the panel can get its size back once it is hidden and
    // the next opening finds it.
    Vec2 remembered = panel.transform.localScale;
    stopMoving(panel);
    if (auto* g = groupOf(panel)) {
        g->alpha = 1;
        tween::alpha(*g, 0, 0.2f);
    }
    tween::scale(panel, 0.0f, 0.3f).ease(Ease::InBack).realTime();
    startCoroutine(IEHideFadeOut(Ref<Object>(panel), remembered));
    KVAndroidBackController::Instance().removeFromStack(panel);
}

platform::Sequence UIEffectManager::IEHideFadeOut(Ref<Object> panel, Vec2 restoreScale) {
    // As long as the scale tween; a shorter wait would cut the shrink off.
    co_await platform::waitRealSeconds(0.3f);
    // The panel may have been destroyed during the wait.
    if (Object* p = panel.get()) {
        p->setActive(false);
        p->transform.localScale = restoreScale;
    }
}

void UIEffectManager::showAnimFromTop(Object& panel) {
    stopMoving(panel);
    panel.setActive(true);
    panel.transform.localScale = {1, 1};
    // Starts offsetY above the resting place, 1500 by default, and slides down to the origin.
    platform::setLocalPosition(panel, {0, offsetY});
    tween::localMove(panel, {0, 0}, 0.5f).ease(Ease::OutBack).realTime();
    if (auto* g = groupOf(panel)) {
        g->alpha = 0;
        tween::alpha(*g, 1, 0.1f);
    }
    KVAndroidBackController::Instance().addToStack(panel);
}

void UIEffectManager::hideAnimToTop(Object& panel) {
    stopMoving(panel);
    tween::localMove(panel, {0, offsetY}, 0.4f).ease(Ease::InBack).realTime();
    startCoroutine(IEHideToTop(Ref<Object>(panel)));
    KVAndroidBackController::Instance().removeFromStack(panel);
}

platform::Sequence UIEffectManager::IEHideToTop(Ref<Object> panel) {
    // The slide takes 0.4 seconds. The fade is held back for the first 0.3, so the panel stays
    // opaque until the last 0.1.
    co_await platform::waitRealSeconds(0.3f);
    if (Object* p = panel.get())
        if (auto* g = groupOf(*p)) {
            g->alpha = 1;
            tween::alpha(*g, 0, 0.1f);
        }
    co_await platform::waitRealSeconds(0.1f);
    // Looked up again, because the panel can also go during the second wait.
    if (Object* p = panel.get()) {
        p->setActive(false);
        p->transform.localScale = {1, 1};
    }
}

// A pulse of 0.4 seconds: the picture fades in to half opacity in 0.15, then grows to 1.3 times
// its size while fading out over 0.25. The delays on the last two tweens equal the length of the
// first, which keeps the two alpha tweens from overlapping.
void UIEffectManager::showUpgradeEffect(platform::Image& picture) {
    picture.color = platform::Color{1, 1, 1, 0};
    picture.gameObject().transform.localScale = {1, 1};
    tween::alpha(picture, 0.5f, 0.15f);
    tween::scale(picture.gameObject(), Vec2{1.3f, 1.3f}, 0.25f).delay(0.15f);
    tween::alpha(picture, 0, 0.25f).delay(0.15f);
}

void UIEffectManager::ScrollToTop(platform::ScrollRect& scrollView) {
    if (Object* content = scrollView.content.get()) tween::localMove(*content, {0, 0}, 0.1f);
}

// A view's origin is its centre, so a content height of 0 would hang the list's top
// at the middle of the view and let it spring back up; the top is the view's top.
void UIEffectManager::ScrollToTopNoDelay(platform::ScrollRect& scrollView) {
    Object* content = scrollView.content.get();
    if (!content) return;
    if (!scrollView.vertical) {
        // A list that doesn't scroll vertically has only its y reset, so its sideways position is
        // kept.
        platform::setLocalPosition(*content, {platform::localPositionOf(*content).x, 0});
        return;
    }
    // Speed left over from a drag would otherwise carry the list away from the top again.
    scrollView.stopMovement();
    scrollView.setVerticalNormalizedPosition(1);
}
