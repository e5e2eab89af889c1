#pragma once
// Press and release hooks of a button; they play nothing.
#include "platform/engine/component.h"
#include "platform/ui/event_system.h"

class HXButtonWithSound : public platform::Component,
                          public platform::PointerDownHandler,
                          public platform::PointerUpHandler {
  public:
    void onPointerDown(platform::PointerEvent&) override {}
    void onPointerUp(platform::PointerEvent&) override {}
};
