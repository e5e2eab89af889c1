#pragma once
// The store's button for the once-a-day special five-star purchase: hidden until the
// store shows it; its buy button is off for the rest of a day on which it was bought.
#include "platform/engine/component.h"
#include "platform/engine/ref.h"

#include <string>
#include <vector>

namespace platform {
class Button;
class Image;
}  // namespace platform

class KVSpecialHire : public platform::Component {
public:
    std::vector<std::string> sprites;  // 0: can buy, 1: bought today
    platform::Ref<platform::Button> buyBtn;
    platform::Ref<platform::Image> buyImg;

    void Awake() override;
    // The store's refresh: hidden again.
    void refreshState();
    void showBtn();
};
