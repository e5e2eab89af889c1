/*
 * Fades splash screens in and out and hands over to the next splash or scene. The splash classes
 * load the scene in the background with activation held back, and release it only after the
 * fade-out. A key press or a timer can end a splash, and a flag makes sure that happens once. Two
 * small per-frame components follow.
 */
#include "shell/startup/KVSplash.h"

#include "platform/engine/engine.h"
#include "platform/engine/log.h"
#include "platform/tween/tweens.h"
#include "platform/ui/ui_system.h"

namespace {
// Adds the group when it is missing, so callers can fade any object without checking.
platform::CanvasGroup& groupOf(platform::Object& o) {
    if (auto* g = o.getComponent<platform::CanvasGroup>()) return *g;
    return o.addComponent<platform::CanvasGroup>();
}
bool anyInput(platform::Engine& e) { return platform::UiSystem::of(e).input().anyKeyDown(); }
}  // namespace

void SplashStartAnimation::Awake() { groupOf(gameObject()).alpha = 0; }

// Either the next scene starts loading, held back, or the next splash is hidden until this one has
// faded.
void SplashStartAnimation::Start() {
    if (isQuillfenVersion) {
        load_ = engine().scenes().loadSceneAsync(nextSceneName);
        if (load_) load_->allowSceneActivation = false;
    } else if (nextSplash) {
        nextSplash->setActive(false);
    }
    startCoroutine(IEShow());
}

platform::Sequence SplashStartAnimation::IEShow() {
    platform::tween::alpha(groupOf(gameObject()), 1, 0.5f);
    co_await platform::waitSeconds(0.5f + duration);
    if (!leaving_) co_await IEFadeOut();
}

void SplashStartAnimation::Update() {
    if (leaving_ || !anyInput(engine())) return;
    // Stops IEShow, which would otherwise wake from its wait beside the new fade-out.
    stopAllCoroutines();
    startCoroutine(IEFadeOut());
}

platform::Sequence SplashStartAnimation::IEFadeOut() {
    leaving_ = true;
    // Ends a fade-in that may still be running, so that two tweens do not pull alpha in opposite
    // directions.
    platform::tween::kill(groupOf(gameObject()));
    platform::tween::alpha(groupOf(gameObject()), 0, 0.5f);
    co_await platform::waitSeconds(0.5f);
    if (isQuillfenVersion) {
        // The wait ends at 0.9 and not 1 because activation is still held back. Without a load it
        // ends at once.
        co_await platform::waitUntil([this] { return !load_ || load_->progress() >= 0.9f; });
        if (load_) load_->allowSceneActivation = true;
    } else if (nextSplash) {
        nextSplash->setActive(true);
    }
    // Last on purpose, as this sequence runs on the object being switched off.
    gameObject().setActive(false);
}

void SplashEndAnimation::Awake() {
    groupOf(gameObject()).alpha = 0;
    load_ = engine().scenes().loadSceneAsync(nextSceneName);
    if (load_) load_->allowSceneActivation = false;
}

void SplashEndAnimation::OnEnable() {
    platform::tween::alpha(groupOf(gameObject()), 1, 0.5f);
    // Invoked by name so that complete() can cancel it when a key comes first.
    if (autoComplete) invoke("complete", [this] { complete(); }, autoCompleteDelay);
}

void SplashEndAnimation::Update() {
    if (!completing_ && anyInput(engine())) complete();
}

void SplashEndAnimation::complete() {
    if (completing_) return;
    completing_ = true;
    cancelInvoke("complete");
    startCoroutine(IEComplete());
}

platform::Sequence SplashEndAnimation::IEComplete() {
    platform::tween::kill(groupOf(gameObject()));
    platform::tween::alpha(groupOf(gameObject()), 0, 0.5f);
    co_await platform::waitSeconds(0.5f);
    co_await platform::waitUntil([this] { return !load_ || load_->progress() >= 0.9f; });
    if (load_) load_->allowSceneActivation = true;
}

void maskController::Update() {
    if (mask.empty()) return;
    timeInterval -= engine().time().deltaTime();
    if (timeInterval > 0) return;
    // Wraps round at the end: with three masks, 2 is followed by 0.
    index = (index + 1) % int(mask.size());
    if (img) img->material.setTexture("_Mask", mask[size_t(index)]);
    timeInterval = timeScale;
}

void stopParticle::Update() {
    // Sums frame times; from six seconds on the total is logged at each update.
    running += engine().time().deltaTime();
    if (running >= 6) platform::logInfo("stopParticle: the story's particles have run ", running, " s");
}
