// The goal tables the town reads: every main goal 1 to 395 has a row whose requirement
// is a number, of a kind the game measures or counts, with a working panel it knows and
// rewards that never fall along the chain; every term they name is translated.
#include "goals_world.h"

#include <gtest/gtest.h>

#include <set>

namespace {
// Rows of type "items" are judged by the kind inside their mission text, not by the type column.
// The same kinds come up in the main target tests, where "castleLv" and "material" are read from
// the live state.
const std::set<std::string> kLiveKinds = {"material",       "potion",      "castleLv",         "passLv",
                                          "upgradeWood",    "unlockJobs",  "unlockForge",      "exchangeMaterial",
                                          "ownKnightPower", "ownKnightLevel", "ownKnightStarNum"};
// For rows that are not "items", the type column itself must be one of these; the mission's kind
// is not looked at.
const std::set<std::string> kCounted = {"enemyAll",   "enemy",       "killBoss",    "coucilTarget", "forge",
                                        "forgeWeapon", "hire",        "hireSoldier", "hireMage",     "hirePriest",
                                        "hireArcher", "hirePaladin", "hireThief",   "hireTramp",    "hireElf",
                                        "hireAngle",  "hireKnight",  "trainKnight", "hireRarity",   "buy"};
// Relies on T handing back the term itself when it has no translation. A translation spelt exactly
// like its key would therefore count as missing.
bool translated(const std::string& term) { return ZNGameManager::T(term) != term; }
} // namespace

TEST(GoalTables, EveryMainGoalHasAWorkableRow) {
    GoalsWorld t;
    const ResourceTable table = t.dm().ReadFromCSV("mainTarget");
    int lastGold = 0, lastGems = 0;
    for (int goal = 1; goal <= 395; ++goal) {
        SCOPED_TRACE(goal);
        const TableRow* row = table.findRow("id", std::to_string(goal));
        // An assertion, because the lines below dereference the row. The first missing goal ends
        // the test, while the softer checks let the loop go on and report other bad goals too.
        ASSERT_TRUE(row);
        const TargetMission m = TargetMission::parse((*row)["mission"]);
        EXPECT_TRUE(m.numeric) << (*row)["mission"];
        EXPECT_GT(m.required, 0);
        const std::string type = row->getString("type");
        if (type == "items")
            EXPECT_TRUE(kLiveKinds.count(m.kind)) << m.kind;
        else
            EXPECT_TRUE(kCounted.count(type)) << type;
        const int scene = ZNDataManager::getInteger((*row)["scene"]);
        // -1 stands for no panel; the main target test shows 4 and 5 opening one and -1 opening
        // nothing.
        EXPECT_TRUE(scene == -1 || (scene >= 0 && scene <= 5)) << scene;
        const int gold = ZNDataManager::getInteger((*row)["rewardGold"]);
        const int gems = ZNDataManager::getInteger((*row)["rewardDiamond"]);
        // Equal rewards pass: 100, 100, 150 is fine and 100, 90 fails. Gold and gems are compared
        // separately, and since both start from 0 a negative first reward fails as well.
        EXPECT_GE(gold, lastGold);
        EXPECT_GE(gems, lastGems);
        lastGold = gold, lastGems = gems;
        EXPECT_TRUE(translated(row->getString("description"))) << row->getString("description");
        EXPECT_TRUE(translated(row->getString("dialog_complete"))) << row->getString("dialog_complete");
    }
    // Pins the end of the chain. The bar hides at 396, so a longer table needs that limit moved
    // too.
    EXPECT_FALSE(table.findRow("id", "396"));
}

TEST(GoalTables, EveryQuestTermIsTranslated) {
    GoalsWorld t;
    for (const TableRow& row : t.dm().ReadFromCSV("target"))
        for (const char* column : {"description", "dialog", "dialog_complete"})
            EXPECT_TRUE(translated(row.getString(column))) << row["id"] << " " << column;
    // Terms checked by name. The list tests compare messages with T(term) on both sides, which
    // would still match if a term such as taskNotFinish lost its translation; this check is what
    // notices.
    for (const char* term : {"AcceptQuest", "CompleteQuest", "AbandonQuest", "QUEST_CANNOT_CANCEL", "CurrentQuests",
                             "FINISH_INTRO_TARGET_FIRST", "Completeness", "QuestsTitle", "NEWTARGET_GO",
                             "taskNotFinish", "CleanForest", "CollectWood", "MiningStones", "MiningMetals", "RunHost",
                             "CityBussiness", "Capacity", "CoinsNotReady"})
        EXPECT_TRUE(translated(term)) << term;
}
