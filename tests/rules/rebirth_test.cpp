/*
 * Builds a kingdom some way into the game, resets it and compares what is left with a snapshot
 * taken before. The snapshot is split into parts, and owning a keep tool decides whether a part
 * must equal the old value or that of a new start. The comparison is made once in memory and once
 * after a save has been read back. Further tests cover the knights' experience and the variant
 * that starts with raised buildings.
 */
#include "foundations/NotificationCenter.h"
#include "support/rules_world.h"

#include <optional>

namespace {
using ToolType = ZNToolType;
using NPCState = ZNConstants::NPCState;

// Notes the coins at the moment of each announcement, not afterwards. An announcement sent before
// the coins were reset would therefore leave the old amount in the list.
class Listener : public platform::Component {
public:
    Listener() {
        answer("CoinsNumberChanged",
               [this](const std::string&) { heard.push_back(ZNDataManager::Instance().GetCoin().ConvertNumberToString()); });
    }
    std::vector<std::string> heard;
};

// The parts of the kingdom a rebirth may start again, each as one comparable value.
struct Kingdom {
    std::string coins;
    std::vector<std::string> knightExps;
    std::vector<int> mines;      // the three levels, then the three stocks
    int dispatchLimit = 0;
    std::vector<int> jobLevels;  // one per listed job
    std::vector<int> buildings;  // the ten levels, then the castle's experience
    std::vector<int> careers;    // the hire level, then the nine unlock levels
    int forgeExp = 0;
};

class Rebirth : public SeededEconomyTest {
protected:
    // A kingdom some way into its first dimension: four knights of levels 60 down to 1,
    // two in the team and one wearing armour, three mines, three jobs, buildings, forge
    // experience, a congress target with its NPC at work, a relic and a bag.
    void buildMidGame() {
        dm().SetCoin(Number("5000000"));
        GDELeagueData& league = *player().league();
        // None of these values is 0, since a field already at its reset value could not show
        // whether the reset reached it.
        league.set_maxKnightNum(12);
        league.set_maxDispatchNum(3);
        league.set_maxKnightHireLevel(4);
        using Set = void (GDELeagueData::*)(int);
        const std::pair<Set, int> unlocks[] = {
            {&GDELeagueData::set_unlockLvSoldier, 5}, {&GDELeagueData::set_unlockLvArcher, 4},
            {&GDELeagueData::set_unlockLvMage, 3},    {&GDELeagueData::set_unlockLvPriest, 3},
            {&GDELeagueData::set_unlockLvPaladin, 2}, {&GDELeagueData::set_unlockLvThief, 2},
            {&GDELeagueData::set_unlockLvTramp, 1},   {&GDELeagueData::set_unlockLvElf, 1},
            {&GDELeagueData::set_unlockLvAngel, 1},
        };
        for (const auto& [set, lv] : unlocks) (league.*set)(lv);

        // 200000 is worth level 60 and 10 is still level 1.
        const int exps[] = {200000, 50000, 3000, 10};
        for (int i = 0; i < 4; ++i) hashes.push_back(hire(ZNDataManager::CreateHeroId(i, 3), exps[i], 4000 - i * 1000));
        // The team has six places, and 0 marks an empty one. That is no clash, as hash codes are
        // never 0.
        player().heroesTeam = std::make_shared<std::vector<int>>(std::vector<int>{hashes[0], hashes[1], 0, 0, 0, 0});
        player().Set_heroesTeam();
        dm().addArmor(40011, 3, 1, 2, 1);
        // The armour is now both listed in the bag and worn by the first knight, two separate
        // records that a rebirth must leave alone.
        dm().GetHeroOwnedByHashcode(hashes[0])->equipedArmor()->set_equipId(40011);

        // Levels 3, 2 and 1 and stocks 100, 50 and 20 all differ, so a mix-up between mines would
        // show in the snapshot.
        for (int i = 0; i < 3; ++i) dm().upgradeWoodMineLv();
        for (int i = 0; i < 2; ++i) dm().upgradeStoneMineLv();
        dm().upgradeCopperMineLv();
        dm().changeWoodNum(100);
        dm().changeStoneNum(50);
        dm().changeCopperNum(20);

        seedJobs();
        // Opens the first three of the six jobs, which the snapshot shows as 1, 1, 1, 0, 0, 0.
        for (int i = 0; i < 3; ++i) dm().addJobsUnlockLv(i);
        dm().setJobsCurrGoldNum(0, Number(777));
        dm().setJobsStartTime(0, now().momentText());

        for (int i = 0; i < 5; ++i) dm().upgradeDecoWallLv();
        for (int i = 0; i < 3; ++i) dm().upgradeDecoGardenLv();
        for (int i = 0; i < 2; ++i) dm().upgradeDecoTheaterLv();
        dm().addForgeExp(500);

        seed(player().npcs, "NPC", ZNConstants::npcsNum);
        player().Set_npcs();
        dm().setNpcState(0, NPCState::MissionDispatched);
        dm().addToTargetList(1, "killMonster", 2, "killMonster", 0);
        seedRelics(3);
        dm().setRelicOwned(10002);
        // Starts at 0 because the reset is expected to turn it to 1.
        settings().set_RefreshEmployersOnce(0);
    }

