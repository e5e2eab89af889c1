/*
 * Covers what knights wear: armour, two hands and two stones. Equipping writes an item's identity
 * and force into a slot record of the knight, while the piece itself stays counted in its stack in
 * the bag. The two are matched up again when a slot is read through the manager, which is when a
 * slot without a matching stack is emptied. The later tests cover which careers may wear which
 * item type, in single checks, in filtered bag lists and in the texts shown to the player.
 */
#include "support/rules_world.h"

#include "rules/ZNItemKinds.h"

using C = ZNConstants::CareerType;

namespace {
// Gives id, base level, up-level, type and fight force in that order, which the expected lists
// below follow. The record has to exist, as the pointer is not checked.
std::vector<int> fields(const std::shared_ptr<GDEEquipmentData>& s) {
    return {s->equipId(), s->equipLv(), s->equipUpLv(), s->equipType(), s->equipFightForce()};
}
// An emptied slot is still a record, with these five fields at 0. A null pointer means something
// else: no record was ever made.
const std::vector<int> kEmpty = {0, 0, 0, 0, 0};

// Reduces a list of bag records to their types in the same order, so a test can check selection
// and order at once. ZNItemKind supplies the type for each kind of record.
template <class R> std::vector<int> types(const std::vector<std::shared_ptr<R>>& list) {
    std::vector<int> out;
    for (const auto& r : list) out.push_back(ZNItemKind<R>::type(*r));
    return out;
}
}  // namespace

class Equipping : public SeatedGameTest {};

TEST_F(Equipping, ASlotCopiesTheStacksIdentityAndThePieceStaysInItsStack) {
    const int h = hire(5);
    dm().addArmor(40011, 10, 2, 1, 1);
    dm().equipArmor(h, 40011, 12, 2, 1, 345);  // shown level 12 = lv 10 + upLv 2
    // The slot holds the base level 10, not the 12 passed in: the shown level has the up-level 2
    // in it.
    EXPECT_EQ(fields(knight(h)->equipedArmor()), (std::vector<int>{40011, 10, 2, 1, 345}));
    EXPECT_EQ(player().armors->front()->num(), 1);
    // The stack still counts 1, yet the list of free armour is empty, because the worn piece is
    // taken off when the list is made. Removing it only clears the slot, and the piece is listed
    // again without any change to the stack.
    EXPECT_TRUE(dm().GetAllUnequipArmors(false).empty());
    EXPECT_EQ(dm().getHeroEquipedArmorFightForce(h), 345);

    dm().removeEquipedArmor(h);
    EXPECT_EQ(fields(knight(h)->equipedArmor()), kEmpty);
    EXPECT_EQ(dm().GetAllUnequipArmors(false).size(), 1u);
    EXPECT_EQ(dm().getHeroEquipedArmorFightForce(h), 0);

    // Either hand takes any handheld; the two stones are separate slots.
    dm().equipHandheld(h, 55011, 1, 0, 5, 7, false);
    // The last argument picks the place. For a handheld, true is the master hand and false the
    // slave hand; for a stone, true is the second slot and false the first.
    dm().equipStone(h, 60011, 3, 0, 0, 8, true);
    // These slots are read straight from the knight because neither item is in the bag. The
    // manager's getters would empty them.
    EXPECT_EQ(fields(knight(h)->equipedSlaveHand()), (std::vector<int>{55011, 1, 0, 5, 7}));
    EXPECT_EQ(fields(knight(h)->equipedMasterHand()), kEmpty);
    EXPECT_EQ(fields(knight(h)->equipedStone2()), (std::vector<int>{60011, 3, 0, 0, 8}));
    EXPECT_EQ(dm().getHeroEquipedStone2FightForce(h), 8);
    EXPECT_EQ(dm().getHeroEquipedStone1FightForce(h), 0);

    // A code no knight has changes nothing and reads nothing.
    const size_t slots = player().equipments->size();
    dm().equipArmor(424242, 40011, 1, 0, 0, 1);
    EXPECT_EQ(player().equipments->size(), slots);
    EXPECT_EQ(dm().GetHeroEquipArmor(424242), nullptr);
    EXPECT_EQ(dm().getHeroEquipedSlaveHandFightForce(424242), 0);
}

