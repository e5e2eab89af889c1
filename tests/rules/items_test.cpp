/*
 * Checks the item bag: how stacks of equipment are added, merged, sold and upgraded, and which
 * pieces are free when knights wear some. Items go in through the add calls, while the tests put
 * worn items straight into the knights' slots. The unequipped lists are then worked out from both,
 * leaving the stacks themselves alone. Tests of ordering and prices replace a loaded table with a
 * small one, so that the expected numbers can be worked out by hand.
 */
#include "support/rules_world.h"

using EquipType = ZNConstants::EquipType;

namespace {
// Turns stacks into plain rows that can be compared whole. The key and the kind are left out, so
// tests check those separately.
template <class R> std::vector<std::vector<int>> view(const std::vector<std::shared_ptr<R>>& list) {
    std::vector<std::vector<int>> out;  // id, lv, upLv, num
    for (const auto& r : list) out.push_back({r->id(), r->lv(), r->upLv(), r->num()});
    return out;
}
using Rows = std::vector<std::vector<int>>;
}  // namespace

class Bag : public NewGameTest {
protected:
    int ownEquip() { return player().achievementDatas()->ownEquip(); }
    // Wears (id, lv, upLv) in one of a knight's slots.
    void wear(const std::shared_ptr<GDEEquipmentData>& slot, int id, int lv, int upLv) {
        // Writes the slot alone: nothing is taken from the bag, and the test must add the matching
        // stack itself.
        slot->set_equipId(id);
        slot->set_equipLv(lv);
        slot->set_equipUpLv(upLv);
    }
    // Hires another knight on every call, so keep the result when the same knight is needed again.
    std::shared_ptr<GDEHeroData> knight() { return dm().GetHeroOwnedByHashcode(hire(1)); }
};

TEST_F(Bag, AddingMergesOnIdLevelAndUpLevel) {
    // The arguments are id, level, up-level, kind and number.
    dm().addArmor(40011, 3, 0, 0, 1);
    dm().addArmor(40011, 3, 0, 2, 3);  // merges; the kind field stays
    dm().addArmor(40011, 4, 0, 0, 1);  // another base level: another stack
    dm().addArmor(40011, 3, 1, 0, 1);
    EXPECT_EQ(view(*player().armors), (Rows{{40011, 3, 0, 4}, {40011, 4, 0, 1}, {40011, 3, 1, 1}}));
    EXPECT_EQ((*player().armors)[0]->armorType(), 0);
    // Counts pieces, not stacks: 1 + 3 + 1 + 1.
    EXPECT_EQ(ownEquip(), 6);
    EXPECT_EQ((*player().armors)[2]->Key(), "armor3");
    EXPECT_EQ(GDEArmorData("armor2").lv(), 4);  // in the store under its key

    // Selling matches (id, upLv) only, the first stack in the list.
    dm().sellArmor(40011, 0, 1);
    EXPECT_EQ(view(*player().armors)[0], (std::vector<int>{40011, 3, 0, 3}));
    // Asks for five where three are left: the stack is removed and the missing two are not taken
    // from the level 4 stack.
    dm().sellArmor(40011, 0, 5);
    EXPECT_EQ(view(*player().armors), (Rows{{40011, 4, 0, 1}, {40011, 3, 1, 1}}));
    dm().sellArmor(40099, 0, 1);
    EXPECT_EQ(player().armors->size(), 2u);

    // Freed indexes are reused, smallest first.
    EXPECT_EQ(dm().GetNewArmorIndex(), 1);
    dm().addArmor(41011, 1, 0, 1, 1);
    // The new stack goes to the end of the list although its key is the lowest, so the list is not
    // in key order.
    EXPECT_EQ(player().armors->back()->Key(), "armor1");
    // addEquip takes no up-level; the stack gets 0.
    dm().addEquip(EquipType::Stone, 60011, 2, 1, 2);
    EXPECT_EQ(view(*player().stones), (Rows{{60011, 2, 0, 2}}));
    EXPECT_EQ(player().stones->front()->stoneType(), 1);
}

TEST_F(Bag, AFullKindRefusesANewStackInsteadOfReusingAKey) {
    // Different ids prevent merging, so this fills all 199 indexes. GetNewHandheldIndex then
    // answers 0, meaning none is free.
    for (int i = 0; i < 199; ++i) dm().addHandheld(50011 + i, 1, 0, 0, 1);
    EXPECT_EQ(dm().GetNewHandheldIndex(), 0);
    LogLines log;
    dm().addHandheld(9999, 5, 0, 7, 1);
    EXPECT_EQ(player().handhelds->size(), 199u);
    EXPECT_EQ(log.count("not added"), 1);
    // A merge needs no new index, so a full bag still accepts it.
    dm().addHandheld(50011, 1, 0, 0, 1);  // merging still works
    EXPECT_EQ(player().handhelds->front()->num(), 2);
}

