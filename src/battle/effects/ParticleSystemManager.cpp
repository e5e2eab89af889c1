#include "battle/effects/ParticleSystemManager.h"

void ParticleSystemManager::Start() {
    constexpr float step = 0.1f;
    for (auto& ref : particleSystems) {
        platform::ParticleEmitter* e = ref.get();
        if (!e) continue;
        // Playing first: the emitter emits only while it plays, and playing again later
        // would restart its cycle.
        e->play();
        for (float t = 0; t < kPreSimulationSeconds; t += step)
            e->simulate(step);
    }
}
