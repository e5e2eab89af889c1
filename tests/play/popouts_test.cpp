/*
 * Raises alerts through the controller's static factories, answers them by button or back key, and
 * checks what the callback received and when the window left. An answer passes to the callback
 * first as a confirm or a cancel, and the alert then leaves over 0.4 s, during which its window
 * still shows. A lock of 0.5 s after a tap keeps a second one from counting, so tests that tap
 * twice choose their waits around it. Further tests cover alerts that leave by themselves and
 * factories that fill other windows. Each test or case has a world of its own, so sounds, logs and
 * open alerts start from nothing.
 */
#include "platform/tween/tweens.h"
#include "platform/ui/graphic.h"
#include "shell/popouts/YWPopoutController.h"
#include "support/play_world.h"

#include <gtest/gtest.h>
#include <stdexcept>

using Alert = YWPopoutController::PopoutWindowAlertType;
using Action = YWPopoutController::PopoutWindowAlertActionType;

namespace {
// Keeps the answers in the order they came, so one comparison shows a wrong, missing or repeated
// answer. The callback holds a pointer to this object, which must therefore stay in place while an
// alert may still answer.
struct Answers {
    std::vector<Action> got;
    YWPopoutController::Action callback() {
        return [this](YWPopoutController&, Action a) { got.push_back(a); };
    }
};
} // namespace

TEST(Popouts, ConfirmOrCancelAnswersOnce) {
    PlayWorld world;
    int answers = 0;
    YWPopoutController::CreatePopoutAlert(
        "t", "m", 901, true, Alert::ConfrimOrCancel,
        [&](YWPopoutController&, Action a) { answers += a == Action::OnConfirm; }, "con");
    world.tap("PopoutConfirmCon/AlertWindow/ConfirmButton");
    world.tap("PopoutConfirmCon/AlertWindow/ConfirmButton"); // inside the 0.5 s lock
    world.advance(1.0f);
    EXPECT_EQ(answers, 1);
}

TEST(Popouts, EachWayOfAnsweringReportsOnceAndDismisses) {
    struct Case {
        const char* style;
        Alert type;
        const char* button; // null: the back key
        Action expected;
    } cases[] = {
        {"con", Alert::ConfrimOrCancel, "ConfirmButton", Action::OnConfirm},
        {"con", Alert::ConfrimOrCancel, "CancelButton", Action::OnCancel},
        {"con", Alert::ConfrimOrCancel, nullptr, Action::OnCancel},
        {"", Alert::ConfrimMessage, "OkayButton", Action::OnConfirm},
        {"other", Alert::ConfrimMessage, nullptr, Action::OnCancel},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button ? c.button : "back key");
        PlayWorld world;
        Answers answers;
        YWPopoutController::CreatePopoutAlert("Title", "Really?", 901, true, c.type, answers.callback(),
                                              c.style);
        // The style picks the window: con gives PopoutConfirmCon, while both the empty style and
        // an unknown one such as other give PopoutConfirm.
        std::string root = std::string(c.style) == "con" ? "PopoutConfirmCon" : "PopoutConfirm";
        EXPECT_EQ(world.text(root + "/AlertWindow/TitleText"), "Title");
        EXPECT_EQ(world.text(root + "/AlertWindow/MessageText"), "Really?");
        // The type, not the style, decides the buttons: a message has the single OkayButton, and a
        // question has the other two. The back key reports a cancel for both, even where no cancel
        // button shows.
        bool confirmOnly = c.type == Alert::ConfrimMessage;
        EXPECT_EQ(world.shows(root + "/AlertWindow/OkayButton"), confirmOnly);
        EXPECT_EQ(world.shows(root + "/AlertWindow/ConfirmButton"), !confirmOnly);
        EXPECT_EQ(world.shows(root + "/AlertWindow/CancelButton"), !confirmOnly);
        EXPECT_TRUE(YWPopoutController::isShowingPopout());
        world.advance(0.5f);
        if (c.button)
            world.tap(root + "/AlertWindow/" + c.button);
        else
            world.pressBack();
        // Leaving takes 0.4 s, so the window must still show after 0.3 s and be gone after 0.5 s.
        world.advance(0.3f);
        EXPECT_TRUE(world.shows(root)) << "the window is still leaving";
        world.advance(0.2f);
        EXPECT_FALSE(world.shows(root));
        EXPECT_EQ(answers.got, std::vector<Action>{c.expected});
        EXPECT_FALSE(YWPopoutController::isShowingPopout());
        // The sound belongs to the opening; the count would be 2 if the answer or the departure
        // played it again.
        EXPECT_EQ(world.audio().played("effect_btn_popWindow"), 1);
    }
}

