/*
 * At each press, moves the marker there and switches it off and on.
 */
#include "shell/controls/KVClickManager.h"

#include "platform/engine/engine.h"
#include "platform/ui/ui_system.h"
#include "platform/ui/world.h"

void KVClickManager::Update() {
    auto& input = platform::UiSystem::of(engine()).input();
    platform::Object* marker = clicker.get();
    if (!marker || !input.getMouseButtonDown(0)) return;
    marker->setActive(false);
    platform::Vec2 world = platform::screenToWorld(engine(), input.mousePosition());
    // localPosition is relative to the parent, so the world point goes through the inverse of the
    // parent's matrix.
    if (platform::Object* p = marker->parent()) world = platform::worldMatrixOf(*p).inverse().apply(world);
    marker->transform.localPosition = world;
    marker->setActive(true);
}
