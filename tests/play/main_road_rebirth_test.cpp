// The main road's turn into the next dimension: a kingdom that wins level 100 in the first
// dimension goes home, hears the talk that opens the rebirth door, is reborn by taps, comes
// back to a town whose records the rebirth left sound, keeps it through a restart and
// plays on.
#include "play/support/scripted_player.h"
#include "platform/engine/quit_signal.h"
#include "rules/ZNDataManager.h"
#include "data/GDETargetData.h"
#include "rules/ZNOwnedLists.h"
#include "support/temp_dir.h"
#include "town/rebirth/KVRelicStoneNum.h"

#include <gtest/gtest.h>

#include <map>

namespace {
ZNDataManager& dm() { return ZNDataManager::Instance(); }

void quit(PlayWorld& w) {
    platform::quitRun(w.engine()); // leaving saves whatever is pending
    w.frames(1);
}

// The seats by hash code, 0 for an empty one.
std::vector<int> team() {
    std::vector<int> seats;
    for (int i = 0; i < 6; ++i) seats.push_back(dm().GetHeroHashcodeByTeamIndex(i));
    return seats;
}
} // namespace

TEST(MainRoadRebirth, AtLevel100TheKingdomIsRebornByTapsAndPlaysOnInTheNextDimension) {
    TempDir data;
    const PlayWorld::Options onDisk{{}, data.path(), {}};
    {
        // A few runs of the road give the kingdom knights, seats, items and buildings.
        PlayWorld w(onDisk);
        ScriptedPlayer player(w);
        player.firstRun();
        player.playUntil(5, 3);
        quit(w);
    }
    std::vector<int> seats;
    Number stones, reward;
    {
        PlayWorld w(onDisk);
        // The road itself is long: the save is brought to the last block of the chapter,
        // and the team made strong enough for it, through potions that last.
        dm().SetMaxPassLevel(95);
        for (const int hash : team())
            if (hash) {
                dm().addHeroPermanentHp(hash, Number(1000000));
                dm().addHeroPermanentStr(hash, Number(100000));
            }
        ASSERT_EQ(dm().GetDimension(), 0);
        ASSERT_EQ(dm().settingData->tut_reborn(), 0);
        ScriptedPlayer player(w);
        player.enterTown();
        player.playUntil(100, 2);
        ASSERT_EQ(dm().GetMaxPassLevel(), 101) << player.logCsv();
        EXPECT_EQ(player.levels().back().level, 100) << "the chapter's last win ends the run";
        EXPECT_EQ(w.activeScene(), "HomeScene");
        seats = team();
        const size_t knights = owned::heroes(*dm().playerData).size();
        stones = dm().getElfStoneNum();
        KVRelicStoneNum due;
        due.GetData();
        reward = due.StoneSumNum;
        ASSERT_GE(reward, Number(11)) << "the levels beyond 90 alone pay eleven";

        ASSERT_TRUE(player.rebirthIfOpen()) << "the talk at level 100 did not open the door";
        EXPECT_EQ(w.activeScene(), "HomeScene");
        EXPECT_EQ(dm().settingData->tut_reborn(), 1);
        EXPECT_EQ(dm().GetDimension(), 1);
        EXPECT_EQ(dm().GetMaxPassLevel(), 1) << "no chapter unlocked: the road starts again at 1";
        EXPECT_EQ(dm().GetCoin(), Number(0));
        EXPECT_EQ(dm().getElfStoneNum(), stones + reward) << "the reward is paid once";
        EXPECT_EQ(owned::heroes(*dm().playerData).size(), knights);
        for (const auto& h : owned::heroes(*dm().playerData))
            EXPECT_EQ(dm().getLevelByExp(Number(h->n_exp())), 1) << h->hashCode();
        EXPECT_EQ(team(), seats) << "the team keeps its seats";
        for (const int hash : team()) EXPECT_TRUE(hash == 0 || dm().GetHeroOwnedByHashcode(hash)) << hash;
        EXPECT_FALSE(player.rebirthIfOpen()) << "the door is dark again";
        quit(w);
    }
    PlayWorld w(onDisk);
    // The strength lent for the chapter's end is taken back: a team of level 1 plays on.
    for (const auto& h : owned::heroes(*dm().playerData)) {
        h->set_n_hpPotionAdd("0");
        h->set_n_strPotionAdd("0");
    }
    ScriptedPlayer player(w);
    player.enterTown(); // fails should the story or a new game start
    EXPECT_EQ(dm().GetDimension(), 1);
    EXPECT_EQ(dm().getElfStoneNum(), stones + reward);
    EXPECT_EQ(team(), seats);
    const int finished = dm().getAchievementDataByType("finishTarget");
    player.playUntil(1, 3);
    EXPECT_GT(dm().GetMaxPassLevel(), 1) << player.logCsv();
    // Past the first dimension the congress hall gives its quests at once: taken, and
    // handed in once done.
    int taken = dm().getAchievementDataByType("finishTarget") - finished;
    for (const auto& t : owned::view(dm().playerData->targets)) taken += t && t->NPCID() < 3;
    EXPECT_GT(taken, 0) << "no congress quest was accepted";
    EXPECT_EQ(dm().GetDimension(), 1);
    ASSERT_FALSE(player.levels().empty());
    EXPECT_TRUE(player.levels().front().won) << player.logCsv();
}

// From the fifth dimension on the crossing is a message over the town instead of the story.
TEST(MainRoadRebirth, IntoTheFifthDimensionTheCrossingIsAMessageOverTheTown) {
    PlayWorld w;
    auto& s = *dm().settingData; // until the rebirth makes the records anew
    dm().playerData->set_sex(1);
    dm().playerData->set_kingdomName("Evergard");
    s.set_FirstTimeShowVersionContent201901(1);
    s.set_openSceneAnimPlayed(1);
    s.set_tut_hire(1); // a kingdom of the fourth dimension has had its lessons
    s.set_tut_start_game(1);
    s.set_tut_deco(1);
    s.set_tut_reborn(1);
    s.set_GetElfStoneCompensation(1);
    dm().SetDimension(4);
    dm().SetMaxPassLevel(100);
    ScriptedPlayer player(w);
    player.enterTown();
    ASSERT_TRUE(player.rebirthIfOpen());
    EXPECT_EQ(dm().GetDimension(), 5);
    EXPECT_EQ(dm().GetMaxPassLevel(), 1);
    EXPECT_EQ(w.activeScene(), "HomeScene");
    EXPECT_EQ(dm().settingData->openSceneAnimPlayed(), 1) << "the story was not shown again";
    EXPECT_FALSE(w.shows("PopoutConfirmCon")) << "the message was read";
    EXPECT_EQ(player.rebirths(), 1);
}
