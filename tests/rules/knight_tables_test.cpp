// The shipped tables hold what the rules and the draws over them expect.
#include "shell/game/ZNGameManager.h"
#include "support/rules_world.h"

#include <map>
#include <set>

class KnightTables : public NewGameTest {};

namespace {
// English stands first because expectTranslated treats it apart from the two Chinese entries.
const char* const kLanguages[] = {"English", "Chinese (Simplified)", "Chinese (Traditional)"};

// Every language has its own text for the term.
void expectTranslated(platform::Engine& e, const std::string& term, const std::string& where) {
    // The current language is state of the engine, not of this call, so each pass must set it
    // before it asks for the term.
    for (const char* language : kLanguages) {
        e.localization().setCurrentLanguage(language);
        const std::string text = ZNGameManager::T(term);
        EXPECT_FALSE(text.empty()) << where << ": " << term;
        // A term may be its own English text, so English is only checked for being non-empty. In
        // the other two languages, getting the term itself back counts as a missing translation.
        if (std::string_view(language) != "English") {
            EXPECT_NE(text, term) << where << ": " << term << " in " << language;
        }
    }
    // Expectations do not end the function, so this line also runs after a failed check and the
    // next lookup starts from English again.
    e.localization().setCurrentLanguage("English");
}

// Strips each "⑩" from an item name, so "X⑩⑩" is looked up as "X". The mark takes several bytes in
// UTF-8, which is why mark.size() bytes are erased and not one.
std::string baseTerm(std::string name) {
    const std::string mark = "⑩";
    for (size_t at; (at = name.find(mark)) != std::string::npos;) name.erase(at, mark.size());
    return name;
}
}  // namespace

TEST_F(KnightTables, KnightLevelTableJoinsTheFixedStepAtSixty) {
    const ResourceTable t = dm().ReadFromCSV("knightLvUp");
    // The row count is asserted, not just expected, because t[58] is read further down. Row i
    // holds level i + 1, so the rows run from level 1 to 59.
    ASSERT_EQ(t.size(), 59u);
    int total = 0;
    for (size_t i = 0; i < t.size(); ++i) {
        EXPECT_EQ(t[i].getInteger("lv"), int(i) + 1);
        const int req = t[i].getInteger("reqExp");
        EXPECT_GT(req, 0);
        // The first row has no earlier step to compare with. After it a step may equal the one
        // before but not be smaller.
        if (i > 0) {
            EXPECT_GE(req, t[i - 1].getInteger("reqExp")) << "level " << i + 1;
        }
        total += req;
        // allExp includes the row's own step, so the row of level n holds the experience at which
        // level n + 1 begins.
        EXPECT_EQ(t[i].getInteger("allExp"), total) << "level " << i + 1;
    }
    // The sum over 59 steps is therefore the first experience of level 60, the same 192450 that
    // the level tests count from.
    EXPECT_EQ(total, 192450);
    EXPECT_LE(t[58].getInteger("reqExp"), ZNConstants::reqExpAfterLv60);
}

