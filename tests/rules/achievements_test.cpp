/*
 * Exercises achievement progress through the text-keyed pair addAchievementDataByType and
 * getAchievementDataByType. Counted types add up in the player's record, except the fight force,
 * which keeps its largest report. Castle level and pass level have no counter: they are worked out
 * from player state at the moment of reading. The last test marks a reward, saves and restarts, so
 * it checks the stored list as well as the one in memory.
 */
#include "support/rules_world.h"

#include <climits>

namespace {
class Achievements : public RulesTest {};

// castleLv and passLv are absent because adding to them changes nothing. The list also serves to
// show that unknown texts moved no counter.
const char* const kCounted[] = {"login",     "killEnemy",           "killBoss", "forgeEquip",   "forgePotion",
                                "usePotion", "ownKnightFightForce", "ownKnight", "ownEquip",    "finishTarget",
                                "earnGold",  "earnGem"};
}  // namespace

TEST_F(Achievements, EachTypeCountsOnItsOwnCounter) {
    for (const char* type : kCounted) {
        // Starts from unsaved-over state, so the 7 left by the previous type cannot spoil the zero
        // check on the others.
        restart();
        player().achievementDatas()->set_ownEquip(0);  // the starting sword counted one
        dm().addAchievementDataByType(type, 3);
        dm().addAchievementDataByType(type, 4);
        // Reports of 3 and 4 sum to 7, but the fight force takes the larger, 4.
        int expected = std::string_view(type) == "ownKnightFightForce" ? 4 : 7;
        EXPECT_EQ(dm().getAchievementDataByType(type), expected) << type;
        for (const char* other : kCounted) {
            if (std::string_view(other) == type) continue;
            EXPECT_EQ(dm().getAchievementDataByType(other), 0) << type << " moved " << other;
        }
    }
}

TEST_F(Achievements, FightForceKeepsTheLargestReport) {
    for (int report : {500, 300, 800, 799}) dm().addAchievementDataByType("ownKnightFightForce", report);
    EXPECT_EQ(dm().getAchievementDataByType("ownKnightFightForce"), 800);
}

TEST_F(Achievements, AGoldGainThatWouldPassTheLargestIntIsDropped) {
    struct Case {
        int counter, gain, after;
    } cases[] = {
        {INT_MAX - 500, 1000, INT_MAX - 500},
        {INT_MAX - 500, 500, INT_MAX},
        {INT_MAX, 1, INT_MAX},
        {-5, 999999999, 999999994},  // a damaged negative counter: the test must not overflow
        {INT_MIN, 999999999, INT_MIN + 999999999},
    };
    // Gold takes a gain whole or not at all: INT_MAX - 500 plus 1000 stays where it was, while
    // plus 500 lands exactly on INT_MAX and counts. With a counter of -5, INT_MAX - counter would
    // itself overflow.
    for (const auto& c : cases) {
        player().achievementDatas()->set_earnGold(c.counter);
        dm().addAchievementDataByType("earnGold", c.gain);
        EXPECT_EQ(dm().getAchievementDataByType("earnGold"), c.after) << c.counter << " + " << c.gain;
    }
    // Login is cut off at the limit where gold would have refused the gain.
    player().achievementDatas()->set_login(INT_MAX - 1);
    dm().addAchievementDataByType("login", 5);
    EXPECT_EQ(dm().getAchievementDataByType("login"), INT_MAX) << "other counters stop at the largest int";
}

TEST_F(Achievements, CastleAndPassLevelAreReadLiveAndOtherTextsAreNoType) {
    // Four wall upgrades give 10 experience, which reaches allExp of row 1 and so makes level 2.
    writeTable("decoration", "castleLv,allExp,reqExp\n1,10,10\n2,25,15\n");
    player().achievementDatas()->set_ownEquip(0);  // the starting sword counted one
    EXPECT_EQ(dm().getAchievementDataByType("castleLv"), 1);
    dm().upgradeDecoWallLv();
    dm().upgradeDecoWallLv();
    dm().upgradeDecoWallLv();
    dm().upgradeDecoWallLv();  // 1 + 2 + 3 + 4 = 10
    EXPECT_EQ(dm().getAchievementDataByType("castleLv"), 2);

    player().set_maxPassLevel(70);
    player().set_maxHutPassLevel(9);
    EXPECT_EQ(dm().getAchievementDataByType("passLv"), 70);
    // The game type picks the source of passLv: 70 normally, 9 in the hut.
    gm().gameType = ZNConstants::GameType::Hut;
    EXPECT_EQ(dm().getAchievementDataByType("passLv"), 9);

    // Type texts match exactly, case and trailing space included.
    for (const char* type : {"castleLv", "passLv", "Login", "login ", "", "ownknight"})
        dm().addAchievementDataByType(type, 100);
    EXPECT_EQ(dm().getAchievementDataByType("castleLv"), 2);
    EXPECT_EQ(dm().getAchievementDataByType("Login"), 0);
    for (const char* type : kCounted) EXPECT_EQ(dm().getAchievementDataByType(type), 0) << type;
}

TEST_F(Achievements, AReceivedRewardIsMarkedAndStored) {
    auto& list = player().achievements;
    list->clear();  // in place of the records seeded from the table
    for (int id : {1101, 1102, 1102}) {
        // The size before the push gives keys test0 to test2, so two records with id 1102 still
        // have keys of their own.
        auto a = std::make_shared<GDEAchievementData>("test" + std::to_string(list->size()));
        a->set_id(id);
        list->push_back(a);
    }
    player().Set_achievements();
    dm().setAchievementReceived(1102);
    dm().setAchievementReceived(4242);  // no such record: nothing
    EXPECT_FALSE((*list)[0]->isRewardReceived());
    EXPECT_TRUE((*list)[1]->isRewardReceived());
    EXPECT_FALSE((*list)[2]->isRewardReceived()) << "only the first record with the id";

    GDEDataManager::Save();
    restart();
    ASSERT_EQ(dm().getAchievements()->size(), 3u);
    EXPECT_TRUE((*dm().getAchievements())[1]->isRewardReceived());
}
