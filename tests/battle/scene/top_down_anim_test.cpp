/*
 * Checks a fold-out area that opens and folds by taps, on a small hand-built menu. A tap changes
 * showState at once, while the size, picture and dot follow after a short animation, so the tests
 * advance time before reading them.
 */
#include "battle/scene/KVShowTopDownAnim.h"
#include "battle_world.h"
#include "platform/ui/builder.h"

namespace ui = platform::ui;

class TopDownToggle : public BattleWorld {
protected:
    TopDownToggle() {
        ui::Node c = ui::canvas(*engine, "C");
        ui::Node menu = ui::node(c, "Menu").size(200, 655);
        viewport = &ui::node(menu, "Viewport").anchors({0, 0}, {1, 1}).object();
        // The area starts open and the dot hidden, the opposite of the folded look, so the first
        // test proves that the component sets both itself.
        viewport->transform.sizeDelta = KVShowTopDownAnim::kOpenSize;
        ui::Node btn = ui::node(menu, "Toggle").size(100, 60);
        img = &btn.image();
        dot = &ui::node(btn, "Dot").object();
        dot->setActive(false);
        fold = &menu.add<KVShowTopDownAnim>();
        fold->viewport = *viewport;
        fold->topDownImg = *img;
        fold->reddot = *dot;
        fold->topdownSps = {"folded", "open"};
        // The component's references are all set before this first frame runs.
        engine->runFrames(1);
    }
    platform::Object* viewport;
    platform::Image* img;
    platform::Object* dot;
    KVShowTopDownAnim* fold;
};

TEST_F(TopDownToggle, StartsFoldedWithItsDotAndATapOpensItAndHidesTheDotLater) {
    EXPECT_FALSE(fold->showState);
    engine->advance(0.2f);
    EXPECT_EQ(viewport->transform.sizeDelta, KVShowTopDownAnim::kFoldedSize);
    EXPECT_TRUE(dot->activeSelf());
    EXPECT_EQ(img->sprite, "folded");

    fold->TopDownBtnTapped();
    EXPECT_TRUE(fold->showState);
    engine->advance(0.1f);
    EXPECT_TRUE(dot->activeSelf()) << "the dot goes only once the area is open";
    engine->advance(0.1f);
    EXPECT_FALSE(dot->activeSelf());
    EXPECT_EQ(img->sprite, "open");
    EXPECT_EQ(viewport->transform.sizeDelta, KVShowTopDownAnim::kOpenSize);
}

TEST_F(TopDownToggle, AQuickSecondTapLeavesTheLookOfTheLastTap) {
    engine->advance(0.2f);
    fold->TopDownBtnTapped(); // open
    engine->advance(0.05f);
    fold->TopDownBtnTapped(); // and fold again before the first settled
    // Long enough for both taps to settle. If the first tap's late changes still came through, the
    // dot would be hidden and the picture "open".
    engine->advance(0.3f);
    EXPECT_FALSE(fold->showState);
    EXPECT_TRUE(dot->activeSelf());
    EXPECT_EQ(img->sprite, "folded");
    EXPECT_EQ(viewport->transform.sizeDelta, KVShowTopDownAnim::kFoldedSize);
}
