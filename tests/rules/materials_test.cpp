/*
 * Checks materials and potions as stacks kept in the player's lists. An add joins the stack of the
 * same id or makes a new one, and consuming lowers the count and removes a stack that runs out. A
 * material's key comes from its id, but a potion's comes from an index that is given out again
 * once free, so no two potion stacks may hold the same index. The rows made by view keep the order
 * of the list, so the comparisons check that order too.
 */
#include "support/rules_world.h"

namespace {
template <class R> std::vector<std::vector<int>> view(const GDERecordList<R>& list) {
    std::vector<std::vector<int>> out;  // id, num, and for potions index and usability
    for (const auto& r : *list) {
        // The branch is chosen at compile time because the potion-only fields are read in it; an
        // ordinary if would need them on materials as well.
        if constexpr (std::is_same_v<R, GDEPotionData>)
            out.push_back({r->id(), r->num(), r->index(), r->canUseInGame()});
        else out.push_back({r->id(), r->num()});
    }
    return out;
}
using Rows = std::vector<std::vector<int>>;
}  // namespace

class Stacks : public SeatedGameTest {};

TEST_F(Stacks, MaterialsStackByIdAndGoWhenUsedUp) {
    dm().addMaterial(10073, 3);
    dm().addMaterial(10021, 20);
    dm().addMaterial(10073, 3);
    // The second add of 10073 raises the first stack to 3 + 3 = 6, and the stack keeps its place
    // ahead of 10021.
    EXPECT_EQ(view(player().materials), (Rows{{10073, 6}, {10021, 20}}));
    EXPECT_EQ(player().materials->front()->Key(), "Material10073");
    EXPECT_EQ(dm().getMaterialNum(10073), 6);
    EXPECT_EQ(dm().getMaterialNum(10099), 0);

    dm().consumeMaterial(10021, 5);
    EXPECT_EQ(dm().getMaterialNum(10021), 15);
    // Using exactly what is owned also removes the stack, so no stack of zero stays behind.
    dm().consumeMaterial(10073, 6);
    EXPECT_EQ(view(player().materials), (Rows{{10021, 15}}));
    dm().consumeMaterial(10021, 99);  // more than owned: the stack goes, no negative count
    dm().consumeMaterial(10050, 1);   // none owned: nothing
    EXPECT_TRUE(player().materials->empty());
    EXPECT_TRUE(GDEPlayerData("playerData").materials->empty());  // stored

    dm().addMaterial(10073, 1);  // made again under the same key
    EXPECT_EQ(player().materials->front()->Key(), "Material10073");
}

TEST_F(Stacks, PotionsTakeTheSmallestFreeIndexAndTheLastAddDecidesBattleUse) {
    EXPECT_TRUE(dm().getPotionsCanUseInGame().empty());
    dm().addPotion(10043, true, 2);
    dm().addPotion(10078, false, 1);
    dm().addPotion(10060, true, 4);
    // The indexes start at 1 and follow the order of adding; the last column says whether the
    // potion is usable in battle.
    EXPECT_EQ(view(player().potions), (Rows{{10043, 2, 1, 1}, {10078, 1, 2, 0}, {10060, 4, 3, 1}}));
    EXPECT_EQ(player().potions->back()->Key(), "Potion3");

    dm().consumePotion(10078, 5);  // 5 of 1: the stack goes
    EXPECT_EQ(dm().getPotionNum(10078), 0);
    // The removed stack had index 2, and that gap is taken before a 4 is given out.
    EXPECT_EQ(dm().GetNewPotionIndex(), 2);
    dm().addPotion(10090, false, 8);
    // The new stack goes to the end of the list although its index is 2, so position and index
    // must not be mixed up.
    EXPECT_EQ(player().potions->back()->index(), 2);

    dm().addPotion(10090, true, 1);  // the whole stack is usable in battle now
    EXPECT_EQ(dm().getPotionNum(10090), 9);
    std::vector<int> usable;
    for (const auto& p : dm().getPotionsCanUseInGame()) usable.push_back(p->id());
    EXPECT_EQ(usable, (std::vector<int>{10043, 10060, 10090}));
    dm().addPotion(10043, false, 1);
    EXPECT_FALSE(player().potions->front()->canUseInGame());
    dm().consumePotion(10043, 1);
    EXPECT_EQ(dm().getPotionNum(10043), 2);
}

TEST_F(Stacks, AFullPotionBagKeepsEveryKeyItsOwn) {
    // The 199 stacks use up the indexes 1 to 199. After that GetNewPotionIndex returns 0, which
    // means none is free and must not be used as an index.
    for (int i = 0; i < 199; ++i) dm().addPotion(20000 + i, true, 1);
    EXPECT_EQ(dm().GetNewPotionIndex(), 0);
    // The collector has to exist before the refused add, whose log line it counts.
    LogLines log;
    dm().addPotion(10043, true, 1);
    EXPECT_EQ(log.count("not added"), 1);
    EXPECT_EQ(player().potions->size(), 199u);
    dm().addPotion(20000, true, 1);  // an existing stack still grows
    EXPECT_EQ(dm().getPotionNum(20000), 2);
}

#ifdef VANTORELS_DEV_TOOLS
TEST_F(Stacks, DeveloperStocksFillOnlyAnEmptyBag) {
    dm().testMaterials();
    EXPECT_EQ(player().materials->size(), 19u);
    EXPECT_EQ(dm().getMaterialNum(10019), 1000);
    // A second call leaves the stacks at 1000 and does not raise them to 2000.
    dm().testMaterials();
    EXPECT_EQ(dm().getMaterialNum(10001), 1000);

    dm().addPotion(10043, true, 1);
    dm().testPotions();
    EXPECT_EQ(player().potions->size(), 1u);
    // Using the only potion empties the bag, and now the same call fills it.
    dm().consumePotion(10043, 1);
    dm().testPotions();
    EXPECT_EQ(player().potions->size(), 22u);
    EXPECT_EQ(dm().getPotionsCanUseInGame().size(), 7u);
    EXPECT_EQ(dm().getPotionNum(10092), 500);
}
#endif
