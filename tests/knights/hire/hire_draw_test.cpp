// The seat draw: star chances by castle level, experience by career level, the first
// game's one-star seats, and a draw with no unlocked career.
#include "tavern_world.h"

namespace {

TEST(HireDraw, StarChancesByCastleLevelAndCandidateLevel) {
    // One row of the table: the inputs and the share expected for one, two and three stars. The
    // three shares of a row add up to 1.
    struct Case {
        int castle, level;
        bool started;
        float one, two, three;
    } cases[] = {
        {2, 1, true, 0.95f, 0.05f, 0.0f},    // 2 / 3 = 0: no three-star seat
        {30, 1, true, 0.80f, 0.15f, 0.05f},  // p 0.05, a 0.15
        {30, 21, true, 0.0f, 0.95f, 0.05f},  // level 21 or more: never one star
        {30, 40, true, 0.0f, 0.95f, 0.05f},
        {30, 20, false, 1.0f, 0.0f, 0.0f},   // before the first game: one star only
        {30, 21, false, 0.0f, 0.95f, 0.05f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "castle " << c.castle << " level " << c.level << " started " << c.started);
        // With castle 30 the three-star share is 0.05 and the two-star share 0.15, which leaves
        // 0.80 for one star. From candidate level 21 that 0.80 moves to two stars, making 0.95.
        // Before the first game a low level gets one star alone, but level 21 still follows the
        // higher rule.
        const auto s = KVHirePanel::starChances(c.castle, c.level, c.started);
        EXPECT_FLOAT_EQ(s.star1, c.one);
        EXPECT_FLOAT_EQ(s.star2, c.two);
        EXPECT_FLOAT_EQ(s.star3, c.three);
    }
}

TEST(HireDraw, ExperienceStaysInItsCareerLevelsBand) {
    TavernWorld t;
    // The lower end is included and the upper end is not. Career levels 0 and 6 lie outside the
    // table and must give exactly 0, written as the band 0 to 1.
    struct Case {
        int careerLevel, from, to;
    } cases[] = {{1, 0, 100}, {2, 71, 325}, {3, 596, 675}, {4, 676, 3050}, {5, 3051, 5950}, {0, 0, 1}, {6, 0, 1}};
    for (const auto& c : cases) {
        // Both start beyond any expected value, so the first draw replaces them.
        int low = 1 << 30, high = -1;
        // The draw is random, so many samples are taken. The checks below catch a value outside
        // the band, but they don't require that its ends are ever reached.
        for (int i = 0; i < 2000; ++i) {
            const int e = KVHirePanel::getRandomExpByLevel(c.careerLevel).ConvertNumberToInt();
            low = std::min(low, e);
            high = std::max(high, e);
        }
        EXPECT_GE(low, c.from) << "career level " << c.careerLevel;
        EXPECT_LT(high, c.to) << "career level " << c.careerLevel;
    }
}

TEST(HireDraw, BeforeTheFirstGameEverySeatIsOneStarOfAnUnlockedCareer) {
    TavernWorld t;
    // Zero stands for a player who has not started the first game, which is what forces one-star
    // seats.
    t.settings().set_tut_start_game(0);
    const auto unlocked = t.dm().getUnlockedCareers();
    // With no unlocked career the seats would stay empty and the loop below would have nothing to
    // examine.
    ASSERT_FALSE(unlocked.empty());
    // A single draw could satisfy the rule by luck, so it is repeated twenty times over all seats.
    for (int round = 0; round < 20; ++round) {
        t.panel().refreshEmployers();
        for (int i = 0; i < KVHirePanel::kSeats; ++i) {
            const auto seat = t.dm().getEmployer(i);
            ASSERT_TRUE(seat);
            EXPECT_EQ(seat->employerLv(), 1);
            EXPECT_FALSE(seat->isHired());
            // A seat stores a knight id rather than a career, so the career is worked out from the
            // id.
            const auto career = ZNConstants::CareerType(KVHeroInfo::careerIndexOf(seat->employerId()));
            EXPECT_NE(std::find(unlocked.begin(), unlocked.end(), career), unlocked.end());
        }
    }
}

TEST(HireDraw, NoUnlockedCareerLeavesTheSeatsEmptyAndSaysSo) {
    TavernWorld t;
    auto& dm = t.dm();
    // Runs through the setters as member pointers and closes nine careers. The assertion after the
    // loop confirms that this leaves nothing to draw from in a new world.
    for (auto set : {&ZNDataManager::setUnlockedSoldierLv, &ZNDataManager::setUnlockedMageLv,
                     &ZNDataManager::setUnlockedPriestLv, &ZNDataManager::setUnlockedArcherLv,
                     &ZNDataManager::setUnlockedPaladinLv, &ZNDataManager::setUnlockedThiefLv,
                     &ZNDataManager::setUnlockedTrampLv, &ZNDataManager::setUnlockedElfLv,
                     &ZNDataManager::setUnlockedAngelLv})
        (dm.*set)(0);
    ASSERT_TRUE(dm.getUnlockedCareers().empty());
    t.open();
    t.panel().refreshEmployers();
    EXPECT_TRUE(t.world.logged("no career is unlocked"));
    for (int i = 0; i < KVHirePanel::kSeats; ++i) {
        // An id of 0 marks an empty seat, and the screen shows its empty text to match.
        EXPECT_EQ(t.panel().hireItems[size_t(i)]->itemId, 0);
        EXPECT_TRUE(t.active("Seats/Seat" + std::to_string(i) + "/EmptyText"));
    }
}

}  // namespace
