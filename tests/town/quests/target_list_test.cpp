// The target list: its header and hint, the cells of congress and guide quests, claiming
// (re-checked at the confirm), abandoning, and what a completed main quest advances.
#include "goals_world.h"

#include "town/quests/KVSingleTarget.h"

#include <gtest/gtest.h>

namespace {
using W = GoalsWorld;
using S = ZNConstants::NPCState;

void openList(W& t) {
    t.world.tap("HomeCanvas/TopBar/TargetButton");
    t.world.advance(0.5f);
}
// Cells are numbered by their place in the list, which follows the order in which the quests were
// added, not the quest id or the giver.
std::string cell(int i, const char* part) {
    return std::string(W::kTargets) + "List/Content/Target" + std::to_string(i) + "/" + part;
}
// Puts a quest from the real table straight into the list, without its giver's dialogue. The id
// must exist there, since the row is used unchecked. Nothing here stops two quests from sharing a
// giver.
void add(W& t, int id, int npc) {
    const ResourceTable table = t.dm().ReadFromCSV("target");
    const TableRow* row = table.findRow("id", std::to_string(id));
    const TargetMission m = TargetMission::parse((*row)["mission"]);
    t.dm().addToTargetList(id, m.kind, m.id, row->getString("type"), npc);
}
} // namespace

TEST(TargetList, TheHeaderCountsEveryQuestAgainstAFixedSix) {
    W t;
    t.clearTargets();
    openList(t);
    EXPECT_EQ(t.world.text(std::string(W::kTargets) + "TargetNumText"), "正在执行任务数量:0/6");
    EXPECT_TRUE(t.shown(std::string(W::kTargets) + "EmptyHint"));
    t.targets().closeBtnTapped();
    t.world.advance(1);

    // Three congress and five guide quests make eight, each from a different giver. The header
    // then reads 8/6: the six is just text and does not limit the list. Cells 0 to 2 are the
    // congress quests and 3 to 7 the guide ones.
    for (int npc = 0; npc < 3; ++npc) add(t, 12013 + npc, npc);
    for (int g = 0; g < 5; ++g) add(t, 11001 + g, 3 + g);
    openList(t);
    EXPECT_EQ(t.world.text(std::string(W::kTargets) + "TargetNumText"), "正在执行任务数量:8/6");
    EXPECT_FALSE(t.shown(std::string(W::kTargets) + "EmptyHint"));
    EXPECT_EQ(t.targets().cells.size(), 8u);
    EXPECT_FALSE(t.shown(cell(0, "GuideTag"))) << "a congress quest";
    EXPECT_TRUE(t.shown(cell(3, "GuideTag"))) << "a guide quest";
}

// Progress and removal act on the first quest of a giver.
TEST(TargetList, TheFirstQuestOfAGiverCounts) {
    W t;
    t.clearTargets();
    add(t, 12013, 1); // two hires
    add(t, 12018, 1); // three hires
    (*t.player().targets)[0]->set_targetNum(2);
    (*t.player().targets)[1]->set_targetNum(0);
    openList(t);
    EXPECT_EQ(t.world.text(cell(0, "ProgressText")), T("Completeness") + ": 2/2");
    EXPECT_EQ(t.world.text(cell(1, "ProgressText")), T("Completeness") + ": 2/3");
    // Both cells belong to giver 1. The first is finished at 2/2, but the second, at 2 of 3, is
    // drawn later and its state is the one that stays.
    EXPECT_EQ(t.dm().getNpcState(1), S::MissionDispatched) << "the last cell drawn wrote the giver's state";
    t.world.tap(cell(0, "StateButton"));
    t.answer(true);
    ASSERT_EQ(t.player().targets->size(), 1u);
    // The claim removed the first quest of the giver and left the later one in place.
    EXPECT_EQ((*t.player().targets)[0]->id(), 12018);
}

