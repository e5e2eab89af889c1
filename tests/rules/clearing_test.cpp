/*
 * Checks the bulk clearing of knights, equipment, materials and potions. clearKnights ranks the
 * owned knights, takes the kinds found in the top three or six places and keeps the knights of
 * those kinds, reset to the start of their levels with empty slots. Clearing knights leaves the
 * bag alone, and clearing the bag leaves the slots alone. Several tests save and read back,
 * because a change made in memory alone would pass the first checks and be lost on loading.
 */
#include "support/rules_world.h"

namespace {
class Clearing : public SeededEconomyTest {
protected:
    // Knights are ranked by level as well as by the fight force they joined with, so
    // the ranking is the same whichever of the two decides it.
    struct Joining {
        int kind;  // index into kinds
        int exp, fightForce;
    };
    // Makes one kind for each career from 0 to 7 and returns the hash codes in joining order, so
    // h[i] belongs to the i-th entry. kinds is appended to: unless it is cleared, a second call
    // still finds the old ids at the front.
    std::vector<int> join(const std::vector<Joining>& knights) {
        for (int career = 0; career < 8; ++career) kinds.push_back(ZNDataManager::CreateHeroId(career, 3));
        std::vector<int> out;
        for (const auto& k : knights) out.push_back(hire(kinds[size_t(k.kind)], k.exp, k.fightForce));
        return out;
    }
    std::vector<int> ownedHashes() {
        std::vector<int> out;
        for (const auto& h : *player().heroesOwned) out.push_back(h->hashCode());
        return out;
    }
    std::vector<int> kinds;
};

// Gives the ids in the order armour, master hand, off hand, first stone, second stone. -1 marks a
// slot without a record, which tells it apart from one blanked to 0.
std::vector<int> slotIds(const GDEHeroData& h) {
    std::vector<int> ids;
    for (const auto* s : {&h.equipedArmor(), &h.equipedMasterHand(), &h.equipedSlaveHand(), &h.equipedStone1(),
                          &h.equipedStone2()})
        ids.push_back(*s ? (*s)->equipId() : -1);
    return ids;
}
}  // namespace

// The two strongest are of one kind: every knight of that kind stays, and every knight
// of the kind at third place; the rest are blanked and dropped.
TEST_F(Clearing, TheThreeKnightVariantKeepsEveryKnightOfTheStrongestKinds) {
    // By rank the first three are h[0], h[2] and h[3], of kinds 0, 0 and 1. h[5] is the weakest
    // but of kind 0, so it stays; h[4] at fourth place and h[1] are of other kinds and go.
    const auto h = join({{0, 200000, 9000}, {3, 10, 100}, {0, 100000, 8000}, {1, 50000, 7000},
                         {2, 20000, 6000}, {0, 10, 50}});
    auto strongest = dm().GetHeroOwnedByHashcode(h[0]);
    strongest->equipedArmor()->set_equipId(40011);
    strongest->equipedStone2()->set_equipId(60011);
    dm().addArmor(40011, 3, 0, 1, 1);
    dm().addStone(60011, 3, 0, 0, 1);
    // Fetched before clearing, since afterwards the list no longer leads to this record.
    auto weak = dm().GetHeroOwnedByHashcode(h[4]);
    weak->equipedMasterHand()->set_equipId(20011);
    // Mixes a kept knight with two dropped ones: the team is emptied as a whole, h[0] included.
    player().heroesTeam = std::make_shared<std::vector<int>>(std::vector<int>{h[1], h[4], h[0], 0, 0, 0});
    player().Set_heroesTeam();

    dm().clearKnights();
    EXPECT_EQ(ownedHashes(), (std::vector<int>{h[0], h[2], h[3], h[5]}));
    for (const auto& k : *player().heroesOwned) {
        EXPECT_EQ(k->n_exp(), "1") << k->hashCode();
        EXPECT_EQ(slotIds(*k), std::vector<int>(5, 0)) << k->hashCode();
        EXPECT_EQ(k->lv(), 3) << "stars stay";
    }
    // A dropped knight's record holds nothing a later reading could take for a knight.
    EXPECT_EQ(weak->id(), 0);
    EXPECT_EQ(weak->hashCode(), 0);
    EXPECT_EQ(weak->index(), 0);
    EXPECT_EQ(weak->n_exp(), "0");
    EXPECT_EQ(weak->n_fightForce(), "0");
    EXPECT_EQ(weak->name(), "");
    EXPECT_EQ(slotIds(*weak), std::vector<int>(5, 0));
    EXPECT_EQ(*player().heroesTeam, std::vector<int>(6, 0));
    EXPECT_EQ(player().armors->size(), 1u) << "the items stay in their stacks";
    EXPECT_EQ(player().stones->size(), 1u);

    saveAndReadBack();
    EXPECT_EQ(ownedHashes(), (std::vector<int>{h[0], h[2], h[3], h[5]}));
    EXPECT_EQ(*player().heroesTeam, std::vector<int>(6, 0));
    // The piece that h[0] wore counts as unworn now that no slot names it.
    EXPECT_EQ(dm().getUnequipedArmorNumById(40011, 0), 1);
}

