/*
 * Follows missions from being handed out to being counted and removed. Game events are reported to
 * the data manager, which advances the matching targets in the player's list and, separately, the
 * single main target. A giver is an NPC index, and the keys of its target and NPC records are
 * built from that index plus one. Several targets may share a giver, and then lookups and removals
 * act on the first of them.
 */
#include "support/rules_world.h"

#include <functional>

namespace {
class Targets : public RulesTest {
protected:
    // One target per NPC, the main target last.
    struct Made {
        // The mission type comes first here, while addToTargetList() takes the target type first
        // and the mission type after the ID, so give() reorders them. The two words differ for the
        // forge and items targets.
        const char *missionType, *targetType;
        int targetID;
    };
    // Hands the targets to NPCs 0, 1, 2 and so on, then overwrites the existing main target in
    // place and sets its count to 0.
    void give(const std::vector<Made>& targets, Made main) {
        int npc = 0;
        for (const auto& t : targets) dm().addToTargetList(100 + npc, t.targetType, t.targetID, t.missionType, npc), ++npc;
        auto& m = *player().mainTarget();
        m.set_missionType(main.missionType);
        m.set_targetType(main.targetType);
        m.set_targetID(main.targetID);
        m.set_targetNum(0);
    }
    std::vector<int> counts() {
        std::vector<int> out;
        for (auto& t : *dm().getTargets()) out.push_back(t->targetNum());
        out.push_back(dm().getMainTargetProgressNum());
        return out;
    }
    // Reads the stored key list instead of the live one, so a change that was not stored is
    // noticed. "(none)" tells a list without a stored value from an empty one.
    std::vector<std::string> storedTargetKeys() {
        auto keys = GDEDataManager::GetStringList("playerData", "targets", nullptr);
        return keys ? *keys : std::vector<std::string>{"(none)"};
    }
    void giveNpcs(int n) {
        player().npcs->clear();  // in place of the eight a new game is seeded with
        for (int i = 1; i <= n; ++i) player().npcs->push_back(std::make_shared<GDENpcData>("NPC" + std::to_string(i)));
        player().Set_npcs();
    }
};

using H = ZNConstants::HandheldType;
using C = ZNConstants::CareerType;
}  // namespace