TEST(TargetList, AbandoningNeedsACancellableQuest) {
    W t;
    t.clearTargets();
    add(t, 11002, 4); // a guide quest
    add(t, 12018, 1);
    openList(t);
    // A guide quest is refused with a message straight away, so there is no confirmation to answer
    // here.
    t.world.tap(cell(0, "StateButton"));
    EXPECT_EQ(t.texts().back(), T("QUEST_CANNOT_CANCEL"));
    t.world.tap(cell(1, "StateButton"));
    // Declining must leave both quests alone; the same tap is then repeated and accepted.
    t.answer(false);
    EXPECT_EQ(t.player().targets->size(), 2u);
    t.world.tap(cell(1, "StateButton"));
    t.answer(true);
    EXPECT_EQ(t.player().targets->size(), 1u);
    // Abandoning also frees the giver, and the open list recounts its header to 1/6.
    EXPECT_EQ(t.dm().getNpcState(1), S::Idle);
    EXPECT_EQ(t.world.text(std::string(W::kTargets) + "TargetNumText"), "正在执行任务数量:1/6");
}

// Items sold after the list was drawn: the confirm pays and takes nothing.
TEST(TargetList, ADeliveryIsCheckedAgainWhenTheClaimIsConfirmed) {
    W t;
    t.clearTargets();
    add(t, 12105, 0);
    t.dm().addMaterial(10001, 10);
    openList(t);
    t.setCoins(0);
    t.world.tap(cell(0, "StateButton"));
    // The sale happens while the confirmation is waiting for its answer. The cell was drawn with
    // 10 of 10 owned, so the stock must be counted again once the player agrees.
    t.dm().consumeMaterial(10001, 1);
    t.answer(true);
    EXPECT_EQ(t.dm().GetCoin(), Number(0));
    EXPECT_EQ(t.dm().getMaterialNum(10001), 9);
    EXPECT_EQ(t.texts().back(), T("taskNotFinish"));
    EXPECT_EQ(t.player().targets->size(), 1u);

    t.dm().addMaterial(10001, 1);
    // The list is still open after the refused claim, so it is redrawn to take up the tenth item
    // before the second try.
    t.targets().initTargetPanel();
    t.world.advance(0.5f);
    t.world.tap(cell(0, "StateButton"));
    t.answer(true);
    EXPECT_EQ(t.dm().GetCoin(), Number(3000));
    // The successful claim takes all ten items and pays 3000. It also counts one finished target
    // for the achievements and frees the giver.
    EXPECT_EQ(t.dm().getMaterialNum(10001), 0);
    EXPECT_TRUE(t.player().targets->empty());
    EXPECT_EQ(t.dm().getAchievementDataByType("finishTarget"), 1);
    EXPECT_EQ(t.dm().getNpcState(0), S::Idle);
}

// A main quest advances the chain only once the guide quests are gone, or after a
// rebirth; other quests count for the tamer above level 500.
TEST(TargetList, CompletedQuestsAdvanceTheChainOrTheTamer) {
    // The two steps are the expected changes in the main quest number and in the tamer's count.
    // One claim should move one of them at most: a main quest moves 12001 to 12002, and a side
    // quest at pass level 501 adds one for the tamer, while exactly 500 adds nothing.
    struct Case {
        const char* what;
        int quest, dimension, pass;
        bool guideLeft;
        int chainStep, tamerStep;
    } cases[] = {
        {"main, guide quest left", 12001, 0, 100, true, 0, 0},
        {"main, no guide quest", 12001, 0, 100, false, 1, 0},
        {"main, reborn", 12001, 1, 100, true, 1, 0},
        {"side at 501", 12028, 0, 501, false, 0, 1},
        {"side at 500", 12028, 0, 500, false, 0, 0},
    };
    for (const Case& c : cases) {
        W t;
        t.clearTargets();
        t.dm().SetDimension(c.dimension);
        t.setPassLevel(c.pass);
        t.player().set_TamerUnlock(1);
        // The stored progress equals the main quest used in the cases, so an advance is seen as
        // exactly one more.
        t.settings().set_mainMissionProgress(12001);
        t.castleAt(8);
        add(t, c.quest, 0);
        // The guide quest comes from another giver and is added second, so cell 0 remains the
        // quest being claimed.
        if (c.guideLeft) add(t, 11005, 7);
        const int tamer = (*t.player().tamerQuestProgress)[1];
        openList(t);
        t.world.tap(cell(0, "StateButton"));
        t.answer(true);
        EXPECT_EQ(t.settings().mainMissionProgress(), 12001 + c.chainStep) << c.what;
        EXPECT_EQ((*t.player().tamerQuestProgress)[1], tamer + c.tamerStep) << c.what;
    }
}
