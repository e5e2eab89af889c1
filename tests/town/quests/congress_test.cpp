// The congress hall: when idle NPCs are given quests and which, accepting and claiming
// through the dialogues, the double coin, delivery quests and their re-check at claim.
#include "goals_world.h"

#include "platform/engine/random.h"

#include <gtest/gtest.h>

namespace {
using W = GoalsWorld;
using S = ZNConstants::NPCState;
constexpr int kTargetField = 17;
constexpr const char* kTargetHeader =
    "id,type,mission,name,description,dialog,dialog_complete,canBeCancel,isMainMission,rewardGold,rewardDiamond,"
    "castleLevelMin,castleLevelMax,requireMinCondition,requireMaxCondition,repeatAppear\n";

// No main quest in the way (the chain of main quests is done), and the NPCs as a new
// game has them: the town's badges already refreshed the hall on entry.
struct Congress : W {
    Congress() {
        settings().set_mainMissionProgress(12013);
        for (int i = 0; i < 3; ++i) idle(i);
        settings().set_missionRefreshTime("19700101000000");
    }
    void open() {
        KVCongressPanel::open(engine());
        world.advance(0.5f);
    }
    S state(int i) { return S(npcRecord(i).state()); }
    void idle(int i) {
        npcRecord(i).set_state(int(S::Idle));
        npcRecord(i).set_targetId(0);
    }
    // NPC `i` offering quest `id`, accepted through its dialogue.
    void accept(int i, int id) {
        npcRecord(i).set_state(int(S::MissionCanDispatch));
        npcRecord(i).set_targetId(id);
        open();
        world.tap(std::string(kCongress) + "NPC" + std::to_string(i));
        endDialogue();
        answer(true);
    }
    void claim(int i) {
        world.tap(std::string(kCongress) + "NPC" + std::to_string(i));
        endDialogue();
        answer(true);
    }
};
} // namespace

TEST(Congress, IdleNpcsAreGivenQuestsAtMostEvery30Seconds) {
    Congress t;
    t.open();
    for (int i = 0; i < 3; ++i) EXPECT_EQ(t.state(i), S::MissionCanDispatch) << i;
    const int offered = t.npcRecord(0).targetId();
    EXPECT_GE(offered, 12013);
    EXPECT_TRUE(t.shown(std::string(W::kCongress) + "NPC0/RedDot"));

    t.idle(1);
    t.later(29);
    t.open();
    EXPECT_EQ(t.state(1), S::Idle);
    t.later(1);
    t.open();
    EXPECT_EQ(t.state(1), S::MissionCanDispatch);
    EXPECT_EQ(t.npcRecord(0).targetId(), offered) << "an offering NPC keeps its quest";

    // A clock set back refreshes nothing until it has passed the last refresh by 30 s.
    t.idle(2);
    t.later(-600);
    t.open();
    EXPECT_EQ(t.state(2), S::Idle);
}

// The draw re-seeds the shared generator with i + 10 × MMddHHmmss, wrapping in 32 bits.
TEST(Congress, OneSecondGivesTheSameQuestsAndTheSeedWraps) {
    Congress t;
    t.clockAt(2026, 12, 31, 23, 59, 59);
    const uint32_t moment = 1231235959u;
    EXPECT_EQ(KVCongressPanel::refreshSeed(2), 2u + 10u * moment);
    const std::vector<TableRow> candidates = t.congress().getTargetsData();
    ASSERT_FALSE(candidates.empty());
    t.congress().refreshBtnTapped();
    std::vector<int> first;
    for (int i = 0; i < 3; ++i) {
        first.push_back(t.npcRecord(i).targetId());
        platform::Random r(KVCongressPanel::refreshSeed(i));
        EXPECT_EQ(first.back(), ZNDataManager::getInteger(candidates[size_t(r.Range(0, int(candidates.size())))]["id"]));
        t.idle(i);
    }
    t.congress().refreshBtnTapped();
    for (int i = 0; i < 3; ++i) EXPECT_EQ(t.npcRecord(i).targetId(), first[size_t(i)]) << i;
}

TEST(Congress, CandidatesFollowTheCastleAndTheBestLevelCappedAt500) {
    Congress t;
    auto ids = [&] {
        std::vector<int> out;
        for (const TableRow& r : t.congress().getTargetsData()) out.push_back(ZNDataManager::getInteger(r["id"]));
        return out;
    };
    auto has = [](const std::vector<int>& v, int id) { return std::find(v.begin(), v.end(), id) != v.end(); };
    t.castleAt(1);
    t.setPassLevel(700);
    std::vector<int> at700 = ids();
    EXPECT_TRUE(has(at700, 12100)) << "a row for levels 301 to 500 counts level 700 as 500";
    EXPECT_FALSE(has(at700, 12081)) << "levels 0 to 100";
    EXPECT_FALSE(has(at700, 12030)) << "castle levels 6 to 12";
    for (int id : at700) EXPECT_GE(id, 12013);
}

