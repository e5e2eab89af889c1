/*
 * Pins constants that are easy to mix up and the integer values of enumerators, so that a
 * reordered or inserted entry that shifts a checked number fails here before stored records are
 * misread.
 */
#include "foundations/ZNConstants.h"

#include <gtest/gtest.h>

// Values that look alike but differ, and the integers records store for enumerations.
TEST(ZNConstants, LookAlikesAndStoredEnumerationValues) {
    EXPECT_EQ(ZNConstants::hire4_5StarKnightGem, ZNConstants::hire5StarKnightGem);
    EXPECT_EQ(ZNConstants::chapterMaxNum, 2000000000);
    EXPECT_EQ(ZNConstants::AnimName_ATTACK, "attack01");
    EXPECT_EQ(ZNConstants::AnimName_ATTACK_ENEMY, "attack");
    // The same product number ends differently in the two sets, so neither can stand in for the
    // other.
    EXPECT_EQ(ZNConstants::product_4, "com.quillfenstudio.vantorels.gift1");
    EXPECT_EQ(ZNConstants::product_gp_4, "com.quillfenstudio.vantorels.gift");
    EXPECT_TRUE(ZNConstants::product_ios_4.ends_with(".gift"));
    EXPECT_TRUE(ZNConstants::product_9.ends_with(".gift6"));
    EXPECT_TRUE(ZNConstants::product_ios_9.ends_with(".doublegold"));
    EXPECT_TRUE(ZNConstants::product_ios_1.ends_with(".gem50"));
    EXPECT_EQ(ZNConstants::color_orange, (ZNConstants::Color32{255, 166, 0, 255}));
    EXPECT_EQ(int(ZNConstants::ChannelType::GP), 3);
    EXPECT_EQ(int(ZNConstants::ChannelType::TORVEN), 5);
    EXPECT_EQ(int(ZNConstants::CareerType::NONE), 13);
    // Numbering starts at zero, so the value is one below the number in the name.
    EXPECT_EQ(int(ZNConstants::CharacterModelType::CharacterModelType32), 31);
    EXPECT_EQ(int(ZNConstants::KnightSelectType::TamerDungeon), 15);
    EXPECT_EQ(int(ZNConstants::AdsRewardType::None), 25);
    EXPECT_EQ(int(ZNConstants::BuildingType::Theater), 9);
    // Checked at compile time, unlike the rest.
    static_assert(sizeof(ZNConstants::GameType) == 4);
}