TEST_F(Targets, EventsAdvanceEveryMatchingTargetAndTheMainTarget) {
    const std::vector<Made> targets = {
        {"enemyAll", "enemyAll", 0},     {"enemy", "enemy", 1203},       {"enemy", "enemy", 1204},
        {"killBoss", "killBoss", 50},    {"forge", "potionAll", 0},      {"forge", "armorAll", 0},
        {"forgeWeapon", "forgeSword", 3}, {"forgeWeapon", "forgeSword", 4}, {"forgeWeapon", "forgeBow", 3},
        {"hire", "hire", 0},             {"hireMage", "hireMage", 0},    {"hireKnight", "hireKnight", 0},
        {"hireAngle", "hireAngle", 0},   {"trainKnight", "trainKnight", 0}, {"hireRarity", "hireRarity", 0},
        {"buy", "buy", 0},               {"coucilTarget", "coucilTarget", 0}, {"items", "castleLv", 0},
    };
    //                               eA e3 e4 kB fP fA S3 S4 B3 hi hM hK hA tr hR bu co it main
    struct Case {
        // A target moves when its words and, where it has one, its ID match the event: killing
        // 1203 advances enemyAll and enemy 1203 but not 1204, and a boss of level 60 does nothing
        // for a target of level 50. The main target is matched on its own, so ten potions leave an
        // armorAll main target at 0.
        const char* event;
        std::function<void(ZNDataManager&)> report;
        Made main;
        // A mage or angel hire advances its own word and hireKnight as well, but not the plain
        // hire target, which has a separate event. The items target stays at 0 in every row,
        // because none of these events reports castle levels.
        std::vector<int> counts;
    } cases[] = {
        {"enemy 1203 dies", [](ZNDataManager& m) { m.addTargetkilledMonsterNum(1203); }, {"enemy", "enemy", 1203},
         {1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1}},
        {"boss of level 50", [](ZNDataManager& m) { m.addTargetkilledBossNum(50); }, {"killBoss", "killBoss", 50},
         {0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1}},
        {"boss of level 60", [](ZNDataManager& m) { m.addTargetkilledBossNum(60); }, {"killBoss", "killBoss", 50},
         {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {"ten potions", [](ZNDataManager& m) { m.addTargetForgeNum("potionAll", 10); }, {"forge", "armorAll", 0},
         {0, 0, 0, 0, 10, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {"a sword at forge 3", [](ZNDataManager& m) { m.addTargetForgeWeaponNum(H::Sword, 3, 1); },
         {"forgeWeapon", "forgeSword", 3}, {0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1}},
        {"a hire", [](ZNDataManager& m) { m.addTargetHireNum(); }, {"hire", "hire", 0},
         {0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 1}},
        {"a mage hired", [](ZNDataManager& m) { m.addCareerHireNum(ZNDataManager::getCareerHireType(C::Mage)); },
         {"hireMage", "hireMage", 0}, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 0, 0, 0, 0, 0, 0, 1}},
        {"an angel hired", [](ZNDataManager& m) { m.addCareerHireNum(ZNDataManager::getCareerHireType(C::Angel)); },
         {"hireMage", "hireMage", 0}, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 0, 0, 0, 0, 0, 0}},
        {"a training", [](ZNDataManager& m) { m.addTrainKnightNum(); }, {"items", "castleLv", 0},
         {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0}},
        {"a three-star hire", [](ZNDataManager& m) { m.addRarity3HireNum(); }, {"hireRarity", "hireRarity", 0},
         {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 1}},
        {"a purchase", [](ZNDataManager& m) { m.addTargetBuyNum(); }, {"buy", "buy", 0},
         {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 1}},
        {"a council target", [](ZNDataManager& m) { m.addTargetCoucilTargetCompleteNum(); },
         {"coucilTarget", "coucilTarget", 0}, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 1}},
    };
    for (const auto& c : cases) {
        // Without a new start the counts of one event would add to those of the next.
        restart();
        give(targets, c.main);
        c.report(dm());
        EXPECT_EQ(counts(), c.counts) << c.event;
    }
}

TEST_F(Targets, CountersGoOnPastTheGoal) {
    give({{"forge", "stoneAll", 0}}, {"items", "passLv", 0});
    for (int i = 0; i < 3; ++i) dm().addTargetForgeNum("stoneAll", 10);
    EXPECT_EQ(dm().getTargetProgressNum(0), 30);
    // This is seven below the int maximum, so adding 10 would overflow. The count must stop at
    // 2147483647, as a wrap to a negative number would undo the progress.
    player().targets->front()->set_targetNum(2147483640);
    dm().addTargetForgeNum("stoneAll", 10);
    EXPECT_EQ(dm().getTargetProgressNum(0), 2147483647);
}

TEST_F(Targets, TheListKeepsOneRecordPerGiverKey) {
    EXPECT_TRUE(dm().checkIfNpcCanDispatchTarget(0));
    dm().addToTargetList(12013, "enemyAll", 0, "enemyAll", 0);
    dm().addToTargetList(11003, "trainKnight", 0, "trainKnight", 5);
    dm().addToTargetList(12020, "hireMage", 0, "hireMage", 0);  // no duplicate test
    // NPC 0 stores 1target and NPC 5 stores 6target. The second target of NPC 0 repeats its key,
    // so a key does not identify a single list entry.
    EXPECT_EQ(storedTargetKeys(), (std::vector<std::string>{"1target", "6target", "1target"}));
    auto t = dm().getTarget(5);
    ASSERT_TRUE(t);
    EXPECT_EQ(t->id(), 11003);
    EXPECT_EQ(t->missionType(), "trainKnight");
    EXPECT_EQ(t->NPCID(), 5);
    EXPECT_EQ(t->targetNum(), 0);
    EXPECT_FALSE(dm().checkIfNpcCanDispatchTarget(0));
    EXPECT_EQ(dm().getTarget(1), nullptr);
    EXPECT_EQ(dm().getTargetProgressNum(1), 0);

    dm().addTargetkilledMonsterNum(7);
    EXPECT_EQ(dm().getTargetProgressNum(0), 1) << "the first target of NPC 0";
    // One call removes one record: the other target of NPC 0 moves up and becomes the one that is
    // found.
    dm().removeTargetFromTargetList(0);
    EXPECT_EQ(dm().getTarget(0)->id(), 12020);
    dm().removeTargetFromTargetList(3);  // none: the list stays and is stored
    EXPECT_EQ(storedTargetKeys(), (std::vector<std::string>{"6target", "1target"}));

    // A new target of a giver whose old record had counted starts from zero.
    dm().removeTargetFromTargetList(0);
    // The new record takes the key 1target again, so addToTargetList() has to reset the count, or
    // earlier progress under that key could come back.
    dm().addToTargetList(12030, "buy", 0, "buy", 0);
    EXPECT_EQ(dm().getTargetProgressNum(0), 0);
}

TEST_F(Targets, GuideTargetsAreDoneWhenNoGiverFromThreeUpIsLeft) {
    struct Case {
        // In dimension 0 a target from giver 3 or above keeps the guide unfinished, while givers 0
        // to 2 do not count. In dimension 1 the answer is true even with targets from givers 3 and
        // 4.
        int dimension;
        std::vector<int> npcs;
        bool done;
    } cases[] = {
        {0, {}, true}, {0, {0, 1, 2}, true}, {0, {0, 3}, false}, {0, {7}, false}, {1, {3, 4}, true},
    };
    for (const auto& c : cases) {
        restart();
        player().set_dimension(c.dimension);
        for (int npc : c.npcs) dm().addToTargetList(11001, "castleLv", 0, "items", npc);
        EXPECT_EQ(dm().checkIfPlayerFinishGuideTarget(), c.done) << ::testing::PrintToString(c.npcs);
    }
}

TEST_F(Targets, NpcRecordsAreFoundByTheirKey) {
    giveNpcs(3);
    // Index 2 means the record NPC3, which giveNpcs() placed at position 2.
    dm().setNpcState(2, ZNConstants::NPCState::MissionDispatched);
    dm().setNpcTargetId(2, 12044);
    EXPECT_EQ(player().npcs->at(2)->state(), int(ZNConstants::NPCState::MissionDispatched));
    EXPECT_EQ(player().npcs->at(2)->targetId(), 12044);
    EXPECT_EQ(dm().getNpcState(2), ZNConstants::NPCState::MissionDispatched);
    EXPECT_EQ(dm().getNpcState(0), ZNConstants::NPCState::Idle);
    // No NPC5 record: nothing changes and the state reads Idle.
    dm().setNpcState(4, ZNConstants::NPCState::MissionDone);
    dm().setNpcTargetId(4, 1);
    EXPECT_EQ(dm().getNpcState(4), ZNConstants::NPCState::Idle);
    // Writing to an index without a record must not create one, so the list keeps its three
    // entries.
    EXPECT_EQ(player().npcs->size(), 3u);
}

TEST_F(Targets, MissionWords) {
    EXPECT_EQ(ZNDataManager::getCareerHireType(C::Soldier), "hireSoldier");
    // This word has to equal the mission type of the target, hireAngle in this very spelling, or a
    // hired angel would not be counted.
    EXPECT_EQ(ZNDataManager::getCareerHireType(C::Angel), "hireAngle");
    EXPECT_EQ(ZNDataManager::getCareerHireType(C::Assassin), "");
    EXPECT_EQ(ZNDataManager::getCareerHireType(C::NONE), "");
    EXPECT_EQ(ZNDataManager::getTargetHandheldForgeType(H::MagicBall), "forgeMagicBall");
    EXPECT_EQ(ZNDataManager::getTargetHandheldForgeType(H::UnEquiped), "");
}
