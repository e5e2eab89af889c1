// A rebate suit drawn from small tables: the level's own rarity-5 piece, the nearest
// level's when the level has none, and a refused tier when a kind has none at all.
#include "platform/engine/engine.h"
#include "platform/engine/object.h"
#include "rules/ZNDataManager.h"
#include "shop/offers/KVSingleCharge.h"
#include "shop/offers/RebateRewards.h"
#include "support/rules_world.h"

#include <gtest/gtest.h>

namespace {
const char* kHeader =
    "id,name,image,type,level,rarity,hp,str,mp,mgDamage,def,speed,cri,criDamage,dodge,dmgReduction,dmgReflection,"
    "mgRate,goldRate,hpRegenPerTurn,nextUpgradeId,buyPrice-gold\n";
// Fields follow the order of kHeader: row(101, "剑", 3, 5) gives 101,n101,i,剑,3,5, then fourteen
// stats of 1, a nextUpgradeId of 0 and a price of 10. A column added to the header needs a value
// at the same place here.
std::string row(int id, const char* type, int level, int rarity) {
    return std::to_string(id) + ",n" + std::to_string(id) + ",i," + type + "," + std::to_string(level) + "," +
           std::to_string(rarity) + ",1,1,1,1,1,1,1,1,1,1,1,1,1,1,0,10\n";
}

class SuitDraw : public RulesTest {
  protected:
    void tables(const std::string& armorRows) {
        writeTable("handheld", kHeader + row(101, "剑", 3, 5) + row(102, "剑", 3, 4));
        writeTable("armor", kHeader + armorRows);
        // 9999 has the same type, level and rarity as 301, so nothing but its id can keep it out
        // of a draw.
        writeTable("stone", kHeader + row(301, "Stone2", 3, 5) + row(9999, "Stone2", 3, 5));
    }
};
}  // namespace

TEST_F(SuitDraw, TakesTheLevelsPieceOrTheNearestLevels) {
    // For level 3, 201 is nearest but has rarity 4. Of the two rarity-5 pieces, 202 is two levels
    // away and 203 five, so 202 is expected.
    tables(row(201, "重甲", 2, 4) + row(202, "重甲", 5, 5) + row(203, "重甲", 8, 5));
    for (int draw = 0; draw < 20; ++draw) {
        const auto suit = rebaterewards::drawSuit(3);
        ASSERT_TRUE(suit);
        EXPECT_EQ(suit->handheld, 101);
        EXPECT_EQ(suit->handheldLv, 3);
        EXPECT_EQ(suit->armor, 202);
        EXPECT_EQ(suit->armorLv, 5);
        EXPECT_EQ(suit->stone, 301) << "9999 is never drawn";
    }
    EXPECT_TRUE(logged("the suit takes one of level 5"));
}

TEST_F(SuitDraw, AKindWithoutRarityFiveRefusesTheTierAndGrantsNothing) {
    // Handheld and stone can still be drawn here; the armor alone fails, and that must refuse the
    // whole suit.
    tables(row(201, "重甲", 3, 4));
    auto& p = player();
    p.set_playerChargeNum(28);
    p.set_handheldUnlockedNum(50);
    p.set_armorUnlockedNum(50);
    p.set_stoneUnlockedNum(50);
    p.set_potionUnlockedNum(50);
    const Number coins = dm().GetCoin();
    auto& cell = platform::Engine::current().createObject("Cell").addComponent<KVSingleCharge>();
    cell.chargeIndex = 1;
    cell.getRewardBtnTapped();
    // The log line ties the refusal to the missing armor, not to an unmet charge or unlock count.
    EXPECT_TRUE(logged("has no rarity-5 armor at any level"));
    EXPECT_EQ(dm().GetCoin(), coins);
    EXPECT_EQ(rebaterewards::gotState(dm().settingData->chargeGotState, 1), 0);
    // The tier stays claimable after the refusal, and its got state is still 0.
    EXPECT_TRUE(cell.isRewardCanGet);
}

// The shipped tables hold a rarity-5 piece of each kind at every suit level of the rebates.
class ShippedSuits : public RulesTest {};
TEST_F(ShippedSuits, EverySuitLevelHasItsOwnPieces) {
    for (int level : {3, 5, 7, 9, 10}) {
        const auto suit = rebaterewards::drawSuit(level);
        ASSERT_TRUE(suit) << "level " << level;
        EXPECT_EQ(suit->handheldLv, level);
        EXPECT_EQ(suit->armorLv, level);
        EXPECT_EQ(suit->stoneLv, level);
    }
    EXPECT_FALSE(logged("the suit takes one of level"));
}
