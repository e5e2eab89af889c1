#pragma once
// Puts the tap marker where the player taps, so that its effect starts again there.
#include "platform/engine/component.h"
#include "platform/engine/ref.h"

namespace platform {
class Object;
}

class KVClickManager : public platform::Component {
  public:
    platform::Ref<platform::Object> clicker;

    void Update() override;
};
