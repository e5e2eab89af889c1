/*
 * Checks the short messages that stack over the game: which row each takes, how long it stays, and
 * how it gives its row back. The row comes from messageFlowIndex, a count shared by the messages,
 * which goes up as one is made and down as one ends. The tests end messages by timeout, by the
 * back key and by a scene load, then check that the count and the next message's row agree.
 */
#include "platform/tween/tweens.h"
#include "platform/ui/graphic.h"
#include "shell/popouts/YWPopoutController.h"
#include "support/play_world.h"

#include <gtest/gtest.h>

namespace {
// The message windows in the order they were made.
std::vector<platform::Object*> windows(PlayWorld& world) {
    // Other popouts may share the controller type, so the object's name picks out the messages.
    // The pointers don't own the windows and are good only while the messages live.
    std::vector<platform::Object*> out;
    for (auto* p : world.engine().findObjectsOfType<YWPopoutController>())
        if (p->gameObject().name() == "PopoutMessage") out.push_back(p->alertWindow.get());
    return out;
}
// This equals the message's row only while it waits, since leaving moves the window upwards.
float rowOf(platform::Object* window) {
    return platform::localPositionOf(*window).y;
}
} // namespace

TEST(Messages, StackInFourRowsAndStartAgainAtTheBottom) {
    PlayWorld world;
    for (int i = 0; i < 5; ++i)
        YWPopoutController::CreatePopoutMessage("Coins +" + std::to_string(i), 901);
    auto shown = windows(world);
    ASSERT_EQ(shown.size(), 5u);
    // Rows are 100 apart and wrap after four: the fourth message stands at 300, the fifth at 0
    // again.
    float rows[] = {0, 100, 200, 300, 0};
    for (int i = 0; i < 5; ++i)
        EXPECT_FLOAT_EQ(rowOf(shown[size_t(i)]), rows[i]) << i;
    EXPECT_FALSE(YWPopoutController::isShowingPopout()) << "messages never hold the back key";
    EXPECT_EQ(world.audio().played("effect_btn_msg"), 5);
}

// A message stays 2 s + characters / 80, at most 3 s, then rises and fades for 0.4 s and is gone.
TEST(Messages, LeaveByThemselvesAfterTheirDelay) {
    // 40 characters give 2 + 40/80 = 2.5 s; 400 would give 7 s and are cut to 3 s.
    struct Case {
        std::string text;
        float stays;
    } cases[] = {{"", 2.0f}, {std::string(40, 'a'), 2.5f}, {std::string(80, 'a'), 3.0f}, {std::string(400, 'a'), 3.0f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stays);
        PlayWorld world;
        int called = 0;
        YWPopoutController::CreatePopoutMessage(c.text, 901, [&](YWPopoutController&, auto) { ++called; });
        platform::Object* window = windows(world).at(0);
        // The steps straddle both ends of the exit. For a stay of 2.5 s they look at 2.45 s
        // (waiting), 2.55 s (rising), 2.85 s (still there) and 2.95 s (gone, as the fade ends at
        // 2.9 s).
        world.advance(c.stays - 0.05f);
        EXPECT_FLOAT_EQ(rowOf(window), 0) << "still in its row";
        world.advance(0.1f);
        EXPECT_GT(rowOf(window), 0) << "rising";
        world.advance(0.3f);
        EXPECT_TRUE(world.shows("PopoutMessage"));
        world.advance(0.1f);
        EXPECT_FALSE(world.shows("PopoutMessage"));
        // A message that times out doesn't call its callback, unlike one cancelled by the back
        // key.
        EXPECT_EQ(called, 0);
    }
}

TEST(Messages, EachOneThatLeavesMovesTheNextRowDown) {
    PlayWorld world;
    YWPopoutController::CreatePopoutMessage(std::string(160, 'a'), 901); // stays 3 s
    YWPopoutController::CreatePopoutMessage("short", 901);               // stays about 2.06 s
    EXPECT_EQ(YWPopoutController::messageFlowIndex(), 2);
    // The short message has gone by about 2.46 s, fade included, while the long one stays until 3
    // s. One row is still taken, so the next message stands at 100.
    world.advance(2.5f);
    EXPECT_EQ(YWPopoutController::messageFlowIndex(), 1);
    YWPopoutController::CreatePopoutMessage("next", 901);
    auto shown = windows(world);
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_FLOAT_EQ(rowOf(shown[1]), 100);
    world.advance(3);
    EXPECT_EQ(YWPopoutController::messageFlowIndex(), 0) << "never below the first row";
    EXPECT_TRUE(windows(world).empty());
}

TEST(Messages, TheBackKeyCancelsAMessageToo) {
    PlayWorld world;
    std::vector<YWPopoutController::ActionType> got;
    YWPopoutController::CreatePopoutMessage(
        std::string(200, 'a'), 901,
        [&](YWPopoutController&, YWPopoutController::ActionType a) { got.push_back(a); });
    world.advance(0.2f);
    world.pressBack();
    world.advance(0.5f);
    // At 0.7 s the message's own delay is far from over, so the key alone explains its going.
    EXPECT_FALSE(world.shows("PopoutMessage"));
    EXPECT_EQ(got, std::vector<YWPopoutController::ActionType>{YWPopoutController::ActionType::OnCancel});
}

// However a message ends, its row is free again: the next one stands where it stood.
TEST(Messages, AMessageTheBackKeyDismissesGivesItsRowBack) {
    for (float pressAfter : {0.0f, 0.2f, 2.45f}) {  // at once, waiting, about to leave
        SCOPED_TRACE(pressAfter);
        PlayWorld world;
        YWPopoutController::CreatePopoutMessage(std::string(160, 'a'), 901);  // stays 2.5 s
        world.advance(pressAfter);
        world.pressBack();
        world.advance(1.0f);
        ASSERT_FALSE(world.shows("PopoutMessage"));
        // Zero also shows that the row was given back once, not by both the key and the timeout.
        EXPECT_EQ(YWPopoutController::messageFlowIndex(), 0);
        YWPopoutController::CreatePopoutMessage("next", 901);
        EXPECT_FLOAT_EQ(rowOf(windows(world).at(0)), 0);
    }
}

TEST(Messages, AMessageGoneWithItsSceneGivesItsRowBack) {
    PlayWorld world;
    world.standInScene("Elsewhere");
    world.load("Elsewhere");
    YWPopoutController::CreatePopoutMessage(std::string(160, 'a'), 901);
    ASSERT_EQ(YWPopoutController::messageFlowIndex(), 1);
    // Loading the scene again removes the message without a timeout or a key press. The count is
    // static and outlives the scene, so the row has to be released on this path too.
    world.load("Elsewhere");
    ASSERT_FALSE(world.shows("PopoutMessage"));
    EXPECT_EQ(YWPopoutController::messageFlowIndex(), 0);
}