TEST_F(Equipping, AKnightWithoutASlotRecordGetsOneOnItsFirstEquip) {
    // Built by hand and not hired, so it starts without slot records. The index 77 and the code
    // 777 differ so that the test can tell where each is used.
    auto bare = std::make_shared<GDEHeroData>("hero77");
    bare->set_id(5);
    bare->set_index(77);
    bare->set_hashCode(777);
    player().heroesOwned->push_back(bare);
    const size_t before = player().equipments->size();

    EXPECT_EQ(dm().GetHeroEquipMasterHand(777), nullptr);
    dm().equipHandheld(777, 50021, 2, 0, 0, 12, true);
    ASSERT_NE(bare->equipedMasterHand(), nullptr);
    // The key ends in the knight's index 77, while the calls find the knight by its code 777.
    EXPECT_EQ(bare->equipedMasterHand()->Key(), "heroEquipedMasterHandheld77");
    EXPECT_EQ(player().equipments->size(), before + 1);
    // The player's list and the knight hold the same record object. Only the slot that was used
    // gets one; the other hand stays null.
    EXPECT_EQ(player().equipments->back(), bare->equipedMasterHand());
    EXPECT_EQ(bare->equipedSlaveHand(), nullptr);
}

TEST_F(Equipping, AWornItemThatLeftTheBagIsClearedWhenItsSlotIsRead) {
    const int h = hire(5);
    dm().addHandheld(50011, 1, 0, 0, 1);
    dm().addHandheld(55011, 1, 0, 5, 1);
    dm().addArmor(40011, 1, 0, 0, 1);
    dm().addStone(60011, 4, 0, 0, 1);
    dm().equipHandheld(h, 50011, 1, 0, 0, 50, true);
    dm().equipHandheld(h, 55011, 1, 0, 5, 60, false);
    dm().equipArmor(h, 40011, 1, 0, 0, 70);
    dm().equipStone(h, 60011, 5, 0, 0, 80, false);

    // This sells the only piece with that id and up-level, so the worn item has no stack left
    // behind it.
    dm().sellHandheld(50011, 0, 1);
    const auto slot = knight(h)->equipedMasterHand();
    EXPECT_EQ(slot->equipId(), 50011);  // nothing is cleared until the slot is read
    // Reading through the manager changes data here: the getter returns the same record, now set
    // to zeros. The other hand keeps its item, which is still in the bag.
    EXPECT_EQ(dm().GetHeroEquipMasterHand(h), slot);
    EXPECT_EQ(fields(slot), kEmpty);
    EXPECT_EQ(fields(dm().GetHeroEquipSlaveHand(h)), (std::vector<int>{55011, 1, 0, 5, 60}));

    // The stack is found by id and up-level: an upgrade moves the piece away from the
    // worn up-level, another base level of the same item does not matter.
    dm().addArmorUpLv(40011, 0);
    // The upgrade moved the only piece to up-level 1. The slot still says 0 and finds no stack, so
    // it is emptied.
    EXPECT_EQ(fields(dm().GetHeroEquipArmor(h)), kEmpty);
    dm().sellStone(60011, 0, 1);
    dm().addStone(60011, 9, 0, 0, 1);
    // The new stack has base level 9 where the old one had 4, but id and up-level 0 agree, so the
    // stone stays on.
    EXPECT_EQ(dm().GetHeroEquipStone(h, false)->equipId(), 60011);
    EXPECT_EQ(fields(dm().GetHeroEquipStone(h, true)), kEmpty);
}

