/*
 * Pins how records stand between the master data and the store of changed values. A record takes
 * its values when it is made, the stored value first, then the master value, then the class
 * default. Setters write to the store only on a change, while lists wait for their Set_ call. Most
 * tests therefore change a record and then look into the store through GDEDataManager, or make a
 * second record for the same key. The last test carries the same rules through the save file over
 * three engine starts.
 */
#include "data/GDERecords.h"
#include "platform/engine/engine.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

namespace {
// A small master set with gaps on purpose: the player has no dimension, statues, templeSoldier or
// dispatch, and hero1 and hero2 are named without items of their own. The value 0.5 is exact in
// binary, so floats can be compared for equality.
constexpr const char* kMaster = R"({
  "playerData": {"_gdeSchema": "Player", "gem": 5, "kingdomName": "Aster", "speedBattleTime": 0.5,
                 "keepJob": true, "heroesTeam": [], "knightRewards": [false, true],
                 "league": "leagueA", "heroesOwned": ["hero1", "hero2"]},
  "leagueA": {"_gdeSchema": "League", "maxKnightNum": 3},
  "settings": {"_gdeSchema": "Setting", "AndroidAdsGetTime": ["19700101"]},
  "_gdeSchema_Player": {"note": "schemas are not items"}
})";

// Handed to GetInt as the default, so getting it back means that nothing is stored. It works as
// long as no test stores this very number.
constexpr int kAbsent = -424242;

bool stored(const std::string& key, const char* field) { return GDEDataManager::GetInt(key, field, kAbsent) != kAbsent; }
bool storedText(const std::string& key, const char* field) {
    return GDEDataManager::GetString(key, field, "<absent>") != "<absent>";
}

class Records : public ::testing::Test {
protected:
    // Runs after the engine member is built, so the manager is initialised with an engine in
    // place.
    void SetUp() override { ASSERT_TRUE(GDEDataManager::InitFromText(kMaster)); }
    platform::Engine engine;
};
}  // namespace

TEST_F(Records, MasterDefaultsThenStoredValuesThenClassDefaults) {
    // Stored before the record is made, because a record does not follow later changes in the
    // store.
    GDEDataManager::SetInt("playerData", "dimension", 4);
    GDEPlayerData p("playerData");
    EXPECT_EQ(p.gem(), 5);
    EXPECT_EQ(p.kingdomName(), "Aster");
    EXPECT_EQ(p.speedBattleTime(), 0.5f);
    EXPECT_TRUE(p.keepJob());
    EXPECT_EQ(p.dimension(), 4);  // stored wins over master and class default
    EXPECT_EQ(p.maxPassLevel(), 0);
    EXPECT_EQ(p.n_coin(), "");
    EXPECT_FALSE(p.upStarKey());
    ASSERT_TRUE(p.heroesTeam);
    EXPECT_TRUE(p.heroesTeam->empty());
    EXPECT_EQ(*p.knightRewards, (std::vector<bool>{false, true}));
    EXPECT_FALSE(p.templeSoldier);  // the master data has no list: none
    ASSERT_TRUE(p.heroesOwned);
    ASSERT_EQ(p.heroesOwned->size(), 2u);
    EXPECT_EQ((*p.heroesOwned)[1]->Key(), "hero2");
    ASSERT_TRUE(p.statues);  // a record list the master data lacks is empty, not none
    EXPECT_TRUE(p.statues->empty());
    ASSERT_TRUE(p.league());
    EXPECT_EQ(p.league()->Key(), "leagueA");
    EXPECT_EQ(p.league()->maxKnightNum(), 3);
    EXPECT_FALSE(p.dispatch());
    // hero2 was only named in a list: making the player made and registered its record too.
    EXPECT_EQ(GDEDataManager::GetString("hero2", "_gdeSchema", ""), "Hero");
    EXPECT_FALSE(stored("playerData", "gem"));  // master values are not copied into the store
    // The item had a stored value before it was first made: it keeps what it has.
    EXPECT_EQ(GDEDataManager::GetString("playerData", "_gdeSchema", "none"), "none");
    GDESettingData s("settings");
    EXPECT_EQ(GDEDataManager::GetString("settings", "_gdeSchema", ""), "Setting");
}

