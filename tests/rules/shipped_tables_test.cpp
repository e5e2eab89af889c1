// The tables the economy rules read, as shipped in assets/Data.
#include "foundations/ResourceTable.h"
#include "support/rules_world.h"

#include <set>

namespace {
// Runs the shipped tables through the real data manager, so a row that is well formed but unusable
// by the rules fails as well.
class ShippedTables : public RulesTest {
protected:
    // Fills the set of terms on the first call and reuses it afterwards, so the localization table
    // is not read again for each term a test looks up.
    bool translated(const std::string& term) {
        if (terms_.empty())
            for (const auto& row : ResourceTable::load("Localization")) terms_.insert(row.getString("term"));
        return terms_.count(term) > 0;
    }

private:
    std::set<std::string> terms_;
};

// Empty pieces are kept, so the result has one more entry than there are separators: "a,,b" gives
// "a", "" and "b", and an empty text gives one empty piece. The size checks below depend on this.
std::vector<std::string> split(const std::string& s, char sep) {
    std::vector<std::string> out(1);
    for (char c : s) {
        if (c == sep) out.emplace_back();
        else out.back().push_back(c);
    }
    return out;
}

// Only the success of the parse counts; the parsed value is dropped.
bool isInteger(const std::string& s) {
    int v;
    return parseTableInteger(s, v);
}

using Upgrade = void (ZNDataManager::*)();
using Level = int (ZNDataManager::*)() const;
// The buildings the town's automatic upgrade raises, in its order.
const std::pair<Level, Upgrade> kNine[] = {
    {&ZNDataManager::getDecoWallLv, &ZNDataManager::upgradeDecoWallLv},
    {&ZNDataManager::getDecoGardenLv, &ZNDataManager::upgradeDecoGardenLv},
    {&ZNDataManager::getDecoCongressHallLv, &ZNDataManager::upgradeDecoCongressHallLv},
    {&ZNDataManager::getDecoKnightResidenceLv, &ZNDataManager::upgradeDecoKnightResidenceLv},
    {&ZNDataManager::getDecoKnightRestaurantLv, &ZNDataManager::upgradeDecoKnightRestaurantLv},
    {&ZNDataManager::getDecoAltarLv, &ZNDataManager::upgradeDecoAltarLv},
    {&ZNDataManager::getDecoStableLv, &ZNDataManager::upgradeDecoStableLv},
    {&ZNDataManager::getDecoUtilityRoomLv, &ZNDataManager::upgradeDecoUtilityRoomLv},
    {&ZNDataManager::getDecoMageHallLv, &ZNDataManager::upgradeDecoMageHallLv},
};
}  // namespace

TEST_F(ShippedTables, DecorationHasOneRowPerCastleLevelInRisingOrder) {
    const ResourceTable table = dm().ReadFromCSV("decoration");
    // There are 29 rows for 30 castle levels.
    ASSERT_EQ(table.size(), 29u);
    int previous = 0;
    for (size_t i = 0; i < table.size(); ++i) {
        const TableRow& row = table[i];
        EXPECT_EQ(row.getInteger("castleLv"), int(i) + 1) << "line " << row.line();
        EXPECT_GT(row.getInteger("allExp"), previous) << "line " << row.line();
        // allExp is a running total and reqExp the share of one row. With previous at 0, the first
        // row must have both equal; after that, totals of 10 and 25 would call for a reqExp of 15.
        EXPECT_EQ(row.getInteger("reqExp"), row.getInteger("allExp") - previous) << "line " << row.line();
        previous = row.getInteger("allExp");
    }
}

// Buildings may not pass the castle's level; the castle must still reach the top with
// the nine buildings of the automatic upgrade alone.
TEST_F(ShippedTables, TheCastleClimbsEveryLevelToTheTop) {
    // Starts with the level of a new game, which must be 1 for the final comparison to hold.
    std::vector<int> reached{dm().getMainCastleLevel()};
    // The limit of 40 passes ends the loop if the castle gets stuck below 30, and the comparison
    // at the end then fails instead of the test hanging.
    for (int pass = 0; pass < 40 && dm().getMainCastleLevel() < 30; ++pass)
        for (const auto& [level, upgrade] : kNine) {
            // The castle level is read anew for each building, because an upgrade earlier in the
            // same pass may have raised it and made room for this one.
            if ((dm().*level)() >= dm().getMainCastleLevel()) continue;
            (dm().*upgrade)();
            // Looked at after every single upgrade, so a castle that jumps over a level leaves a
            // gap in the list.
            if (dm().getMainCastleLevel() != reached.back()) reached.push_back(dm().getMainCastleLevel());
        }
    std::vector<int> every(30);
    for (int i = 0; i < 30; ++i) every[size_t(i)] = i + 1;
    EXPECT_EQ(reached, every);
}

