#pragma once
// One block of ten levels in the level select's list; its tap starts a normal run from
// the block's first level.
#include "platform/engine/component.h"
#include "platform/engine/ref.h"

#include <array>
#include <string>

namespace platform {
class CanvasGroup;
class Image;
class Object;
class Text;
} // namespace platform

class KVSingleLevelItem : public platform::Component {
  public:
    int startLv = 1;
    bool isLevelLocked = true;
    platform::Ref<platform::Text> levelText;
    platform::Ref<platform::Object> lockImg;
    platform::Ref<platform::Image> bgImage;
    platform::Ref<platform::CanvasGroup> bgCanvasGroup;
    std::array<std::string, 3> bgSprites; // 0 open, 1 locked, 2 the block holding the maximum passed level

    void initSingleLevelItem();
    // A locked block or an empty team is refused with a message and changes nothing.
    void levelBtnTapped();
};
