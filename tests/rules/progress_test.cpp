/*
 * Checks the player's progress values through the data manager: pass levels for each game mode,
 * the best level, chapter and dimension, and the percentage bonuses. The game manager's current
 * mode decides which pass level is read or written, so the tests switch it and then look at the
 * raw player fields as well. The bonus tests set a shared bonus and a single one, then compare the
 * stored figure with the one in effect.
 */
#include "support/rules_world.h"

class Progress : public RulesTest {};

namespace {
using GameType = ZNConstants::GameType;

// Distinct starting values so that a write to the wrong field shows.
void seedPassLevels(GDEPlayerData& p) {
    p.set_maxPassLevel(100);
    p.set_SumMaxPassLevel(300);
    p.set_maxHutPassLevel(1);
    p.set_maxMountainPassLv(2);
    p.set_maxTamerDungeonPassLv(3);
    p.set_maxCircusPassLv(4);
}

// Holds all the pass levels at once, so one comparison shows both that the right field changed and
// that the others did not.
struct PassLevels {
    int main, sum, hut, mountain, tamer, circus;
    bool operator==(const PassLevels&) const = default;
};

// The values are matched to the members by position, so the order here must follow the declaration
// in PassLevels.
PassLevels passLevels(const GDEPlayerData& p) {
    return {p.maxPassLevel(), p.SumMaxPassLevel(), p.maxHutPassLevel(), p.maxMountainPassLv(),
            p.maxTamerDungeonPassLv(), p.maxCircusPassLv()};
}

// GoogleTest prints a failed comparison through this operator. The order is main, sum, hut,
// mountain, tamer, circus.
std::ostream& operator<<(std::ostream& o, const PassLevels& l) {
    return o << l.main << "/" << l.sum << "/" << l.hut << "/" << l.mountain << "/" << l.tamer << "/" << l.circus;
}
}  // namespace

TEST_F(Progress, PassLevelsBelongToTheGameType) {
    // Only the main run moves the sum, and only upward: 50 leaves it at 300, 400 lifts it to 400.
    // A mode without a level of its own drops the write and reads the main level, as DimensionBoss
    // and the unknown value 42 show.
    struct Case {
        GameType mode;
        int set;
        PassLevels after;
        int readInMode;
    } cases[] = {
        {GameType::Normal, 50, {50, 300, 1, 2, 3, 4}, 50},    // lower values are taken; the sum stays
        {GameType::Normal, 400, {400, 400, 1, 2, 3, 4}, 400},
        {GameType::Hut, 12, {100, 300, 12, 2, 3, 4}, 12},
        {GameType::Mountain, 13, {100, 300, 1, 13, 3, 4}, 13},
        {GameType::TmaerDungeon, 14, {100, 300, 1, 2, 14, 4}, 14},
        {GameType::Circus, 15, {100, 300, 1, 2, 3, 15}, 15},
        {GameType::DimensionBoss, 999, {100, 300, 1, 2, 3, 4}, 100},
        {GameType(42), 999, {100, 300, 1, 2, 3, 4}, 100},
    };
    for (const auto& c : cases) {
        // Seeded again for each case, since the one before has changed a field.
        seedPassLevels(player());
        gm().gameType = c.mode;
        dm().SetMaxPassLevel(c.set);
        EXPECT_EQ(passLevels(player()), c.after) << "mode " << int(c.mode);
        EXPECT_EQ(dm().GetMaxPassLevel(), c.readInMode) << "mode " << int(c.mode);
        gm().gameType = GameType::Normal;
        // Back in the main run the getter must give the main level, whatever the side mode wrote.
        EXPECT_EQ(dm().GetMaxPassLevel(), c.after.main);
    }
}

TEST_F(Progress, TheBestLevelRisesOnlyInTheMainRun) {
    struct Case {
        GameType mode;
        int val, best;
    } cases[] = {
        {GameType::Normal, 21, 21}, {GameType::Normal, 20, 20}, {GameType::Normal, 7, 20},
        {GameType::Hut, 90, 20},    {GameType::DimensionBoss, 90, 20},
    };
    for (const auto& c : cases) {
        // Starting from 20 each time, 21 is taken and 7 ignored, and 90 is ignored in the side
        // modes.
        player().set_newBestLevel(20);
        gm().gameType = c.mode;
        dm().SetNewBestLevel(c.val);
        EXPECT_EQ(dm().GetNewBestLevel(), c.best) << int(c.mode) << " " << c.val;
    }
}

