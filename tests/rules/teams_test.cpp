#include "support/rules_world.h"

using Mine = ZNConstants::MineType;

class Teams : public SeatedGameTest {
protected:
    int state(int hash) { return dm().GetHeroState(hash); }
    std::vector<int> mine(const auto& team) {
        return {team->knight1Hashcode(), team->knight2Hashcode(), team->knight3Hashcode()};
    }
    std::vector<int> employees() {
        const auto& t = dm().getEmployeeTeam();
        return {t->employee1Hashcode(), t->employee2Hashcode(), t->employee3Hashcode()};
    }
};

TEST_F(Teams, BattleSeatsAndTheirCounts) {
    const int a = hire(5), b = hire(20005);
    EXPECT_TRUE(dm().checkIFHeroTeamEmpty());
    dm().SetHeroTeam(2, a);
    EXPECT_EQ(seats(), (std::vector<int>{0, 0, a, 0, 0, 0}));
    EXPECT_EQ(state(a), 1);
    dm().SetHeroTeam(2, b);  // over an occupied seat: the old occupant keeps its state
    EXPECT_EQ(state(a), 1);
    EXPECT_EQ(dm().GetHeroHashcodeByTeamIndex(2), b);
    EXPECT_EQ(dm().GetHeroIdByTeamIndex(2), 20005);
    EXPECT_EQ(dm().GetHeroIdByTeamIndex(0), 0);
    dm().SetHeroTeam(5, a);
    EXPECT_EQ(dm().GetHeroInBattleTeamNum(), 2);
    EXPECT_TRUE(dm().checkHeroInTeam(a));
    EXPECT_FALSE(dm().checkIFHeroTeamEmpty());

    dm().removeHeroFromBattleTeam(a);
    EXPECT_EQ(seats(), (std::vector<int>{0, 0, b, 0, 0, 0}));
    EXPECT_EQ(state(a), 0);
    EXPECT_FALSE(dm().checkHeroInTeam(a));

    // A seat outside the six is refused with a line in the log, not written.
    LogLines log;
    dm().SetHeroTeam(6, a);
    dm().SetHeroTeam(-1, a);
    EXPECT_EQ(log.count("no battle seat"), 2);
    EXPECT_EQ(state(a), 0);
    EXPECT_EQ(dm().GetHeroHashcodeByTeamIndex(6), 0);

    player().heroesTeam->clear();
    EXPECT_TRUE(dm().checkIFHeroTeamEmpty());
}

TEST_F(Teams, UsableSeatsCountTheUnlockedFlagsAfterTheFirst) {
    struct Case {
        std::vector<int> flags;
        int seats;
    };
    const Case cases[] = {
        {{1, 1, 0, 1, 0, 0}, 3}, {{0, 0, 0, 0, 0, 0}, 1}, {{1, 1, 1, 1, 1, 1}, 6}, {{}, 1}, {{1, 1}, 2}};
    for (const auto& c : cases) {
        *dm().settingData->seatUnlocked = c.flags;
        EXPECT_EQ(dm().getCurrKnightBattleNum(), c.seats) << c.flags.size();
    }
}

TEST_F(Teams, MineTeamsFollowTheChosenMine) {
    const int a = hire(5), b = hire(5), c = hire(5);
    struct Case {
        Mine mine;
        const std::shared_ptr<GDEWoodTeamData>* wood;
        const std::shared_ptr<GDEStoneTeamData>* stone;
        const std::shared_ptr<GDECopperTeamData>* copper;
    };
    auto& gm = ZNGameManager::Instance();
    gm.currentMineType = Mine::WoodMine;
    dm().addToDispatchTeam(0, a);
    gm.currentMineType = Mine::StoneMine;
    dm().addToDispatchTeam(2, b);
    gm.currentMineType = Mine::CopperMine;
    dm().addToDispatchTeam(1, c);
    dm().addToDispatchTeam(3, a);  // no such seat: nothing is seated
    EXPECT_EQ(mine(dm().woodTeam), (std::vector<int>{a, 0, 0}));
    EXPECT_EQ(mine(dm().stoneTeam), (std::vector<int>{0, 0, b}));
    EXPECT_EQ(mine(dm().copperTeam), (std::vector<int>{0, c, 0}));
    EXPECT_EQ(state(a), 2);
    EXPECT_EQ(state(c), 2);

    // Only the first seat holding the code is emptied.
    dm().addHeroToStoneTeam(0, b);
    dm().removeHeroFromStoneTeam(b);
    EXPECT_EQ(mine(dm().stoneTeam), (std::vector<int>{0, 0, b}));
    dm().removeHeroFromDispatchTeam(b);
    EXPECT_EQ(mine(dm().stoneTeam), (std::vector<int>{0, 0, 0}));
    EXPECT_EQ(state(b), 0);
    EXPECT_EQ(state(a), 2);
}

