/*
 * Reads and writes one tint across the sprites under an object, with images and texts joining only
 * when their flags are set. A read answers from the first member found, while a write reaches
 * every eligible one. The colour tween uses the same getter and setter, so it follows the same
 * flags. A separate helper copies a canvas group's alpha onto a single sprite on each update.
 */
#include "battle/figures/SpriteRendererGroup.h"

#include "platform/anim/sprite_renderer.h"
#include "platform/engine/object.h"
#include "platform/tween/tweens.h"
#include "platform/ui/graphic.h"
#include "platform/ui/text.h"

#include <memory>

namespace {
template <class G> platform::Graphic* first(const platform::Object& o) {
    auto all = o.getComponentsInChildren<G>();
    return all.empty() ? nullptr : all.front();
}
}  // namespace

// Sprites come before images and images before texts, so a group whose members differ reports its
// first sprite. The stored value answers only when no eligible member is found.
float SpriteRendererGroup::alpha() const {
    if (auto* g = first<platform::SpriteRenderer>(gameObject())) return g->alpha();
    if (effectUIImages)
        if (auto* g = first<platform::Image>(gameObject())) return g->alpha();
    if (effectUITexts)
        if (auto* g = first<platform::Text>(gameObject())) return g->alpha();
    return _alpha;
}

void SpriteRendererGroup::setAlpha(float value) {
    _alpha = value;
    for (auto* g : gameObject().getComponentsInChildren<platform::SpriteRenderer>()) g->setAlpha(value);
    if (effectUIImages)
        for (auto* g : gameObject().getComponentsInChildren<platform::Image>()) g->setAlpha(value);
    if (effectUITexts)
        for (auto* g : gameObject().getComponentsInChildren<platform::Text>()) g->setAlpha(value);
}

platform::Color SpriteRendererGroup::color() const {
    if (auto* g = first<platform::SpriteRenderer>(gameObject())) return g->color;
    if (effectUIImages)
        if (auto* g = first<platform::Image>(gameObject())) return g->color;
    if (effectUITexts)
        if (auto* g = first<platform::Text>(gameObject())) return g->color;
    return platform::Color::white();
}

// The alpha inside `value` replaces each member's own, but `_alpha` is left as it was.
void SpriteRendererGroup::setColor(const platform::Color& value) {
    for (auto* g : gameObject().getComponentsInChildren<platform::SpriteRenderer>()) g->color = value;
    if (effectUIImages)
        for (auto* g : gameObject().getComponentsInChildren<platform::Image>()) g->color = value;
    if (effectUITexts)
        for (auto* g : gameObject().getComponentsInChildren<platform::Text>()) g->color = value;
}

platform::Tween SpriteRendererGroup::DOColor(SpriteRendererGroup& gp, platform::Color c, float duration) {
    // The tween runs a progress from 0 to 1; the start colour is read when it first moves.
    struct Run {
        platform::Color from;
        bool started = false;
        float progress = 0;
    };
    // Shared by both lambdas, which are still needed after this function has returned.
    auto run = std::make_shared<Run>();
    platform::Ref<SpriteRendererGroup> group = &gp;
    return platform::tween::to(
        &gp, &gp.lifeToken(), [run] { return run->progress; },
        [run, group, c](float p) {
            if (!group) return;
            // The start colour is kept from the first step. Reading it again at each step would
            // blend from a colour already moved: a channel going from 0 to 1 should stand at 0.5
            // when p is 0.5.
            if (!run->started) {
                run->from = group->color();
                run->started = true;
            }
            run->progress = p;
            group->setColor(platform::Color::lerp(run->from, c, p));
        },
        1.0f, duration);
}

void SpriteAlphaHelper::Awake() {
    sp = gameObject().getComponent<platform::SpriteRenderer>();
    // The climb starts at the sprite's own object and stops at the first canvas group.
    for (platform::Object* o = &gameObject(); o && !parentCg; o = o->parent())
        parentCg = o->getComponent<platform::CanvasGroup>();
}

void SpriteAlphaHelper::Update() {
    if (!sp || !parentCg) return;
    // Only the alpha is taken from the canvas group. The whole colour is then written, so a tint
    // set directly on the sprite is overwritten here; change `color` instead.
    color.a = parentCg->alpha;
    sp->color = color;
}
