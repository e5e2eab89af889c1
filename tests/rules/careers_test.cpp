/*
 * Checks how careers are unlocked and which level they report. Five of the careers seen here take
 * part through the building table or a plain unlocked level, while assassin, pugilist, dancer and
 * tamer have number fields of their own that are read by special rules. checkCareerUnlocked
 * without an argument applies the table to the current buildings; with a career it only answers
 * whether that one is open. Building levels must therefore be set before the first form is called.
 */
#include "support/rules_world.h"

namespace {
class Careers : public RulesTest {};

using C = ZNConstants::CareerType;
// The columns are career, the level granted, then the levels needed of wall, garden, congress
// hall, knight residence, restaurant, altar, stable, utility room, mage hall and theatre.
const char* const kHeader = "职业,等级,城墙,花园,议会大厅,骑士住所,骑士餐厅,祭坛,马厩,杂物室,魔法师大厅,剧院\n";

// Puts the ten buildings at one level, so a test then needs to change just those it wants to fall
// short.
void setBuildings(GDEDecorationData& d, int lv) {
    for (auto set : {&GDEDecorationData::set_WallLv, &GDEDecorationData::set_GardenLv,
                     &GDEDecorationData::set_CongressHallLv, &GDEDecorationData::set_KnightResidenceLv,
                     &GDEDecorationData::set_KnightRestaurantLv, &GDEDecorationData::set_AltarLv,
                     &GDEDecorationData::set_StableLv, &GDEDecorationData::set_UtilityRoomLv,
                     &GDEDecorationData::set_MageHallLv, &GDEDecorationData::set_TheaterLv})
        (d.*set)(lv);
}
}  // namespace

TEST_F(Careers, MetRowsRaiseTheirCareerAndNothingLowersIt) {
    // The two mage rows (法师) are both met and the higher comes first, so a plain assignment in
    // table order would end at 2 instead of 3. The archer row (弓箭手) grants 2 to a career already
    // at 4.
    writeTable("CareerUnlock", std::string(kHeader) +
                                   "法师,3,0,2,0,0,0,0,0,0,3,0\n"
                                   "法师,2,0,0,0,0,0,0,0,0,1,0\n"
                                   "战士,4,5,0,0,0,0,0,0,0,0,0\n"   // needs wall 5
                                   "天使,1,0,0,0,0,0,0,0,0,0,6\n"   // needs theatre 6
                                   "刺客,5,0,0,0,0,0,0,0,0,0,0\n"   // not a building career
                                   "弓箭手,2,,,,,,,,,,\n");         // empty cells need nothing
    auto& deco = *player().decorations();
    setBuildings(deco, 8);
    // These must follow setBuildings, which would overwrite them with 8.
    deco.set_WallLv(4);
    deco.set_TheaterLv(0);
    dm().setUnlockedMageLv(2);
    dm().setUnlockedArcherLv(4);
    dm().checkCareerUnlocked();
    EXPECT_EQ(dm().getUnlockedMageLv(), 3);
    EXPECT_EQ(dm().getUnlockedSoldierLv(), 0) << "wall 4 of 5";
    EXPECT_EQ(dm().getUnlockedAngelLv(), 0);
    EXPECT_EQ(dm().getUnlockedArcherLv(), 4);
    EXPECT_EQ(dm().getUnlockedCareers(), (std::vector<C>{C::Mage, C::Archer}));
    // One more wall level meets the soldier row (战士), but only the next check applies it.
    deco.set_WallLv(5);
    dm().checkCareerUnlocked();
    EXPECT_EQ(dm().getUnlockedSoldierLv(), 4);
}

