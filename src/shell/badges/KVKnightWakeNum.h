#pragma once
// The badge of a knight's awakenings; hidden while it has none.
#include "platform/engine/component.h"
#include "platform/engine/object.h"
#include "platform/engine/ref.h"

namespace platform {
class Text;
}

class KVKnightWakeNum : public platform::Component {
public:
    platform::Ref<platform::Object> wakeImg;
    int wakeNum = 0;
    platform::Ref<platform::Text> wakeNumText;

    void initWakeNum(int num);
};