TEST_F(Progress, ANewGameStartsInTheFirstChapterOfTheFirstDimension) {
    EXPECT_EQ(dm().getUnlockedChapter(), 0);
    EXPECT_EQ(dm().GetDimension(), 0);
    EXPECT_EQ(dm().GetNewBestLevel(), 1);
    EXPECT_EQ(dm().GetMaxPassLevel(), 1) << "the first block of levels is open";
    dm().addUnlockedChapter();
    EXPECT_EQ(dm().getUnlockedChapter(), 1);

    // A rebirth moves the dimension on and sets the main run's level lower; the best
    // level ever and the side modes keep theirs.
    player().set_maxPassLevel(480);
    player().set_SumMaxPassLevel(480);
    player().set_maxHutPassLevel(30);
    dm().SetDimension(dm().GetDimension() + 1);
    // Goes to the main run's level, as no side mode is on. It drops from 480 to 50 while the sum
    // stays at 480.
    dm().SetMaxPassLevel(50);
    dm().SetLastPassLevel(480);
    EXPECT_EQ(dm().GetDimension(), 1);
    EXPECT_EQ(dm().GetMaxPassLevel(), 50);
    EXPECT_EQ(player().SumMaxPassLevel(), 480);
    EXPECT_EQ(dm().GetLastPassLevel(), 480);
    // In the hut the same getter reads the hut's own 30, which the lower main level has not
    // touched.
    gm().gameType = GameType::Hut;
    EXPECT_EQ(dm().GetMaxPassLevel(), 30);
}

TEST_F(Progress, BonusPercentagesScaleWithTheStatueBonus) {
    // The effective value is raw * (100 + allBuff) / 100. With 50 and 15 that is 2250 / 100, cut
    // to 22; with -100 nothing is left. The largest int at 25 percent would pass the range, so it
    // stops at the limit.
    struct Case {
        int allBuff, raw, effective;
    } cases[] = {
        {50, 15, 22},    // 22.5 truncated
        {0, 15, 15},     {0, 0, 0},     {100, 7, 14},
        {50, -15, -22},  // truncated toward zero
        {-100, 40, 0},   {25, 2147483647, 2147483647},  // pinned to the int range
    };
    using Get = int (ZNDataManager::*)() const;
    using Add = void (ZNDataManager::*)(int);
    // The two getters differ in that origin gives the sum of what was added, and effective gives
    // it scaled by the shared bonus.
    struct Bonus {
        const char* name;
        Add add;
        Get origin, effective;
    } bonuses[] = {
        {"hp", &ZNDataManager::addHpPerc, &ZNDataManager::getHpPercOrigin, &ZNDataManager::getHpPerc},
        {"str", &ZNDataManager::addStrPerc, &ZNDataManager::getStrPercOrigin, &ZNDataManager::getStrPerc},
        {"mp", &ZNDataManager::addMpPerc, &ZNDataManager::getMpPercOrigin, &ZNDataManager::getMpPerc},
        {"mgDmg", &ZNDataManager::addMgDmgPerc, &ZNDataManager::getMgDmgPercOrigin, &ZNDataManager::getMgDmgPerc},
        {"gold", &ZNDataManager::addGoldPerc, &ZNDataManager::getGoldPercOrigin, &ZNDataManager::getGoldPerc},
    };
    for (const auto& c : cases) {
        for (const auto& b : bonuses) {
            // The add calls pile up on what is there, so each pair of case and bonus needs a start
            // from 0.
            restart();
            dm().addAllBuffPerc(c.allBuff);
            (dm().*b.add)(c.raw);
            EXPECT_EQ(dm().getAllBuffPerc(), c.allBuff);
            EXPECT_EQ((dm().*b.origin)(), c.raw) << b.name;
            EXPECT_EQ((dm().*b.effective)(), c.effective) << b.name << " " << c.allBuff << " " << c.raw;
            // Only the chosen bonus may have moved. The raw values are compared, as they don't
            // depend on the shared bonus.
            for (const auto& other : bonuses) {
                if (&other == &b) continue;
                EXPECT_EQ((dm().*other.origin)(), 0) << b.name << " changed " << other.name;
            }
        }
    }
}

TEST_F(Progress, BonusAddsHaveNoLowerLimit) {
    dm().addGoldPerc(10);
    dm().addGoldPerc(-5);
    EXPECT_EQ(dm().getGoldPercOrigin(), 5);
    // 10 - 5 leaves 5, and taking 20 more gives -15 rather than stopping at 0.
    dm().addGoldPerc(-20);
    EXPECT_EQ(dm().getGoldPercOrigin(), -15);
}
