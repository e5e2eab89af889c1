#pragma once
// The ten-step level bar: a flag slides right to the step of the current level within
// its group of ten, and jumps back to the first step after the tenth.
#include "platform/engine/component.h"
#include "platform/engine/ref.h"
#include "platform/engine/transform.h"

#include <array>

namespace platform {
class Object;
}

class LevelBarManager : public platform::Component {
public:
    std::array<platform::Vec2, 10> levelPos{};  // local positions of the steps
    platform::Ref<platform::Object> levelFlag;
    int currLv = 1;
    float speed = 1;
    bool startActionFlag = false;

    void setUpLevelAnim();
    void Update() override;

private:
    void placeFlag(float x);
};
