/*
 * Opens and closes panels through the effects manager and the back key, and compares the back
 * key's stack with what is still active on the screen. Showing a panel adds an entry to that stack
 * and hiding it takes one off, and the back key works from the same stack, so the tests check the
 * two sides together. With no panel open, the key's answer depends on the scene. Two clocks matter
 * throughout: panels grow on real time, while their fade and the key's cool-down follow the game
 * clock. The singletons are used alongside a world built anew for each case, so the world has to
 * come first.
 */
#include "data/GDEDataManager.h"
#include "platform/ui/builder.h"
#include "rules/ZNDataManager.h"
#include "shell/game/KVAndroidBackController.h"
#include "shell/popouts/UIEffectManager.h"
#include "shell/startup/YWLoadingSceneController.h"
#include "shell/popouts/YWPopoutController.h"
#include "shell/game/ZNGameManager.h"
#include "support/play_world.h"

#include <gtest/gtest.h>

using Alert = YWPopoutController::PopoutWindowAlertType;
using Action = YWPopoutController::PopoutWindowAlertActionType;

namespace {
// A castle-town stand-in with two closed panels, and the back key ready.
struct PanelsTown {
    PlayWorld world;
    // Neither pointer owns its panel; both are null until the constructor has loaded the scene and
    // built a canvas in it.
    platform::Object* a = nullptr;
    platform::Object* b = nullptr;

    explicit PanelsTown(const std::string& scene = "HomeScene") {
        world.standInScene(scene);
        world.standInScene("Open");
        ZNDataManager::Instance().settingData->set_Intro_Help(1);  // the battle's help was seen
        world.load(scene);
        auto canvas = platform::ui::canvas(world.engine(), "Canvas");
        // Both panels start inactive and off the stack, so a test opens them itself and knows the
        // order of the entries.
        a = &platform::ui::panel(canvas, "PanelA", {600, 600}).active(false).object();
        b = &platform::ui::panel(canvas, "PanelB", {400, 400}).active(false).object();
        back();              // the start-up scenes make it
        world.advance(0.5f); // past the back key's first cool-down
    }
    UIEffectManager& effects() { return UIEffectManager::Instance(); }
    KVAndroidBackController& back() { return KVAndroidBackController::Instance(); }
    // Lists the entries from the bottom up, so the panel opened last comes at the end. Plain
    // pointers are returned so that a test can compare them with a and b.
    std::vector<platform::Object*> stack() {
        std::vector<platform::Object*> out;
        for (auto& r : back().popStacks)
            out.push_back(r.get());
        return out;
    }
};
using Stack = std::vector<platform::Object*>;
} // namespace

TEST(Panels, OpenAndCloseWithTheBackKeyInStackOrder) {
    PanelsTown t;
    t.effects().showAnimFadeIn(*t.a);
    t.effects().showAnimFadeIn(*t.b);
    EXPECT_EQ(t.stack(), (Stack{t.a, t.b}));
    t.world.advance(0.5f);
    EXPECT_FLOAT_EQ(t.a->transform.localScale.x, 1);

    t.world.pressBack();
    // The entry leaves the stack at the press itself, while the panel stays active until its
    // closing animation is over. That is why the stack is checked before time moves on and the
    // active flag after.
    EXPECT_EQ(t.stack(), Stack{t.a});
    // 0.35 s covers the closing animation and also the key's 0.3 s cool-down, so the next press
    // counts.
    t.world.advance(0.35f);
    EXPECT_FALSE(t.b->activeSelf());
    EXPECT_FLOAT_EQ(t.b->transform.localScale.x, 1) << "its scale comes back for the next opening";
    EXPECT_TRUE(t.a->activeSelf());

    t.world.pressBack();
    t.world.advance(0.35f);
    EXPECT_FALSE(t.a->activeSelf());
    EXPECT_TRUE(t.stack().empty());

    t.world.pressBack(); // nothing open: the castle town goes back to the title
    t.world.advance(3);
    EXPECT_EQ(t.world.activeScene(), "Open");
}

// The ended-level flag stays set after a lost run's way home; in the town the back key
// still closes the open panel first.
TEST(BackKey, InTheTownAfterAnEndedLevelItClosesThePanelFirst) {
    PanelsTown t;
    ZNGameManager::Instance().isGameFinished = true;
    t.effects().showAnimFadeIn(*t.a);
    t.world.advance(0.5f);
    t.world.pressBack();
    t.world.advance(1);
    EXPECT_FALSE(t.a->activeSelf());
    EXPECT_EQ(t.world.activeScene(), "HomeScene");
    EXPECT_TRUE(t.stack().empty());
}

