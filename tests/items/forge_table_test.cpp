// The forge's material table: every kind and level a player can choose has one
// requirement of three or four known materials, each with a name and a drop band.
#include "item_world.h"
#include "items/KVForgeSuccess.h"

#include <set>
#include <sstream>

namespace {
struct ForgeTable : ItemWorld, ::testing::Test {};

TEST_F(ForgeTable, EveryChoosableKindAndLevelNeedsThreeOrFourDroppableMaterials) {
    const ResourceTable forge = dm().ReadFromCSV("forgeMaterial");
    const ResourceTable materials = dm().ReadFromCSV("material");
    // Pairs are stored as kind, then level. A failed insert exposes a second row for the same
    // pair, and the loop at the end uses the set to find pairs without a row.
    std::set<std::pair<int, int>> seen;
    for (const auto& row : forge) {
        const int level = KVSingleBagItem::getInteger(row["level"]), kind = KVSingleBagItem::getInteger(row["type"]);
        EXPECT_TRUE(seen.insert({kind, level}).second) << "second row for " << kind << "/" << level;
        std::stringstream entries(row.getString("materials"));
        std::string entry;
        int count = 0;
        while (std::getline(entries, entry, '|')) {
            ++count;
            const auto colon = entry.find(':');
            // These checks have to end the test at once: without a colon the entry cannot be
            // split, and an unknown id leaves m null for the lines that read it.
            ASSERT_NE(colon, std::string::npos) << entry;
            const TableRow* m = materials.findRow("id", entry.substr(0, colon));
            ASSERT_TRUE(m) << entry;
            EXPECT_GT(KVSingleBagItem::getInteger((*m)["maxLV"]), 0) << entry;
            EXPECT_FALSE(ZNGameManager::T(m->getString("name")).empty()) << entry;
            // The count follows the colon, so "10001:3" gives 3. A count of 0 would make a slot
            // that costs nothing.
            EXPECT_GT(std::stoi(entry.substr(colon + 1)), 0) << entry;
        }
        EXPECT_TRUE(count == 3 || count == 4) << kind << "/" << level;
    }
    // Kinds 0 to 2 need levels 1 to 10 and kind 3 stops at 5, which makes 35 pairs.
    for (int kind = 0; kind < 4; ++kind)
        for (int level = 1; level <= (kind == 3 ? 5 : 10); ++level)
            EXPECT_TRUE(seen.count({kind, level})) << "no row for " << kind << "/" << level;
}

// Every single draw finds a candidate, and an upgrade's next stage is a row of its table.
TEST_F(ForgeTable, EveryDrawHasACandidateAndEveryNextStageExists) {
    using Kind = ZNConstants::ForgeType;
    for (auto [kind, name] : {std::pair{Kind::Armor, "armor"}, {Kind::Handheld, "handheld"}, {Kind::Stone, "stone"}}) {
        const ResourceTable table = dm().ReadFromCSV(name);
        // A draw picks its rarity first and then looks for a row, so a single empty combination of
        // level and rarity could leave a forge without a result.
        for (int level = 1; level <= 10; ++level)
            for (int rarity = 1; rarity <= 5; ++rarity)
                EXPECT_FALSE(KVForgeSuccess::candidates(table, kind, level, rarity).empty())
                    << name << " " << level << "/" << rarity;
        for (const auto& row : table) {
            const int next = KVSingleBagItem::getInteger(row["nextUpgradeId"]);
            // 0 marks the last stage, which has no row to look up.
            if (next == 0) continue;
            const TableRow* stage = table.findRow("id", std::to_string(next));
            ASSERT_TRUE(stage) << name << " " << row.getString("id") << " -> " << next;
            // An upgrade changes the item but has to keep its level, so a chain of stages must not
            // cross into another level.
            EXPECT_EQ((*stage)["level"], row["level"]) << name << " " << next;
        }
    }
    const ResourceTable potions = dm().ReadFromCSV("potion");
    for (int level = 1; level <= 5; ++level) {
        bool ordinary = false;
        for (const auto& row : potions) {
            const int id = KVSingleBagItem::getInteger(row["id"]);
            // Ids 10078 to 10089 do not count here. They enter a draw only some of the time, so a
            // level that had nothing else would at times offer an empty list.
            ordinary |= KVSingleBagItem::getInteger(row["level"]) == level && (id < 10078 || id > 10089);
        }
        EXPECT_TRUE(ordinary) << "potion level " << level;
    }
}
} // namespace
