#pragma once
// A button that plays an effect of the sound manager when it is clicked.
#include "platform/engine/component.h"
#include "platform/engine/ref.h"

namespace platform {
class Button;
}

class ButtonSound : public platform::Component {
  public:
    int soundType = 0; // the effect index
    platform::Ref<platform::Button> button;

    void Awake() override;
};
