/*
 * Holds the parts of the scene components that need the engine's clock, its random generator or
 * another object's transform.
 */
#include "foundations/SceneComponents.h"

#include "platform/engine/engine.h"
#include "platform/ui/graphic.h"

platform::Sequence CoroutineUtil::WaitForRealSeconds(float time) {
    platform::Engine& engine = platform::Engine::current();
    // Added up in double, so a short wait is not rounded away when the clock reading is large.
    double end = double(engine.time().realtimeSinceStartup()) + double(time);
    while (double(engine.time().realtimeSinceStartup()) < end) co_await platform::nextFrame();
}

void ProgressBar::UpdateBar(float currentValue, float minValue, float maxValue) {
    // For example, 30 between 0 and 120 gives an x scale of 0.25; y keeps its value.
    _newPercent = (currentValue - minValue) / (maxValue - minValue);
    _newLocalScale.x = _newPercent;
    if (platform::Object* bar = ForegroundBar.get()) bar->transform.localScale = _newLocalScale;
}

void RandomSprite::randomSp() {
    if (sps.empty()) return;
    auto* img = gameObject().getComponent<platform::Image>();
    if (!img) return;
    img->sprite = sps[size_t(engine().random().Range(0, int(sps.size())))];
}
