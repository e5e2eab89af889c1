// The rebirth door and panel: when the door lights, the compensation of earlier
// rebirths, the confirmation and its sequence, and what the reset keeps.
#include "battle/effects/YWEffectManager.h"
#include "battle/effects/YWObjectPool.h"
#include "platform/ui/builder.h"
#include "platform/ui/glitch_effect.h"
#include "rebirth_world.h"
#include "shell/game/KVAndroidBackController.h"
#include "shell/game/ZNGameManager.h"
#include "town/rebirth/KVRelicSelect.h"
#include "town/rebirth/ZNReactiveDoor.h"

#include "platform/ui/graphic.h"
#include "town/scene/KVHomeSkin.h"

#include <gtest/gtest.h>

namespace ui = platform::ui;

namespace {
// Window of the long confirmation, which carries the elf stone offer; the trailing slash lets a
// part's name follow.
constexpr const char* kLong = "PopoutConfirmConLong/AlertWindow/";

} // namespace

TEST(RebirthDoor, LightsAtTheEndOfTheChapterRangeAndAfterTheFirstRebirthTutorial) {
    struct Case {
        int pass, dimension, chapter, tut;
        bool lit;
    } cases[] = {
        {99, 0, 0, 1, false}, {100, 0, 0, 1, true}, {100, 0, 0, 0, false}, // the first one waits for its tutorial
        {100, 2, 0, 0, true}, {599, 1, 1, 1, false}, {600, 1, 1, 1, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.pass) + " in dimension " + std::to_string(c.dimension));
        RebirthWorld t;
        t.rebirthDue(c.pass, c.dimension, c.chapter);
        t.settings().set_tut_reborn(c.tut);
        t.enter();
        EXPECT_EQ(t.doorLit(), c.lit);
    }
    RebirthWorld t;
    t.rebirthDue(100);
    t.settings().set_tut_reborn(0);
    // At this point level 100 is reached but the tutorial is not done, so the door starts dark and
    // only the flag set below can light it.
    t.enter();
    auto& door = *t.world.engine().findObjectOfType<ZNReactiveDoor>();
    door.isDoorActive = true; // as the level-100 dialogue leaves it
    door.refreshDoorState();
    EXPECT_TRUE(t.doorLit());
    t.openPanel();
    EXPECT_TRUE(t.at(RebirthWorld::kPanel).activeSelf());
    // Opening the panel must have prepared the "Revive" effect, with a single pooled copy. The
    // pool is looked up by the effect's template.
    const auto* pool = YWObjectPool::Instance()->FindPoolingObject(YWEffectManager::templateOf("Revive"));
    ASSERT_NE(pool, nullptr);
    EXPECT_EQ(pool->poolingNumber, 1);
}