TEST_F(Equipping, EachTypeSuitsItsCareers) {
    // Careers are tried on both sides of each rule. Type 0 armour and stones and type 5 handhelds
    // suit even NONE, while a type outside the known range, such as -1 or armour type 3, suits
    // nobody, the angel included.
    struct Case {
        char kind;  // armour, handheld, stone
        int type;
        C career;
        bool suits;
    };
    const Case cases[] = {
        {'a', 0, C::NONE, true},      {'a', 1, C::Tamer, true},     {'a', 1, C::Mage, false},
        {'a', 2, C::Dancer, true},    {'a', 2, C::Tamer, false},    {'a', 3, C::Angel, false},
        {'a', -1, C::Soldier, false}, {'h', 0, C::Pugilist, true},  {'h', 0, C::Archer, false},
        {'h', 1, C::Tamer, true},     {'h', 1, C::Dancer, false},   {'h', 2, C::Dancer, true},
        {'h', 2, C::Paladin, false},  {'h', 3, C::Pugilist, true},  {'h', 3, C::Tamer, false},
        {'h', 4, C::Tamer, true},     {'h', 4, C::Pugilist, false}, {'h', 5, C::NONE, true},
        {'h', 6, C::Elf, true},       {'h', 6, C::Thief, false},    {'h', 7, C::Angel, false},
        {'h', -1, C::Angel, false},   {'s', 0, C::NONE, true},      {'s', 1, C::Pugilist, true},
        {'s', 1, C::Tamer, false},    {'s', 2, C::Assassin, true},  {'s', 2, C::Dancer, false},
        {'s', 3, C::Angel, false},
    };
    for (const auto& c : cases) {
        // Any kind other than a or h is checked as a stone.
        const bool got = c.kind == 'a'   ? ZNDataManager::checkArmorSuitCareer(c.type, c.career)
                         : c.kind == 'h' ? ZNDataManager::checkHandheldSuitCareer(c.type, c.career)
                                         : ZNDataManager::checkStoneSuitCareer(c.type, c.career);
        EXPECT_EQ(got, c.suits) << c.kind << " type " << c.type << " career " << int(c.career);
    }
    // The angel wears everything but the sword in the stone; the tramp only what everyone may.
    for (int t = 0; t < 3; ++t) {
        EXPECT_TRUE(ZNDataManager::checkArmorSuitCareer(t, C::Angel));
        EXPECT_TRUE(ZNDataManager::checkStoneSuitCareer(t, C::Angel));
        EXPECT_EQ(ZNDataManager::checkArmorSuitCareer(t, C::Tramp), t == 0);
        EXPECT_EQ(ZNDataManager::checkStoneSuitCareer(t, C::Tramp), t == 0);
    }
    for (int t = 0; t < 8; ++t) {
        EXPECT_EQ(ZNDataManager::checkHandheldSuitCareer(t, C::Angel), t != 7) << t;
        EXPECT_EQ(ZNDataManager::checkHandheldSuitCareer(t, C::Tramp), t == 5) << t;
    }
}

