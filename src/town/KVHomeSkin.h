#pragma once
// The town's look by dimension: the six town images take on white at an alpha that grows
// with the dimension, and each dimension always shows the same one of five chicken
// groups. The town applies the player's dimension when it starts (applyOnStart).
#include "platform/engine/component.h"
#include "platform/engine/ref.h"

#include <array>
#include <vector>

namespace platform {
class Image;
class Object;
} // namespace platform

class KVHomeSkin : public platform::Component {
  public:
    static constexpr int kGroups = 5;
    // background, tower, dispatch building, store, knights' hall, weapon shop
    std::array<platform::Ref<platform::Image>, 6> townImages;
    std::vector<platform::Ref<platform::Object>> allChickens;
    std::array<std::vector<platform::Ref<platform::Object>>, kGroups> chickenGroups;
    int testIndex = 1;
    bool applyOnStart = false; // set by the home scene: the player's dimension at start

    // min(15 × d, 255) out of 255.
    static int alphaOf(int dimension);

    void Start() override;
    void changeSkin() {}
    void changeSkinByDimension(int d);
    // Group index mod 5; a negative index shows none.
    void showChikenGroup(int index);
    // Applies the look of testIndex, then moves on to the next dimension.
    void TestHomeSkin();
};