TEST(RebirthPanel, ShowsTheSingleTotalWithoutCrystalsAndBothOnceAGreatChapterIsOpen) {
    RebirthWorld t;
    t.rebirthDue(110);
    t.castleAt(0);
    t.enter();
    t.openPanel();
    // The texts on the panel agree with each other: a tower level of 20 at ×2 gives the 40 stones
    // shown.
    EXPECT_EQ(t.world.text("HomeCanvas/RelicPanel/TowerLevel"), "20");
    EXPECT_EQ(t.world.text("HomeCanvas/RelicPanel/ZoomNum"), "×2 (max level 110)");
    EXPECT_TRUE(t.at("HomeCanvas/RelicPanel/StoneBg1").activeSelf());
    EXPECT_FALSE(t.at("HomeCanvas/RelicPanel/StoneBg2").activeSelf());
    EXPECT_EQ(t.world.text("HomeCanvas/RelicPanel/StoneBg1/StoneNum"), "40");
    t.world.tap("HomeCanvas/RelicPanel/InfoButton");
    EXPECT_EQ(t.world.text("PopoutConfirm/AlertWindow/MessageText"), t.panel().stoneNumAdd.BillingInfo);
    t.world.tap("PopoutConfirm/AlertWindow/OkayButton");
    t.world.tap("HomeCanvas/RelicPanel/CloseButton");
    t.world.advance(0.5f);
    EXPECT_FALSE(t.at(RebirthWorld::kPanel).activeSelf());

    // The same panel is opened a second time with new state, so its figures and its choice of
    // background have to be worked out at each opening.
    t.rebirthDue(600, 1, 1);
    t.castleAt(2);
    // Dimension 1 means there was an earlier rebirth. Marking it as compensated keeps the offer
    // from covering the panel.
    t.settings().set_GetElfStoneCompensation(1);
    t.openPanel();
    EXPECT_FALSE(t.at("HomeCanvas/RelicPanel/StoneBg1").activeSelf());
    EXPECT_TRUE(t.at("HomeCanvas/RelicPanel/StoneBg2").activeSelf());
    // The expected text goes through the same formatting as the panel's number, so the check is
    // about the amount and not how it is written.
    EXPECT_EQ(t.world.text("HomeCanvas/RelicPanel/StoneBg2/StoneNum"), Number(26010).ToString());
    EXPECT_EQ(t.world.text("HomeCanvas/RelicPanel/StoneBg2/CrystalNum"), "3");
}

TEST(RebirthPanel, EarlierRebirthsAreCompensatedOnceAndTheOfferBlocksTheRebirth) {
    {
        RebirthWorld t;
        t.rebirthDue(100);
        t.enter();
        t.openPanel();
        // With no earlier rebirth the matter is marked as settled without asking, so later
        // openings have nothing to offer.
        EXPECT_EQ(t.settings().GetElfStoneCompensation(), 1) << "nothing is due in dimension 0";
        EXPECT_FALSE(t.world.shows("PopoutConfirmConLong"));
    }
    RebirthWorld t;
    t.rebirthDue(250, 3);
    t.enter();
    t.openPanel();
    const std::string offer = "Your kingdom was reborn before rebirths paid elf stones. Please accept " +
                              Number(2250).ToString() + " elf stones.";
    EXPECT_EQ(t.world.text(std::string(kLong) + "MessageText"), offer);
    // Declining pays nothing and leaves the flag at 0, so the offer stays due.
    t.world.tap(std::string(kLong) + "CancelButton");
    t.world.advance(0.5f);
    EXPECT_EQ(t.dm().getElfStoneNum(), 0);
    EXPECT_EQ(t.settings().GetElfStoneCompensation(), 0);

    t.world.tap(RebirthWorld::kConfirm); // offers again instead of the rebirth
    EXPECT_FALSE(t.panel().isProcessReactive);
    EXPECT_EQ(t.world.text(std::string(kLong) + "MessageText"), offer);
    // Accepting pays the 2250 and sets the flag. Only then does the next confirm reach the rebirth
    // itself, without another offer.
    t.world.tap(std::string(kLong) + "ConfirmButton");
    t.world.advance(0.5f);
    EXPECT_EQ(t.dm().getElfStoneNum(), 2250);
    EXPECT_EQ(t.settings().GetElfStoneCompensation(), 1);
    t.world.tap(RebirthWorld::kConfirm);
    EXPECT_TRUE(t.panel().isProcessReactive);
    EXPECT_FALSE(t.world.shows("PopoutConfirmConLong"));
}

