/*
 * Checks the rules between the typed getters and setters and the loosely typed table beneath them:
 * how a stored value turns into another type, when a default is given back, which keys are refused
 * and how records are kept as plain item keys. Values go in through a setter and come out through
 * a getter of the same or another type, mostly without touching the disk. The table is static,
 * shared by all calls and emptied when an engine starts.
 */
#include "store_fixture.h"

#include <cmath>
#include <limits>

namespace {

using Store = StoreTest;

TEST_F(Store, GettersConvertStoredValuesTheStandardWay) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // One stored value and what the four getters make of it. Halves round to the even neighbour,
    // so 2.5 gives 2 and 3.5 gives 4. A number beyond 32 bits, such as 1e10 or the text
    // 2147483648, fails as an int and gives -1, while 1e60 is no failure as a float but infinity.
    // Text is true as a bool only when it spells the word, so " 12 " gives false although it reads
    // as 12.
    struct Case {
        GDEValue stored;
        bool asBool;
        int32_t asInt;
        float asFloat;
        const char* asString;
    } cases[] = {
        // Defaults: false, -1, -1.5 mark a failed conversion.
        {true, true, 1, 1.0f, "True"},
        {false, false, 0, 0.0f, "False"},
        {int32_t(-3), true, -3, -3.0f, "-3"},
        {int32_t(0), false, 0, 0.0f, "0"},
        {2.5f, true, 2, 2.5f, "2.5"},
        {3.5f, true, 4, 3.5f, "3.5"},
        {-0.0f, false, 0, -0.0f, "-0"},
        {1e10f, true, -1, 1e10f, "1E+10"},
        {nan, true, -1, nan, "NaN"},
        {std::numeric_limits<float>::infinity(), true, -1, INFINITY, "Infinity"},
        {std::string(" 12 "), false, 12, 12.0f, " 12 "},
        {std::string("TRUE"), true, -1, -1.5f, "TRUE"},
        {std::string("+8"), false, 8, 8.0f, "+8"},
        {std::string("+-8"), false, -1, -1.5f, "+-8"},
        {std::string("-7.25"), false, -1, -7.25f, "-7.25"},
        {std::string("1e60"), false, -1, INFINITY, "1e60"},
        {std::string("2147483648"), false, -1, 2147483648.0f, "2147483648"},
        {std::string("Infinity"), false, -1, INFINITY, "Infinity"},
        {std::string(""), false, -1, -1.5f, ""},
        {std::make_shared<GDEIntList>(), false, -1, -1.5f, "System.Collections.Generic.List`1[System.Int32]"},
    };
    for (auto& c : cases) {
        GDEDataManager::SaveValue("item", "f", c.stored);
        std::string what = GDEDataManager::GetString("item", "f", "?");
        EXPECT_EQ(what, c.asString);
        EXPECT_EQ(GDEDataManager::GetBool("item", "f", false), c.asBool) << what;
        EXPECT_EQ(GDEDataManager::GetInt("item", "f", -1), c.asInt) << what;
        float f = GDEDataManager::GetFloat("item", "f", -1.5f);
        // NaN does not equal itself and needs its own test, and 0 equals -0, so the sign bit is
        // compared too.
        EXPECT_TRUE(std::isnan(c.asFloat) ? std::isnan(f) : f == c.asFloat && std::signbit(f) == std::signbit(c.asFloat))
            << what << " gave " << f;
    }
    EXPECT_EQ(GDEDataManager::GetInt("item", "absent", 9), 9);
    EXPECT_EQ(GDEDataManager::GetString("absent", "f", "d"), "d");
}

TEST_F(Store, ListGettersGiveTheStoredListNoListOrTheDefault) {
    auto def = std::make_shared<GDEIntList>(GDEIntList{5});
    GDEDataManager::SetString("item", "text", "1,2");
    // A field of another type gives no list at all; the default comes back only when the field or
    // the whole item is absent. Callers that pass a default must still expect null.
    EXPECT_EQ(GDEDataManager::GetIntList("item", "text", def), nullptr);
    EXPECT_EQ(GDEDataManager::GetStringList("item", "text", nullptr), nullptr);
    EXPECT_EQ(GDEDataManager::GetIntList("item", "absent", def), def);
    EXPECT_EQ(GDEDataManager::GetIntList("absent", "text", def), def);

    GDEDataManager::SetIntList("item", "text", nullptr);  // refused: the table keeps the text
    EXPECT_EQ(GDEDataManager::GetString("item", "text", ""), "1,2");
    EXPECT_FALSE(errors.empty());
}