// Free pieces are the number in the stack minus the slots holding the same id, level and up-level.
// The seven stacks below each set up one case of this.
TEST_F(Bag, UnequippedListsTakeOnePiecePerWearer) {
    auto a = knight();
    auto b = knight();
    auto c = knight();
    auto d = knight();
    dm().addHandheld(50011, 1, 0, 0, 1);  // worn by one: gone
    dm().addHandheld(55021, 2, 0, 5, 2);  // held in both hands of one knight: gone
    dm().addHandheld(50031, 3, 0, 0, 3);  // worn once: two left
    dm().addHandheld(50041, 4, 1, 0, 2);  // two knights, one stack of two: gone
    dm().addHandheld(50051, 5, 0, 0, 1);  // worn at another up-level: untouched
    dm().addHandheld(53061, 6, 0, 3, 2);  // two, worn once: one left
    wear(b->equipedMasterHand(), 50011, 1, 0);
    wear(d->equipedMasterHand(), 55021, 2, 0);
    wear(d->equipedSlaveHand(), 55021, 2, 0);
    wear(c->equipedMasterHand(), 50031, 3, 0);
    wear(a->equipedSlaveHand(), 50041, 4, 1);
    wear(c->equipedSlaveHand(), 50041, 4, 1);
    wear(b->equipedArmor(), 50051, 5, 2);  // wrong kind of slot: counts for armours only
    wear(a->equipedMasterHand(), 53061, 6, 0);

    auto list = dm().GetAllUnequipHandheld(false);
    // What remains is 3 - 1 = 2, the stack whose up-level did not match, and 2 - 1 = 1. Stacks
    // with nothing left are not listed.
    EXPECT_EQ(view(list), (Rows{{50031, 3, 0, 2}, {50051, 5, 0, 1}, {53061, 6, 0, 1}}));
    // The list holds temporary records with keys of their own, so the lowered numbers do not reach
    // the bag.
    EXPECT_EQ(list[0]->Key(), "handheldTmp3");
    EXPECT_EQ(list[0]->handheldType(), 0);
    EXPECT_EQ((*player().handhelds)[2]->num(), 3);  // the stacks keep every piece
    EXPECT_EQ(dm().getUnequipedHandheldNumById(50031, 0), 2);
    EXPECT_EQ(dm().getUnequipedHandheldNumById(50041, 1), 0);
    EXPECT_EQ(dm().getUnequipedHandheldNumById(55021, 0), 0);
    EXPECT_EQ(dm().getUnequipedHandheldNumById(12345, 0), 0);

    // Stones: both slots of every knight.
    dm().addStone(60011, 1, 0, 0, 2);
    // One stone sits in the first slot and one in the second, and together they use up the stack
    // of two.
    wear(a->equipedStone1(), 60011, 1, 0);
    wear(c->equipedStone2(), 60011, 1, 0);
    EXPECT_TRUE(dm().GetAllUnequipStones(false).empty());
    EXPECT_EQ(dm().getUnequipedStoneNumById(60011, 0), 0);
    dm().addArmor(40011, 1, 0, 0, 1);
    // Counts stacks, not pieces: three of handhelds, none of stones and one of armour. The pieces
    // would be five.
    EXPECT_EQ(dm().getEquipNumUnequiped(), 4);
}

TEST_F(Bag, TheOrderedListPutsTheMostPowerfulFirst) {
    // Powers (hp + str + mp) x shown level: 5, 9, 9 and 1, made from rows whose sum is 1.
    ResourceTable& t = dm().dataListResult(2);
    // dataListResult gives a reference, so this assignment replaces the armour table that the
    // ordering reads.
    t = ResourceTable::fromText("id,hp,str,mp\n1,1,0,0\n2,0,1,0\n3,0,0,1\n4,1,0,0\n", "armor.csv");
    dm().addArmor(1, 5, 0, 0, 1);
    // Shown level 7 + 2 = 9 ties with the next armour's 9 + 0, and the two stay in the order they
    // were added.
    dm().addArmor(2, 7, 2, 0, 1);
    dm().addArmor(3, 9, 0, 0, 1);
    dm().addArmor(4, 1, 0, 0, 1);
    // Sorts last despite level 99, since without a row there are no stats to multiply.
    dm().addArmor(5, 99, 0, 0, 1);  // no row: power 0
    EXPECT_EQ(view(dm().GetAllUnequipArmors(true)),
              (Rows{{2, 7, 2, 1}, {3, 9, 0, 1}, {1, 5, 0, 1}, {4, 1, 0, 1}, {5, 99, 0, 1}}));
}

