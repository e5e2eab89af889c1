// The battle scene's controller: waves by level position and bosses, what happens when
// the table has nothing for a level, seats, banner, backgrounds and the badge hint.
#include "skill_world.h"

#include "battle/units/BattleUnitTemplates.h"
#include "battle/scene/ZNGameController.h"
#include "foundations/ResourceTable.h"

#include <algorithm>

namespace {

// Builds a bare controller with its templates, two parent objects and the unit world's turn
// manager, without loading the game scene. Tests call its set-up methods directly and then read
// the units from the children of the parents.
class BattleScene : public SkillWorld {
  protected:
    BattleScene() {
        platform::Engine::BuildScope scope(*engine);
        gc = &engine->createObject("GameController").addComponent<ZNGameController>();
        gc->heroTemplate = BattleUnitTemplates::kHero;
        gc->enemyTemplate = BattleUnitTemplates::kEnemy;
        gc->bossTemplate = BattleUnitTemplates::kBoss;
        gc->heroParent = &engine->createObject("Heroes");
        gc->enemyParent = &engine->createObject("Enemies");
        gc->battleManager = manager;
    }
    std::vector<ZNBattleUnit*> wave() const {
        std::vector<ZNBattleUnit*> out;
        for (auto& child : gc->enemyParent->children())
            if (!child->destroyed()) out.push_back(child->getComponent<ZNBattleUnit>());
        return out;
    }
    void clearWave() {
        for (auto& child : gc->enemyParent->children()) engine->destroy(*child);
        // The step lets the engine finish the destruction before the next wave is built under the
        // same parent.
        engine->step();
    }
    // Null when no row has that id, so callers assert on the result before reading from it.
    const TableRow* row(int id) { return enemies.findRow("id", std::to_string(id)); }

