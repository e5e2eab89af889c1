#pragma once
// Components that fit a layout to the device's shape and to the build's edition, each
// acting once. Tall screens are long phones in either orientation; tablet-like screens
// are near 4:3.
#include "platform/engine/component.h"
#include "platform/engine/object.h"

#include <string>
#include <vector>

class KVScreenShape {
public:
    KVScreenShape() = delete;
    // The ratio is taken in single precision, then compared in double: 9:5 is not tall.
    static bool checkIfIPhoneX(int width, int height);
    static bool checkIfIPad(int width, int height);
    // The same for the device the game runs on.
    static bool checkIfIPhoneX();
    static bool checkIfIPad();
};

class IPhoneXHelper : public platform::Component {
public:
    float OffsetX = 0, OffsetY = 0, OffsetZ = 0;
    float Scale = 1;
    platform::Ref<platform::Object> TopMask, BottomMask;
    void Awake() override;
};

// On a canvas: a tall screen scales the interface by its width, any other by its height.
class IPhoneXCanvasHelper : public platform::Component {
public:
    void Awake() override;
};

class iPadHelper : public platform::Component {
public:
    float OffsetX = 0, OffsetY = 0, OffsetZ = 0;
    float Scale = 1;
    void Awake() override;  // replaces the scale, unlike IPhoneXHelper
};

// The version line: the application's version and " GooglePlay".
class KVVersion : public platform::Component {
public:
    void Start() override;
};

// Labels a screen of the newest content edition the save has reached: the tamer's
// when both are reached, else the dancer's; hidden when neither is, or when that
// edition's label is not wanted here. Runs the first time its object is shown.
class KVVersionHelper : public platform::Component {
public:
    bool dancer_Active = false, Tamer_Active = false;
    std::string dancerText, tamerText;  // terms
    std::string dancerSp, tamerSp;      // pictures; empty leaves the image as it is
    bool isCheck = false;
    void OnEnable() override;

private:
    void show(bool active, const std::string& term, const std::string& picture);
};

class KVHideToApple : public platform::Component {
public:
    std::vector<platform::Ref<platform::Object>> transforms;
    void Start() override;

private:
    void hideAll();
};

class KVGPHelper : public platform::Component {
public:
    bool isHideObj = false;
    platform::Ref<platform::Object> objGPShow;
    void Start() override;
};

class KVIOSHelper : public platform::Component {
public:
    platform::Ref<platform::Object> objIOSShow;
    void Start() override {
        if (objIOSShow) objIOSShow->setActive(false);
    }
};
