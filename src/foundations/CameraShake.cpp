/*
 * Moves the corner of the camera's viewport at random while a shake is on, then puts it back.
 * Awake finds the camera, Start loads the working values from the settings, and Update counts the
 * time down and reloads them at the end, so the next shake() has its full length.
 */
#include "foundations/CameraShake.h"

#include "platform/engine/engine.h"
#include "platform/engine/object.h"

void CameraShake::Awake() {
    selfCamera = gameObject().getComponent<platform::Camera>();
    changeRect = {0, 0, 1, 1};
}

void CameraShake::resetWorking() {
    fps = shakeFps;
    shakeTime = setShakeTime;
    // Starts above one frame step (1/45 is about 0.022), so the first Update of a shake moves the
    // view without waiting.
    frameTime = 0.03f;
    shakeDelta = 0.005f;
}

void CameraShake::apply() {
    if (selfCamera) selfCamera->rect = changeRect;
}

void CameraShake::Update() {
    if (!isshakeCamera || shakeTime <= 0) return;
    float dt = engine().time().deltaTime();
    shakeTime -= dt;
    if (shakeTime <= 0) {
        changeRect.xMin = 0;
        changeRect.yMin = 0;
        apply();
        isshakeCamera = false;
        resetWorking();
        return;
    }
    frameTime += dt;
    if (frameTime > 1.0f / fps) {
        frameTime = 0;
        auto& random = engine().random();
        float r1 = random.value(), r2 = random.value();
        // With level 5 and delta 0.005, a draw of 0 gives -0.005 and a draw of 1 gives 0.02.
        changeRect.xMin = shakeDelta * (shakeLevel * r1 - 1.0f);
        changeRect.yMin = shakeDelta * (shakeLevel * r2 - 1.0f);
        apply();
    }
}
