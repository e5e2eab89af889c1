#pragma once
// The opening story "new", told once before the first visit to the castle town: pages
// that advance by tap, the sword pulled from the stone, and the closing that loads the
// town. The story canvas has one full-screen tap area that stands for the pointer.
#include "platform/anim/animation.h"
#include "platform/engine/component.h"
#include "platform/engine/object.h"
#include "platform/engine/sequence.h"
#include "platform/ui/graphic.h"

// Story pages hear the pointer through this: every active listener gets each press.
class KVStoryPointer {
public:
    KVStoryPointer() = delete;
    static void press(platform::Engine& engine);
};

class optaptap : public platform::Component {
public:
    platform::Ref<platform::Animator> pic, tex;
    platform::Ref<platform::Object> tap, next;
    platform::Ref<platform::Graphic> fireSp;
    bool pappe = false, tappe = false;
    int index = 1;
    void OnEnable() override;
    void Update() override;
};

class tapGoOn : public platform::Component {
public:
    void onPress();
};

class jianbunengdong : public platform::Component {
public:
    platform::Ref<class bajian> pull;
    platform::Ref<platform::Animator> jian, tex;
    bool act = false, texDone = false;
    void OnEnable() override;
    void Update() override;
};

class bajian : public platform::Component {
public:
    float timm = 0;
    bool down = false, end = false, late = false;
    platform::Ref<platform::Animator> jian, tex2;
    platform::Ref<platform::Graphic> jianImg;
    platform::Ref<platform::Object> qj, light, black;
    platform::Ref<platform::Object> enerr, liDirr;
    int dusts = 0;  // dust puffs made so far

    void OnEnable() override;
    void Update() override;
    void onPress() { down = true; }
    void onRelease() {
        if (!late) down = true;
    }

private:
    void enter(const char* state, bool fade, float fadeSeconds);
    void dust();
};

class jianChuXian : public platform::Component {
public:
    platform::Ref<platform::Object> p4, p5;
    platform::Ref<platform::Animator> cover;
    void Start() override { startCoroutine(IEClose()); }
    platform::Sequence IEClose();
};

class KVStoryScene {
public:
    KVStoryScene() = delete;
    static void registerScene(platform::Engine& engine);
};
