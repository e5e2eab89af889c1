// The dimension boss's button on the town map, with the boss of the current chapter.
#include "battle/scene/KVDimensionBoss.h"
#include "battle/figures/RandomBoss.h"
#include "platform/ui/builder.h"
#include "platform/ui/graphic.h"
#include "platform/ui/selectable.h"
#include "platform/ui/text.h"
#include "shell/tutorial/KVHomeUIController.h"
#include "town/scene/HomeSceneParts.h"

#include <string>

namespace ui = platform::ui;

void buildDimensionBoss(HomeSceneParts& p) {
    auto& b = ui::button(p.ground, "BossButton", "", {}, {200, 160});
    ui::Node(b.gameObject()).at(-800, 0);
    b.gameObject().getComponent<platform::Image>()->sprite = "Sprites/HomeButtons/dimension_boss";
    auto& boss = b.gameObject().addComponent<KVDimensionBoss>();
    // The listener holds the component by reference; that works because the button and the
    // component sit on the same object.
    b.onClick.addListener([&boss] { boss.BossBtnTapped(); });
    // Read once while building, so the controller has to exist before this function runs.
    boss.uiController = KVHomeUIController::Instance();
    ui::Node picture = ui::node(b.gameObject(), "Boss").size(120, 120).at(0, 10);
    // The picture lies over the button and must not catch the taps meant for it.
    picture.image().raycastTarget = false;
    auto& random = picture.add<RandomBoss>();
    // Fills the list in order, boss1 at index 0 to boss7 at index 6.
    for (int k = 1; k <= 7; ++k) random.sps.push_back("Sprites/DimensionBoss/boss" + std::to_string(k));
    random.isDimensionBoss = true;
    // The title starts empty and is handed to the component below through bossBtnTitle.
    platform::Text& title = ui::text(b.gameObject(), "Title", "", 30, platform::TextAnchor::MiddleCenter,
                                     platform::Color::white(), {220, 50});
    ui::Node(title.gameObject()).at(0, -95);
    boss.bossBtnTitle = &title;
}
