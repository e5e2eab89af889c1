// From the town: the congress's first main quest (a castle level) accepted at the hall,
// the buildings raised until it is met, the quest claimed, and the achievement for a
// finished quest taken in its panel.
#include "foundations/Number.h"
#include "platform/engine/object.h"
#include "rules/ZNDataManager.h"
#include "shell/tutorial/YWDialogManager.h"
#include "support/play_world.h"

#include <gtest/gtest.h>

namespace {
const std::string kGoalsRunRows = "HomeCanvas/DecorationPanel/Buildings/Content/";
const std::string kAlert = "PopoutConfirmCon/AlertWindow/ConfirmButton";

// The wait lets the panel opened or closed by the tap settle before the next path is looked up;
// slower steps pass a full second.
void goalsRunTapAndWait(PlayWorld& w, const std::string& path, float seconds = 0.6f) {
    w.tap(path);
    w.advance(seconds);
}
// Calls the box's own tap handler once a second until the index passes the last line. Twenty taps
// are the limit, so a dialogue that stops advancing cannot hang the test, and with no box only the
// closing second is played.
void tapThroughDialogue(PlayWorld& w) {
    YWDialogManager* box = YWDialogManager::of(w.engine());
    for (int i = 0; box && i < 20 && box->currentTextIndex < int(box->_dialogs.size()); ++i) {
        w.advance(1);
        box->DialogButtoTapped();
    }
    w.advance(1);
}
void openCongress(PlayWorld& w) {
    goalsRunTapAndWait(w, "HomeCanvas/TabBar/LeagueButton", 1);
    goalsRunTapAndWait(w, "HomeCanvas/League/CongressButton");
}
} // namespace

TEST(GoalsRun, ACongressQuestIsAcceptedMetByBuildingAndClaimed) {
    PlayWorld w;
    auto& dm = ZNDataManager::Instance();
    dm.settingData->set_FirstTimeShowShare(1);
    dm.SetCoin(Number(100000));
    w.load("HomeScene");
    w.advance(5);

    openCongress(w);
    // The rest of the test relies on this quest: 12001 is the one accepted, and claiming it moves
    // the progress to 12002.
    ASSERT_EQ(dm.playerData->npcs->front()->targetId(), 12001);
    goalsRunTapAndWait(w, "HomeCanvas/CongressPanel/NPC0");
    tapThroughDialogue(w);
    goalsRunTapAndWait(w, kAlert, 1);
    ASSERT_TRUE(dm.getTarget(0));
    EXPECT_EQ(dm.getNpcState(0), ZNConstants::NPCState::MissionDispatched);
    goalsRunTapAndWait(w, "HomeCanvas/CongressPanel/CloseButton", 1);

    goalsRunTapAndWait(w, "HomeCanvas/League/UpgradeButton");
    // The castle level is read only between passes, so a pass once begun taps all nine buildings.
    // The level may therefore end above 3, which is why the check below is a lower bound.
    for (int pass = 0; pass < 2 && dm.getMainCastleLevel() < 3; ++pass)
        for (const char* b : {"Wall", "Garden", "CongressHall", "KnightResidence", "KnightRestaurant", "Altar",
                              "Stable", "UtilityRoom", "MageHall"})
            goalsRunTapAndWait(w, kGoalsRunRows + b + "/UpgradeButton", 0.3f);
    ASSERT_GE(dm.getMainCastleLevel(), 3);
    goalsRunTapAndWait(w, "HomeCanvas/DecorationPanel/CloseButton", 1);

    w.advance(5);
    // The hall stayed open beneath the building panel, so openCongress, which starts from the
    // town's tab bar, is not used here.
    goalsRunTapAndWait(w, "HomeCanvas/League/CongressButton");
    EXPECT_EQ(dm.getNpcState(0), ZNConstants::NPCState::MissionDone);
    // Read after the upgrades and before the claim, so the difference of 2000 is the quest's
    // reward alone.
    const Number coins = dm.GetCoin();
    goalsRunTapAndWait(w, "HomeCanvas/CongressPanel/NPC0");
    tapThroughDialogue(w);
    goalsRunTapAndWait(w, kAlert, 1);
    EXPECT_EQ(dm.GetCoin(), coins + 2000);
    EXPECT_EQ(dm.settingData->mainMissionProgress(), 12002);
    EXPECT_EQ(dm.getAchievementDataByType("finishTarget"), 1);
    goalsRunTapAndWait(w, "HomeCanvas/CongressPanel/CloseButton", 1);
    goalsRunTapAndWait(w, "HomeCanvas/League/CloseButton", 1);

    goalsRunTapAndWait(w, "HomeCanvas/TopBar/TargetButton");
    // The claimed quest no longer takes up one of the six places.
    EXPECT_EQ(w.text("HomeCanvas/TargetPanel/TargetNumText"), "正在执行任务数量:0/6");
    EXPECT_TRUE(w.object("HomeCanvas/TargetPanel/EmptyHint").activeInHierarchy());
    goalsRunTapAndWait(w, "HomeCanvas/TargetPanel/CloseButton", 1);

    goalsRunTapAndWait(w, "HomeCanvas/TopBar/AchieveButton");
    goalsRunTapAndWait(w, "HomeCanvas/AchievementPanel/List/Content/Achieve2201/ClaimButton");
    goalsRunTapAndWait(w, "HomeCanvas/AchievementPanel/RewardPanel/NotUseButton");
    EXPECT_TRUE(w.object("HomeCanvas/AchievementPanel/List/Content/Achieve2201/ReceivedImg").activeInHierarchy());
    // Stays false when no achievement has id 2201, so a missing entry fails the test as well as an
    // unclaimed one.
    bool received = false;
    for (const auto& a : *dm.playerData->achievements)
        if (a->id() == 2201) received = a->isRewardReceived();
    EXPECT_TRUE(received);
}