TEST(RebirthPanel, QuickConfirmsStartOneRebirthAndCountEveryTapForTheTavern) {
    RebirthWorld t;
    t.rebirthDue(100);
    t.castleAt(0);
    t.player().set_PugilistLv(1);
    // Starts at 3 so that three taps would make 6; the expected 5 proves the cap as well as the
    // counting.
    t.player().set_Pugilist2_2(3);
    t.enter();
    t.openPanel();
    // No time passes between the taps, so the second and third arrive while the first one's
    // sequence is running. Each sound played once shows that they started nothing.
    for (int i = 0; i < 3; ++i) t.world.tap(RebirthWorld::kConfirm);
    EXPECT_EQ(t.player().Pugilist2_2(), 5) << "raised by each tap, up to 5";
    EXPECT_TRUE(t.at("RebornCanvas/RebornAnim").activeSelf());
    EXPECT_EQ(t.world.audio().played("effect_btn_reborn"), 1);
    EXPECT_EQ(t.world.audio().played("effect_btn_revive"), 1);
    // Long enough for the reset to have happened. A single rebirth leaves dimension 1 and 10
    // stones; a second one would have raised both.
    t.world.advance(3.2f);
    EXPECT_EQ(t.dm().GetDimension(), 1);
    EXPECT_EQ(t.dm().getElfStoneNum(), 10);
    EXPECT_EQ(t.dm().GetMaxPassLevel(), 1);
    EXPECT_FALSE(t.doorLit());
}

// A rebirth half done is never cut short: the close button and the back key wait
// until the sequence is over.
TEST(RebirthPanel, NeitherCloseNorBackInterruptsTheRebirth) {
    RebirthWorld t;
    t.rebirthDue(100);
    t.enter();
    t.openPanel();
    t.world.tap(RebirthWorld::kConfirm);
    t.world.tap("HomeCanvas/RelicPanel/CloseButton");
    // Back is pressed at the very start and again one second in. Two seconds in, the panel must
    // still be up and the town still the active scene.
    t.world.pressBack();
    t.world.advance(1.0f);
    t.world.pressBack();
    t.world.advance(1.0f);
    EXPECT_TRUE(t.at(RebirthWorld::kPanel).activeSelf());
    EXPECT_EQ(t.world.activeScene(), "HomeScene");
    t.world.advance(1.5f);
    EXPECT_EQ(t.dm().GetDimension(), 1);
    t.world.reach("new", 8);
    // The key is locked only for the sequence; it has to work again once that is over.
    EXPECT_TRUE(KVAndroidBackController::Instance().enableBackBtn);
}

TEST(RebirthPanel, TheFirstFourDimensionsReplayTheStory) {
    // 0 and 3 are the two ends of the range: these rebirths lead to dimensions 1 and 4. A start
    // from 4 goes another way and has its own test.
    for (int from : {0, 3}) {
        SCOPED_TRACE(from);
        RebirthWorld t;
        t.rebirthDue(100, from);
        // Without this the confirm in dimension 3 would bring up the compensation offer instead of
        // starting the rebirth.
        t.settings().set_GetElfStoneCompensation(1);
        // Set to played beforehand, so the 0 read later shows that the rebirth cleared it to let
        // the story run again.
        t.settings().set_openSceneAnimPlayed(1);
        t.enter();
        t.openPanel();
        t.world.tap(RebirthWorld::kConfirm);
        t.world.advance(4.4f);
        EXPECT_EQ(t.world.activeScene(), "HomeScene");
        t.world.advance(0.2f);
        EXPECT_EQ(t.settings().openSceneAnimPlayed(), 0);
        EXPECT_FALSE(t.at("RebornCanvas/Glitch").getComponent<platform::GlitchEffect>()->isOn());
        t.world.reach("new", 8);
        EXPECT_EQ(t.dm().GetDimension(), from + 1);
    }
    RebirthWorld t; // a cloud upload before quitting holds the town where it is
    t.rebirthDue(100);
    t.enter();
    t.openPanel();
    // Raised before the confirm. Six seconds is well past the 4.6 at which the run above had
    // cleared its story flag, and the town must still be there, with the panel closed and the back
    // key working.
    ZNGameManager::Instance().isUploadingWQData = true;
    t.world.tap(RebirthWorld::kConfirm);
    t.world.advance(6.0f);
    EXPECT_EQ(t.world.activeScene(), "HomeScene");
    EXPECT_FALSE(t.at(RebirthWorld::kPanel).activeSelf());
    EXPECT_TRUE(KVAndroidBackController::Instance().enableBackBtn);
}

