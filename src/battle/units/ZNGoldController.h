#pragma once
// The coin caption under a battle unit: shows the gold an enemy's death pays and
// credits it to the player at once.
#include "foundations/Number.h"
#include "platform/engine/component.h"
#include "platform/engine/object.h"
#include "platform/engine/ref.h"

namespace platform {
class Text;
}

class ZNGoldController : public platform::Component {
public:
    platform::Ref<platform::Text> goldText;  // hidden until gold is shown
    platform::Ref<platform::Object> goldParent;

    void showGold(const Number& goldNum);
    void hideGold();
};
