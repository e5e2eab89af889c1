#pragma once
// Splash screens before a scene, and the story's small effect scripts: the cycling mask
// of a picture, the mask camera and the particle watcher.
#include "platform/engine/component.h"
#include "platform/engine/object.h"
#include "platform/engine/scene_manager.h"
#include "platform/engine/sequence.h"
#include "platform/ui/graphic.h"
#include "platform/ui/world.h"

#include <memory>
#include <string>
#include <vector>

class SplashStartAnimation : public platform::Component {
public:
    platform::Ref<platform::Object> nextSplash;
    float duration = 3;
    bool isQuillfenVersion = false;
    std::string nextSceneName = "HomeScene";

    void Awake() override;
    void Start() override;
    void Update() override;

private:
    platform::Sequence IEShow();
    platform::Sequence IEFadeOut();
    std::shared_ptr<platform::AsyncOperation> load_;
    bool leaving_ = false;
};

class SplashEndAnimation : public platform::Component {
public:
    std::string nextSceneName = "HomeScene";
    bool autoComplete = false;
    float autoCompleteDelay = 3;

    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void complete();

private:
    platform::Sequence IEComplete();
    std::shared_ptr<platform::AsyncOperation> load_;
    bool completing_ = false;
};

class maskController : public platform::Component {
public:
    std::vector<std::string> mask;
    platform::Ref<platform::Image> img;
    float timeScale = 0.13f;
    float timeInterval = 0.13f;
    int index = 0;
    void Update() override;
};

class ChangeMaskCameraSetting : public platform::Component {
public:
    enum class Clear { Everything, DepthOnly, Nothing };
    platform::Ref<platform::Camera> maskCamera;
    Clear clearFlags = Clear::Everything;  // the flat renderer draws the same either way
    void Start() override { clearFlags = Clear::DepthOnly; }
    void changeCameraSetting() { clearFlags = Clear::Nothing; }
};

// Watches a story particle effect; it only reports, once it has run six seconds.
class stopParticle : public platform::Component {
public:
    float running = 0;
    void Update() override;
};
