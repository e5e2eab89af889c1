#pragma once
// One progress row of the career quests: "PROGRESS: a/b" with a bar and an optional
// done mark.
#include "platform/engine/component.h"
#include "platform/engine/ref.h"

#include <string>

namespace platform {
class Image;
class Object;
class Text;
} // namespace platform

class FightingTavernItem : public platform::Component {
  public:
    platform::Ref<platform::Text> progressText;
    platform::Ref<platform::Image> progressImage;
    platform::Ref<platform::Object> finishImage;

    void InitWidth(int a, int b, const std::string& format);
};