TEST_F(Records, AKeyOutsideTheMasterDataGetsClassDefaultsAndIsRegistered) {
    // Only lv is stored, so the other fields of this hero must fall through to the class defaults.
    GDEDataManager::SetInt("hero7", "lv", 12);
    GDEHeroData hero("hero7");
    EXPECT_EQ(hero.lv(), 12);
    EXPECT_EQ(hero.id(), 0);
    EXPECT_EQ(hero.name(), "");
    EXPECT_FALSE(hero.equipedArmor());

    GDEArmorData tmp("armorTmp1");
    EXPECT_EQ(tmp.num(), 0);
    EXPECT_EQ(GDEDataManager::GetString("armorTmp1", "_gdeSchema", ""), "Armor");
}

TEST_F(Records, SettersStoreOnlyWhenTheValueChanges) {
    GDEPlayerData p("playerData");
    // These four setters are given the values the record already holds from the master data, so
    // none of them may write.
    p.set_gem(5);
    p.set_kingdomName("Aster");
    p.set_keepJob(true);
    p.set_speedBattleTime(0.5f);
    EXPECT_FALSE(stored("playerData", "gem"));
    EXPECT_FALSE(storedText("playerData", "kingdomName"));
    // The record holds true, so getting the default false back shows that nothing was stored.
    EXPECT_EQ(GDEDataManager::GetBool("playerData", "keepJob", false), false);
    EXPECT_EQ(GDEDataManager::GetFloat("playerData", "speedBattleTime", -1.0f), -1.0f);

    p.set_gem(6);
    p.set_speedBattleTime(0.5000001f);  // the nearest float above 0.5 differs, exactly compared
    p.set_kingdomName("Briar");
    EXPECT_EQ(GDEDataManager::GetInt("playerData", "gem", 0), 6);
    EXPECT_EQ(GDEDataManager::GetFloat("playerData", "speedBattleTime", 0), 0.5000001f);
    EXPECT_EQ(GDEDataManager::GetString("playerData", "kingdomName", ""), "Briar");
    EXPECT_EQ(GDEPlayerData("playerData").gem(), 6);
}

TEST_F(Records, ReferencesStoreTheirKeyByIdentity) {
    GDEPlayerData p("playerData");
    // Passing the object already held is no change. The test is by pointer and not by key, which
    // is why the second league object, with the same key, does get stored.
    p.set_league(p.league());
    EXPECT_FALSE(storedText("playerData", "league"));
    auto other = std::make_shared<GDELeagueData>("leagueA");  // same key, another object
    p.set_league(other);
    EXPECT_EQ(GDEDataManager::GetString("playerData", "league", ""), "leagueA");
    EXPECT_EQ(p.league(), other);

    auto forge = std::make_shared<GDEForgeData>("forgeB");
    p.set_forge(forge);
    p.set_forge(nullptr);  // refused: the store needs a key
    EXPECT_EQ(p.forge(), forge);
    // A fresh record still finds "forgeB", so the refused null has not touched the stored key
    // either.
    EXPECT_EQ(GDEPlayerData("playerData").forge()->Key(), "forgeB");
}

