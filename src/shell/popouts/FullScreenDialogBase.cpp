/*
 * Takes a dialog through opening and closing by switching its objects on and off around tweens.
 * Init caches the components that the tweens work on and leaves the dialog closed. Show activates
 * the background and window, and lets the window take taps only at the end of its fade. Hide takes
 * taps away first and leaves the clock, the window and the caller's action to one last step. Until
 * that step m_IsShow stays true, and Update reads it before acting on a key.
 */
#include "shell/popouts/FullScreenDialogBase.h"

#include "platform/engine/engine.h"
#include "platform/engine/object.h"
#include "platform/tween/tweens.h"
#include "platform/ui/graphic.h"
#include "platform/ui/input_field.h"
#include "platform/ui/ui_system.h"

#include <algorithm>

namespace tween = platform::tween;

// Overwrites the two durations and the offset, so a dialog that wants other values has to set them
// after this has run.
void FullScreenDialogBase::Init() {
    fadeTime = DEFAULT_TWEEN_DURATION;
    animateTime = DEFAULT_TWEEN_DURATION;
    offset = DEFAULT_OFFSET;
    if (background) background->gameObject().setActive(false);
    if (platform::Object* w = window.get()) {
        auto* group = w->getComponent<platform::CanvasGroup>();
        // A group already on the window is reused; otherwise one is added, so the fades and the
        // tap switch have something to work on.
        m_WindowCG = group ? *group : w->addComponent<platform::CanvasGroup>();
        m_WindowRect = *w;
        w->setActive(false);
        windowCatchesTaps(false);
    }
    if (background) m_BGImage = background->gameObject().getComponent<platform::Image>();
}

void FullScreenDialogBase::windowCatchesTaps(bool on) {
    if (platform::CanvasGroup* g = m_WindowCG.get()) {
        g->interactable = on;
        g->blocksRaycasts = on;
    }
}

void FullScreenDialogBase::Show(float delay) {
    if (showWithPause) engine().time().setTimeScale(0);
    if (platform::Image* bg = m_BGImage.get()) bg->setEnabled(true);
    if (platform::CanvasGroup* bg = background.get()) {
        bg->gameObject().setActive(true);
        bg->alpha = 0;
        tween::alpha(*bg, 1, fadeTime).delay(delay).realTime();
    }
    platform::CanvasGroup* cg = m_WindowCG.get();
    if (cg) cg->alpha = 0;
    if (window) window->setActive(true);
    m_IsShow = true;
    if (!cg) return;
    if (!useAnimation) {
        cg->alpha = 1;
        windowCatchesTaps(true);
        return;
    }
    // The fade of a Hide still under way would pull against the new one, and its completion would
    // switch the window off again.
    tween::kill(*cg);
    if (useOffsetAnimation && window) {
        // With the default offset the window starts at x = -20 and slides to 0 in 0.25 seconds.
        window->transform.anchoredPosition = {offset, 0};
        platform::Object& w = *window;
        tween::to(&w, &w.lifeToken(), [&w] { return w.transform.anchoredPosition.x; },
                  [&w](float x) { w.transform.anchoredPosition.x = x; }, 0, animateTime)
            .realTime();
    }
    // The dialog may be gone when the fade ends, so the callback looks it up through a Ref instead
    // of using a bare pointer.
    platform::Ref<FullScreenDialogBase> self(*this);
    tween::alpha(*cg, 1, animateTime).delay(delay).realTime().onComplete([self] {
        if (auto* d = self.get()) d->windowCatchesTaps(true);
    });
}

void FullScreenDialogBase::Hide() {
    if (m_IsShow) Hide(nullptr);
}

// Unlike the overload without arguments this one doesn't test m_IsShow, so the action also runs
// for a dialog that is already hidden.
void FullScreenDialogBase::Hide(std::function<void()> action) {
    if (platform::CanvasGroup* bg = background.get()) {
        bg->alpha = 1;
        platform::Ref<platform::CanvasGroup> ref(*bg);
        tween::alpha(*bg, 0, fadeTime).realTime().onComplete([ref] {
            if (auto* b = ref.get()) b->gameObject().setActive(false);
        });
    }
    windowCatchesTaps(false);
    platform::CanvasGroup* cg = m_WindowCG.get();
    // The clock runs, the window is off and m_IsShow is false before the action is called, so the
    // action finds a closed dialog and may open it again.
    auto finish = [this, action] {
        if (showWithPause) engine().time().setTimeScale(1);
        if (window) window->setActive(false);
        m_IsShow = false;
        if (action) action();
    };
    if (!useAnimation || !cg) {
        if (cg) cg->alpha = 0;
        finish();
        return;
    }
    tween::kill(*cg);
    if (useOffsetAnimation && window) {
        platform::Object& w = *window;
        tween::to(&w, &w.lifeToken(), [&w] { return w.transform.anchoredPosition.x; },
                  [&w](float x) { w.transform.anchoredPosition.x = x; }, offset, animateTime)
            .realTime();
    }
    platform::Ref<FullScreenDialogBase> self(*this);
    tween::alpha(*cg, 0, animateTime).realTime().onComplete([self, finish] {
        if (self.get()) finish();
    });
}

void FullScreenDialogBase::Update() {
    auto& input = platform::UiSystem::of(engine()).input();
    if (input.backKeyDown() && m_ESCEnable && m_IsShow) Cancel();
    if (input.getKeyDown(platform::Key::Tab) && m_IsShow) ChangeActiveInput();
}

void FullScreenDialogBase::ChangeActiveInput() {
    if (inputList.empty()) return;
    auto editing = std::find_if(inputList.begin(), inputList.end(),
                                [](const auto& f) { return f && f->isFocused(); });
    // The focus wraps round: with three fields and the last one focused, (2 + 1) % 3 gives 0. With
    // none focused it starts at the first.
    const size_t next = editing == inputList.end() ? 0 : size_t(editing - inputList.begin() + 1) % inputList.size();
    if (platform::InputField* field = inputList[next].get())
        platform::UiSystem::of(engine()).events().setFocus(field);
}
