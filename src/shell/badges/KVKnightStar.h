#pragma once
// The star row of a knight view: up to five lit stars; above five the row hides and the
// gem badge carries the count instead.
#include "platform/engine/component.h"
#include "platform/engine/object.h"
#include "platform/engine/ref.h"

#include <array>
#include <string>
#include <vector>

namespace platform {
class Image;
}

class KVKnightStar : public platform::Component {
public:
    std::vector<std::string> starSps;  // element 1 is the lit star
    std::array<platform::Ref<platform::Image>, 5> stars;
    std::array<platform::Ref<platform::Object>, 5> starsAnim;
    bool showStarAnim = false;

    void initStarByStarNum(int starNum);
};
