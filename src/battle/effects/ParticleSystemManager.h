#pragma once
// Particle systems already in full flow when first seen: on start each is advanced by
// 30 s of simulation and then played.
#include "platform/anim/particles.h"
#include "platform/engine/component.h"
#include "platform/engine/ref.h"

#include <vector>

class ParticleSystemManager : public platform::Component {
public:
    static constexpr float kPreSimulationSeconds = 30;
    std::vector<platform::Ref<platform::ParticleEmitter>> particleSystems;
    void Start() override;
};
