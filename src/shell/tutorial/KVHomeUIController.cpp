/*
 * Keeps the scene's dialogue layer reachable through an engine singleton and fades it in and out.
 * Show and hide each stop the other's running fade first, so they may be called in any order.
 */
#include "shell/tutorial/KVHomeUIController.h"

#include "platform/engine/engine.h"
#include "platform/engine/object.h"
#include "platform/tween/tweens.h"
#include "platform/ui/graphic.h"

KVHomeUIController* KVHomeUIController::Instance() {
    platform::Engine* e = platform::Engine::currentOrNull();
    return e ? static_cast<KVHomeUIController*>(e->singleton(platform::typeSlot<KVHomeUIController>())) : nullptr;
}

void KVHomeUIController::Awake() { engine().setSingleton(platform::typeSlot<KVHomeUIController>(), this); }

void KVHomeUIController::OnDestroy() {
    // A newer controller may have taken the slot already; its entry must stay.
    if (Instance() == this) engine().setSingleton(platform::typeSlot<KVHomeUIController>(), nullptr);
}

void KVHomeUIController::ShowDialogLayer() {
    platform::CanvasGroup* layer = dialogLayer.get();
    if (!layer) return;
    // A hide still fading would otherwise go on lowering alpha and then deactivate the layer.
    platform::tween::kill(*layer);
    layer->gameObject().setActive(true);
    layer->alpha = 0;
    layer->interactable = true;
    layer->blocksRaycasts = true;
    platform::tween::alpha(*layer, 1, kShowSeconds);
}

void KVHomeUIController::HideDialogLayer() {
    platform::CanvasGroup* layer = dialogLayer.get();
    if (!layer) return;
    // Input is cut off at once, while the object stays active until the fade is over.
    platform::tween::kill(*layer);
    layer->interactable = false;
    layer->blocksRaycasts = false;
    platform::Ref<platform::CanvasGroup> held(*layer);
    platform::tween::alpha(*layer, 0, kHideSeconds).onComplete([held] {
        if (auto* l = held.get()) l->gameObject().setActive(false);
    });
}