TEST_F(ShippedTables, CareerUnlockGivesANewGameItsFirstCareersAndEveryLevelIsReachable) {
    // The careers are read only after this call, which works out what the current building levels
    // unlock.
    dm().checkCareerUnlocked();
    using C = ZNConstants::CareerType;
    EXPECT_EQ(dm().getUnlockedCareers(), (std::vector<C>{C::Soldier, C::Archer}));
    EXPECT_EQ(dm().getMaxCareerLv(int(C::Soldier)), 1);

    std::map<std::string, std::set<int>> levels;
    for (const auto& row : dm().ReadFromCSV("CareerUnlock")) {
        // The two columns are the career and its level. A set per career lets the check below
        // demand exactly levels 1 to 5, whatever the row order.
        levels[row.getString("职业")].insert(row.getInteger("等级"));
        // The columns are building names: wall, garden, congress hall, knight residence, knight
        // restaurant, altar, stable, utility room, mage hall and theatre. The first nine match
        // kNine in order; the theatre is not in kNine.
        for (const char* column : {"城墙", "花园", "议会大厅", "骑士住所", "骑士餐厅", "祭坛", "马厩", "杂物室", "魔法师大厅", "剧院"}) {
            EXPECT_TRUE(isInteger(row.getString(column))) << "line " << row.line() << " " << column;
            EXPECT_LE(row.getInteger(column), 30) << "line " << row.line() << " " << column;
        }
    }
    EXPECT_EQ(levels.size(), 9u);
    for (const auto& [career, lv] : levels) EXPECT_EQ(lv, (std::set<int>{1, 2, 3, 4, 5})) << career;

    // Calls the upgrades directly, without holding buildings to the castle's level as the climb
    // above does. All nine careers must then reach level 5 with no theatre upgrade.
    for (const auto& [level, upgrade] : kNine)
        for (int i = 0; i < 30; ++i) (dm().*upgrade)();
    dm().checkCareerUnlocked();
    for (int c = 0; c <= 8; ++c) EXPECT_EQ(dm().getMaxCareerLv(c), 5) << "career " << c;
}

TEST_F(ShippedTables, AchievementsCountKnownTypesAndNameTheirTerms) {
    const std::set<std::string> types = {"login",    "castleLv",  "killEnemy", "passLv",  "killBoss",
                                         "forgeEquip", "forgePotion", "usePotion", "ownKnight", "ownKnightFightForce",
                                         "ownEquip", "finishTarget", "earnGold", "earnGem"};
    std::set<int> ids;
    // Gathers the types that occur. The comparison after the loop works both ways: it fails on a
    // type outside the list and on a listed type that no row uses.
    std::set<std::string> used;
    const ResourceTable table = dm().ReadFromCSV("achievement");
    ASSERT_FALSE(table.empty());
    for (const auto& row : table) {
        const int id = row.getInteger("id");
        EXPECT_GT(id, 0) << "line " << row.line();
        // insert() reports false in second when the id is already there, which catches a repeated
        // id.
        EXPECT_TRUE(ids.insert(id).second) << "id " << id << " again";
        EXPECT_TRUE(types.count(row.getString("achieveType"))) << "line " << row.line();
        used.insert(row.getString("achieveType"));
        EXPECT_GT(row.getInteger("achieveNum"), 0) << "line " << row.line();
        EXPECT_GT(row.getInteger("rewardGold"), 0) << "line " << row.line();
        EXPECT_GT(row.getInteger("rewardDiamond"), 0) << "line " << row.line();
        EXPECT_TRUE(translated(row.getString("des"))) << row.getString("des");
        // The name's term is built from the id, so a new row with id 7 also needs the term
        // ACHI_NAME_7.
        EXPECT_TRUE(translated("ACHI_NAME_" + std::to_string(id))) << id;
    }
    EXPECT_EQ(used, types) << "every type has achievements";
}