// A table with too few rows for the fallback and none fitting: the NPCs stay idle.
TEST(Congress, NoFittingQuestInAShortTableLeavesTheNpcsIdle) {
    Congress t;
    t.table("target", kTargetField,
            std::string(kTargetHeader) +
                "12013,hire,\"hire,0,2\",TARGET_DES_hire,TARGET_DES_hire,TARGET_DIA_hire,TARGET_DONE_hire,1,0,10,1,"
                "20,30,0,500,1\n");
    t.castleAt(1);
    t.open();
    for (int i = 0; i < 3; ++i) EXPECT_EQ(t.state(i), S::Idle) << i;
    EXPECT_TRUE(t.world.logged("none fits castle level"));
}

TEST(Congress, AMetRequirementIsDoneAtAcceptanceAndTheClaimPays) {
    Congress t;
    t.castleAt(6);
    t.setCoins(0);
    const int gems = t.dm().GetGem();
    t.accept(0, 12028); // castle level 6
    EXPECT_EQ(t.state(0), S::MissionDone);
    ASSERT_TRUE(t.dm().getTarget(0));
    EXPECT_TRUE(t.shown(std::string(W::kCongress) + "NPC0/GreenDot"));

    t.claim(0);
    EXPECT_EQ(t.dm().GetCoin(), Number(3000));
    EXPECT_EQ(t.dm().GetGem(), gems + 10);
    EXPECT_FALSE(t.dm().getTarget(0));
    EXPECT_EQ(t.dm().getAchievementDataByType("finishTarget"), 1);
}

TEST(Congress, DoubleCoinDoublesTheCoinsOnly) {
    Congress t;
    t.doubleCoin();
    t.npcRecord(0).set_state(int(S::MissionCanDispatch));
    t.npcRecord(0).set_targetId(12028);
    t.open();
    EXPECT_EQ(t.npc(0).targetBonusGoldNum, 6000);
    EXPECT_EQ(t.npc(0).targetBonusGemNum, 10);
}

// A delivery is done once the bag holds the items; selling some turns it back, and a
// claim confirmed after a sale pays and takes nothing.
TEST(Congress, ADeliveryFollowsTheBagAndIsCheckedAgainAtTheClaim) {
    Congress t;
    t.castleAt(1);
    t.accept(0, 12105); // ten of material 10001
    EXPECT_EQ(t.state(0), S::MissionDispatched);
    t.dm().addMaterial(10001, 12);
    t.congress().updateNpcs();
    EXPECT_EQ(t.state(0), S::MissionDone);
    t.dm().consumeMaterial(10001, 5);
    t.congress().updateNpcs();
    EXPECT_EQ(t.state(0), S::MissionDispatched);

    t.dm().addMaterial(10001, 3);
    t.congress().updateNpcs();
    t.setCoins(0);
    t.world.tap(std::string(W::kCongress) + "NPC0");
    t.endDialogue();
    t.dm().consumeMaterial(10001, 1); // sold while the alert is up
    t.answer(true);
    EXPECT_EQ(t.dm().GetCoin(), Number(0));
    EXPECT_EQ(t.dm().getMaterialNum(10001), 9);
    EXPECT_EQ(t.texts().back(), T("taskNotFinish"));
    EXPECT_TRUE(t.dm().getTarget(0));

    t.dm().addMaterial(10001, 1);
    t.congress().updateNpcs();
    t.claim(0);
    EXPECT_EQ(t.dm().GetCoin(), Number(3000));
    EXPECT_EQ(t.dm().getMaterialNum(10001), 0);
}

TEST(Congress, MainQuestsAdvanceTheChainAndSideQuestsTheTamer) {
    struct Case {
        const char* what;
        int quest, pass;
        int chainStep, tamerStep;
    } cases[] = {
        {"main quest", 12001, 600, 1, 0},
        {"side quest at 501", 12028, 501, 0, 1},
        {"side quest at 500", 12028, 500, 0, 0},
    };
    for (const Case& c : cases) {
        Congress t;
        t.settings().set_mainMissionProgress(12001);
        t.castleAt(6);
        t.setPassLevel(c.pass);
        t.player().set_TamerUnlock(1);
        t.clearTargets();
        const int tamer = (*t.player().tamerQuestProgress)[1];
        t.accept(0, c.quest);
        ASSERT_EQ(t.state(0), S::MissionDone) << c.what;
        t.claim(0);
        EXPECT_EQ(t.settings().mainMissionProgress(), 12001 + c.chainStep) << c.what;
        EXPECT_EQ((*t.player().tamerQuestProgress)[1], tamer + c.tamerStep) << c.what;
    }
}

TEST(Congress, TheMainQuestGoesToTheFirstNpcInTheFirstDimension) {
    Congress t;
    t.settings().set_mainMissionProgress(12003);
    t.open();
    EXPECT_EQ(t.npcRecord(0).targetId(), 12003);
    EXPECT_EQ(t.state(0), S::MissionCanDispatch);
}

TEST(Congress, IntroductionQuestsComeFirst) {
    Congress t;
    t.dm().addToTargetList(11001, "castleLv", 0, "items", 3);
    t.npcRecord(0).set_state(int(S::MissionCanDispatch));
    t.npcRecord(0).set_targetId(12028);
    t.open();
    t.world.tap(std::string(W::kCongress) + "NPC0");
    EXPECT_EQ(t.texts().back(), T("FINISH_INTRO_TARGET_FIRST"));
    EXPECT_EQ(t.state(0), S::MissionCanDispatch);
}