// Closing a panel takes its own entry off the stack, never another panel's.
TEST(Panels, ClosingAPanelRemovesOnlyItsOwnEntry) {
    // The same steps run for both pairs of animations, since either way of closing must find the
    // right entry. The waits of 0.6 s are long enough for the slide as well as the fade.
    for (bool slide : {false, true}) {
        SCOPED_TRACE(slide ? "slide" : "fade");
        PanelsTown t;
        auto open = [&](platform::Object& p) {
            slide ? t.effects().showAnimFromTop(p) : t.effects().showAnimFadeIn(p);
        };
        auto close = [&](platform::Object& p) {
            slide ? t.effects().hideAnimToTop(p) : t.effects().hideAnimFadeOut(p);
        };
        open(*t.a);
        open(*t.b);
        t.world.advance(0.6f);
        // The lower panel is closed while the other lies on top of it. Taking off the top entry
        // instead would leave a closed panel on the stack, and the next back press would be spent
        // on it.
        close(*t.a);
        EXPECT_EQ(t.stack(), Stack{t.b});
        t.world.advance(0.6f);
        EXPECT_FALSE(t.a->activeSelf());
        t.world.pressBack();
        t.world.advance(0.6f);
        EXPECT_FALSE(t.b->activeSelf()) << "the back key closes the panel that is open";
        EXPECT_TRUE(t.stack().empty());
        close(*t.a); // already closed, nothing on the stack
        EXPECT_TRUE(t.stack().empty());
    }
}

TEST(Panels, APanelOpenedTwiceStandsTwiceAndClosesOneEntryAtATime) {
    PanelsTown t;
    t.effects().showAnimFadeIn(*t.a);
    t.effects().showAnimFadeIn(*t.b);
    // The stack now reads a, b, a, because a second opening adds an entry even though the panel
    // already has one. The pop below takes the first a and leaves b, a; hiding the panel then
    // takes the other and leaves b.
    t.effects().showAnimFadeIn(*t.a);
    t.back().removeFromStack(); // the plain pop: the top panel's entry nearest the bottom
    EXPECT_EQ(t.stack(), (Stack{t.b, t.a}));
    t.effects().hideAnimFadeOut(*t.a);
    EXPECT_EQ(t.stack(), Stack{t.b});
}

TEST(Panels, GrowToTheirScaleOnRealTimeAndFadeOnTheGameClock) {
    // A panel grows to the scale it had before opening, except that a very small one counts as
    // spoilt and grows to 1. So 0.1 ends at 1, while 0.8 and 1 end where they started.
    struct Case {
        float startScale, endScale;
    } cases[] = {{0.1f, 1}, {0.8f, 0.8f}, {1, 1}};
    for (const auto& c : cases) {
        PanelsTown t;
        t.a->transform.localScale = {c.startScale, c.startScale};
        // At scale 4, 0.1 s of real time is 0.4 s of game time. That is twice what the fade needs,
        // yet the grow is still under way, which shows that the two run on different clocks.
        t.world.engine().time().setTimeScale(4);
        t.effects().showAnimFadeIn(*t.a);
        t.world.advance(0.1f); // the fade (0.2 s of game time) is over, the grow is not
        EXPECT_FLOAT_EQ(t.a->getComponent<platform::CanvasGroup>()->alpha, 1);
        // The distance is taken without its sign, so the scale may be on either side of its end
        // while it is still moving.
        EXPECT_LT(std::abs(t.a->transform.localScale.x - c.endScale), 0.5f);
        EXPECT_NE(t.a->transform.localScale.x, c.endScale) << c.startScale;
        t.world.advance(0.25f);
        EXPECT_FLOAT_EQ(t.a->transform.localScale.x, c.endScale) << c.startScale;
    }
}

TEST(Panels, ClosingWhileGrowingKeepsTheScaleReachedForTheNextOpening) {
    PanelsTown t;
    t.effects().showAnimFadeIn(*t.a);
    t.world.advance(0.05f);
    float reached = t.a->transform.localScale.x;
    // The closing must interrupt the growth partway; at 0 or at 1 the checks below would prove
    // nothing.
    ASSERT_GT(reached, 0);
    ASSERT_LT(reached, 1);
    t.effects().hideAnimFadeOut(*t.a);
    t.world.advance(0.4f);
    EXPECT_FALSE(t.a->activeSelf());
    EXPECT_FLOAT_EQ(t.a->transform.localScale.x, reached);
    t.effects().showAnimFadeIn(*t.a);
    t.world.advance(0.4f);
    // The interrupted scale becomes the target of the next opening, unless it is under 0.2. A
    // panel stopped at 0.6 grows back to 0.6, and one stopped at 0.15 grows to 1.
    EXPECT_FLOAT_EQ(t.a->transform.localScale.x, reached < 0.2f ? 1 : reached);
}

TEST(BackKey, TwoPressesWithinTheCoolDownActOnce) {
    PanelsTown t;
    t.effects().showAnimFadeIn(*t.a);
    t.effects().showAnimFadeIn(*t.b);
    t.world.advance(0.5f);
    t.world.pressBack();
    t.world.advance(0.1f);
    t.world.pressBack(); // inside the 0.3 s cool-down
    t.world.advance(0.5f);
    EXPECT_EQ(t.stack(), Stack{t.a});
    EXPECT_TRUE(t.a->activeSelf());

    // With the game clock stopped a running cool-down never ends.
    t.world.pressBack();
    // This press closes the last panel and also starts a new cool-down, which the next step
    // freezes.
    EXPECT_TRUE(t.stack().empty());
    t.world.engine().time().setTimeScale(0);
    t.world.advance(0.1f);
    t.effects().showAnimFadeIn(*t.b);
    // Two seconds pass in real time but none on the game clock, so the cool-down begun by the last
    // press is still running and the next press leaves the panel on the stack.
    t.world.advance(2);
    t.world.pressBack();
    EXPECT_EQ(t.stack(), Stack{t.b});
    t.world.engine().time().setTimeScale(1);
    // Half a second of game time now outlasts the 0.3 s, and the key works again.
    t.world.advance(0.5f);
    t.world.pressBack();
    EXPECT_TRUE(t.stack().empty());
}