TEST(Popouts, CancelAlwaysDismissesButConfirmCanKeepTheAlertOpen) {
    PlayWorld world;
    Answers answers;
    // The false after the sorting number keeps the alert open on a confirm, so the caller can
    // decide what happens next. A cancel dismisses it all the same.
    YWPopoutController::CreatePopoutAlert("", "Pay 100 gems?", 901, false, Alert::ConfrimOrCancel,
                                          answers.callback(), "con");
    world.tap("PopoutConfirmCon/AlertWindow/ConfirmButton");
    // A second outlasts the tap lock; without the wait the cancel below would be swallowed.
    world.advance(1);
    EXPECT_TRUE(world.shows("PopoutConfirmCon"));
    world.tap("PopoutConfirmCon/AlertWindow/CancelButton");
    world.advance(1);
    EXPECT_FALSE(world.shows("PopoutConfirmCon"));
    EXPECT_EQ(answers.got, (std::vector<Action>{Action::OnConfirm, Action::OnCancel}));
}

// The lock lasts 0.5 s of the game clock: at battle speed 4 a quarter of that in real time.
TEST(Popouts, TheTapLockFollowsTheGameClock) {
    for (float scale : {1.0f, 4.0f}) {
        SCOPED_TRACE(scale);
        PlayWorld world;
        world.engine().time().setTimeScale(scale);
        Answers answers;
        // The alert must survive a confirm here, or there would be no button left for the second
        // and third taps.
        YWPopoutController::CreatePopoutAlert("", "m", 901, false, Alert::ConfrimOrCancel, answers.callback(),
                                              "con");
        world.advance(0.5f);
        const char* confirm = "PopoutConfirmCon/AlertWindow/ConfirmButton";
        float lock = 0.5f / scale;
        world.tap(confirm);
        // Stops two frames of a 60th short of the lock's end. At scale 1 that is about 0.467 s
        // into a lock of 0.5 s; at scale 4 it is about 0.092 s into one of 0.125 s.
        world.advance(lock - 2.0f / 60);
        world.tap(confirm); // still locked
        EXPECT_EQ(answers.got.size(), 1u);
        // Three more frames put the next tap one frame past the end, at about 0.517 s or 0.142 s,
        // so this one counts.
        world.advance(3.0f / 60);
        world.tap(confirm);
        EXPECT_EQ(answers.got.size(), 2u);
    }
}

TEST(Popouts, TheBackKeyCancelsEveryLiveAlert) {
    PlayWorld world;
    Answers first, second;
    // The two alerts use different windows, so each can be checked by its own path. One press must
    // reach both, not just the one with the higher sorting number.
    YWPopoutController::CreatePopoutAlert("", "one", 901, true, Alert::ConfrimOrCancel, first.callback(),
                                          "con");
    YWPopoutController::CreatePopoutAlert("", "two", 902, true, Alert::ConfrimMessage, second.callback(), "");
    world.advance(0.5f);
    world.pressBack();
    world.advance(1);
    EXPECT_EQ(first.got, std::vector<Action>{Action::OnCancel});
    EXPECT_EQ(second.got, std::vector<Action>{Action::OnCancel});
    EXPECT_FALSE(world.shows("PopoutConfirmCon"));
    EXPECT_FALSE(world.shows("PopoutConfirm"));
}

TEST(Popouts, AFailingCallbackIsLoggedAndTheAlertStillGoes) {
    PlayWorld world;
    // The exception must stop inside the controller: if it escaped, the alert would never be
    // dismissed and the test itself would fail. Its text is looked for in the log.
    YWPopoutController::CreatePopoutAlert(
        "", "m", 901, true, Alert::ConfrimOrCancel,
        [](YWPopoutController&, Action) { throw std::runtime_error("no coins record"); }, "con");
    world.tap("PopoutConfirmCon/AlertWindow/ConfirmButton");
    world.advance(1);
    EXPECT_FALSE(world.shows("PopoutConfirmCon"));
    EXPECT_TRUE(world.logged("no coins record"));
}