TEST_F(Equipping, ACareersListHoldsOnlyWhatItMayWearInBagOrder) {
    // Ids run from 50011 to 56011 along with types 0 to 6, so each type lands in a stack of its
    // own.
    for (int type = 0; type <= 6; ++type) dm().addHandheld(50011 + 1000 * type, 1, 0, type, 1);
    // Type 7 goes into the bag as well, so its absence from the angel's list below shows that it
    // was filtered out.
    dm().addHandheld(9999, 5, 0, 7, 1);
    // Type 2 is added before type 0, so the archer's expected list of 2 and then 0 shows bag order
    // and not order by type.
    dm().addArmor(42011, 1, 0, 2, 1);
    dm().addArmor(40011, 1, 0, 0, 1);
    dm().addStone(61011, 1, 0, 1, 1);
    EXPECT_EQ(types(dm().GetAllUnequipHandheldsByCareerType(C::Mage, false)), (std::vector<int>{2, 5, 6}));
    EXPECT_EQ(types(dm().GetAllUnequipHandheldsByCareerType(C::Tramp, false)), (std::vector<int>{5}));
    EXPECT_EQ(types(dm().GetAllUnequipHandheldsByCareerType(C::Angel, false)), (std::vector<int>{0, 1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(types(dm().GetAllUnequipArmorsByCareerType(C::Archer, false)), (std::vector<int>{2, 0}));
    EXPECT_EQ(types(dm().GetAllUnequipArmorsByCareerType(C::Mage, false)), (std::vector<int>{0}));
    EXPECT_TRUE(dm().GetAllUnequipStonesByCareerType(C::Mage, true).empty());
    EXPECT_EQ(types(dm().GetAllUnequipStonesByCareerType(C::Soldier, true)), (std::vector<int>{1}));
}

TEST_F(Equipping, SuitTextsNameTheirTermsInOrder) {
    // Every term shown as itself in brackets, so the test sees which term was looked up.
    std::string table = "term,English,Chinese (Simplified),Chinese (Traditional)\nSUIT_CAREER,Fit: ,,\n";
    // Every key that the texts look up needs a row here. Armour and handheld texts use the key
    // Assassin, the text of stone type 2 uses Asssasin, so both are listed.
    for (const char* t : {"ALL_CAREER", "NONE", "Soldier", "Mage", "Priest", "Archer", "Paladin", "Theft", "Elf",
                          "Angel", "Assassin", "Asssasin", "Pugilist", "Dancer", "Tamer"})
        table += std::string(t) + ",<" + t + ">,,\n";
    writeAsset("Localization.csv", table);

    // Unknown types differ by kind: armour type 3 and stone type 5 leave only the opening words,
    // while handheld types 7, 8 and -1 name NONE. The order of the terms is part of the expected
    // text.
    struct Case {
        char kind;
        int type;
        std::string text;
    };
    const Case cases[] = {
        {'a', 0, "Fit: <ALL_CAREER>"},
        {'a', 1, "Fit: <Soldier> <Paladin> <Angel> <Pugilist> <Tamer>"},
        {'a', 2, "Fit: <Archer> <Theft> <Angel> <Assassin> <Pugilist> <Dancer>"},
        {'a', 3, "Fit: "},
        {'h', 0, "Fit: <Soldier> <Paladin> <Angel> <Pugilist> <Tamer>"},
        {'h', 1, "Fit: <Archer> <Theft> <Angel> <Assassin> <Pugilist> <Tamer>"},
        {'h', 2, "Fit: <Mage> <Priest> <Elf> <Angel> <Dancer>"},
        {'h', 3, "Fit: <Archer> <Theft> <Angel> <Assassin> <Pugilist> <Dancer>"},
        {'h', 4, "Fit: <Archer> <Theft> <Angel> <Assassin> <Tamer>"},
        {'h', 5, "Fit: <ALL_CAREER>"},
        {'h', 6, "Fit: <Mage> <Priest> <Elf> <Angel> <Dancer>"},
        {'h', 7, "Fit: <NONE>"},
        {'h', 8, "Fit: <NONE>"},
        {'h', -1, "Fit: <NONE>"},
        {'s', 0, "Fit: <ALL_CAREER>"},
        {'s', 1, "Fit: <Soldier> <Paladin> <Angel> <Pugilist>"},
        {'s', 2, "Fit: <Archer> <Theft> <Angel> <Asssasin>"},
        {'s', 5, "Fit: "},
    };
    for (const auto& c : cases) {
        const std::string got = c.kind == 'a'   ? ZNDataManager::getArmorSuitCareerText(c.type)
                                : c.kind == 'h' ? ZNDataManager::getHandheldSuitCareerText(c.type)
                                                : ZNDataManager::getStoneSuitCareerText(c.type);
        EXPECT_EQ(got, c.text) << c.kind << " type " << c.type;
    }
}
