#pragma once
// The up-level badge of an equipment view: hidden, with an empty text, at 0 or below.
#include "platform/engine/component.h"
#include "platform/engine/ref.h"

namespace platform {
class Object;
class Text;
}  // namespace platform

class KVEquipUpTimes : public platform::Component {
public:
    int equipUpNum = 0;
    platform::Ref<platform::Object> equipUpImg;
    platform::Ref<platform::Text> equipUpNumText;

    void initequipUpNum(int num);
};