TEST_F(Careers, UnlockedCareersInCareerOrder) {
    // The assassin is listed at 3 but not at 2, while the dancer is listed at 1 and even at -1.
    struct Case {
        int soldier, archer, angel, assassin, pugilist, dancer, tamer;
        std::vector<C> careers;
    } cases[] = {
        {1, 1, 0, 3, 0, 0, 0, {C::Soldier, C::Archer, C::Assassin}},
        {1, 1, 0, 2, 0, 0, 0, {C::Soldier, C::Archer}},
        {0, 0, 5, 0, 3, 1, 0, {C::Angel, C::Pugilist, C::Dancer}},
        {0, 0, 0, 0, 0, -1, 7, {C::Dancer, C::Tamer}},  // the list takes any non-zero level
        {0, 0, 0, 0, 0, 0, 0, {}},
    };
    for (const auto& c : cases) {
        restart();
        dm().setUnlockedSoldierLv(c.soldier);
        dm().setUnlockedArcherLv(c.archer);
        dm().setUnlockedAngelLv(c.angel);
        player().set_AssassinLv(c.assassin);
        player().set_PugilistLv(c.pugilist);
        player().set_DancerLv(c.dancer);
        player().set_TamerLv(c.tamer);
        EXPECT_EQ(dm().getUnlockedCareers(), c.careers) << ::testing::PrintToString(c.careers.size());
        // Runs up to and including NONE, which must never count as unlocked.
        for (int k = 0; k <= int(C::NONE); ++k) {
            bool listed = std::find(c.careers.begin(), c.careers.end(), C(k)) != c.careers.end();
            bool negativeDancer = C(k) == C::Dancer && c.dancer < 0;  // unlocked only above 0
            EXPECT_EQ(dm().checkCareerUnlocked(C(k)), listed && !negativeDancer) << "career " << k;
        }
    }
}

// Inside the bands the stored number becomes a level from 1 to 5: 7 gives 1, 14 gives 2, 30 gives
// 5. Outside them dancer and tamer return the number itself, as with 31, whereas assassin and
// pugilist return the player's AssassinLevel.
TEST_F(Careers, CareerLevelsByQuestLevelBands) {
    struct Case {
        C career;
        int value, level;
    } cases[] = {
        {C::Dancer, 3, 3},     {C::Dancer, 5, 1},    {C::Dancer, 7, 1},    {C::Dancer, 14, 2},
        {C::Dancer, 30, 5},    {C::Dancer, 31, 31},  {C::Tamer, 25, 5},    {C::Tamer, 0, 0},
        {C::Assassin, 6, 9},   {C::Assassin, 7, 1},  {C::Assassin, 12, 2}, {C::Assassin, 32, 5},
        {C::Assassin, 40, 9},  {C::Pugilist, 21, 3}, {C::Pugilist, 33, 9}, {C::Pugilist, 0, 9},
    };
    for (const auto& c : cases) {
        restart();
        // 9 lies outside the band results 1 to 5, so an answer of 9 can come from this field
        // alone.
        player().set_AssassinLevel(9);
        player().set_DancerLv(c.career == C::Dancer ? c.value : 0);
        player().set_TamerLv(c.career == C::Tamer ? c.value : 0);
        player().set_AssassinLv(c.career == C::Assassin ? c.value : 0);
        player().set_PugilistLv(c.career == C::Pugilist ? c.value : 0);
        EXPECT_EQ(dm().getMaxCareerLv(int(c.career)), c.level) << int(c.career) << " at " << c.value;
    }
    // The priest has no bands: the unlocked level is returned as it is. Numbers outside the
    // careers give 0.
    dm().setUnlockedPriestLv(4);
    EXPECT_EQ(dm().getMaxCareerLv(int(C::Priest)), 4);
    EXPECT_EQ(dm().getMaxCareerLv(13), 0);
    EXPECT_EQ(dm().getMaxCareerLv(-1), 0);
}

TEST_F(Careers, NamesAreTranslated) {
    engine().localization().setCurrentLanguage("Chinese (Simplified)");
    EXPECT_EQ(ZNDataManager::getCareerStr(5), ZNGameManager::T("Theft"));
    // The literal pins the text; comparing with T alone would also pass if the translation were
    // missing on both sides.
    EXPECT_EQ(ZNDataManager::getCareerStr(5), "盗贼");
    engine().localization().setCurrentLanguage("English");
    EXPECT_EQ(ZNDataManager::getCareerStr(6), "Vagrant");
    EXPECT_EQ(ZNDataManager::getCareerStr(12), "Tamer");
    // 12 is the last career, so numbers beyond either end give an empty name.
    EXPECT_EQ(ZNDataManager::getCareerStr(13), "");
    EXPECT_EQ(ZNDataManager::getCareerStr(-1), "");
}