TEST_F(Clearing, TheVariantDecidesHowManyKindsStay) {
    struct Case {
        bool six;
        size_t kept;
    } cases[] = {{false, 3}, {true, 6}};
    for (const auto& c : cases) {
        newGame();
        // Makes join's indexes point at the kinds created for this round.
        kinds.clear();
        gm().DEBUG_KEEP_SIX_KNIGHT = c.six;
        // Seven kinds, joined weakest first.
        std::vector<Joining> knights;
        // Experience runs from 1000 to 49000 and fight force from 100 to 700, rising together, so
        // the strongest knights are the last to join.
        for (int i = 0; i < 7; ++i) knights.push_back({i, 1000 * (i + 1) * (i + 1), 100 * (i + 1)});
        const auto h = join(knights);
        dm().clearKnights();
        // The last three or six of the seven hash codes, still in joining order.
        EXPECT_EQ(ownedHashes(), std::vector<int>(h.end() - long(c.kept), h.end())) << c.six;
    }
}

TEST_F(Clearing, FewerKnightsThanPlacesAreAllKept) {
    const auto h = join({{4, 500, 10}, {5, 800, 20}});
    // Two knights cannot fill three places; the empty place must not cost either of them.
    dm().clearKnights();
    EXPECT_EQ(ownedHashes(), h);
    // The arguments are the kinds to keep, so three zeros keep nobody.
    dm().clearKnightsOwnedKeepThree(0, 0, 0);
    EXPECT_TRUE(player().heroesOwned->empty()) << "no owned knight has id 0";
}

TEST_F(Clearing, TheBagIsEmptiedWhileWornCopiesStayInTheSlots) {
    const auto h = join({{0, 500, 10}});
    auto knight = dm().GetHeroOwnedByHashcode(h[0]);
    dm().addArmor(40011, 3, 0, 1, 2);
    dm().addHandheld(20011, 3, 0, 0, 1);
    dm().addStone(60011, 3, 0, 0, 1);
    // The ids are written straight into the slots, so the knight holds them independently of the
    // lists cleared below.
    knight->equipedArmor()->set_equipId(40011);
    knight->equipedMasterHand()->set_equipId(20011);
    player().materials = std::make_shared<std::vector<std::shared_ptr<GDEKVMaterialData>>>(
        1, std::make_shared<GDEKVMaterialData>("Material10026"));
    player().Set_materials();
    player().potions = std::make_shared<std::vector<std::shared_ptr<GDEPotionData>>>(
        1, std::make_shared<GDEPotionData>("Potion10042"));
    player().Set_potions();

    // Empties the three equipment lists and nothing else; materials and potions wait for their own
    // calls.
    dm().clearEquipments();
    EXPECT_TRUE(player().armors->empty());
    EXPECT_TRUE(player().handhelds->empty());
    EXPECT_TRUE(player().stones->empty());
    EXPECT_EQ(slotIds(*knight), (std::vector<int>{40011, 20011, 0, 0, 0}));
    EXPECT_EQ(player().materials->size(), 1u);
    EXPECT_EQ(player().potions->size(), 1u);
    dm().clearMaterials();
    dm().clearPotions();
    EXPECT_TRUE(player().materials->empty());
    EXPECT_TRUE(player().potions->empty());

    saveAndReadBack();
    EXPECT_TRUE(player().armors->empty());
    EXPECT_TRUE(player().handhelds->empty());
    EXPECT_TRUE(player().stones->empty());
    EXPECT_TRUE(player().materials->empty());
    EXPECT_TRUE(player().potions->empty());
    // The knight is looked up again by hash code, because the earlier pointer belongs to the data
    // from before the reading.
    EXPECT_EQ(slotIds(*dm().GetHeroOwnedByHashcode(h[0])), (std::vector<int>{40011, 20011, 0, 0, 0}));
}

// The figure a knight was hired with says nothing of its strength today: a level-1
// knight hired with a huge one must not outlive three level-60 knights.
TEST_F(Clearing, KnightsAreRankedByTheFightForceOfTheirLevelsNotTheFigureTheyJoinedWith) {
    gm().DEBUG_KEEP_SIX_KNIGHT = false;
    const int level60 = 192451;
    // Guards the premise: were this experience not level 60, the ranking below would prove
    // nothing.
    ASSERT_EQ(dm().getLevelByExp(Number(std::to_string(level60))), 60);
    const auto h = join({{0, 1, 999999999}, {1, level60, 10}, {2, level60, 10}, {3, level60, 10}});
    // Ranks count from 1 and the answer is a kind, not a hash code: fourth of four is the level-1
    // knight, despite its 999999999.
    EXPECT_EQ(dm().getHeroOwnedByPower(4), kinds[0]);

    dm().clearKnights();
    EXPECT_EQ(ownedHashes(), std::vector<int>(h.begin() + 1, h.end()));
}