    ZNGameController* gc = nullptr;
    ResourceTable enemies = ZNDataManager::Instance().ReadFromCSV("enemy");
};

TEST_F(BattleScene, WaveSizesFollowThePositionWithinTen) {
    for (int level = 1; level < 300; ++level) {
        if (level % 10 == 0) continue;
        const std::vector<int> ids = gc->drawWave(level);
        // A drawn wave has five slots, and 0 marks an empty one.
        ASSERT_EQ(ids.size(), 5u);
        const int n = int(std::count_if(ids.begin(), ids.end(), [](int id) { return id != 0; }));
        const int c = level % 10;
        // The last digit of the level sets the size: 1 and 2 give one enemy, 3 to 5 give two to
        // four, 6 to 9 give three to five. Level 247 has the digit 7, so three to five.
        const auto [lo, hi] = c < 3 ? std::pair{1, 1} : c <= 5 ? std::pair{2, 4} : std::pair{3, 5};
        EXPECT_TRUE(n >= lo && n <= hi) << "level " << level << ": " << n << " enemies";
        for (size_t slot = 0; slot < ids.size(); ++slot) {
            if (ids[slot] == 0) {
                // With n enemies the zeros may only start at slot n. A wave of 4, 0, 6, 0, 0 has n
                // = 2 and a zero in slot 1, which fails here.
                EXPECT_GE(int(slot), n) << "filled slots come first";
                continue;
            }
            const TableRow* r = row(ids[slot]);
            ASSERT_NE(r, nullptr) << ids[slot];
            EXPECT_NE((*r)["class"], "BOSS");
            // Appearance ranges repeat every hundred levels, so level 247 is checked as 47. The
            // remainder is never 0 here because tenth levels were skipped above.
            EXPECT_LE(r->getInteger("minAppearLevel"), level % 100);
            EXPECT_GE(r->getInteger("maxAppearLevel"), level % 100);
        }
    }
}

TEST_F(BattleScene, EveryTenthLevelIsOneBossInSlotZero) {
    for (int level : {10, 100, 200}) {
        gc->setupEnemies(level);
        const std::vector<ZNBattleUnit*> units = wave();
        ASSERT_EQ(units.size(), 1u) << level;
        ZNBattleUnit& boss = *units[0];
        EXPECT_TRUE(boss.isBoss);
        // A boss has the position index 6 although its object is named for slot 0; the two numbers
        // are separate and must not be derived from each other.
        EXPECT_EQ(boss.posIndex, 6);
        EXPECT_EQ(boss.gameObject().name(), "ENEMY" + std::to_string(boss.unitId) + "POS0");
        const TableRow* r = row(boss.unitId);
        ASSERT_NE(r, nullptr);
        EXPECT_EQ((*r)["class"], "BOSS");
        // A full hundred counts as 100, not as 0: levels 100 and 200 both look for a boss whose
        // range includes 100, while level 10 stays 10.
        const int d = level % 100 == 0 ? 100 : level % 100;
        EXPECT_LE(r->getInteger("minAppearLevel"), d);
        EXPECT_GE(r->getInteger("maxAppearLevel"), d);
        EXPECT_FALSE(boss.gameObject().activeSelf()) << "hidden for its first 0.2 s";
        engine->advance(0.3);
        EXPECT_TRUE(boss.gameObject().activeSelf());
        // Without this the next level would find two units and fail the check for exactly one.
        clearWave();
    }
}

TEST_F(BattleScene, APositionWithoutCandidatesBorrowsTheNearestOrPauses) {
    const ResourceTable table = ResourceTable::fromText(
        "id,class,minAppearLevel,maxAppearLevel,appearWeight\n"
        "1,NORMAL,1,3,2\n"
        "2,NORMAL,8,9,1\n"
        "3,NORMAL,4,5,0\n"
        "9,BOSS,20,30,1\n",
        "enemy");
    // An id appears as many times as its weight, so the weight of 2 lists id 1 twice and an even
    // pick from the list favours it.
    EXPECT_EQ(ZNGameController::candidates(table, 2, false), (std::vector<int>{1, 1}));
    EXPECT_EQ(ZNGameController::nearestCandidates(table, 5, false), (std::vector<int>{1, 1}))
        << "a weight of 0 adds nothing; 3 is nearer than 8";
    // Level 7 lies in no weighted range. Row 1 ends at 3, four levels away, and row 2 begins at 8,
    // one away, so row 2 is borrowed.
    EXPECT_EQ(ZNGameController::nearestCandidates(table, 7, false), (std::vector<int>{2}));
    // The last argument limits the search to bosses. The only one ends at 30 and is still borrowed
    // for 100, as distance has no limit here.
    EXPECT_EQ(ZNGameController::nearestCandidates(table, 100, true), (std::vector<int>{9}));
    EXPECT_TRUE(ZNGameController::nearestCandidates(ResourceTable::fromText("id,class\n", "enemy"), 5, false).empty());
}

TEST_F(BattleScene, KnightsTakeTheSeatsInTeamOrderAndKeepTheirSlot) {
    const int h1 = hire(5), h3 = hire(5), h5 = hire(5);
    // Zeros are empty team slots, so the knights stand in slots 1, 3 and 5.
    player().heroesTeam = std::make_shared<std::vector<int>>(std::vector<int>{0, h1, 0, h3, 0, h5});
    // Each seat's x equals its index, so a knight's position tells which seat it took.
    for (int i = 0; i < 6; ++i) gc->HeroPositions[size_t(i)] = {float(i), 0};
    gc->setupHeroes();
    std::vector<std::pair<std::string, int>> seated;
    for (auto& child : gc->heroParent->children())
        seated.emplace_back(child->name(), child->getComponent<ZNBattleUnit>()->posIndex);
    EXPECT_EQ(seated, (std::vector<std::pair<std::string, int>>{
                          {"HERO" + std::to_string(h1), 1}, {"HERO" + std::to_string(h3), 3}, {"HERO" + std::to_string(h5), 5}}));
    // Seats are filled without gaps while posIndex keeps the team slot: the third knight has
    // posIndex 5 but sits in seat 2.
    EXPECT_FLOAT_EQ(gc->heroParent->children()[2]->transform.localPosition.x, 2.0f) << "no seat is left empty";
}

TEST_F(BattleScene, BannerAndBackgroundByLevelAndMode) {
    using GT = ZNConstants::GameType;
    const std::string f = ZNGameManager::T("F");
    EXPECT_EQ(ZNGameController::bannerText(GT::Normal, 7), "07" + f);
    EXPECT_EQ(ZNGameController::bannerText(GT::Normal, 12), "12" + f);
    EXPECT_EQ(ZNGameController::bannerText(GT::Hut, 3), ZNGameManager::T("SMALL_HOUSE") + " 03" + f);
    struct Case {
        GT type;
        int level, index;
    };
    // Normal changes its background every ten levels and starts again after a hundred: 1 to 10
    // give 0, 11 gives 1, 100 gives 9 and 101 gives 0 again. The other modes have their own index,
    // so Hut at 57 gives 10 and not 5.
    for (Case c : {Case{GT::Normal, 1, 0}, Case{GT::Normal, 10, 0}, Case{GT::Normal, 11, 1}, Case{GT::Normal, 100, 9},
                   Case{GT::Normal, 101, 0}, Case{GT::Hut, 57, 10}, Case{GT::Mountain, 3, 11},
                   Case{GT::DimensionBoss, 1, 12}, Case{GT::TmaerDungeon, 1, 13}, Case{GT::Circus, 1, 14}})
        EXPECT_EQ(ZNGameController::backgroundIndex(c.type, c.level), c.index) << int(c.type) << " " << c.level;
}

TEST_F(BattleScene, TheBadgeHintShowsOnceAtLevelFifty) {
    gc->badgeHint = &engine->createObject("BadgeHint");
    gm().currentLevel = 49;
    gc->checkBadgeHint();
    EXPECT_FALSE(gc->badgeHint->activeSelf());
    gm().currentLevel = 50;
    gc->checkBadgeHint();
    EXPECT_TRUE(gc->badgeHint->activeSelf());
    // The level is still 50, so it is the earlier showing that counts: the same check that turned
    // the hint on now turns it off.
    gc->checkBadgeHint();
    EXPECT_FALSE(gc->badgeHint->activeSelf()) << "never again";
}

}  // namespace
