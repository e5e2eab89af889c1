/*
 * Checks which materials enemies drop and how often, by running the drop code against a live game
 * world and comparing the bag before and after. The level is shared state: the drop code reads it
 * from the game manager, so a test sets gm().currentLevel and may move it later while keeping the
 * same enemy controller. Career levels, owned counts and the counts of the current run steer the
 * candidates too, and tests change them between calls. Random results are checked by bounds or by
 * the set of values seen over many draws.
 */
#include "unit_world.h"

#include "platform/ui/graphic.h"

#include <map>
#include <set>

namespace {

// Every material the bag holds, by id.
std::map<int, int> bag(ZNDataManager& dm) {
    // Ids with a count of zero are left out, so a material that was never owned has no key and an
    // empty bag gives an empty map.
    std::map<int, int> held;
    for (int id = 10001; id <= 10108; ++id)
        if (int n = dm.getMaterialNum(id)) held[id] = n;
    return held;
}

// Walks the later bag and keeps nonzero differences, so an empty result means nothing was added.
// An id missing from the earlier bag counts as 0 there: 3 owned now and no key before gives 3. An
// id that has vanished from the later bag is not reported.
std::map<int, int> gained(const std::map<int, int>& before, const std::map<int, int>& after) {
    std::map<int, int> diff;
    for (auto [id, n] : after)
        if (int d = n - (before.count(id) ? before.at(id) : 0)) diff[id] = d;
    return diff;
}

}  // namespace

// Fixture for the drop tests. The second constructor passes a function on to UnitWorld that can
// rewrite asset files, which the uncovered-level fixture below uses to replace the material table.
class EnemyDrops : public UnitWorld {
protected:
    EnemyDrops() = default;
    explicit EnemyDrops(const std::function<void(const std::filesystem::path&)>& edit) : UnitWorld(edit) {}

    // Creates a new enemy on every call and leaves the level set in the game manager. Writing
    // gm().currentLevel afterwards moves an enemy that was already returned.
    ZNEnemyController& enemyAt(int level) {
        gm().currentLevel = level;
        return *enemyUnit(100)._enemyController;
    }
    // No career item rule adds a candidate.
    void careersOpen() {
        player().set_AssassinLv(1);
        player().set_PugilistLv(1);
    }
    std::vector<platform::Image*> dropImages(ZNEnemyController& e) {
        return e.dropItems->getComponentsInChildren<platform::Image>(true);
    }
};

// The expected values fit a line per hundred: 0.01 + 0.0005 × 100 = 0.06 at level 100, then a
// restart at 0.035 with half the slope, so 101 gives 0.035 + 0.00025 = 0.03525. The chance
// therefore falls when a new hundred begins.
TEST_F(EnemyDrops, ChanceGrowsAcrossEachHundred) {
    for (auto [level, chance] : {std::pair{1, 0.0105f}, {100, 0.06f}, {101, 0.03525f}, {199, 0.05975f}})
        EXPECT_NEAR(ZNEnemyController::dropChance(level), chance, 1e-6f) << level;
}

TEST_F(EnemyDrops, TableCandidatesAreOrdinaryMaterialsListedOncePerTenOfWeight) {
    // Weight becomes copies by whole tens: 35 gives three entries, 20 gives two, and 9 gives none.
    // 10021 and 10068 have ample weight and a matching range, yet must stay out because they are
    // not ordinary materials.
    const ResourceTable table = ResourceTable::fromText("id,minLV,maxLV,weight\n"
                                                        "10001,1,100,35\n"
                                                        "10002,1,100,9\n"
                                                        "10003,50,60,10\n"
                                                        "10021,1,100,40\n"
                                                        "10050,1,100,20\n"
                                                        "10068,1,100,50\n",
                                                        "Data/material.csv");
    const std::vector<int> at50 = ZNEnemyController::tableCandidates(table, 50);
    EXPECT_EQ(at50, (std::vector<int>{10001, 10001, 10001, 10003, 10050, 10050}));
    // Level 61 is one past the maxLV of 10003, so that id leaves the list and the others keep
    // their copies.
    const std::vector<int> at61 = ZNEnemyController::tableCandidates(table, 61);
    EXPECT_EQ(at61, (std::vector<int>{10001, 10001, 10001, 10050, 10050}));
}

TEST_F(EnemyDrops, CareerItemsJoinWhileTheirCareerIsLockedAndBelowTheirLimit) {
    ZNEnemyController& e = enemyAt(40);
    // Asks for a new candidate list on every call, so each check sees the career levels, owned
    // counts and level as they stand at that moment.
    const auto has = [&](int id) {
        const std::vector<int> list = e.getDropItemsId();
        return std::count(list.begin(), list.end(), id);
    };
    EXPECT_EQ(has(10080), 1);
    EXPECT_EQ(has(10075), 1);
    dm().addMaterial(10080, 40);
    // 99 is one below the limit for 10075, while 40 already closes 10080: the limits differ
    // between items.
    dm().addMaterial(10075, 99);
    EXPECT_EQ(has(10080), 0) << "40 owned";
    EXPECT_EQ(has(10075), 1) << "99 owned";
    player().set_PugilistLv(1);
    EXPECT_EQ(has(10075) + has(10076), 0);
    gm().currentLevel = 300;
    EXPECT_EQ(has(10081) + has(10082), 2);
    player().set_AssassinLv(1);
    EXPECT_EQ(has(10081) + has(10082), 0);
}