TEST_F(Records, IntBoolAndStringListsAreSharedWithTheStoreOnceSet) {
    GDEPlayerData p("playerData");
    GDESettingData s("settings");
    // Changes to a master-data list are not saved before its Set_.
    p.heroesTeam->push_back(7);
    s.AndroidAdsGetTime->push_back("20260101");
    // The null default comes back, which means that no list is stored yet, although the record's
    // own list already holds 7.
    EXPECT_FALSE(GDEDataManager::GetIntList("playerData", "heroesTeam", nullptr));
    EXPECT_FALSE(GDEDataManager::GetStringList("settings", "AndroidAdsGetTime", nullptr));

    // From here the store holds the same vector as the record, so the additions below need no
    // further call. The 7 added before this call is stored with it.
    p.Set_heroesTeam();
    p.Set_knightRewards();
    s.Set_AndroidAdsGetTime();
    p.heroesTeam->push_back(8);
    p.knightRewards->push_back(true);
    s.AndroidAdsGetTime->push_back("20260102");
    auto team = GDEDataManager::GetIntList("playerData", "heroesTeam", nullptr);
    // Compares the shared pointers, so it passes only for the very same vector, not for an equal
    // copy.
    EXPECT_EQ(team, p.heroesTeam);
    EXPECT_EQ(*team, (std::vector<int>{7, 8}));
    // Two entries from the master data and the one added after Set_.
    EXPECT_EQ(GDEDataManager::GetBoolList("playerData", "knightRewards", nullptr)->size(), 3u);
    EXPECT_EQ(GDEDataManager::GetStringList("settings", "AndroidAdsGetTime", nullptr)->back(), "20260102");
    // A record made again holds the stored list itself.
    EXPECT_EQ(GDEPlayerData("playerData").heroesTeam, p.heroesTeam);

    // A replaced list is stored only at its Set_.
    p.firstTimePassLvReward = std::make_shared<std::vector<int>>(30, 0);
    EXPECT_FALSE(GDEDataManager::GetIntList("playerData", "firstTimePassLvReward", nullptr));
    p.Set_firstTimePassLvReward();
    EXPECT_EQ(GDEDataManager::GetIntList("playerData", "firstTimePassLvReward", nullptr)->size(), 30u);
}

TEST_F(Records, RecordListsRoundTripAsKeyLists) {
    GDEPlayerData p("playerData");
    auto hero = std::make_shared<GDEHeroData>("hero3");
    hero->set_lv(9);
    p.heroesOwned->push_back(hero);
    EXPECT_FALSE(GDEDataManager::GetStringList("playerData", "heroesOwned", nullptr));
    // Writes the keys of the records and not the records: the store's list is a separate vector of
    // strings.
    p.Set_heroesOwned();
    auto keys = GDEDataManager::GetStringList("playerData", "heroesOwned", nullptr);
    ASSERT_TRUE(keys);
    EXPECT_EQ(*keys, (std::vector<std::string>{"hero1", "hero2", "hero3"}));
    // The key list is of that moment: later additions wait for the next Set_.
    p.heroesOwned->push_back(std::make_shared<GDEHeroData>("hero4"));
    EXPECT_EQ(GDEDataManager::GetStringList("playerData", "heroesOwned", nullptr)->size(), 3u);

    GDEPlayerData again("playerData");
    ASSERT_EQ(again.heroesOwned->size(), 3u);
    EXPECT_EQ((*again.heroesOwned)[2]->Key(), "hero3");
    // The 9 was stored under hero3 by set_lv. The list brings only the key, and the new hero
    // record reads its own value.
    EXPECT_EQ((*again.heroesOwned)[2]->lv(), 9);
    EXPECT_NE((*again.heroesOwned)[2], hero);  // made anew

    auto equipment = std::make_shared<GDEEquipmentData>("heroEquipedArmor3");
    // A single reference is stored by its setter at once, with no Set_ call as for lists.
    hero->set_equipedArmor(equipment);
    GDEHeroData reread("hero3");
    EXPECT_EQ(reread.equipedArmor()->Key(), "heroEquipedArmor3");
}