TEST(RebirthPanel, FromTheFifthDimensionTheKingdomCrossesOverInTheTown) {
    RebirthWorld t;
    t.rebirthDue(600, 4, 1);
    t.settings().set_GetElfStoneCompensation(1);
    t.enter();
    t.openPanel();
    t.world.tap(RebirthWorld::kConfirm);
    auto& glitch = *t.at("RebornCanvas/Glitch").getComponent<platform::GlitchEffect>();
    // The reset is already done while the glitch still covers the screen. The new dimension starts
    // at pass level 501, not at 1 as after the first rebirth.
    t.world.advance(4.2f);
    EXPECT_TRUE(glitch.isOn());
    EXPECT_EQ(t.dm().GetDimension(), 5);
    EXPECT_EQ(t.dm().GetMaxPassLevel(), 501);
    // At 6.2 seconds the glitch is off and the message is up; one second later the animation and
    // the panel are gone.
    t.world.advance(2.0f);
    EXPECT_FALSE(glitch.isOn());
    EXPECT_EQ(t.world.text("PopoutConfirm/AlertWindow/MessageText"), "Your kingdom has crossed into dimension 5!");
    t.world.advance(1.0f);
    EXPECT_FALSE(t.at("RebornCanvas/RebornAnim").activeSelf());
    EXPECT_FALSE(t.at(RebirthWorld::kPanel).activeSelf());
    EXPECT_FALSE(t.doorLit());
    // Some more time, to make sure that no late scene change follows when the town is meant to
    // stay open.
    t.world.advance(3.0f);
    EXPECT_EQ(t.world.activeScene(), "HomeScene");
    EXPECT_TRUE(KVAndroidBackController::Instance().enableBackBtn);
    EXPECT_EQ(t.at("HomeCanvas/Map/Content/Ground/Scenery0").getComponent<platform::Image>()->sprite,
              KVHomeSkin::scenerySprite(5))
        << "the town takes on the new dimension's look while it stays open";
}

TEST(RebirthPanel, TheOlderPanelPaysAndResetsAlikeWithoutTheTavernCount) {
    RebirthWorld t;
    t.rebirthDue(100);
    t.castleAt(0);
    // The same level as in the quick confirm test, where taps were counted, so the 0 below is down
    // to the older panel and not to a missing condition.
    t.player().set_PugilistLv(1);
    t.enter();
    ui::Node canvas = ui::canvas(t.world.engine(), "OldCanvas");
    ui::Node old = ui::panel(canvas, "RelicSelect", {1000, 1000});
    // The older panel is built by hand on a canvas of its own. Its text field must be assigned
    // before InitRelicPanel, which writes the billing text into it.
    auto& select = old.add<KVRelicSelect>();
    select.infoText = ui::text(old, "Info", "");
    select.InitRelicPanel();
    EXPECT_NE(t.text("OldCanvas/RelicSelect/Info").find(select.stoneNumAdd.BillingInfo), std::string::npos);
    // Two confirms in a row must still give one rebirth: dimension 1, not 2.
    select.ConfirmReactiveBtnTapped();
    select.ConfirmReactiveBtnTapped();
    EXPECT_EQ(t.player().Pugilist2_2(), 0);
    t.world.advance(3.2f);
    EXPECT_EQ(t.dm().GetDimension(), 1);
    // Compared first with the panel's own total and then with a fixed 10, so a wrong total that is
    // also paid out would still be caught.
    EXPECT_EQ(t.dm().getElfStoneNum(), select.stoneNumAdd.StoneSumNum);
    EXPECT_EQ(t.dm().getElfStoneNum(), 10);

    platform::Object& relics = t.at("HomeCanvas/RelicUpgrade"); // the home relic button's empty screen
    // Shown directly instead of through its button, since only closing it is tested here.
    relics.setActive(true);
    t.world.tap("HomeCanvas/RelicUpgrade/CloseButton");
    EXPECT_FALSE(relics.activeSelf());
}
