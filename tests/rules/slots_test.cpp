/*
 * Checks how the data manager finds hire candidates and shop goods in numbered slots, and how the
 * hired and sold flags behave. The fixture fills both player lists, then the tests write through
 * the manager's setters and read back through its getters, in two cases after a save and reload.
 * Slot index i maps to the key with number i + 1, and an index outside the seeded range yields no
 * record.
 */
#include "support/rules_world.h"

namespace {
class Slots : public SeededEconomyTest {
protected:
    Slots() {
        seed(player().employers, "Employer", ZNConstants::maxHireNumPerTime);
        player().Set_employers();
        seed(player().goods, "Good", ZNConstants::storeItemsNum);
        player().Set_goods();
    }
};
}  // namespace

TEST_F(Slots, SlotsAreAddressedByIndexPlusOne) {
    struct Case {
        int index;
        const char* employer;  // "" for none
        const char* good;
    } cases[] = {
        {0, "Employer1", "Good1"}, {8, "Employer9", "Good9"}, {9, "", "Good10"},
        {13, "", "Good14"},        {14, "", ""},              {-1, "", ""},
    };
    for (const auto& c : cases) {
        auto e = dm().getEmployer(c.index);
        auto g = dm().getGood(c.index);
        EXPECT_EQ(e ? e->Key() : "", c.employer) << c.index;
        EXPECT_EQ(g ? g->Key() : "", c.good) << c.index;
    }
    // The slot is found by its key even when the list was saved in another order.
    std::swap(player().goods->front(), player().goods->back());
    // After the swap Good14 stands first and Good1 last, so a lookup by list position would return
    // Good14 here.
    EXPECT_EQ(dm().getGood(0)->Key(), "Good1");
    EXPECT_EQ(&dm().getNpcs(), &player().npcs);
}

TEST_F(Slots, ACandidateKeepsItsKindLevelAndExperienceUntilTheNextRefresh) {
    // This value is above the 64-bit integer range, so it survives the reload only if experience
    // is stored with its full digits.
    const Number exp("98765432109876543210");
    dm().setEmployer(4, 20312, 3, exp, false);
    dm().setEmployerHired(4);
    // A tenth candidate has no slot: nothing is made for it.
    dm().setEmployer(9, 1, 1, Number(1), false);
    dm().setEmployerHired(9);
    EXPECT_EQ(GDEDataManager::ModifiedData().count("Employer10"), 0u);

    saveAndReadBack();
    auto e = dm().getEmployer(4);
    ASSERT_TRUE(e);
    EXPECT_EQ(e->employerId(), 20312);
    EXPECT_EQ(e->employerLv(), 3);
    EXPECT_EQ(e->n_employerExp(), "98765432109876543210");
    EXPECT_TRUE(e->isHired());
    EXPECT_FALSE(dm().getEmployer(3)->isHired());
}

TEST_F(Slots, EmployersAreEmptyOnceEveryCandidateIsHired) {
    for (int i = 0; i < 9; ++i) dm().setEmployer(i, 100 + i, 1, Number(0), false);
    EXPECT_FALSE(dm().checkIfEmployersIsEmpty());
    for (int i = 0; i < 8; ++i) dm().setEmployerHired(i);
    EXPECT_FALSE(dm().checkIfEmployersIsEmpty()) << "the ninth is still there";
    dm().setEmployerHired(8);
    EXPECT_TRUE(dm().checkIfEmployersIsEmpty());
    // A refresh fills the slots again.
    dm().setEmployer(2, 7, 2, Number(5), false);
    EXPECT_FALSE(dm().checkIfEmployersIsEmpty());

    player().employers->clear();
    EXPECT_TRUE(dm().checkIfEmployersIsEmpty()) << "no candidates at all";
    // A null list must be handled like an empty one, and the lookup below must return null instead
    // of dereferencing it.
    player().employers = nullptr;
    EXPECT_TRUE(dm().checkIfEmployersIsEmpty());
    EXPECT_FALSE(dm().getEmployer(0));
}

TEST_F(Slots, AGoodIsSoldOncePerRefresh) {
    dm().setGood(13, 40011, 2, false);
    dm().setGoodSold(13);
    dm().setGood(14, 1, 1, false);  // a fifteenth good has no slot
    dm().setGoodSold(14);
    EXPECT_EQ(GDEDataManager::ModifiedData().count("Good15"), 0u);
    saveAndReadBack();
    auto g = dm().getGood(13);
    ASSERT_TRUE(g);
    EXPECT_EQ(g->id(), 40011);
    EXPECT_EQ(g->goodType(), 2);
    EXPECT_TRUE(g->isSold());
    // Refilling the slot overwrites the id and clears the sold flag, which is what puts the slot
    // back on sale.
    dm().setGood(13, 50022, 3, false);
    EXPECT_FALSE(dm().getGood(13)->isSold());
    EXPECT_EQ(dm().getGood(13)->id(), 50022);
    EXPECT_FALSE(dm().getGood(12)->isSold());
}