TEST_F(Records, TwoRecordsForOneKeyAreSeparateObjects) {
    GDEHeroData a("hero5"), b("hero5");
    a.set_lv(5);
    // The second record was made before the change and keeps the 0 it read then.
    EXPECT_EQ(b.lv(), 0);
    EXPECT_EQ(GDEHeroData("hero5").lv(), 5);
    b.set_lv(5);  // b still held 0, so it stores (the same value)
    b.set_lv(6);
    // The store keeps the last write, 6, while a still holds 5. As a.set_lv(5) would be no change
    // for a, it would write nothing and leave 6 in the store. Code that keeps two records for one
    // key has to allow for this.
    EXPECT_EQ(a.lv(), 5);
    EXPECT_EQ(GDEHeroData("hero5").lv(), 6);
}

TEST_F(Records, ResetGivesTheMasterValueBackAndReachesReferencedRecords) {
    GDEPlayerData p("playerData");
    p.set_gem(40);
    p.set_maxPassLevel(12);
    p.league()->set_maxKnightNum(9);
    // Removes the stored 40 and reads again, so the master's 5 shows. Other fields keep their
    // changes, as maxPassLevel does below.
    p.Reset_gem();
    EXPECT_EQ(p.gem(), 5);
    EXPECT_FALSE(stored("playerData", "gem"));
    EXPECT_EQ(p.maxPassLevel(), 12);

    // Follows the reference: the stored 9 of leagueA goes as well, although it belongs to another
    // key.
    p.ResetAll();
    EXPECT_EQ(p.maxPassLevel(), 0);
    EXPECT_FALSE(stored("playerData", "maxPassLevel"));
    EXPECT_FALSE(stored("leagueA", "maxKnightNum"));
    EXPECT_EQ(p.league()->maxKnightNum(), 3);

    GDEHeroData hero("hero8");
    hero.set_lv(3);
    hero.Reset_lv();
    EXPECT_EQ(hero.lv(), 0);  // no master item: the class default
}

// Through the save file, as when the game starts again on the same device.
TEST(RecordsSaved, InPlaceListChangesAndRecordListsReachTheSaveAsTheirRulesSay) {
    // Declared before the engines, so the folder outlives them all and each start finds the same
    // files.
    TempDir dir;
    // Starts the game anew on the same folder. The saved values come back without a call to
    // LoadModData in this test.
    auto start = [&] {
        platform::EngineOptions o;
        o.dataDir = dir.path();
        o.seed = 1;
        auto e = std::make_unique<platform::Engine>(o);
        // EXPECT and not ASSERT, because ASSERT returns without a value and this lambda has to
        // return the engine.
        EXPECT_TRUE(GDEDataManager::InitFromText(kMaster));
        return e;
    };
    {
        auto engine = start();
        GDEPlayerData p("playerData");
        p.Set_heroesTeam();
        p.heroesTeam->push_back(7);  // stored list: saved without another call
        auto hero = std::make_shared<GDEHeroData>("hero3");
        hero->set_lv(4);
        p.heroesOwned->push_back(hero);  // not saved until Set_heroesOwned
        // Saves the team list with its 7 and hero3's lv of 4, but the owned list not at all.
        ASSERT_TRUE(GDEDataManager::Save());
    }
    {
        auto engine = start();
        GDEPlayerData p("playerData");
        EXPECT_EQ(*p.heroesTeam, (std::vector<int>{7}));
        // Only the two heroes of the master data: the one added in the first run was lost with its
        // record.
        ASSERT_EQ(p.heroesOwned->size(), 2u);
        // Making hero3 again finds the lv of 4 stored in the first run, so no setter is needed
        // here.
        p.heroesOwned->push_back(std::make_shared<GDEHeroData>("hero3"));
        p.Set_heroesOwned();
        ASSERT_TRUE(GDEDataManager::Save());
    }
    auto engine = start();
    GDEPlayerData p("playerData");
    ASSERT_EQ(p.heroesOwned->size(), 3u);
    // The 4 has passed through two saves under hero3's own key, though the list named that key
    // only in the second.
    EXPECT_EQ((*p.heroesOwned)[2]->lv(), 4);
}