TEST_F(ShippedTables, TargetsAreWellFormedAndEveryPlayerCanBeOfferedOne) {
    const ResourceTable table = dm().ReadFromCSV("target");
    // More than 17 rows are needed, as the next loop indexes the first 17 and the draw check below
    // looks for further ones.
    ASSERT_GT(table.size(), 17u);
    std::vector<int> first;
    for (size_t i = 0; i < 17; ++i) first.push_back(table[i].getInteger("id"));
    EXPECT_EQ(first, (std::vector<int>{11001, 11002, 11003, 11004, 11005, 12001, 12002, 12003, 12004, 12005, 12006,
                                       12007, 12008, 12009, 12010, 12011, 12012}))
        << "the guide targets, then the main chain";

    const std::set<std::string> measured = {"material", "potion", "castleLv", "passLv", "upgradeWood",
                                            "unlockJobs", "unlockForge", "exchangeMaterial"};
    const std::set<std::string> forged = {"armorAll", "handheldAll", "stoneAll", "potionAll"};
    const std::set<std::string> counted = {"enemyAll", "enemy", "killBoss", "coucilTarget", "hire", "hireKnight",
                                           "trainKnight", "hireRarity", "buy"};
    // These words come from the manager's own functions, so the table is held to the words the
    // rules use and not to a second list kept here.
    std::set<std::string> hireWords;
    for (int c = 0; c <= 8; ++c) hireWords.insert(ZNDataManager::getCareerHireType(ZNConstants::CareerType(c)));
    std::set<std::string> weaponWords;
    for (int h = 0; h <= 6; ++h) weaponWords.insert(ZNDataManager::getTargetHandheldForgeType(ZNConstants::HandheldType(h)));

    std::set<int> ids;
    for (const auto& row : table) {
        const std::string where = "line " + std::to_string(row.line());
        EXPECT_TRUE(ids.insert(row.getInteger("id")).second) << where;
        const auto mission = split(row.getString("mission"), ',');
        // Stops the test before the pieces are indexed. A mission is a kind and two integers, so
        // "potion,0,5" would give the kind potion and a last number of 5, which must be above 0.
        ASSERT_EQ(mission.size(), 3u) << where;
        EXPECT_TRUE(isInteger(mission[1]) && isInteger(mission[2])) << where;
        EXPECT_GT(ZNDataManager::getInteger(mission[2]), 0) << where;
        const std::string& type = row.getString("type");
        const std::string& kind = mission[0];
        // The type decides what is checked. For items, forge and forgeWeapon it is the mission's
        // kind that must be known; for the others the type itself must be, and the kind is not
        // looked at.
        if (type == "items") EXPECT_TRUE(measured.count(kind)) << where;
        else if (type == "forge") EXPECT_TRUE(forged.count(kind)) << where;
        else if (type == "forgeWeapon") EXPECT_TRUE(weaponWords.count(kind)) << where;
        else EXPECT_TRUE(counted.count(type) || hireWords.count(type)) << where << " " << type;
        for (const char* column : {"description", "dialog", "dialog_complete"})
            EXPECT_TRUE(translated(row.getString(column))) << where << " " << column;
        for (const char* column : {"canBeCancel", "isMainMission", "rewardGold", "rewardDiamond", "castleLevelMin",
                                   "castleLevelMax", "requireMinCondition", "requireMaxCondition", "repeatAppear"})
            EXPECT_TRUE(isInteger(row.getString(column))) << where << " " << column;
    }

    // Every castle level and best level (capped at 500) has a target the congress can draw.
    for (int castle = 0; castle <= 30; ++castle)
        for (int p = 0; p <= 500; p += 25) {
            // Both ranges include their ends. Ids below 12013 do not count, as the 17 guide and
            // main chain targets end at 12012.
            bool any = false;
            for (const auto& row : table)
                any = any || (row.getInteger("id") >= 12013 && row.getInteger("castleLevelMin") <= castle &&
                              castle <= row.getInteger("castleLevelMax") && row.getInteger("requireMinCondition") <= p &&
                              p <= row.getInteger("requireMaxCondition"));
            EXPECT_TRUE(any) << "castle " << castle << ", best level " << p;
        }
}

TEST_F(ShippedTables, TargetDialoguesAreLinesOfSpeakerAndQuotedText) {
    for (const char* language : {"English", "Chinese (Simplified)", "Chinese (Traditional)"}) {
        // Has to come before T(), which gives the text in the current language.
        engine().localization().setCurrentLanguage(language);
        for (const auto& row : dm().ReadFromCSV("target"))
            for (const char* column : {"dialog", "dialog_complete"})
                for (const auto& line : split(ZNGameManager::T(row.getString(column)), '|')) {
                    // A line must look like NULL:"Hi". Since it has to split into exactly two
                    // parts, the spoken text cannot contain a plain colon, nor the bar that
                    // separates lines. An empty dialogue fails too, as it splits into one part.
                    auto parts = split(line, ':');
                    ASSERT_EQ(parts.size(), 2u) << language << " " << row.getString(column) << ": " << line;
                    EXPECT_EQ(parts[0], "NULL");
                    // A length above 2 means there is at least one character between the quotes.
                    EXPECT_TRUE(parts[1].size() > 2 && parts[1].front() == '"' && parts[1].back() == '"') << line;
                }
    }
}
