// The frame-by-frame picture animations.
#include "battle/figures/KVFrameAnim.h"
#include "battle_world.h"
#include "platform/ui/builder.h"
#include "platform/ui/graphic.h"

#include <type_traits>

namespace ui = platform::ui;

// Gives the animation tests a canvas with one picture whose still image differs from every frame
// name, so it is visible when the animation first writes to it.
class FrameAnims : public BattleWorld {
protected:
    template <class Anim> Anim& make(std::vector<std::string> frames = {"f0", "f1", "f2", "f3", "f4"}) {
        ui::Node c = ui::canvas(*engine, "C");
        ui::Node n = ui::node(c, "Anim").size(100, 100);
        platform::Image& img = n.image("still");
        n.object().setActive(false);  // its fields are set before it wakes, as in a scene
        auto& anim = n.add<Anim>();
        anim.image = img;
        // Only this type has a still picture per language; the other animations have no such
        // fields, so the branch must be decided at compile time.
        if constexpr (std::is_same_v<Anim, KVFrameImageAnim>) {
            anim.spritesEn = "still_en";
            anim.spritesCNT = "still_tcn";
        }
        n.object().setActive(true);
        engine->runFrames(1);  // woken: a folder animation has read its pictures
        // The test's list goes in after that frame because pictures read on waking would otherwise
        // replace it.
        anim.sprites = std::move(frames);
        return anim;
    }
    static std::string shown(const KVFrameAnimBase& a) { return a.image->sprite; }
};

TEST_F(FrameAnims, FiveFramesAtSpeedOneGoRoundInOrder) {
    auto& anim = make<KVLightAnim>();
    std::vector<std::pair<int, int>> runs;  // index shown, frames it stayed
    for (int f = 0; f < 100; ++f) {
        engine->runFrames(1);
        if (runs.empty() || runs.back().first != anim.currIndex) runs.push_back({anim.currIndex, 0});
        ++runs.back().second;
        // The picture is written only when the index changes. During the first run, index 0 still
        // shows the still image; f0 appears first when the list comes round again.
        ASSERT_EQ(shown(anim), runs.size() == 1 ? "still" : "f" + std::to_string(anim.currIndex));
    }
    ASSERT_GE(runs.size(), 7u);
    for (size_t i = 0; i < 7; ++i) EXPECT_EQ(runs[i].first, int(i % 5));
    // The first run is left out because make has already spent a frame in it. Runs 1 to 3 are
    // whole, and one frame of rounding is allowed.
    for (size_t i = 1; i < 4; ++i) EXPECT_NEAR(runs[i].second, 10, 1) << "a picture stays ten frames";
}

TEST_F(FrameAnims, SwitchedOffItFreezesAndFastSpeedsStayInTheList) {
    auto& anim = make<KVLightAnim>();
    engine->runFrames(25);
    const float count = anim.count;
    anim.setEnabled(false);
    engine->runFrames(30);
    // Switching off keeps the count as it is, and switching on continues from there.
    EXPECT_FLOAT_EQ(anim.count, count);
    anim.setEnabled(true);
    engine->runFrames(1);
    EXPECT_GT(anim.count, count);

    // Speed 1 holds a picture for ten frames, so 10 moves one picture a frame and 73 about seven,
    // more than the whole list of five. The index must wrap even when one step passes the end more
    // than once.
    for (float speed : {9.9f, 10.0f, 25.0f, 73.0f}) {
        SCOPED_TRACE(speed);
        anim.Speed = speed;
        for (int f = 0; f < 40; ++f) {
            engine->runFrames(1);
            ASSERT_GE(anim.currIndex, 0);
            ASSERT_LT(anim.currIndex, 5);
        }
    }
}

// The language is looked up while the animation runs: the same component stands still in English
// and starts moving after the switch, without being built again.
TEST_F(FrameAnims, ThePromotionPictureAnimatesOnlyInSimplifiedChinese) {
    engine->localization().setCurrentLanguage("English");
    auto& english = make<KVFrameImageAnim>();
    engine->runFrames(30);
    EXPECT_EQ(shown(english), "still_en");
    EXPECT_EQ(english.currIndex, 0);
    engine->localization().setCurrentLanguage("Chinese (Simplified)");
    engine->runFrames(30);
    EXPECT_NE(english.currIndex, 0);
}
