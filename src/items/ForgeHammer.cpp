/*
 * Runs one hammer swing as a coroutine; the layer is looked up again after the waits, because it
 * may be gone by the time the sequence resumes.
 */
#include "items/ForgeHammer.h"

#include "shell/popouts/UIEffectManager.h"
#include "shell/game/YWSoundManager.h"

namespace {
constexpr int kForgeSound = 12;
}

platform::Sequence swingForgeHammer(platform::Ref<platform::Object> hammer, platform::Ref<platform::Object> layer) {
    auto& effects = UIEffectManager::Instance();
    if (auto* a = hammer.get()) a->transform.localScale = {0.33f, 0.33f};
    if (auto* l = layer.get()) {
        l->setActive(true);
        effects.showAnimFadeIn(*l);
    }
    co_await platform::waitSeconds(0.2f);
    if (auto* sound = YWSoundManager::Instance()) sound->PlayButtonSound(kForgeSound);
    co_await platform::waitSeconds(1.4f);
    if (auto* l = layer.get()) effects.hideAnimFadeOut(*l);
    // Keeps a caller that awaits the swing waiting while the fade-out runs.
    co_await platform::waitSeconds(0.3f);
}