TEST_F(Store, KeysThatAreNotUtf8NeverEnterTheTable) {
    GDEDataManager::SetInt("hero\xFF", "lv", 1);
    // The item key is valid here and only the field name is not, yet no empty hero1 may be left
    // behind. Each of the three refusals logs one error.
    GDEDataManager::SetInt("hero1", "lv\xC0", 1);
    GDEDataManager::RegisterItem("Hero", "hero\xFE");
    EXPECT_TRUE(GDEDataManager::ModifiedData().empty());
    EXPECT_EQ(errors.size(), 3u);
}

TEST_F(Store, RegisterItemAndResetToDefault) {
    GDEDataManager::SetInt("hero7", "lv", 12);
    // The item already exists through SetInt, so registering adds no schema to it and its size
    // stays 1. For the same reason the second schema given to hero8 does not replace the first.
    GDEDataManager::RegisterItem("Hero", "hero7");
    GDEDataManager::RegisterItem("Hero", "hero8");
    GDEDataManager::RegisterItem("Other", "hero8");
    auto& table = GDEDataManager::ModifiedData();
    EXPECT_EQ(table["hero7"].size(), 1u);
    EXPECT_EQ(GDEDataManager::GetInt("hero7", "lv", 0), 12);
    EXPECT_EQ(GDEDataManager::GetString("hero8", "_gdeSchema", ""), "Hero");

    GDEDataManager::SetInt("hero8", "lv", 2);
    // With a field name only that field goes, and the schema entry remains; without one the whole
    // item goes. Resetting an unknown item does not create it.
    GDEDataManager::ResetToDefault("hero8", "lv");
    EXPECT_EQ(table["hero8"].size(), 1u);
    GDEDataManager::ResetToDefault("hero8");
    GDEDataManager::ResetToDefault("nobody", "lv");
    EXPECT_EQ(table.count("hero8"), 0u);
    EXPECT_EQ(table.count("nobody"), 0u);
}

// A record as the generated records are: made from an item key, which registers it.
struct FakeRecord {
    // Registers key_, not key, which is empty after the move.
    explicit FakeRecord(std::string key) : key_(std::move(key)) { GDEDataManager::RegisterItem("Fake", key_); }
    const std::string& Key() const { return key_; }
    std::string key_;
};

TEST_F(Store, RecordsAreStoredAsTheirItemKeys) {
    auto a = std::make_shared<FakeRecord>("armor1");
    auto b = std::make_shared<FakeRecord>("armor2");
    GDEDataManager::SetCustom("hero1", "armor", *a);
    GDEDataManager::SetCustomList("playerData", "armors", std::vector{a, b});
    EXPECT_EQ(*GDEDataManager::GetStringList("playerData", "armors", nullptr), (GDEStringList{"armor1", "armor2"}));

    // The default's key matches the stored one, so that very object is returned. With b as the
    // default the keys differ, and a new record is made from "armor1", equal in key to a but a
    // different object.
    EXPECT_EQ(GDEDataManager::GetCustom<FakeRecord>("hero1", "armor", a), a);
    auto made = GDEDataManager::GetCustom<FakeRecord>("hero1", "armor", b);
    EXPECT_NE(made, a);
    EXPECT_EQ(made->Key(), "armor1");
    EXPECT_EQ(GDEDataManager::GetCustom<FakeRecord>("hero1", "absent", b), b);

    // There are no defaults to match, so both entries are built anew from their keys.
    auto list = GDEDataManager::GetCustomList<FakeRecord>("playerData", "armors", {});
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[1]->Key(), "armor2");
    EXPECT_NE(list[0], a);
    EXPECT_EQ(GDEDataManager::GetCustomList<FakeRecord>("playerData", "absent", {b}).front(), b);

    GDEDataManager::SetCustomList<FakeRecord>("playerData", "armors", {a, nullptr});
    EXPECT_EQ(GDEDataManager::GetStringList("playerData", "armors", nullptr)->size(), 2u);
}

TEST_F(Store, EachEngineStartsWithAnEmptyStore) {
    GDEDataManager::SetInt("playerData", "gem", 3);
    std::filesystem::create_directories(GDEDataManager::modifiedDataPath() / "in the way");
    EXPECT_FALSE(GDEDataManager::Save());
    EXPECT_FALSE(GDEDataManager::canSaveFile());
    // The folder is still in the way on disk. Saving counts as possible again because the flag
    // starts over with the engine, not because the obstacle has gone.
    restart();
    EXPECT_TRUE(GDEDataManager::ModifiedData().empty());
    EXPECT_TRUE(GDEDataManager::canSaveFile());
}

}  // namespace