// The alert takes the press as the key goes down; the panel beneath stays open.
TEST(BackKey, APressThatCancelsAnAlertLeavesThePanelBeneath) {
    PanelsTown t;
    t.effects().showAnimFadeIn(*t.a);
    int cancels = 0;
    YWPopoutController::CreatePopoutAlert(
        "", "Sell these?", 901, true, Alert::ConfrimOrCancel,
        [&](YWPopoutController&, Action a) { cancels += a == Action::OnCancel; }, "con");
    t.world.advance(0.5f);
    // The press is split into its two halves because the alert answers to the first. If the
    // release counted as a press of its own, the panel would close as well.
    t.world.backDown();
    t.world.advance(0.2f); // released while the alert is still leaving
    t.world.backUp();
    t.world.advance(1);
    EXPECT_EQ(cancels, 1);
    EXPECT_TRUE(t.a->activeSelf());
    EXPECT_EQ(t.stack(), Stack{t.a});
}

TEST(BackKey, InABattleItAsksBeforeGoingHomeEvenWithAPanelOpen) {
    for (bool finished : {false, true}) {
        SCOPED_TRACE(finished);
        PanelsTown t("GameScene");
        auto& gm = ZNGameManager::Instance();
        gm.isGameFinished = finished;
        gm.isGamePaused = true;
        t.effects().showAnimFadeIn(*t.a);
        t.world.advance(0.5f);
        t.world.pressBack();
        EXPECT_EQ(t.world.shows("PopoutConfirmCon"), finished);
        // In a running level the press shows no question. The panel must then be active exactly
        // when its entry has left the stack, as it is when its closing has just begun. In an ended
        // level the panel stays open under the question.
        EXPECT_EQ(t.a->activeSelf(), finished || t.stack().empty());
        EXPECT_EQ(gm.isGamePaused, finished) << "the level goes on unless it has ended";
        if (!finished) continue;
        EXPECT_EQ(t.world.text("PopoutConfirmCon/AlertWindow/MessageText"),
                  ZNGameManager::T("BACK_HOME_HINT"));
        t.world.standInScene("HomeScene");
        t.world.tap("PopoutConfirmCon/AlertWindow/ConfirmButton");
        t.world.advance(3);
        EXPECT_EQ(t.world.activeScene(), "HomeScene");
        EXPECT_EQ(gm.goldRate, 1.0f);
        EXPECT_TRUE(gm.isShowInteAds);
    }
}

TEST(BackKey, OnTheTitleItAsksBeforeQuitting) {
    for (Action answer : {Action::OnCancel, Action::OnConfirm}) {
        PanelsTown t("Open");
        t.world.pressBack();
        ASSERT_TRUE(t.world.shows("PopoutConfirmCon"));
        EXPECT_EQ(t.world.text("PopoutConfirmCon/AlertWindow/MessageText"),
                  ZNGameManager::T("ASK_QUIT_GAME"));
        t.world.tap(answer == Action::OnConfirm ? "PopoutConfirmCon/AlertWindow/ConfirmButton"
                                                : "PopoutConfirmCon/AlertWindow/CancelButton");
        // The fake device records the request to quit, so the test can see it without ending the
        // process; cancelling must leave no request behind.
        EXPECT_EQ(t.world.fakes().device->quitAsked(), answer == Action::OnConfirm);
    }
}

TEST(BackKey, SavesWhenTheTitleOrTheStoryGoesToTheBackground) {
    for (const char* scene : {"Open", "new", "HomeScene"})
        for (bool pause : {false, true}) {
            SCOPED_TRACE(testing::Message() << scene << (pause ? " paused" : " lost focus"));
            PanelsTown t(scene);
            ZNDataManager::Instance();
            // The town's periodic save saves on pause and focus loss of its own; this is
            // about the back key alone.
            if (auto* saver = t.world.engine().find("SaveDataPerMin")) saver->setActive(false);
            // So does the first pause's choice of a local notice, with notices on.
            if (auto& s = ZNDataManager::Instance().settingData) s->set_enablePush(false);
            auto save = GDEDataManager::modifiedDataPath();
            // Loading the scene may already have written the file. Removing it first means that a
            // file found afterwards comes from the pause or the loss of focus; removing one that
            // does not exist is no error.
            std::filesystem::remove(save);
            if (pause)
                t.world.engine().applicationPause(true);
            else
                t.world.engine().applicationFocus(false);
            // The title and the story scene save through the back key's controller, and the town
            // does not, once its own savers are turned off above.
            EXPECT_EQ(std::filesystem::exists(save), std::string(scene) != "HomeScene");
        }
}
