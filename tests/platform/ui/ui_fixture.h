#pragma once
// A fresh engine whose screen is the reference size, with stub metrics, for toolkit tests.
#include "platform/engine/engine.h"
#include "platform/ui/builder.h"
#include "platform/ui/ui_system.h"

#include <gtest/gtest.h>

struct UiWorld {
    platform::Engine engine{[] {
        platform::EngineOptions o;
        o.seed = 1;
        return o;
    }()};
    platform::UiSystem& ui = platform::UiSystem::of(engine);

    // Screen point of a node's local point; the layout is refreshed first.
    platform::Vec2 screenOf(platform::Object& o, platform::Vec2 local = {}) {
        ui.layout();
        return ui.localToScreen(o, local);
    }
    platform::Rect screenRect(platform::Object& o) {
        ui.layout();
        return ui.screenRectOf(o);
    }
};
