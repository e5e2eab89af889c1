/*
 * Checks the change of scene through a loading screen: one request is taken at a time, the bar
 * climbs towards its target, and the look and logo follow settings made beforehand. The tests
 * build a Trip, call LoadScene, then step the world by frames or seconds. The controller lives for
 * only part of that time, so it is looked up after stepping and tested for null before use.
 */
#include "platform/ui/graphic.h"
#include "platform/ui/text.h"
#include "shell/game/KVAndroidBackController.h"
#include "shell/popouts/UIEffectManager.h"
#include "shell/startup/YWLoadingSceneController.h"
#include "shell/game/ZNGameManager.h"
#include "support/play_world.h"

#include <gtest/gtest.h>

using Loading = YWLoadingSceneController;

namespace {
struct Trip {
    PlayWorld world;
    int targetBuilt = 0;
    Trip() {
        world.standInScene("HomeScene");
        // The builder runs on each load of GameScene, so targetBuilt counts real loads. It
        // captures this, so a Trip must stay at its address while its world lives.
        world.engine().scenes().registerScene("GameScene", [this](platform::Engine& e) {
            ++targetBuilt;
            e.createObject("GameScene");
        });
        world.load("HomeScene");
    }
    Loading* controller() { return world.engine().findObjectOfType<Loading>(); }
};
} // namespace

TEST(SceneLoading, ChangesSceneOnceThroughTheLoadingScreen) {
    Trip t;
    auto& back = KVAndroidBackController::Instance();
    back.enableBackBtn = false;
    Loading::LoadScene("GameScene");
    EXPECT_TRUE(Loading::isTransitingScene()) << "taken when the request is accepted";
    // No frame has run since the first request, so the refusal can't depend on the loading scene's
    // controller being there.
    Loading::LoadScene("HomeScene"); // before the loading scene has even opened: refused
    EXPECT_TRUE(t.world.logged("scene still transiting, cant transit now"));

    float last = 0, target = 0;
    bool heldBelowFull = false, refusedMidway = false;
    // 600 frames bound the wait, so a transition that never ends fails the checks below instead of
    // hanging.
    for (int frame = 0; frame < 600 && Loading::isTransitingScene(); ++frame) {
        t.world.frames(1);
        if (Loading* c = t.controller()) {
            EXPECT_GE(c->fillamount, last) << "the bar never moves back (frame " << frame << ")";
            EXPECT_LE(c->fillamount, c->fillTarget());
            last = c->fillamount;
            target = c->fillTarget();
            // Notes a frame where the target is already full but the bar still trails it, which
            // shows that the bar doesn't jump.
            if (target == 1 && last < 1) heldBelowFull = true;
            if (frame == 40 && !refusedMidway) {
                // A panel opened meanwhile, and a second home tap: the stack is cleared anyway.
                back.addToStack(t.world.engine().createObject("Extra"));
                // Refusing the request still has side effects: the back stack is emptied and the
                // back button, switched off before the first request, is on.
                Loading::LoadScene("HomeScene");
                refusedMidway = true;
                EXPECT_EQ(back.stackCount(), 0u);
                EXPECT_TRUE(back.enableBackBtn);
            }
            if (t.world.shows("YWLoadScene/MainUI/LoadingProgressText")) {
                // The label is the fill rounded to a whole percent: 0.426 reads 43%.
                EXPECT_EQ(t.world.text("YWLoadScene/MainUI/LoadingProgressText"),
                          std::to_string(int(std::nearbyint(last * 100))) + "%");
            }
        }
    }
    // False if no controller was there at frame 40, in which case the checks inside that branch
    // never ran.
    EXPECT_TRUE(refusedMidway);
    EXPECT_TRUE(heldBelowFull) << "100% comes only after the load reached 90%";
    // The controller is gone by now, so this reads the last fill seen while it lived.
    EXPECT_FLOAT_EQ(last, 1);
    EXPECT_FALSE(Loading::isTransitingScene());
    EXPECT_EQ(t.targetBuilt, 1);
    EXPECT_EQ(t.world.activeScene(), "GameScene");
    EXPECT_FALSE(t.world.shows("HomeScene"));
    EXPECT_EQ(t.controller(), nullptr) << "the loading screen has gone";
}

TEST(SceneLoading, TheLoadingScreenShowsAHintAndTheBlackLookShowsNothing) {
    for (bool black : {false, true}) {
        SCOPED_TRACE(black);
        Trip t;
        Loading::loadingScenePreAnimationName() = black ? "black" : "";
        Loading::LoadScene("GameScene");
        t.world.advance(0.5f); // the screen is black, the loading screen fades in
        ASSERT_NE(t.controller(), nullptr);
        auto* c = t.controller();
        EXPECT_FLOAT_EQ(c->blackLayer->color.a, 1);
        t.world.advance(0.3f);
        EXPECT_EQ(c->loadingText->gameObject().activeSelf(), !black);
        EXPECT_EQ(c->monster->activeSelf(), !black);
        if (black) {
            EXPECT_FLOAT_EQ(c->mainUI->alpha, 0);
        } else {
            EXPECT_FLOAT_EQ(c->mainUI->alpha, 1);
            std::string hint = c->loadingText->text;
            EXPECT_FALSE(hint.empty());
            // The key's prefix left in the text would mean that the lookup gave back the key
            // itself.
            EXPECT_EQ(hint.find("LOADING_HINT_TEXT_"), std::string::npos) << "a translated hint: " << hint;
        }
        t.world.advance(3);
        EXPECT_EQ(t.world.activeScene(), "GameScene");
    }
}

TEST(SceneLoading, TheLogoFollowsTheLanguage) {
    struct Case {
        const char* language;
        const char* logo;
    } cases[] = {{"English", "Sprites/Logo/logo_en"},
                 {"Chinese (Traditional)", "Sprites/Logo/logo_tcn"},
                 {"Chinese (Simplified)", "Sprites/Logo/logo_cn"}};
    for (const auto& c : cases) {
        Trip t;
        // The language is set before the request, so the logo is already right when the loading
        // screen appears.
        t.world.engine().localization().setCurrentLanguage(c.language);
        Loading::LoadScene("GameScene");
        t.world.advance(0.4f);
        ASSERT_NE(t.controller(), nullptr);
        EXPECT_EQ(t.controller()->logoImg->sprite, c.logo);
    }
}
