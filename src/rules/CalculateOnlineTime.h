#pragma once
// The play-time counter of a scene the player plays in: one second of play time for
// each second of unscaled time, so battle speed does not inflate it.
#include "platform/engine/component.h"

class CalculateOnlineTime : public platform::Component {
public:
    float t = 1.0f;  // seconds to the next play-time second

    void Update() override;
};
