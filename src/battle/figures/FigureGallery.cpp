/*
 * Registers a scene that lays out two rows of cards and lets a CharacterModelController dress one
 * figure on each. The figures come from two fixed tables, and their looks follow from the ids, so
 * the scene shows the same figures each time it is built. Registering builds nothing yet; the
 * callback does so when the scene is made.
 */
#include "battle/figures/FigureGallery.h"

#include "battle/figures/CharacterModelController.h"
#include "platform/engine/engine.h"
#include "platform/engine/object.h"
#include "platform/engine/scene_manager.h"
#include "platform/ui/builder.h"

using platform::Color;
using platform::ui::Node;
using AnimType = ZNConstants::CharacterAnimType;

namespace {

// For an ordinary knight the id decides the kind: 512345 / 100000 is 5, the thief. 10000001 would
// give 100, outside the 32 kinds, so it is resolved by the special knights' table.
struct Shown {
    int id;
    AnimType type;
    float scale;
};

// Knights of several careers, a special knight; monsters and a boss.
constexpr Shown kKnights[] = {{12345, AnimType::Soldier, 0.6f},  {112345, AnimType::Mage, 0.6f},
                              {512345, AnimType::Thief, 0.6f},   {712345, AnimType::Elf, 0.6f},
                              {2312345, AnimType::Assassin, 0.6f}, {2812345, AnimType::Dancer, 0.6f},
                              {10000001, AnimType::Soldier, 0.6f}};
constexpr Shown kEnemies[] = {{10001, AnimType::Enemy, 0.6f}, {10009, AnimType::Enemy, 0.5f},
                              {10004, AnimType::Enemy, 0.6f}, {10101, AnimType::Enemy, 0.4f}};

void row(platform::Engine& e, Node& root, const char* name, const Shown* shown, int count, float y,
         bool facingRight) {
    // The cards share a width of 1242: four take 310.5 each, with the first centred at 155.25 and
    // 16 left free between neighbours.
    const float width = 1242.0f / float(count);
    for (int i = 0; i < count; ++i) {
        Node card = root.child(std::string(name) + std::to_string(i))
                        .anchor(0, 1)
                        .pivot(0.5f, 0)
                        .at(width * (float(i) + 0.5f), y)
                        .size(width - 16, 420);
        card.image({}, Color::rgba8(36, 44, 66));
        platform::Object& seat = e.createObject("Seat", &card.object());
        // The seat is a plain node scaled by 100, so one unit of the figure covers 100 units of
        // the card.
        seat.transform.isRect = false;
        seat.transform.localPosition = {0, 40};
        seat.transform.localScale = {100, 100};
        auto& c = seat.addComponent<CharacterModelController>();
        // Must come before the init call, which makes the figure from its template and keeps it.
        c.isModelAlignBottom = true;
        c.initCharacterModelById(shown[i].id, shown[i].type, shown[i].scale, facingRight);
    }
}

}  // namespace

void registerFigureGallery(platform::Engine& engine) {
    engine.scenes().registerScene(kFigureGalleryScene, [](platform::Engine& e) {
        Node root = platform::ui::canvas(e, "FigureGallery");
        root.image({}, Color::rgba8(16, 20, 30));
        row(e, root, "Knight", kKnights, int(std::size(kKnights)), -900, true);
        row(e, root, "Enemy", kEnemies, int(std::size(kEnemies)), -1500, false);
    });
}
