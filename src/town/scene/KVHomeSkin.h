#pragma once
// The town's look by dimension: the six town images take on white at an alpha that grows
// with the dimension, and each dimension always shows the same one of five chicken
// groups. Each dimension also has its scenery, one of six (ground, sky, path, trees or
// rocks), so a rebirth lands somewhere new. The town applies the player's dimension when
// it starts (applyOnStart) and again after a rebirth.
#include "platform/engine/component.h"
#include "platform/engine/ref.h"

#include <array>
#include <string>
#include <vector>

namespace platform {
class Image;
class Object;
} // namespace platform

class KVHomeSkin : public platform::Component {
  public:
    static constexpr int kGroups = 5;
    static constexpr int kSceneries = 6;
    // background, tower, dispatch building, store, knights' hall, weapon shop: in the town
    // the veil over the ground and the glows under the skill temple, the mines, the relics,
    // the new careers and the knight replacement
    std::array<platform::Ref<platform::Image>, 6> townImages;
    std::vector<platform::Ref<platform::Object>> allChickens;
    std::array<std::vector<platform::Ref<platform::Object>>, kGroups> chickenGroups;
    // The ground's tiles, which show the scenery of the dimension.
    std::vector<platform::Ref<platform::Image>> sceneryTiles;
    int testIndex = 1;
    bool applyOnStart = false; // set by the home scene: the player's dimension at start

    // min(15 × d, 255) out of 255.
    static int alphaOf(int dimension);
    // Dimension d's scenery picture: the six go round, dimension 6 looks like the first.
    static std::string scenerySprite(int dimension);

    void Start() override;
    void changeSkin() {}
    void changeSkinByDimension(int d);
    // Group index mod 5; a negative index shows none.
    void showChikenGroup(int index);
    // Applies the look of testIndex, then moves on to the next dimension.
    void TestHomeSkin();
};
