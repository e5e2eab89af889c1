// The version label of the content editions and the canvas that follows a tall
// screen's width.
#include "platform/engine/engine.h"
#include "platform/engine/object.h"
#include "platform/ui/graphic.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_system.h"
#include "rules/ZNDataManager.h"
#include "shell/controls/KVScreenHelpers.h"
#include "shell/game/ZNGameManager.h"
#include "support/play_world.h"

#include <gtest/gtest.h>

#include <cmath>
#include <tuple>

// Both flags decide together. The tamer's wins whenever it is set, and if its label is not wanted
// the object hides rather than falling back to the dancer's, as the last row shows.
TEST(VersionHelper, ShowsTheNewestEditionTheSaveReached) {
    struct Case {
        bool dancer, tamer, dancerActive, tamerActive;
        const char* shows;  // term, or null when hidden
    } cases[] = {
        {false, false, true, true, nullptr},
        {true, false, true, true, "DANCER_LABEL"},
        {true, false, false, true, nullptr},  // the dancer's label is not wanted here
        {false, true, true, true, "TAMER_LABEL"},
        {true, true, true, true, "TAMER_LABEL"},  // both: the tamer's
        {true, true, true, false, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.dancer << c.tamer << c.dancerActive << c.tamerActive);
        // The version flags sit in the shared data manager and the helper checks only once, so
        // every case needs a world and a helper of its own.
        PlayWorld w;
        auto& settings = *ZNDataManager::Instance().settingData;
        settings.set_DancerVersion(c.dancer);
        settings.set_TamerVersion(c.tamer);
        auto& label = w.engine().createObject("Label");
        auto& text = label.addComponent<platform::Text>();
        auto& image = label.addComponent<platform::Image>();
        // The label is off while the helper is added and filled in, and on again only afterwards,
        // so that the helper's single check finds its fields set.
        label.setActive(false);
        auto& helper = label.addComponent<KVVersionHelper>();
        helper.dancer_Active = c.dancerActive;
        helper.Tamer_Active = c.tamerActive;
        helper.dancerText = "DANCER_LABEL";
        helper.tamerText = "TAMER_LABEL";
        helper.dancerSp = "Sprites/Version/dancer";
        helper.tamerSp = "Sprites/Version/tamer";
        label.setActive(true);
        w.frames(1);
        EXPECT_TRUE(helper.isCheck);
        // The helper hides by switching off its own object, so a null term is expected to show up
        // as an inactive label.
        ASSERT_EQ(label.activeSelf(), c.shows != nullptr);
        if (!c.shows) continue;
        // Compared through the same lookup the helper's text should come from, so the check holds
        // in whatever language is current.
        EXPECT_EQ(text.text, ZNGameManager::T(c.shows));
        EXPECT_EQ(image.sprite, std::string(c.shows) == "TAMER_LABEL" ? helper.tamerSp : helper.dancerSp);
        // It has run: a later change of the save and a new showing change nothing.
        settings.set_TamerVersion(false);
        settings.set_DancerVersion(false);
        // With both flags off, a second check would hide the label as in the first row, so its
        // staying active shows that none took place.
        label.setActive(false);
        label.setActive(true);
        EXPECT_TRUE(label.activeSelf());
    }
}

// A match of 0 scales by width and 1 by height. The cases put a height of 2.0 times the width on
// the tall side and 1.78 times on the other, and a screen wider than it is high goes by height as
// well.
TEST(CanvasHelper, TallScreensFollowTheWidthOthersTheHeight) {
    struct Case {
        int w, h;
        float match;
    } cases[] = {{1080, 2160, 0}, {1080, 1920, 1}, {900, 500, 1} /* 9:5 is not tall */, {1000, 2000, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.w << "x" << c.h);
        PlayWorld w;
        // The device and the UI system each keep a size, and both are set before the first frame,
        // in which the helper picks the match.
        w.fakes().device->setScreen({c.w, c.h});
        platform::UiSystem::of(w.engine()).setScreenSize({float(c.w), float(c.h)});
        auto& root = w.engine().createObject("Canvas");
        auto& canvas = root.addComponent<platform::Canvas>();
        root.addComponent<IPhoneXCanvasHelper>();
        w.frames(1);
        // The match is optional and a plain canvas has none, so this must hold before the value is
        // read below.
        ASSERT_TRUE(canvas.matchWidthOrHeight.has_value());
        EXPECT_EQ(*canvas.matchWidthOrHeight, c.match);
        platform::UiSystem::of(w.engine()).layout();
        // The reference canvas is 1242 by 2280. At 1080x2160 the width gives 1080 / 1242 = 0.870,
        // and at 1080x1920 the height gives 1920 / 2280 = 0.842.
        const float byWidth = float(c.w) / 1242, byHeight = float(c.h) / 2280;
        EXPECT_FLOAT_EQ(canvas.scaleFactor(), c.match == 0 ? byWidth : byHeight);
    }
}

TEST(CanvasHelper, WithoutAMatchTheWholeReferenceFitsAndAHalfMatchIsTheMean) {
    platform::Engine engine;
    auto& canvas = engine.createObject("Canvas").addComponent<platform::Canvas>();
    const platform::Vec2 screen{1080, 2160};
    // No helper is added, so the match is unset and the smaller ratio applies: 0.870 by width
    // against 0.947 by height gives 0.870.
    EXPECT_FLOAT_EQ(platform::UiSystem::canvasScale(canvas, screen), std::min(1080.0f / 1242, 2160.0f / 2280));
    // Halfway is the geometric mean, sqrt(0.8696 * 0.9474) = 0.9076. The arithmetic mean would be
    // 0.9085, which the tolerance is tight enough to reject.
    canvas.matchWidthOrHeight = 0.5f;
    EXPECT_NEAR(platform::UiSystem::canvasScale(canvas, screen), std::sqrt(1080.0f / 1242 * 2160.0f / 2280), 1e-5);
}

TEST(CanvasHelper, EverySceneCanvasFollowsTheScreensShape) {
    struct Scene {
        const char* name;
        const char* canvas;
    } scenes[] = {{"Logo", "LogoCanvas"}, {"begin", "BeginCanvas"}, {"Open", "OpenCanvas"},
                  {"HomeScene", "HomeCanvas"}, {"GameScene", "GameCanvas"}};
    // One shape on each side of the limit, 2400 / 1080 = 2.22 and 1920 / 1080 = 1.78, tried on all
    // five scenes with a new world each time.
    for (auto [w, h, match] : {std::tuple{1080, 2400, 0.0f}, std::tuple{1080, 1920, 1.0f}})
        for (const auto& s : scenes) {
            SCOPED_TRACE(testing::Message() << s.name << " " << w << "x" << h);
            PlayWorld world;
            // Must come before the load, so that the scene's canvas already finds this shape in
            // its first frame.
            world.fakes().device->setScreen({w, h});
            world.load(s.name);
            world.frames(1);
            auto* canvas = world.engine().find(s.canvas);
            ASSERT_NE(canvas, nullptr);
            auto& c = *canvas->getComponent<platform::Canvas>();
            ASSERT_TRUE(c.matchWidthOrHeight.has_value());
            EXPECT_EQ(*c.matchWidthOrHeight, match);
        }
}
