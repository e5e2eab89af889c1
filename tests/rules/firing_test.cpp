/*
 * Checks what firing a knight does to the battle seats, the three mine teams, the employee team,
 * the roster and the item bag. The main test runs one table of seatings: each case hires a knight,
 * equips it, seats it and fires it, then looks for traces of it. The cases share one game, so
 * whatever a firing failed to release would show up in the next case. The other tests cover codes
 * that match no knight, the saved roster and the developer tool that fires everyone.
 */
#include "support/rules_world.h"

#include "foundations/NotificationCenter.h"

#include <functional>

using Mine = ZNConstants::MineType;

class Firing : public SeatedGameTest {
protected:
    // Counts the posts of KnightsNumberChanged. Awake sets up the answer, but the test must still
    // register the component with NotificationCenter for that name.
    struct Observer : platform::Component {
        int calls = 0;
        void Awake() override { answer("KnightsNumberChanged", [this](const std::string&) { ++calls; }); }
    };

    // Looks through the battle seats, the nine mine places and the three employee places. An empty
    // seat holds 0, so h must be a real knight's code: asking for 0 would find any empty seat.
    bool seatedAnywhere(int h) {
        for (int s : seats())
            if (s == h) return true;
        const auto& e = dm().getEmployeeTeam();
        const int held[] = {dm().woodTeam->knight1Hashcode(),   dm().woodTeam->knight2Hashcode(),
                            dm().woodTeam->knight3Hashcode(),   dm().stoneTeam->knight1Hashcode(),
                            dm().stoneTeam->knight2Hashcode(),  dm().stoneTeam->knight3Hashcode(),
                            dm().copperTeam->knight1Hashcode(), dm().copperTeam->knight2Hashcode(),
                            dm().copperTeam->knight3Hashcode(), e->employee1Hashcode(),
                            e->employee2Hashcode(),             e->employee3Hashcode()};
        for (int s : held)
            if (s == h) return true;
        return false;
    }
    void dispatch(Mine mine, int index, int h) {
        // addToDispatchTeam is not told which mine is meant, so the current mine has to be set
        // before the call.
        ZNGameManager::Instance().currentMineType = mine;
        dm().addToDispatchTeam(index, h);
    }
};

