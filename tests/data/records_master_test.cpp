/*
 * Checks the game's master data against the record classes, then the state in which a new game
 * begins. The fixture loads the JSON once for direct inspection and hands the same document to
 * GDEDataManager, so both views agree. The first tests walk the raw JSON, using each item's schema
 * name to find its class and the kinds of its fields. The last one builds the player and settings
 * records and reads the values through them.
 */
#include "data/GDERecords.h"
#include "platform/engine/engine.h"

#include <gtest/gtest.h>
#include <map>
#include <nlohmann/json.hpp>

namespace {
// Null for a name no class has, so callers must check before they use the fields.
const GDERecordClass* classOf(std::string_view schema) {
    for (const auto& c : GDERecordClasses())
        if (c.schema == schema) return &c;
    return nullptr;
}

// Tells whether a JSON value has the shape a field kind asks for. A "ref " kind is held as one key
// string and a "list " kind as an array of key strings. An unknown kind fits nothing, so a newly
// added kind fails here until it gets its own line.
bool fits(const nlohmann::json& v, std::string_view kind) {
    auto all = [&](auto pred) {
        // Tested first, since json iteration would also run over an object's values. An empty
        // array passes for whichever list kind is asked.
        if (!v.is_array()) return false;
        for (const auto& e : v)
            if (!pred(e)) return false;
        return true;
    };
    if (kind == "bool") return v.is_boolean();
    if (kind == "int") return v.is_number_integer();
    // Whole numbers count too: a float field written as 1 is parsed as an integer.
    if (kind == "float") return v.is_number();
    if (kind == "string" || kind.starts_with("ref ")) return v.is_string();
    if (kind == "int_list") return all([](const nlohmann::json& e) { return e.is_number_integer(); });
    if (kind == "bool_list") return all([](const nlohmann::json& e) { return e.is_boolean(); });
    if (kind == "string_list" || kind.starts_with("list ")) return all([](const nlohmann::json& e) { return e.is_string(); });
    return false;
}

class MasterData : public ::testing::Test {
protected:
    void SetUp() override {
        auto json = engine.resources().loadJson("gde_data");
        ASSERT_TRUE(json);
        master = *json;
        // Initialised from the dumped copy, after the engine member has been built.
        ASSERT_TRUE(GDEDataManager::InitFromText(master.dump()));
    }
    platform::Engine engine;
    nlohmann::json master;
};
}  // namespace

TEST_F(MasterData, EveryItemNamesASchemaAndOnlyItsFieldsWithTheirKinds) {
    for (const auto& [key, item] : master.items()) {
        // These entries describe schemas and are not items, so they carry no record fields to
        // check.
        if (key.starts_with("_gdeSchema_")) continue;
        ASSERT_TRUE(item.contains("_gdeSchema")) << key;
        const GDERecordClass* c = classOf(item["_gdeSchema"].get<std::string>());
        ASSERT_TRUE(c) << key << ": unknown schema";
        std::map<std::string_view, std::string_view> kinds;
        for (const auto& f : c->fields) kinds[f.name] = f.kind;
        for (const auto& [field, value] : item.items()) {
            if (field == "_gdeSchema") continue;
            // An unknown field ends the test here, so kinds[field] below finds an entry and never
            // adds an empty one. A wrong kind only fails its own check and the walk goes on.
            ASSERT_TRUE(kinds.count(field)) << key << "." << field << " is not a field of " << c->schema;
            EXPECT_TRUE(fits(value, kinds[field])) << key << "." << field << " is not a " << kinds[field];
        }
    }
}

TEST_F(MasterData, TheFixedItemsAreThereWithTheirSchemas) {
    const std::map<std::string, std::string> fixed = {
        {"playerData", "Player"}, {"settings", "Setting"}, {"woodTeam", "WoodTeam"}, {"stoneTeam", "StoneTeam"},
        {"copperTeam", "CopperTeam"}, {"Material10073", "KVMaterial"}, {"Material10026", "KVMaterial"},
        {"Potion10042", "Potion"},
    };
    for (const auto& [key, schema] : fixed) {
        // Asserted before the lookup because operator[] on a non-const json adds a missing key as
        // null.
        ASSERT_TRUE(master.contains(key)) << key;
        EXPECT_EQ(master[key]["_gdeSchema"], schema) << key;
    }
    // The records the player record names by key carry their own defaults.
    const auto& p = master["playerData"];
    for (const char* ref : {"league", "decorations", "dispatch", "forge", "employeeTeam"}) {
        std::string key = p[ref];
        EXPECT_TRUE(master.contains(key)) << ref << " names " << key;
    }
}

// What seeding a new game tests before it writes: these must hold on a first start.
TEST_F(MasterData, ANewGameStartsWhereSeedingExpectsIt) {
    GDEPlayerData p("playerData");
    GDESettingData s("settings");
    EXPECT_EQ(GDEDataManager::GetString("playerData", "_gdeSchema", ""), "Player");
    // Making the player record also makes the records it refers to, and that registers them:
    // nothing here makes the league by name.
    EXPECT_EQ(GDEDataManager::GetString("league", "_gdeSchema", ""), "League");
    ASSERT_TRUE(p.heroesTeam);
    EXPECT_TRUE(p.heroesTeam->empty());
    for (auto* list : {&p.heroesOwned}) ASSERT_TRUE(*list);
    EXPECT_TRUE(p.statues && p.statues->empty());
    EXPECT_TRUE(p.relics && p.relics->empty());
    EXPECT_TRUE(p.jobs && p.jobs->empty());
    EXPECT_TRUE(p.handhelds && p.handhelds->empty());
    ASSERT_TRUE(p.league());
    // Read through the reference, so this tests the league item's own values and not only its key.
    EXPECT_LT(p.league()->maxKnightNum(), 1);
    ASSERT_TRUE(p.decorations());
    EXPECT_LE(p.decorations()->WallLv(), 0);
    EXPECT_TRUE(p.dispatch() && p.forge() && p.employeeTeam());
    EXPECT_LE(p.gemConsumEndTime().size(), 1u);
    EXPECT_LE(p.manaGiftEndTime().size(), 1u);
    // The text "0" has to come from the master data: without an entry there the field would be
    // empty.
    EXPECT_EQ(p.n_coin(), "0");
    EXPECT_EQ(p.fixVariableBug(), 0);
    EXPECT_EQ(p.SumMaxPassLevel(), 0);
    EXPECT_EQ(p.dimension(), 0);
    // A missing list and an empty one are both accepted here, unlike the lists above, which must
    // exist.
    EXPECT_FALSE(p.templeSoldier && !p.templeSoldier->empty());
    EXPECT_EQ(s.tut_hire(), 0);
    EXPECT_EQ(s.FixEquipIndexBug(), 0);
    EXPECT_EQ(s.watchVideoForConinGem10(), "");
    EXPECT_EQ(s.lastSaleRefeshTime(), "");
    EXPECT_FALSE(s.fixDimensionBossBug());
    EXPECT_TRUE(s.isMusicOn());
    EXPECT_TRUE(s.isSoundEffectOn());
    EXPECT_TRUE(s.TamerVersion());
    EXPECT_TRUE(s.DancerVersion());
}
