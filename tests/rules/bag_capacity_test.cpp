/*
 * Checks when a bag counts as full. What counts is entries, meaning stacks with at least one
 * unworn piece, against the unlocked places: 12 at the start for armour, handhelds and stones. The
 * UpToMaxNum checks ask in advance whether something still fits, while the ExceedMaxNum checks ask
 * whether the bag is already over. Adding and firing do not stop at the limit, so callers ask
 * first, or call checkEquipsToDiscard afterwards to remove the overflow.
 */
#include "support/rules_world.h"

class BagRoom : public SeatedGameTest {
protected:
    // `n` armour entries of one piece each, ids 40001 onwards.
    void armors(int n) {
        // Ids run upwards so that n calls make n entries. A second run without clearing starts at
        // the same ids and deepens those stacks instead.
        for (int i = 0; i < n; ++i) dm().addArmor(40001 + i, 1, 0, 0, 1);
    }
    void handhelds(int n) {
        for (int i = 0; i < n; ++i) dm().addHandheld(50001 + i, 1, 0, 0, 1);
    }
};

TEST_F(BagRoom, IncomingItemsAgainstTheUnlockedPlaces) {
    struct Case {
        int entries;
        int incoming;  // 1 and 10 through the one-or-ten form, others through the count form
        bool full;
    };
    // Full means entries plus incoming above 12: 2 + 10 fits exactly, 3 + 10 does not.
    const Case cases[] = {{11, 1, false}, {12, 1, true}, {2, 10, false}, {3, 10, true},
                          {8, 4, false},  {9, 4, true},  {0, 12, false}, {0, 13, true}};
    for (const auto& c : cases) {
        player().armors->clear();
        armors(c.entries);
        // The argument's type picks the form: a bool asks about one (false) or ten (true), an int
        // about that many. An int 1 in place of false would therefore go through the other form.
        const bool full = c.incoming == 1    ? dm().checkArmorUnequipedUpToMaxNum(false)
                          : c.incoming == 10 ? dm().checkArmorUnequipedUpToMaxNum(true)
                                             : dm().checkArmorUnequipedUpToMaxNum(c.incoming);
        EXPECT_EQ(full, c.full) << c.entries << " entries, " << c.incoming << " coming";
    }
    // Each kind counts against its own places.
    EXPECT_FALSE(dm().checkHandheldUnequipedUpToMaxNum(false));
    EXPECT_FALSE(dm().checkStoneUnequipedUpToMaxNum(true));
    // The last case left the armour list empty, so this makes exactly 12 entries: at the limit,
    // not over it. The next piece is the thirteenth.
    armors(12);
    EXPECT_FALSE(dm().checkArmorUnequipedExceedMaxNum());
    dm().addArmor(41001, 1, 0, 0, 1);
    EXPECT_TRUE(dm().checkArmorUnequipedExceedMaxNum());
    EXPECT_FALSE(dm().checkHandheldUnequipedExceedMaxNum());
}

TEST_F(BagRoom, AnEntryIsAStackWithAnUnwornPiece) {
    const int h = hire(5);
    // 11 entries and the stack of five make 12, so one more does not fit. Selling four and wearing
    // the fifth brings the count back to 11, although that piece is still owned.
    armors(11);
    dm().addArmor(41001, 1, 0, 1, 5);  // five pieces: one entry
    EXPECT_TRUE(dm().checkArmorUnequipedUpToMaxNum(false));
    dm().sellArmor(41001, 0, 4);
    dm().equipArmor(h, 41001, 1, 0, 1, 0);  // its last piece worn: no entry
    EXPECT_FALSE(dm().checkArmorUnequipedUpToMaxNum(false));
    EXPECT_FALSE(dm().checkArmorInUnequipedArmors(41001, 0));
    EXPECT_TRUE(dm().checkArmorInUnequipedArmors(40001, 0));
    // The second argument is part of the match: the same id with another value is not found.
    EXPECT_FALSE(dm().checkArmorInUnequipedArmors(40001, 1));
}

TEST_F(BagRoom, TakingOffOrSwappingWithAFullBag) {
    const int h = hire(5);
    armors(12);                          // N = U
    dm().addArmor(41001, 1, 0, 1, 1);    // worn, no unworn piece
    dm().equipArmor(h, 41001, 1, 0, 1, 0);
    // 41001 has no unworn entry to join, so taking it off would need a thirteenth place.
    EXPECT_TRUE(dm().checkRemoveArmorUpToMaxNum(41001, 0));
    EXPECT_FALSE(dm().checkRemoveArmorUpToMaxNum(40001, 0));  // joins an entry

    // Swap: the new item's entry stays when it has two or more unworn pieces.
    dm().addArmor(40001, 1, 0, 0, 1);
    // The worn item comes first, the new one second. 40001 now has two unworn pieces, so wearing
    // one frees no place and the returning 41001 makes 13. The single piece of 40002 leaves its
    // place to 41001, which keeps the count at 12.
    EXPECT_TRUE(dm().checkReplaceArmorUpToMaxNum(41001, 0, 40001, 0));
    EXPECT_FALSE(dm().checkReplaceArmorUpToMaxNum(41001, 0, 40002, 0));
    EXPECT_FALSE(dm().checkReplaceArmorUpToMaxNum(40003, 0, 40001, 0));  // the worn one is an entry

    // The other kinds use their own lists.
    handhelds(12);
    dm().addHandheld(55001, 1, 0, 5, 1);
    dm().equipHandheld(h, 55001, 1, 0, 5, 0, false);
    EXPECT_TRUE(dm().checkRemoveHandheldUpToMaxNum(55001, 0));
    // The handheld bag is full here but the stones are empty, so a stone check that looked at the
    // wrong list would answer true.
    EXPECT_FALSE(dm().checkRemoveStoneUpToMaxNum(60001, 0));
    EXPECT_FALSE(dm().checkReplaceStoneUpToMaxNum(60001, 0, 60002, 0));
}