    Kingdom kingdom() {
        Kingdom k;
        k.coins = dm().GetCoin().ConvertNumberToString();
        for (const auto& h : *player().heroesOwned) k.knightExps.push_back(h->n_exp());
        k.mines = {dm().getWoodMineLv(), dm().getStoneMineLv(), dm().getCopperMineLv(),
                   dm().getWoodNum(),    dm().getStoneNum(),    dm().getCopperNum()};
        k.dispatchLimit = player().league()->maxDispatchNum();
        for (const auto& j : *player().jobs) k.jobLevels.push_back(j->jobUnlockLv());
        // The position of each value matters: the theatre is tenth and the castle's experience
        // last, and the six-knight test relies on both.
        k.buildings = {dm().getDecoWallLv(),         dm().getDecoGardenLv(),         dm().getDecoCongressHallLv(),
                       dm().getDecoKnightResidenceLv(), dm().getDecoKnightRestaurantLv(), dm().getDecoAltarLv(),
                       dm().getDecoStableLv(),       dm().getDecoUtilityRoomLv(),    dm().getDecoMageHallLv(),
                       dm().getDecoTheaterLv(),      player().decorations()->MainCastleExp()};
        const GDELeagueData& l = *player().league();
        k.careers = {l.maxKnightHireLevel(), l.unlockLvSoldier(), l.unlockLvArcher(), l.unlockLvMage(),
                     l.unlockLvPriest(),     l.unlockLvPaladin(), l.unlockLvThief(),  l.unlockLvTramp(),
                     l.unlockLvElf(),        l.unlockLvAngel()};
        k.forgeExp = player().forge()->forgeExp();
        return k;
    }

    // Everything a rebirth may start again, started again.
    static Kingdom fresh(size_t knights) {
        // The dispatch limit stays 0 and the list of job levels empty from the declaration. An
        // empty list is meant: a reset removes the jobs rather than setting them to level 0.
        Kingdom k;
        k.coins = "0";
        // The knights themselves stay, so there is one entry for each, with an experience of 1 and
        // not 0.
        k.knightExps.assign(knights, "1");
        k.mines.assign(6, 0);
        k.buildings.assign(11, 0);
        k.careers.assign(10, 0);
        return k;
    }

    void expectKingdom(const Kingdom& was, std::optional<ToolType> tool, const char* when) {
        const Kingdom now = kingdom();
        const Kingdom none = fresh(was.knightExps.size());
        // An empty optional equals no tool, so without a tool each part is expected to start
        // again.
        auto keeps = [&](ToolType t) { return tool == t; };
        SCOPED_TRACE(when);
        EXPECT_EQ(now.coins, keeps(ToolType::keepCoin) ? was.coins : none.coins);
        EXPECT_EQ(now.knightExps, keeps(ToolType::keepKnightsLv) ? was.knightExps : none.knightExps);
        // keepJob covers the mines, the dispatch limit and the jobs together, and keepDeco covers
        // the buildings and the career levels.
        EXPECT_EQ(now.mines, keeps(ToolType::keepJob) ? was.mines : none.mines);
        EXPECT_EQ(now.dispatchLimit, keeps(ToolType::keepJob) ? was.dispatchLimit : none.dispatchLimit);
        EXPECT_EQ(now.jobLevels, keeps(ToolType::keepJob) ? was.jobLevels : none.jobLevels);
        EXPECT_EQ(now.buildings, keeps(ToolType::keepDeco) ? was.buildings : none.buildings);
        EXPECT_EQ(now.careers, keeps(ToolType::keepDeco) ? was.careers : none.careers);
        EXPECT_EQ(now.forgeExp, keeps(ToolType::keepForge) ? was.forgeExp : none.forgeExp);
    }

    std::vector<int> hashes;
};
}  // namespace

