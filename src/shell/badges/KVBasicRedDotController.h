#pragma once
// The base of every red-dot badge: a button's dot that shows when something behind it
// is ready. Each badge kind overrides CheckRedDot; the screens decide when to check.
#include "platform/engine/component.h"
#include "platform/engine/ref.h"

namespace platform {
class Object;
}

class KVBasicRedDotController : public platform::Component {
  public:
    platform::Ref<platform::Object> redDot;
    bool isShowRedDot = false;

    // The base's check shows nothing new.
    virtual void CheckRedDot() {}

    void showRedDot();
    void hideRedDot();
    // The dot follows isShowRedDot. (Pulsing dots restart their pulse once the badge
    // templates carry one.)
    void refreshRedDotState();
};
