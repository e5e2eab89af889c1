/*
 * Checks what startup writes into a save: the full content of a new game, that running the setup
 * again alters nothing, and which steps depend on values already held. The first test reads the
 * seeded records through player() and settings(). The second compares whole snapshots from
 * saved(). The third is a table of cases, each of which edits a fresh save, restarts so that
 * startup runs on it, and then checks the result.
 */
#include "support/rules_world.h"

#include "foundations/ResourceTable.h"

#include <set>

namespace {
class Seeding : public StartupTest {};

// Keeps list order and repeats, so one comparison with numbered() checks the count, the order and
// the keys together.
template <class R> std::vector<std::string> seedingKeysOf(const GDERecordList<R>& list) {
    std::vector<std::string> out;
    for (const auto& r : *list) out.push_back(r->Key());
    return out;
}
// Both ends are included: numbered("Statue", 0, 9) gives ten keys, Statue0 to Statue9. A first
// above last gives an empty list.
std::vector<std::string> numbered(const char* word, int first, int last) {
    std::vector<std::string> out;
    for (int i = first; i <= last; ++i) out.push_back(word + std::to_string(i));
    return out;
}
}  // namespace

TEST_F(Seeding, AFirstStartOnAnEmptyFolderSeedsAPlayableGame) {
    GDEPlayerData& p = player();
    GDESettingData& s = settings();
    EXPECT_EQ(dm().GetCoin(), Number(1000));
    EXPECT_EQ(*p.heroesTeam, GDEIntList(6, 0));

    ASSERT_EQ(seedingKeysOf(p.statues), numbered("Statue", 0, 9));
    for (const auto& st : *p.statues) {
        // Indexes 0 to 5 start unlocked, six of the ten statues, and only statue 0 starts with a
        // level.
        EXPECT_EQ(st->isUnlocked(), st->index() <= 5) << st->Key();
        EXPECT_EQ(st->upLv(), st->index() == 0 ? 1 : 0) << st->Key();
    }
    const auto& league = *p.league();
    EXPECT_EQ(league.currentMineID(), 7001);
    EXPECT_EQ(league.maxKnightNum(), 3);
    EXPECT_EQ(league.maxDispatchNum(), 1);
    EXPECT_EQ(league.maxKnightHireLevel(), 1);
    EXPECT_EQ(league.unlockLvSoldier(), 1) << "the soldier and the archer need no building";
    EXPECT_EQ(league.unlockLvMage(), 0);

    for (int n : {p.handheldUnlockedNum(), p.armorUnlockedNum(), p.stoneUnlockedNum(), p.potionUnlockedNum()})
        EXPECT_EQ(n, 12);
    EXPECT_EQ(p.materialUnlockedNum(), 100);
    ASSERT_EQ(p.handhelds->size(), 1u);
    const auto& sword = *p.handhelds->front();
    // Comparing the five fields as one vector makes a failure print them all side by side.
    EXPECT_EQ((std::vector<int>{sword.id(), sword.lv(), sword.upLv(), sword.handheldType(), sword.num()}),
              (std::vector<int>{9999, 5, 0, 7, 1}));

    EXPECT_EQ(seedingKeysOf(p.employers), numbered("Employer", 1, 9));
    EXPECT_EQ(s.RefreshEmployersOnce(), 1);
    EXPECT_EQ(seedingKeysOf(p.goods), numbered("Good", 1, 14));
    EXPECT_EQ(seedingKeysOf(p.npcs), numbered("NPC", 1, 8));
    for (const auto& n : *p.npcs) EXPECT_EQ(n->state(), int(ZNConstants::NPCState::Idle));
    ASSERT_TRUE(p.mainTarget());
    EXPECT_EQ(p.mainTarget()->id(), 0);
    // Stops the test unless all fifty relics are there, since the loop below indexes the list
    // directly.
    ASSERT_EQ(seedingKeysOf(p.relics), numbered("Relic", 0, 49));
    for (size_t i = 0; i < 50; ++i) {
        // Ids run in step with the position, from 10001 for Relic0 to 10050 for Relic49.
        EXPECT_EQ((*p.relics)[i]->id(), 10001 + int(i));
        EXPECT_FALSE((*p.relics)[i]->isOwned());
    }
    ASSERT_EQ(seedingKeysOf(p.jobs), numbered("Jobs", 1, 6));
    // The amount is held as text, so it is compared with "0" and not with a number.
    for (const auto& j : *p.jobs) EXPECT_EQ(j->n_goldCurrNum(), "0");

    const ResourceTable table = ResourceTable::load("Data/achievement");
    // One record per table row, in row order. The sizes must match before the loop uses one index
    // for both.
    ASSERT_EQ(p.achievements->size(), table.size());
    for (size_t i = 0; i < table.size(); ++i)
        EXPECT_EQ((*p.achievements)[i]->Key(), "achievement" + std::string(table[i]["id"]));
    EXPECT_TRUE(p.achievementDatas());

    // The array holds pointers to the list references, so **t goes through the pointer and then
    // the reference to reach the list itself.
    for (const GDEIntListRef* t : {&p.templeSoldier, &p.templeMage, &p.templePriest, &p.templeArcher, &p.templePaladin,
                                   &p.templeThief, &p.templeTramp, &p.templeElf, &p.templeAngel, &p.templeAssasin,
                                   &p.templePugilist, &p.templeDancer, &p.templeTamer})
        EXPECT_EQ(**t, GDEIntList(9, 0));
    for (const GDEIntListRef* d : {&p.dancerSilverDress, &p.dancerGoldDress, &p.dancerDiamodDress})
        EXPECT_EQ(**d, GDEIntList(4, 0));
    EXPECT_EQ(*p.tamerStructureProgress, GDEIntList(5, 0));
    EXPECT_EQ(*p.tamerQuestProgress, GDEIntList(3, 0));
    EXPECT_EQ(*p.bossKeys, GDEIntList(15, 0));
    EXPECT_EQ(*p.bossKeysUsed, GDEIntList(15, 0));
    ASSERT_EQ(p.UiModelId->size(), 6u);
    // A set of the same size as the list means that the six ids are all different. The ids
    // themselves are not fixed here, only the range they fall in.
    EXPECT_EQ(std::set<int>(p.UiModelId->begin(), p.UiModelId->end()).size(), 6u);
    for (int id : *p.UiModelId) EXPECT_TRUE(id >= 100000 && id <= 100999) << id;

    // 31 January: two calendar months on is the last day of March.
    EXPECT_EQ(p.gemConsumEndTime(), "20260331090000");
    // Seven days after 31 January at the same hour, which crosses into February.
    EXPECT_EQ(p.manaGiftEndTime(), "20260207090000");
    EXPECT_EQ(s.watchVideoForConinGem10(), "19700101000000");
    // This field holds a date of eight digits, while the ones above carry the time of day as well
    // and have fourteen.
    EXPECT_EQ(s.lastSaleRefeshTime(), "19700101");
    EXPECT_EQ(p.firstTimePassLvReward->size(), 30u);
    EXPECT_EQ(p.knightRewards->size(), 10u);
    EXPECT_EQ(p.firstTimeChargeStates->size(), 20u);
    for (const GDEIntListRef* l :
         {&s.fondGotState, &s.newFlagState, &s.onlineGotState, &s.chargeGotState, &s.consumeGotState})
        EXPECT_EQ(**l, GDEIntList(30, 0));
    EXPECT_EQ(*s.saleItemsBuyTimes, GDEIntList(10, 0));
    EXPECT_EQ(*s.newTuts, GDEBoolList(30, false));
    EXPECT_EQ(*s.AndroidAdsGetTime, GDEStringList(10, "19700101"));

    // A new game starts with these marks already set. For fixDimensionBossBug the case table below
    // shows the effect: the chapter is raised only when the mark is false.
    EXPECT_EQ(s.FixEquipIndexBug(), 1);
    EXPECT_EQ(s.isBigNumberVersion(), 1);
    EXPECT_EQ(s.fixEquipmentsBug(), 1);
    EXPECT_EQ(s.isNewTargetVersion(), 1);
    EXPECT_EQ(p.fixVariableBug(), 1);
    EXPECT_TRUE(s.fixDimensionBossBug());
    EXPECT_EQ(s.tut_hire(), 0) << "a new player still has the tutorial ahead";
    EXPECT_EQ(s.FirstTimeShowVersionContent201901(), 1) << "a new game has no earlier version to tell about";
}