TEST_F(Bag, TypeWords) {
    struct Case {
        int (*map)(std::string_view);
        const char* word;
        // Words that are not known give 0, and case matters: "Stone3" is 2 but "stone3" is 0.
        int type;
    } cases[] = {{ZNDataManager::getArmorTypeByString, "重甲", 1},    {ZNDataManager::getArmorTypeByString, "皮甲", 2},
                 {ZNDataManager::getArmorTypeByString, "", 0},        {ZNDataManager::getArmorTypeByString, "盾", 0},
                 {ZNDataManager::getHandheldTypeByString, "手枪", 4}, {ZNDataManager::getHandheldTypeByString, "魔法球", 6},
                 {ZNDataManager::getHandheldTypeByString, "石中剑", 7}, {ZNDataManager::getStoneTypeByString, "Stone3", 2},
                 {ZNDataManager::getStoneTypeByString, "stone3", 0}};
    for (const auto& c : cases) EXPECT_EQ(c.map(c.word), c.type) << c.word;
    // Runs past both ends of the types. Type 7 is neither sword nor shield.
    for (int t = -1; t <= 8; ++t) {
        EXPECT_EQ(ZNDataManager::checkHandheldTypeIsSword(t), t >= 0 && t <= 4) << t;
        EXPECT_EQ(ZNDataManager::checkHandheldTypeIsShield(t), t == 5 || t == 6) << t;
    }
}

TEST_F(Bag, UpgradingMovesOnePieceUpALevel) {
    dm().addStone(61031, 3, 0, 1, 3);
    dm().addStone(61031, 3, 1, 1, 1);
    const int before = ownEquip();
    // Takes one piece from up-level 0 and merges it into the stack at 1, so 3 and 1 become 2 and
    // 2. The raised piece also counts as newly owned.
    dm().addStoneUpLv(61031, 0);
    EXPECT_EQ(view(*player().stones), (Rows{{61031, 3, 0, 2}, {61031, 3, 1, 2}}));
    EXPECT_EQ(ownEquip(), before + 1);
    dm().addStoneUpLv(61031, 1);
    dm().addStoneUpLv(61031, 1);  // the last piece: its stack goes
    EXPECT_EQ(view(*player().stones), (Rows{{61031, 3, 0, 2}, {61031, 3, 2, 2}}));
    // The stack made by the upgrade takes over the kind of the one it came from.
    EXPECT_EQ((*player().stones)[1]->stoneType(), 1);

    LogLines log;
    dm().addArmorUpLv(40011, 0);  // nothing to upgrade: no piece made from nothing
    EXPECT_TRUE(player().armors->empty());
    EXPECT_EQ(log.count("no such stack"), 1);
}

TEST_F(Bag, StatsPowerForceAndPrices) {
    // The base value is multiplied by the up-level plus one: 100 at up-level 3 gives 400.
    EXPECT_EQ(ZNDataManager::getEquipHpByUpLv(Number(100), 0), Number(100));
    EXPECT_EQ(ZNDataManager::getEquipHpByUpLv(Number(100), 3), Number(400));
    // The product is far beyond a 32-bit int, so it has to stay a Number.
    EXPECT_EQ(ZNDataManager::getEquipMgDamageByUpLv(Number("123456789012"), 1), Number("246913578024"));
    EXPECT_EQ(ZNDataManager::getEquipPower(10, 5, 3, 2, 4), 92);
    EXPECT_EQ(ZNDataManager::getEquipPower(10, 5, -3, 2, 4), 84);  // the halving cuts toward zero

    ResourceTable& t = dm().dataListResult(9);
    // The id "07" must be found by the number 7. Row 8 has an empty price, which reads as zero
    // just like a missing row.
    t = ResourceTable::fromText("id,hp,str,mp,mgDamage,level,rarity,buyPrice-gold\n"
                                "07,100,50,20,7,10,5,1500000000000\n8,1,1,1,1,2,3,\n",
                                "handheld.csv");
    EXPECT_EQ(dm().getHandheldFightForce(7, 0), 44);
    // The same result as for 0: the second argument does not change the force here.
    EXPECT_EQ(dm().getHandheldFightForce(7, 9), 44);
    EXPECT_EQ(dm().getHandheldFightForce(6, 0), 0);
    EXPECT_EQ(dm().getItemBuyPrice("handheld", 7), Number("1500000000000"));
    EXPECT_EQ(dm().getItemBuyPrice("handheld", 8), Number::Zero);
    EXPECT_EQ(dm().getItemBuyPrice("handheld", 6), Number::Zero);
    EXPECT_EQ(dm().getEquipStarNum("handheld", 7), 5);
    EXPECT_EQ(dm().getEquipStarNum("handheld", 6), 0);
    // The table's level plus the up-level, 10 + 2. Without a row the up-level alone is left, and
    // an unknown equipment type gives 0.
    EXPECT_EQ(dm().getEquipLevelById(EquipType::Handheld, 7, 2), 12);
    EXPECT_EQ(dm().getHandheldLevelById(6, 2), 2);
    EXPECT_EQ(dm().getEquipLevelById(EquipType(7), 7, 2), 0);

    // Four five-star pieces in one stack and one five-star armour count two.
    dm().addHandheld(7, 10, 0, 0, 4);
    // Rarity 3, so this stack must not count.
    dm().addHandheld(8, 2, 0, 0, 1);
    dm().addArmor(40105, 10, 0, 0, 1);
    dm().addArmor(40104, 10, 0, 0, 1);
    EXPECT_EQ(dm().getStar5EquipmentsNum(), 2);
}