TEST_F(KnightTables, EquipmentTablesCoverEveryLevelAndRarity) {
    struct Kind {
        const char* table;
        std::vector<std::string> words;
        // The position of a word in the list is the type number its function must return, so the
        // order of the words matters: "剑" is 0 and "石中剑" is 7.
        int (*typeOf)(std::string_view);
    } kinds[] = {
        {"armor", {"轻甲", "重甲", "皮甲"}, ZNDataManager::getArmorTypeByString},
        {"handheld", {"剑", "刀", "法杖", "弓", "手枪", "盾", "魔法球", "石中剑"}, ZNDataManager::getHandheldTypeByString},
        {"stone", {"戒指", "Stone2", "Stone3"}, ZNDataManager::getStoneTypeByString},
    };
    for (const auto& k : kinds) {
        const ResourceTable t = dm().ReadFromCSV(k.table);
        ASSERT_TRUE(t.read()) << k.table;
        // The map points into t, so both must live equally long; each pass of the loop makes its
        // own pair.
        std::map<int, const TableRow*> byId;
        std::set<std::pair<int, int>> covered;  // level, rarity
        for (const auto& row : t) {
            const std::string where = std::string(k.table) + ".csv:" + std::to_string(row.line());
            const int id = ZNDataManager::getInteger(row["id"]);
            // emplace reports false when the id is already there, which is how a repeated id is
            // noticed.
            ASSERT_TRUE(byId.emplace(id, &row).second) << where << ": id " << id << " twice";
            const std::string word = row.getString("type");
            const int type = k.typeOf(word);
            // at() throws for a type beyond the list. A negative type becomes a huge size_t and is
            // caught the same way.
            EXPECT_EQ(k.words.at(size_t(type)), word) << where;
            const int level = row.getInteger("level"), rarity = row.getInteger("rarity");
            EXPECT_GE(rarity, 1) << where;
            EXPECT_LE(rarity, 5) << where;
            for (const char* c : {"hp", "str", "mp", "mgDamage", "def", "speed", "cri", "criDamage", "dodge",
                                  "dmgReduction", "dmgReflection", "mgRate", "nextUpgradeId"}) {
                // The parse result is checked along with the value, so a cell that cannot be
                // parsed does not pass as zero.
                int v = 0;
                EXPECT_TRUE(parseTableInteger(row[c], v) && v >= 0) << where << ": " << c;
            }
            // These cells go through Number and back, so the table must write them exactly as
            // Number prints them.
            for (const char* c : {"goldRate", "hpRegenPerTurn", "buyPrice-gold"})
                EXPECT_EQ(Number(row[c]).ConvertNumberToString(), row.getString(c)) << where << ": " << c;
            EXPECT_FALSE(row.getString("image").empty()) << where;
            expectTranslated(*engine, baseTerm(row.getString("name")), where);
            // Item 9999 does not count towards coverage, so an ordinary item must fill its level
            // and rarity as well.
            if (id != 9999) covered.insert({level, rarity});
        }
        for (int level = 1; level <= 10; ++level)
            for (int rarity = 1; rarity <= 5; ++rarity)
                EXPECT_TRUE(covered.count({level, rarity})) << k.table << ": level " << level << ", rarity " << rarity;
        // An upgrade leads to the same kind of item one rarity up.
        for (const auto& [id, row] : byId) {
            const int next = row->getInteger("nextUpgradeId");
            // Zero ends an upgrade chain. As rarity stops at 5 and each upgrade adds one, an item
            // of rarity 5 has to hold zero here.
            if (next == 0) continue;
            // This must stop the test: byId[next] on a missing id would insert a null row, and the
            // next line would follow it.
            ASSERT_TRUE(byId.count(next)) << k.table << ": " << id << " upgrades to " << next;
            EXPECT_EQ(byId[next]->getInteger("rarity"), row->getInteger("rarity") + 1) << id;
            EXPECT_EQ(byId[next]->getString("type"), row->getString("type")) << id;
        }
    }
    const TableRow* legend = dm().ReadFromCSV("handheld").findRow("id", "9999");
    ASSERT_TRUE(legend);
    EXPECT_EQ(ZNDataManager::getHandheldTypeByString((*legend)["type"]), 7);
    EXPECT_EQ(legend->getInteger("level"), 5);
    EXPECT_EQ(dm().getHandheldFightForce(9999, 0), 0);
}

TEST_F(KnightTables, NameListsAreTranslatedTerms) {
    for (const char* table : {"maleNames", "femaleNames"}) {
        const ResourceTable t = dm().ReadFromCSV(table);
        ASSERT_GE(t.size(), 2u) << table;  // the last row is never drawn
        for (const auto& row : t) expectTranslated(*engine, row.getString("names"), table);
    }
    for (int id = ZNDataManager::kFirstSpecialHeroId; id <= ZNDataManager::kLastSpecialHeroId; ++id)
        expectTranslated(*engine, dm().GetHeroDataByID(id, 0).name, "special knight");
    expectTranslated(*engine, "NoMan", "fresh definition");
}
