#pragma once
// A button that folds a list area open and shut by resizing its viewport. It starts
// folded, with its red dot showing that something waits inside.
#include "platform/engine/component.h"
#include "platform/engine/ref.h"
#include "platform/engine/transform.h"

#include <array>
#include <string>

namespace platform {
class Image;
class Object;
} // namespace platform

class KVShowTopDownAnim : public platform::Component {
  public:
    static constexpr platform::Vec2 kFoldedSize{0, -555};
    static constexpr platform::Vec2 kOpenSize{0, 100};
    static constexpr float kDuration = 0.15f;

    platform::Ref<platform::Image> topDownImg;
    std::array<std::string, 2> topdownSps; // 0 while folded, 1 while open
    platform::Ref<platform::Object> viewport;
    platform::Ref<platform::Object> reddot;
    bool showState = true; // open

    void Start() override;
    void TopDownBtnTapped();
    void showAnim();
    void hideAnim();

  private:
    void slide(bool open);
    void settle(bool open);
};
