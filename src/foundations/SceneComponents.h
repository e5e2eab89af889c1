#pragma once
// Small components scenes put on their objects: a real-time wait for sequences that
// ignore the time scale, a progress bar, a random picture, an animation-end switch,
// and two placeholders that do nothing.
#include "platform/engine/component.h"
#include "platform/engine/object.h"
#include "platform/engine/sequence.h"
#include "platform/ui/text.h"

#include <string>
#include <vector>

class CoroutineUtil {
public:
    CoroutineUtil() = delete;
    // Ends once `time` real seconds have passed since its first step; at once for 0 or less.
    static platform::Sequence WaitForRealSeconds(float time);
};

class ProgressBar : public platform::Component {
public:
    platform::Ref<platform::Object> ForegroundBar;
    platform::Ref<platform::Object> PlayerID;
    platform::Vec2 _newLocalScale{1, 1};
    float _newPercent = 0;
    // Not clamped: a value past the maximum draws the fill past the bar.
    void UpdateBar(float currentValue, float minValue, float maxValue);
};

class RandomSprite : public platform::Component {
public:
    std::vector<std::string> sps;
    void Start() override { randomSp(); }
    void randomSp();
};

class AnimEndEvent : public platform::Component {
public:
    void EndEvent() { gameObject().setActive(false); }
};

class changeColor4 : public platform::Component {};

class filterHelper : public platform::Component {
public:
    void checkDeviceToEnableFilter() {}
};
