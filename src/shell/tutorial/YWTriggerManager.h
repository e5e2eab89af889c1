#pragma once
// An area that fires events when an object of the target tag walks into it: once, or
// every time; by the side it came from, when asked.
#include "platform/engine/component.h"

#include <functional>
#include <string>

class YWTriggerManager : public platform::Component {
  public:
    bool triggerOnce = true;
    bool hasTrigged = false;
    std::string target = "Player";
    std::function<void()> endingTriggerEvent;
    bool isTriggerDirectionAffectEvent = false;
    std::function<void()> endingTriggerEvent_Left, endingTriggerEvent_Right;

    void OnTriggerEnter2D(platform::Collider2D& other) override;
};
