#pragma once
// A short jitter of the camera's viewport corner, for battle hits.
#include "platform/engine/component.h"
#include "platform/ui/geometry.h"
#include "platform/ui/world.h"

class CameraShake : public platform::Component {
public:
    bool isshakeCamera = false;
    float shakeLevel = 5.0f;
    float setShakeTime = 1.0f;  // game seconds
    float shakeFps = 45.0f;
    float fps = 0;
    float shakeTime = 0;
    float frameTime = 0;
    float shakeDelta = 0.005f;
    platform::Camera* selfCamera = nullptr;
    platform::Rect changeRect{0, 0, 1, 1};

    void Awake() override;
    void Start() override { resetWorking(); }
    void Update() override;
    // A shake already running is not lengthened.
    void shake() { isshakeCamera = true; }

private:
    void resetWorking();
    void apply();
};