TEST_F(Teams, RemovingFromTeamGoesByTheKnightsState) {
    const int fighter = hire(5), miner = hire(5), employee = hire(5), away = hire(5);
    dm().SetHeroTeam(1, fighter);
    dm().addToDispatchTeam(2, miner);
    dm().addToEmployeeTeam(1, employee);
    knight(away)->set_state(3);
    EXPECT_EQ(employees(), (std::vector<int>{0, employee, 0}));
    EXPECT_EQ(state(employee), 4);

    for (int h : {fighter, miner, employee, away}) dm().removeFromTeam(h);
    EXPECT_EQ(seats(), (std::vector<int>(6, 0)));
    EXPECT_EQ(mine(dm().woodTeam), (std::vector<int>{0, 0, 0}));
    EXPECT_EQ(employees(), (std::vector<int>{0, 0, 0}));
    for (int h : {fighter, miner, employee}) EXPECT_EQ(state(h), 0);
    EXPECT_EQ(state(away), 3);  // missions keep no seat and are left alone
    dm().removeHeroFromMissionTeam(away);
    EXPECT_EQ(state(away), 3);
}

TEST_F(Teams, AutomaticLineUpSeatsTheStrongestWhoAreNotAtAMine) {
    *dm().settingData->seatUnlocked = {1, 1, 0, 1, 0, 0};  // three seats
    const int e1 = hire(5);
    const int e2 = hire(5);
    const int d = hire(20005, 500);
    const int c = hire(40005, 5000);
    const int b = hire(60005, 20000);
    const int a = hire(80005, 50000);
    const auto ranked = dm().GetHeroOwnedByFightForce();
    ASSERT_EQ(ranked[0]->hashCode(), a);
    ASSERT_EQ(ranked[1]->hashCode(), b);
    ASSERT_EQ(ranked[2]->hashCode(), c);
    ASSERT_EQ(ranked[3]->hashCode(), d);

    ZNGameManager::Instance().currentMineType = Mine::WoodMine;
    dm().addToDispatchTeam(0, a);   // the strongest digs and stays there
    dm().addToEmployeeTeam(2, b);   // an employee is drawn in
    dm().SetHeroTeam(4, e1);        // a seat past the usable ones is emptied
    knight(d)->set_state(3);        // so is a knight on a mission

    dm().autoChooseKnightToBattle();
    EXPECT_EQ(seats(), (std::vector<int>{b, c, d, 0, 0, 0}));
    EXPECT_EQ(employees(), (std::vector<int>{0, 0, 0}));
    EXPECT_EQ(mine(dm().woodTeam), (std::vector<int>{a, 0, 0}));
    EXPECT_EQ(state(a), 2);
    for (int h : {b, c, d}) EXPECT_EQ(state(h), 1);
    EXPECT_EQ(state(e1), 0);
    EXPECT_EQ(state(e2), 0);
}

TEST_F(Teams, PickerListsByStarShown) {
    const int one = hire(5);
    const int three = hire(40005);
    const int two = hire(5, 0, 1);       // one star, raised once
    hire(60005);
    const int busy = hire(20005);
    hire(10000001);
    const int anchin = hire(10000009, 0, 2);
    hire(10000008, 0, 3);  // star shown 4
    dm().SetHeroTeam(0, busy);

    std::vector<int> idle;
    for (const auto& h : dm().GetLevelHeroOwnedIdle(3)) idle.push_back(h->hashCode());
    EXPECT_EQ(idle, (std::vector<int>{one, three, two, anchin}));
    EXPECT_TRUE(dm().GetLevelHeroOwnedIdle(0).empty());

    std::vector<int> stars;
    for (const auto& h : dm().GetHeroOwnedByLevel()) stars.push_back(h->lv() + h->starNumUpgradeTimes());
    EXPECT_EQ(stars, (std::vector<int>{4, 4, 3, 3, 2, 2, 1, 1}));
    EXPECT_EQ((*player().heroesOwned)[0]->hashCode(), one);
}
