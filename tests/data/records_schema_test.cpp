/*
 * Holds the record classes to the schema file they are meant to follow. One test compares classes,
 * fields and kinds by position, so a change of order fails as well as a change of name. Another
 * pins the field counts in the test itself, which catches a change made to the file and the
 * classes together. The last makes a record of each class and checks what it saves and registers.
 */
#include "data/GDERecords.h"
#include "platform/engine/engine.h"

#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <nlohmann/json.hpp>

namespace {
// The macro gives the path. If the file cannot be opened or is not JSON, parse throws and the test
// fails there.
nlohmann::json schemaFile() {
    std::ifstream in(VANTORELS_RECORD_SCHEMA);
    return nlohmann::json::parse(in);
}

// Counts by the first word of the kind, so "ref " and "list " kinds are grouped whatever class
// they name. A kind without a space, such as "int_list", is counted whole.
std::map<std::string, int> kindCounts(std::span<const GDEField> fields) {
    std::map<std::string, int> n;
    for (const auto& f : fields) ++n[std::string(f.kind.substr(0, f.kind.find(' ')))];
    return n;
}
}  // namespace

TEST(RecordSchema, ClassesFieldsAndKindsFollowTheSchemaFile) {
    auto schema = schemaFile();
    const auto& classes = GDERecordClasses();
    ASSERT_EQ(classes.size(), schema.size());
    for (size_t i = 0; i < classes.size(); ++i) {
        const auto& c = classes[i];
        ASSERT_EQ(c.schema, schema[i]["schema"].get<std::string>());
        // Equal sizes are asserted first because the loop indexes both sides with the same j.
        ASSERT_EQ(c.fields.size(), schema[i]["fields"].size()) << c.schema;
        for (size_t j = 0; j < c.fields.size(); ++j) {
            std::string declared = schema[i]["fields"][j];
            // The file declares a field as its kind, a space and its name, for example "int lv".
            EXPECT_EQ(std::string(c.fields[j].kind) + " " + std::string(c.fields[j].name), declared) << c.schema;
        }
    }
}

TEST(RecordSchema, FieldCountsOfEveryClass) {
    const std::map<std::string_view, size_t> expected = {
        {"Player", 153}, {"Setting", 161}, {"WoodTeam", 3}, {"StoneTeam", 3}, {"CopperTeam", 3},
        {"KVMaterial", 2}, {"Potion", 4}, {"Hero", 27}, {"Equipment", 5}, {"Armor", 6}, {"Handheld", 6},
        {"Stone", 6}, {"Relic", 3}, {"Target", 6}, {"Employer", 5}, {"Good", 3}, {"Npc", 2}, {"Jobs", 4},
        {"Statue", 4}, {"Achievement", 2}, {"AchievementData", 12}, {"League", 13}, {"Decoration", 11},
        {"Dispatch", 6}, {"Forge", 1}, {"EmployeeTeam", 3},
    };
    std::map<std::string_view, size_t> got;
    for (const auto& c : GDERecordClasses()) got[c.schema] = c.fields.size();
    EXPECT_EQ(got, expected);

    // The kinds must add up to the class total above: 21 + 57 + 1 + 23 + 10 + 25 + 1 + 15 = 153
    // for the player.
    auto player = kindCounts(GDEPlayerData::Fields());
    EXPECT_EQ(player, (std::map<std::string, int>{{"bool", 21}, {"int", 57}, {"float", 1}, {"string", 23},
                                                  {"ref", 10}, {"int_list", 25}, {"bool_list", 1}, {"list", 15}}));
    auto setting = kindCounts(GDESettingData::Fields());
    EXPECT_EQ(setting, (std::map<std::string, int>{{"bool", 27}, {"int", 78}, {"string", 43}, {"int_list", 9},
                                                   {"bool_list", 1}, {"string_list", 3}}));
}

TEST(RecordSchema, EveryFieldIsLoadedAndSavedUnderItsName) {
    platform::Engine engine;
    for (const auto& c : GDERecordClasses()) {
        // A key of its own for each class keeps one probe's registration from meeting another's.
        auto record = c.make("schemaProbe" + std::string(c.schema));
        GDEFields dict = record->SaveToDict();
        EXPECT_EQ(std::get<std::string>(dict.at("_gdeSchema")), c.schema);
        // The extra entry is "_gdeSchema". With the name check below, the exact size shows that no
        // field is left out and no stray name is written.
        EXPECT_EQ(dict.size(), c.fields.size() + 1) << c.schema;
        for (const auto& f : c.fields) EXPECT_TRUE(dict.count(std::string(f.name))) << c.schema << "." << f.name;
        EXPECT_EQ(GDEDataManager::GetString(record->Key(), "_gdeSchema", ""), c.schema);
    }
}