TEST_F(Rebirth, EachKeepToolProtectsItsOwnPartOfTheKingdom) {
    // upStarKey is a special tool that protects no part, so owning it must give the same result as
    // owning none.
    const std::optional<ToolType> cases[] = {std::nullopt,           ToolType::keepCoin, ToolType::keepKnightsLv,
                                             ToolType::keepJob,      ToolType::keepDeco, ToolType::keepForge,
                                             ToolType::upStarKey};
    for (const auto& tool : cases) {
        SCOPED_TRACE(tool ? "tool " + std::to_string(int(*tool)) : std::string("no tool"));
        newGame();
        // The hash codes belong to the fixture and not to the game, so newGame doesn't drop them.
        // Left in place, hashes[0] would still name a knight of the previous pass.
        hashes.clear();
        buildMidGame();
        if (tool) dm().setSpecialToolOwned(*tool);
        const Kingdom was = kingdom();
        ASSERT_EQ(was.jobLevels, (std::vector<int>{1, 1, 1, 0, 0, 0}));
        // Added after the kingdom is built, so the coins set there are not heard and a single
        // entry must come from the reset.
        auto& listener = engine().createObject("TopBar").addComponent<Listener>();
        NotificationCenter::DefaultCenter().AddObserver(listener, "CoinsNumberChanged");

        dm().resetPlayerData();
        EXPECT_EQ(listener.heard, std::vector<std::string>{kingdom().coins}) << "announced once, kept or not";
        expectKingdom(was, tool, "after the reset");
        EXPECT_TRUE(player().targets->empty());
        EXPECT_TRUE(player().npcs->empty());
        EXPECT_EQ(settings().RefreshEmployersOnce(), 1);

        // Untouched by a rebirth: the roster, the team, what the knights wear, the bag,
        // the relics and the room for knights.
        ASSERT_EQ(player().heroesOwned->size(), 4u);
        // The stored lv is separate from the level worked out from experience: it stays 3 although
        // the experience may fall to 1.
        EXPECT_EQ(player().heroesOwned->at(2)->lv(), 3);
        EXPECT_EQ(*player().heroesTeam, (std::vector<int>{hashes[0], hashes[1], 0, 0, 0, 0}));
        EXPECT_EQ(dm().GetHeroOwnedByHashcode(hashes[0])->equipedArmor()->equipId(), 40011);
        EXPECT_EQ(player().armors->size(), 1u);
        EXPECT_TRUE(player().relics->at(1)->isOwned());
        EXPECT_EQ(player().league()->maxKnightNum(), 12);

        // Shows that the reset also reached the saved data and not just the records in memory.
        saveAndReadBack();
        expectKingdom(was, tool, "read back from the save");
    }
}

TEST_F(Rebirth, ExperienceOneIsLevelOne) {
    buildMidGame();
    const auto& h = dm().GetHeroOwnedByHashcode(hashes[0]);
    // Shows that the first knight really is above level 1 beforehand; otherwise the loop below
    // could pass without any reset.
    EXPECT_EQ(dm().getLevelByExp(Number(h->n_exp())), 60);
    dm().resetKnightsToLevel1();
    for (const auto& k : *player().heroesOwned) EXPECT_EQ(dm().getLevelByExp(Number(k->n_exp())), 1);
}

// The six-knight variant starts each dimension with the nine buildings at level 1,
// whatever the tools; the theatre is left to the tools.
TEST_F(Rebirth, TheSixKnightVariantRaisesTheNineBuildingsToLevelOne) {
    for (bool keepDeco : {false, true}) {
        newGame();
        hashes.clear();
        // Has to be set before clearBuildings, which behaves differently in this variant.
        gm().DEBUG_KEEP_SIX_KNIGHT = true;
        buildMidGame();
        if (keepDeco) dm().setSpecialToolOwned(ToolType::keepDeco);
        const std::vector<int> careersBefore = kingdom().careers;
        dm().clearBuildings();
        const Kingdom k = kingdom();
        // Even with keepDeco the wall falls from 5 to 1 and the garden from 3 to 1. Only the
        // theatre follows the tool, keeping its 2 or going to 0. The castle's experience ends at 9
        // either way.
        EXPECT_EQ(k.buildings, (std::vector<int>{1, 1, 1, 1, 1, 1, 1, 1, 1, keepDeco ? 2 : 0, 9})) << keepDeco;
        EXPECT_EQ(k.careers, keepDeco ? careersBefore : std::vector<int>(10, 0)) << keepDeco;
        // The room for knights was 12 and comes down to 6, unlike in an ordinary rebirth, which
        // leaves it as it is.
        EXPECT_EQ(player().league()->maxKnightNum(), 6) << keepDeco;
    }
}