TEST_F(Seeding, SetupDatasAgainChangesNothingAndARestartLoadsTheSameGame) {
    // Asks for the manager so that startup has run before the snapshot is taken. The same call
    // follows the restart below.
    dm();
    const std::string first = saved();
    dm().SetupDatas();
    // Setup has to be repeatable: a step that granted or appended something each time it ran would
    // change the snapshot.
    EXPECT_EQ(saved(), first);

    // Moves the save away from its seeded values, so that the restart is tested on a game in
    // progress. The coins become 1000 + 250 = 1250.
    dm().AddCoin(250);
    dm().addArmor(40011, 1, 0, 0, 2);
    dm().ChangePlayerOnlineTime(5);
    const std::string played = saved();
    restart();
    dm();
    EXPECT_EQ(saved(), played) << "a later start on the same save changes nothing";
    EXPECT_EQ(dm().GetCoin(), Number(1250));
    EXPECT_EQ(player().armors->size(), 1u);
    EXPECT_EQ(player().onlineTime(), 5);
}

// The coin cases show that 1000 coins are granted only if tut_hire is 0 and the coins are 0. The
// pass level cases show that the larger value wins: dimension 2 stands for 200, which beats a best
// level of 150 but not one of 250.
TEST_F(Seeding, StepsThatDependOnTheSave) {
    struct Case {
        const char* name;
        // Edits the seeded records before the restart. Fields a case does not touch keep their
        // new-game values, and several cases rely on that.
        std::function<void(GDEPlayerData&, GDESettingData&)> before;
        // Runs after the restart and gets the manager and player of the new run, not those that
        // before() edited.
        std::function<void(ZNDataManager&, GDEPlayerData&)> check;
    } cases[] = {
        {"the tutorial done and no coins: none granted",
         [](auto& p, auto& s) { s.set_tut_hire(1), p.set_n_coin("0"); },
         [](auto& m, auto&) { EXPECT_EQ(m.GetCoin(), Number::Zero); }},
        {"the tutorial ahead and every coin spent: 1000 again",
         [](auto& p, auto&) { p.set_n_coin("0"); },
         [](auto& m, auto&) { EXPECT_EQ(m.GetCoin(), Number(1000)); }},
        {"the tutorial ahead with coins: none granted",
         [](auto& p, auto&) { p.set_n_coin("7"); },
         [](auto& m, auto&) { EXPECT_EQ(m.GetCoin(), Number(7)); }},
        {"sum of pass levels from the dimension",
         [](auto& p, auto&) { p.set_SumMaxPassLevel(0), p.set_dimension(2), p.set_maxPassLevel(150); },
         [](auto&, auto& p) { EXPECT_EQ(p.SumMaxPassLevel(), 200); }},
        {"sum of pass levels from the best level",
         [](auto& p, auto&) { p.set_SumMaxPassLevel(0), p.set_dimension(2), p.set_maxPassLevel(250); },
         [](auto&, auto& p) { EXPECT_EQ(p.SumMaxPassLevel(), 250); }},
        {"chapter raised once from the best level",
         [](auto& p, auto& s) { p.set_newBestLevel(1201), p.set_unlockedChapter(1), s.set_fixDimensionBossBug(false); },
         [](auto&, auto& p) { EXPECT_EQ(p.unlockedChapter(), 2); }},
        {"chapter repair on a first level leaves the chapter",
         [](auto& p, auto& s) { p.set_newBestLevel(1), p.set_unlockedChapter(1), s.set_fixDimensionBossBug(false); },
         [](auto&, auto& p) { EXPECT_EQ(p.unlockedChapter(), 1); }},
        {"chapter repair done once: no second raise",
         [](auto& p, auto&) { p.set_newBestLevel(1201), p.set_unlockedChapter(1); },
         [](auto&, auto& p) { EXPECT_EQ(p.unlockedChapter(), 1); }},
        {"an end date of one character is set anew",
         [](auto& p, auto&) { p.set_gemConsumEndTime("0"); },
         [](auto&, auto& p) { EXPECT_EQ(p.gemConsumEndTime(), "20260331090000"); }},
        {"an end date in the past stays",
         [](auto& p, auto&) { p.set_manaGiftEndTime("20200101000000"); },
         [](auto&, auto& p) { EXPECT_EQ(p.manaGiftEndTime(), "20200101000000"); }},
        {"a material bag limit is always 100 again",
         [](auto& p, auto&) { p.set_materialUnlockedNum(140); },
         [](auto&, auto& p) { EXPECT_EQ(p.materialUnlockedNum(), 100); }},
        {"a raised bag limit stays",
         [](auto& p, auto&) { p.set_armorUnlockedNum(30); },
         [](auto&, auto& p) { EXPECT_EQ(p.armorUnlockedNum(), 30); }},
        {"a save that never showed the version notes still shows them",
         [](auto&, auto& s) { s.set_tut_hire(1), s.set_FirstTimeShowVersionContent201901(0); },
         [](auto& m, auto&) { EXPECT_EQ(m.settingData->FirstTimeShowVersionContent201901(), 0); }},
        {"the battle team keeps its knights",
         [](auto& p, auto&) { *p.heroesTeam = {5, 0, 0, 0, 0, 0}; },
         [](auto&, auto& p) { EXPECT_EQ(*p.heroesTeam, (GDEIntList{5, 0, 0, 0, 0, 0})); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        boot();
        // Both stores are emptied before player() is called, so nothing passes from one case to
        // the next. The tut_hire of 1 from the first case would otherwise keep the second from
        // getting its 1000 coins.
        GDEDataManager::ClearSaved();
        engine().settings().deleteAll();
        c.before(player(), settings());
        // Startup does its work here, on the edited save. Without the restart, check() would only
        // see the values that before() had just set.
        restart();
        c.check(dm(), player());
    }
}