TEST_F(BagRoom, FiringTestCountsEachReturningItemOnce) {
    // Eleven entries besides the knight's pieces, none of which is left unworn.
    struct Case {
        const char* what;
        int master, slave;
        bool full;
    };
    // 11 entries plus one returning kind make 12 and fit; two different swords make 13. An off
    // hand of 0 stands for an empty slot and adds nothing.
    const Case cases[] = {
        {"the same sword in both hands comes back as one entry", 51001, 51001, false},
        {"two different swords make two", 51001, 51002, true},
        {"an empty off hand", 51001, 0, false},
    };
    for (const auto& c : cases) {
        player().handhelds->clear();
        handhelds(11);
        const int h = hire(5);
        dm().addHandheld(c.master, 1, 0, 0, 1);
        // The last argument chooses the hand: true for the master hand, false for the off hand.
        dm().equipHandheld(h, c.master, 1, 0, 0, 0, true);
        if (c.slave) {
            dm().addHandheld(c.slave, 1, 0, 0, 1);
            dm().equipHandheld(h, c.slave, 1, 0, 0, 0, false);
        }
        // Guards the premise: if a worn sword still counted as unworn, the expected answers below
        // would rest on the wrong number of entries.
        ASSERT_EQ(dm().GetAllUnequipHandheld(false).size(), 11u) << c.what;
        EXPECT_EQ(dm().checkFireHeroEquipsUnequipedUpToMaxNum(h), c.full) << c.what;
        dm().fireHeroOwned(h);
    }
    LogLines log;
    // An unknown knight is answered with false and one log line naming the hash code.
    EXPECT_FALSE(dm().checkFireHeroEquipsUnequipedUpToMaxNum(31337));
    EXPECT_EQ(log.count("31337"), 1);
}

TEST_F(BagRoom, DiscardAfterFiringDestroysOnlyTheOverflow) {
    const int h = hire(5);
    handhelds(12);
    dm().addHandheld(51001, 1, 0, 0, 1);
    dm().addHandheld(55001, 1, 0, 5, 1);
    dm().addStone(60001, 1, 0, 0, 1);
    dm().equipHandheld(h, 51001, 1, 0, 0, 0, true);
    dm().equipHandheld(h, 55001, 1, 0, 5, 0, false);
    dm().equipStone(h, 60001, 1, 0, 0, 0, false);
    EXPECT_TRUE(dm().checkFireHeroEquipsUnequipedUpToMaxNum(h));

    // Firing comes first because discarding works on pieces that are back in the bag. 12 entries
    // and two returning swords make 14.
    dm().fireHeroOwned(h);
    EXPECT_EQ(dm().GetAllUnequipHandheld(false).size(), 14u);
    // The arguments are pairs for armour, master hand, off hand and two stones; an id of 0 means
    // an empty slot. Two handhelds are over the limit, so both returned swords go.
    dm().checkEquipsToDiscard(0, 0, 51001, 0, 55001, 0, 60001, 0, 0, 0);
    EXPECT_EQ(dm().GetAllUnequipHandheld(false).size(), 12u);
    EXPECT_EQ(dm().getUnequipedHandheldNumById(51001, 0), 0);
    EXPECT_EQ(dm().getUnequipedHandheldNumById(55001, 0), 0);
    EXPECT_EQ(dm().getUnequipedStoneNumById(60001, 0), 1);  // the stones had room

    // One over: only the off hand goes.
    dm().addHandheld(51001, 1, 0, 0, 1);
    dm().addHandheld(55001, 1, 0, 5, 1);
    // Selling the single piece of 50001 leaves 11, and the two swords make 13.
    dm().sellHandheld(50001, 0, 1);
    dm().checkEquipsToDiscard(0, 0, 51001, 0, 55001, 0, 0, 0, 0, 0);
    EXPECT_EQ(dm().getUnequipedHandheldNumById(51001, 0), 1);
    EXPECT_EQ(dm().getUnequipedHandheldNumById(55001, 0), 0);
}

TEST_F(BagRoom, UnlocksAndThePotionAndMaterialBags) {
    dm().addArmorUnlockedNum();
    dm().addArmorUnlockedNum();
    // Two unlocks of four places on top of 12.
    EXPECT_EQ(dm().getArmorUnlockedNum(), 20);
    dm().addHandheldUnlockedNum();
    dm().addStoneUnlockedNum();
    dm().addPotionUnlockedNum();
    dm().addMaterialUnlockedNum();
    EXPECT_EQ(dm().getHandheldUnlockedNum(), 16);
    EXPECT_EQ(dm().getStoneUnlockedNum(), 16);
    EXPECT_EQ(dm().getPotionUnlockedNum(), 16);
    EXPECT_EQ(dm().getMaterialUnlockedNum(), 104);

    // 15 of 16 places are taken: one more potion fits, two or ten do not.
    for (int i = 0; i < 15; ++i) dm().addPotion(10040 + i, true, 3);
    EXPECT_FALSE(dm().checkPotionUpToMaxNum(false));
    EXPECT_TRUE(dm().checkPotionUpToMaxNum(2));
    EXPECT_TRUE(dm().checkPotionUpToMaxNum(true));

    // 103 of 104 places are taken, so one more kind of material still fits; 20000 takes the last
    // place.
    for (int i = 0; i < 103; ++i) dm().addMaterial(10001 + i, 1);
    EXPECT_FALSE(dm().checkMaterialUpToMaxNum());
    dm().addMaterial(20000, 1);
    EXPECT_TRUE(dm().checkMaterialUpToMaxNum());
}
