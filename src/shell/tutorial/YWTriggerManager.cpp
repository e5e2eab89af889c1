/*
 * Lets an entering object through by tag and by the once-only flag, then runs a single event,
 * picked by side when direction counts.
 */
#include "shell/tutorial/YWTriggerManager.h"

#include "platform/engine/object.h"
#include "platform/ui/world.h"

void YWTriggerManager::OnTriggerEnter2D(platform::Collider2D& other) {
    if (other.gameObject().tag != target) return;
    if (triggerOnce && hasTrigged) return;
    hasTrigged = true;
    const std::function<void()>* event = &endingTriggerEvent;
    if (isTriggerDirectionAffectEvent) {
        // World x is compared at the moment of entry; equal x counts as left.
        const bool fromRight =
            platform::worldPositionOf(other.gameObject()).x > platform::worldPositionOf(gameObject()).x;
        event = fromRight ? &endingTriggerEvent_Right : &endingTriggerEvent_Left;
    }
    if (*event) (*event)();
}