TEST_F(Firing, AFiredKnightLeavesEveryTeamAndTheRosterAndItsItemsStayInTheBag) {
    auto& watcher = engine->createObject("watcher").addComponent<Observer>();
    NotificationCenter::DefaultCenter().AddObserver(watcher, "KnightsNumberChanged");
    const int bystander = hire(5);
    dm().SetHeroTeam(0, bystander);

    struct Case {
        const char* where;
        bool seated;
        std::function<void(int)> seat;
    };
    const Case cases[] = {
        {"battle", true, [&](int h) { dm().SetHeroTeam(3, h); }},
        {"wood mine", true, [&](int h) { dispatch(Mine::WoodMine, 1, h); }},
        {"stone mine", true, [&](int h) { dispatch(Mine::StoneMine, 2, h); }},
        {"copper mine", true, [&](int h) { dispatch(Mine::CopperMine, 0, h); }},
        {"employees", true, [&](int h) { dm().addToEmployeeTeam(2, h); }},
        {"mission", false, [&](int h) { knight(h)->set_state(3); }},
        {"idle", false, [](int) {}},
        // A caller that skipped the removal: state 2, yet still in a battle seat.
        {"battle and mine", true,
         [&](int h) {
             dm().SetHeroTeam(1, h);
             dispatch(Mine::StoneMine, 0, h);
         }},
    };
    // One piece serves all the cases, so each firing has to give it back before the next knight
    // can wear it.
    dm().addArmor(40011, 1, 0, 0, 1);
    for (const auto& c : cases) {
        const int h = hire(40005, 3000, 1);
        // Held across the firing, because knight(h) finds nothing afterwards and the cleared
        // fields could not be read.
        const auto record = knight(h);
        record->set_wakeNum(2);
        dm().equipArmor(h, 40011, 1, 0, 0, 10);
        c.seat(h);
        // Proves that the seating worked. Without it the check after the firing would also pass
        // for a knight who never had a seat.
        ASSERT_EQ(seatedAnywhere(h), c.seated) << c.where;
        const size_t owned = player().heroesOwned->size();
        // Taken after hiring and seating, so that the difference counts the posts of the firing
        // alone.
        const int posts = watcher.calls;

        dm().fireHeroOwned(h);
        EXPECT_FALSE(seatedAnywhere(h)) << c.where;
        EXPECT_EQ(knight(h), nullptr) << c.where;
        EXPECT_EQ(player().heroesOwned->size(), owned - 1) << c.where;
        EXPECT_EQ(watcher.calls, posts + 1) << c.where;
        // The record itself is reset, not just dropped from the roster, so anyone still holding it
        // reads zeros.
        EXPECT_EQ(record->id(), 0);
        EXPECT_EQ(record->hashCode(), 0);
        EXPECT_EQ(record->index(), 0);
        EXPECT_EQ(record->n_exp(), "0");
        EXPECT_EQ(record->starNumUpgradeTimes(), 0);
        EXPECT_EQ(record->wakeNum(), 0) << c.where;
        EXPECT_EQ(record->n_hpPotionAdd(), "0");
        EXPECT_EQ(record->equipedArmor()->equipId(), 0);
        EXPECT_EQ(player().armors->front()->num(), 1) << c.where;  // nothing destroyed or refunded
        EXPECT_EQ(dm().getUnequipedArmorNumById(40011, 0), 1) << c.where;
    }
    // The cases used battle seats 3 and 1, and both are empty again while the bystander keeps seat
    // 0.
    EXPECT_EQ(seats(), (std::vector<int>{bystander, 0, 0, 0, 0, 0}));
    EXPECT_EQ(knight(bystander)->state(), 1);

    // The freed index goes to the next knight, with nothing of the fired one.
    const int next = hire(5);
    // The bystander holds index 1 and every fired knight had 2 in turn, so 2 is the smallest free
    // one.
    EXPECT_EQ(knight(next)->index(), 2);
    EXPECT_EQ(knight(next)->wakeNum(), 0);
    // Reads the store by key: the wakeNum of 2 given to the fired knights must not come back
    // through the reused "hero2".
    EXPECT_EQ(GDEHeroData("hero2").wakeNum(), 0);
}

TEST_F(Firing, NothingHappensForTheCodeZeroOrACodeNoKnightHas) {
    const int h = hire(5);
    LogLines log;
    dm().fireHeroOwned(0);
    // A single knight is hired here, so h + 1 belongs to nobody. The two calls together log the
    // line once.
    dm().fireHeroOwned(h + 1);
    EXPECT_EQ(log.count("names no knight"), 1);
    EXPECT_EQ(player().heroesOwned->size(), 1u);
    EXPECT_NE(knight(h), nullptr);
}

TEST_F(Firing, TheRosterAsSavedLosesTheKnight) {
    const int a = hire(5), b = hire(20005);
    dm().fireHeroOwned(a);
    // A new object built from the key shows what was stored, not what the live player holds.
    const GDEPlayerData saved("playerData");
    ASSERT_EQ(saved.heroesOwned->size(), 1u);
    EXPECT_EQ(saved.heroesOwned->front()->hashCode(), b);
}

#ifdef VANTORELS_DEV_TOOLS
TEST_F(Firing, FiringEveryoneIsADeveloperToolThatAlsoGrantsGems) {
    // Hires 5, 20005, 40005, 60005 and 80005 into seats 0 to 4. The sixth seat stays empty
    // throughout.
    for (int i = 0; i < 5; ++i) dm().SetHeroTeam(i, hire(5 + 20000 * i));
    const int gems = dm().GetGem();
    dm().fireAllKnights();
    EXPECT_TRUE(player().heroesOwned->empty());
    EXPECT_EQ(seats(), std::vector<int>(6, 0));
    EXPECT_EQ(dm().GetGem(), gems + 2000);
}
#endif
