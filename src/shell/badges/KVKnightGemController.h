#pragma once
// The badge of a knight's stars above five: stars up to five are drawn as stars, the
// rest as a number on this badge.
#include "platform/engine/component.h"
#include "platform/engine/object.h"
#include "platform/engine/ref.h"

namespace platform {
class Text;
}

class KVKnightGemController : public platform::Component {
public:
    platform::Ref<platform::Object> diaImg;
    int diaNum = 0;
    platform::Ref<platform::Text> diaNumText;

    // Above five stars shows the badge with the count above five; otherwise hides it
    // and empties the text.
    void initDiaNum(int num);
};