// A self-dismissing alert stays (characters / 40) x 2 + 0.6 s, then takes 0.4 s to go,
// and never answers.
TEST(Popouts, ASelfDismissingAlertStaysByTheLengthOfItsText) {
    struct Case {
        std::string message;
        float stays;
    } cases[] = {{"", 0.6f}, {std::string(40, 'x'), 2.6f}, {"骑士们凯旋而归", 0.95f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        PlayWorld world;
        Answers answers;
        YWPopoutController::CreatePopoutAlert("", c.message, 901, true, Alert::MessageDismissWithDelay,
                                              answers.callback(), "");
        EXPECT_FALSE(world.shows("PopoutConfirm/AlertWindow/OkayButton"));
        // The checks stand 0.05 s either side of the moment the alert starts to leave: full alpha
        // just before, less than 1 just after. The last wait ends 0.45 s past that moment, beyond
        // the 0.4 s of leaving.
        world.advance(c.stays - 0.05f);
        // The group is fetched while the window still exists and is not read again once it has
        // gone.
        auto* group = world.object("PopoutConfirm/AlertWindow").getComponent<platform::CanvasGroup>();
        EXPECT_FLOAT_EQ(group->alpha, 1);
        world.advance(0.1f);
        EXPECT_LT(group->alpha, 1) << "leaving";
        world.advance(0.4f);
        EXPECT_FALSE(world.shows("PopoutConfirm"));
        EXPECT_TRUE(answers.got.empty());
    }
}

TEST(Popouts, FactoriesFillTheirTemplates) {
    PlayWorld world;
    YWPopoutController::CreateMaterialRewardsPopoutAlert("Mine", "Collected", "12", "34", "56", 901, true,
                                                         Alert::ConfrimMessage, {},
                                                         "Windows/PopoutMaterialRewardConfirmCon");
    EXPECT_EQ(world.text("PopoutMaterialRewardConfirmCon/AlertWindow/WoodNumText"), "12");
    EXPECT_EQ(world.text("PopoutMaterialRewardConfirmCon/AlertWindow/StoneNumText"), "34");
    EXPECT_EQ(world.text("PopoutMaterialRewardConfirmCon/AlertWindow/CopperNumText"), "56");
    EXPECT_EQ(world.audio().played("effect_btn_popWindow"), 0)
        << "reward counts come without the alert sound";

    // The message passed in does not appear: this window brings its own wording and adds the count
    // of tickets, 0 in a fresh world.
    YWPopoutController::PurchasePopoutAds2("", "ignored", 901, true, Alert::ConfrimOrCancel, {}, "");
    EXPECT_EQ(world.text("PopoutAds2/AlertWindow/MessageText"),
              "Use one ticket, or pay with gems, to take the reward now?");
    EXPECT_EQ(world.text("PopoutAds2/AlertWindow/WoodNumText"), "Tickets: 0");
    EXPECT_TRUE(world.shows("PopoutAds2/AlertWindow/Confirm2Button"));

    // The first number, 3, ends up in CopperNumText and the second, 50, in StoneNumText, both with
    // an X in front. The picture's path is built from the item's key.
    YWPopoutController::CreateDailyNoviceGiftBuySuccessPopoutAlert(
        3, 50, "potion_hp", "Healing potion", "", "", 901, true, Alert::ConfrimMessage, {},
        "Windows/PopoutNoviceGiftPurchaseSuccessConfirmCon");
    const char* gift = "PopoutNoviceGiftPurchaseSuccessConfirmCon/AlertWindow/";
    EXPECT_EQ(world.object(std::string(gift) + "Star5EquipImage").getComponent<platform::Image>()->sprite,
              "Sprites/PotionImage/potion_hp");
    EXPECT_EQ(world.text(std::string(gift) + "StoneNumText"), "X50");
    EXPECT_EQ(world.text(std::string(gift) + "CopperNumText"), "X3");

    // The style's name selects the numbered window, and the amount is given without a sign; the
    // minus is added for display and counts as a character in the length of the stay.
    YWPopoutController::CreateDamagePopoutMessage("font2", {0, 0}, "125", 950);
    EXPECT_EQ(world.text("PopoutDamageMessage2/AlertWindow/MessageText"), "-125");
    EXPECT_EQ(platform::localPositionOf(world.object("PopoutDamageMessage2/AlertWindow")), (platform::Vec2{0, 0}))
        << "over the world origin, the middle of the screen";
    EXPECT_FALSE(YWPopoutController::isShowingPopout()) << "damage numbers never hold the back key";
    world.advance(1.5f);  // "-125": 4 characters, 0.8 s, then 0.4 s to go
    EXPECT_FALSE(world.shows("PopoutDamageMessage2"));

    // A window that cannot be found gives null rather than an exception, so a caller that names
    // its own file has to check the result.
    EXPECT_EQ(YWPopoutController::CreatePopoutAlertByFile("", "", 901, true, Alert::ConfrimMessage, {},
                                                          "Windows/NoSuchPopout"),
              nullptr);
}