TEST_F(EnemyDrops, AnOrdinaryDropIsCreditedCountedAndShown) {
    careersOpen();
    ZNEnemyController& e = enemyAt(100);
    const auto before = bag(dm());
    // At level 100 the chance is 0.06, so 500 tries give about 30 drops. The bounds 10 and 55 are
    // wide enough that random spread rarely crosses them.
    for (int i = 0; i < 500; ++i) e.showDropItem();
    const auto got = gained(before, bag(dm()));
    int total = 0;
    for (auto [id, n] : got) {
        total += n;
        EXPECT_TRUE(id < 10021 || (id >= 10048 && id <= 10067)) << id << ": ordinary enemies drop no badge";
        // The run's counters are indexed by id minus 10001, so material 10001 sits in slot 0. They
        // must agree with what the bag gained.
        EXPECT_EQ(gm().dropMaterials[size_t(id - 10001)], n) << id;
    }
    EXPECT_GT(total, 10) << "about 6 % of 500";
    EXPECT_LT(total, 55);
    // rfind with position 0 can match at the start alone, so this tests the prefix of the sprite
    // path and leaves the material id open.
    EXPECT_EQ(e.dropItemImg->sprite.rfind("Sprites/Material_assets/material", 0), 0u);
}

TEST_F(EnemyDrops, BadgeOfALevel) {
    // The levels sit on both sides of the edges: 20 gives 10025 and 21 falls back to 10021, while
    // 300 is the last level before 10073 takes over for good.
    for (auto [level, badge] : {std::pair{1, 10021}, {20, 10025}, {21, 10021}, {120, 10022}, {300, 10035},
                                {301, 10073}, {5000, 10073}}) {
        gm().currentLevel = level;
        EXPECT_EQ(enemyAt(level).GetBadgeIdByLevel(), badge) << level;
    }
}

TEST_F(EnemyDrops, ABossAbove300DropsOneOrTwoAwakeningBadgesAmongThreeToSixDrops) {
    careersOpen();
    ZNEnemyController& e = enemyAt(310);
    // Collects the badge count of every round. Thirty rounds make it very likely that both 1 and 2
    // turn up, which the final comparison demands.
    std::set<int> badgeCounts;
    for (int i = 0; i < 30; ++i) {
        const auto before = bag(dm());
        e.showDropItems();
        const auto got = gained(before, bag(dm()));
        int drops = 0;
        for (auto [id, n] : got) drops += n;
        // at() throws on a missing key, so a round without the badge has to be read as 0 first.
        const int badges = got.count(10073) ? got.at(10073) : 0;
        badgeCounts.insert(badges);
        EXPECT_GE(drops, 3);
        EXPECT_LE(drops, 6);
        const auto images = dropImages(e);
        EXPECT_EQ(images[0]->sprite, "Sprites/Material_assets/material10073") << "slot 0 is a badge slot";
        engine->advance(2.0);
    }
    EXPECT_EQ(badgeCounts, (std::set<int>{1, 2}));
}

TEST_F(EnemyDrops, ABossOfAHundredDropsBothPugilistItemsWhileTheCareerIsLocked) {
    player().set_PugilistLv(0);
    ZNEnemyController& e = enemyAt(100);
    const auto before = bag(dm());
    e.showDropItems();
    const auto got = gained(before, bag(dm()));
    EXPECT_EQ(got.count(10077) ? got.at(10077) : 0, 1);
    EXPECT_EQ(got.count(10078) ? got.at(10078) : 0, 1);
    // Career items fill the slots from the end: the last image shows 10078.
    EXPECT_EQ(dropImages(e).back()->sprite, "Sprites/Material_assets/material10078");

    dm().addMaterial(10078, 100);
    // Taken after the 100 pieces were added, so they don't count as a gain of the second boss.
    const auto again = bag(dm());
    e.showDropItems();
    const auto later = gained(again, bag(dm()));
    EXPECT_EQ(later.count(10078), 0u) << "100 owned";
}

TEST_F(EnemyDrops, QuestItemOutOfTheCandidates) {
    ZNEnemyController& e = enemyAt(10);
    // Starts as the opposite of the expected answer, so the check below proves that the call
    // writes the flag even when it finds nothing and returns -1.
    bool exists = true;
    EXPECT_EQ(e.GetNewClassQuestItem({10001, 10002}, exists), -1);
    EXPECT_FALSE(exists);
    EXPECT_EQ(e.GetNewClassQuestItem({10001, 10101, 10001}, exists), 10101);
    EXPECT_TRUE(exists);
}

