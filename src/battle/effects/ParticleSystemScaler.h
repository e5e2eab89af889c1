#pragma once
// Keeps the scale its particles were authored at; on start it remembers it, nothing more.
#include "platform/engine/component.h"

class ParticleSystemScaler : public platform::Component {
public:
    float particlesScale = 1;
    float oldScale = 0;
    void Start() override { oldScale = particlesScale; }
};