// A material table that covers levels 1 to 10 and holds the first badge up to 100.
class EnemyDropsOnAnUncoveredLevel : public EnemyDrops {
protected:
    // Level 50 lies outside the 1 to 10 range of 10001, and 10021 is a badge with weight 0, so the
    // table offers no ordinary candidate there. The stream is a temporary and closes at the end of
    // the statement, which leaves the file complete when the function returns.
    EnemyDropsOnAnUncoveredLevel()
        : EnemyDrops([](const std::filesystem::path& assets) {
              std::ofstream(assets / "Data/material.csv", std::ios::binary)
                  << "id,name,rarity,level,minLV,maxLV,weight,buyPrice-gold,materialType\n"
                     "10001,MATERIAL_NAME_10001,1,1,1,10,40,20,forge\n"
                     "10021,MATERIAL_NAME_10021,1,1,1,100,0,500,badge\n";
          }) {}
};

TEST_F(EnemyDropsOnAnUncoveredLevel, NothingDropsButTheBadgesAndTheLevelIsLogged) {
    careersOpen();
    ZNEnemyController& e = enemyAt(50);
    LogLines log;
    const auto before = bag(dm());
    // Most calls drop nothing by chance alone. At about 0.035 per call, 300 calls give some ten
    // that reach the empty candidate list and log it.
    for (int i = 0; i < 300; ++i) e.showDropItem();
    EXPECT_TRUE(gained(before, bag(dm())).empty());
    EXPECT_GE(log.count("no candidate on level 50"), 1);

    for (int i = 0; i < 10; ++i) {
        const auto start = bag(dm());
        e.showDropItems();
        const auto got = gained(start, bag(dm()));
        // Exactly one kind of material may be gained. The assertion also stops the test before
        // at(10021) could throw on an empty result.
        ASSERT_EQ(got.size(), 1u);
        EXPECT_GE(got.at(10021), 1) << "the badge slots still drop";
        EXPECT_LE(got.at(10021), 2);
    }
    EXPECT_GE(log.count("boss drops: no candidate on level 50"), 10);
}

TEST_F(EnemyDrops, DancerItemsOfBossesFromLevel500) {
    ZNEnemyController& e = enemyAt(490);
    player().set_maxPassLevel(600);
    for (int i = 0; i < 20; ++i) EXPECT_EQ(e.getDancerDropItemId(), -1) << "below level 500";

    gm().currentLevel = 510;  // a tenth level, not a hundredth
    std::set<int> seen;
    // Enough draws to see all three items as well as -1, the answer for no item.
    for (int i = 0; i < 300; ++i) seen.insert(e.getDancerDropItemId());
    EXPECT_EQ(seen, (std::set<int>{-1, 10089, 10090, 10091}));

    for (int id : {10089, 10090, 10091}) dm().addMaterial(id, 50);
    seen.clear();
    for (int i = 0; i < 50; ++i) seen.insert(e.getDancerDropItemId());
    EXPECT_EQ(seen, (std::set<int>{-1})) << "50 owned of each";

    gm().currentLevel = 600;
    // seen still holds -1 from the loop above, so this check shows which ids join it at a
    // hundredth level: the second trio and none of the first.
    for (int i = 0; i < 300; ++i) seen.insert(e.getDancerDropItemId());
    EXPECT_EQ(seen, (std::set<int>{-1, 10092, 10093, 10094}));
}

// In a circus run past level 50 the unlocked careers' circus items join the candidates,
// and late in each hundred an ordinary drop turns into one of them while fewer than 50
// are owned and at most six fell this run.
TEST_F(EnemyDrops, CircusRunsFavourTheCircusItemsLateInEachHundred) {
    careersOpen();
    player().set_DancerLv(1);
    dm().settingData->set_DancerVersion(true);
    // Gives every material a counter at zero, since the test writes to the slot of 10104 directly.
    gm().dropMaterials.assign(size_t(ZNConstants::materialTypeNum), 0);
    // Share of 400 draws that return 10104. getDropItemId picks an item without the drop chance,
    // so the share can come close to 1.
    const auto share = [&](int level) {
        ZNEnemyController& e = enemyAt(level);
        int hits = 0;
        for (int i = 0; i < 400; ++i) hits += e.getDropItemId() == 10104;
        return hits / 400.0;
    };
    EXPECT_EQ(share(2099), 0.0) << "a chapter run has no circus items";

    gm().gameType = ZNConstants::GameType::Circus;
    EXPECT_GT(share(2099), 0.9) << "99 in a hundred: nearly every drop";
    EXPECT_LT(share(2100), 0.3) << "0 in a hundred: only its own share of the candidates";
    // One more than the six allowed per run. The favour ends, but 10104 stays a candidate and may
    // still be drawn, hence an upper bound and not zero.
    gm().dropMaterials[size_t(10104 - 10001)] = 7;
    EXPECT_LT(share(2099), 0.3) << "seven fell this run";
    gm().dropMaterials[size_t(10104 - 10001)] = 0;
    dm().addMaterial(10104, 50);
    EXPECT_EQ(share(2099), 0.0) << "50 owned: no longer a candidate";
    gm().gameType = ZNConstants::GameType::Normal;
}
