// The forge's material table: every kind and level a player can choose has one
// requirement of three or four known materials, each with a name and a drop band.
#include "item_world.h"

#include <set>
#include <sstream>

namespace {
struct ForgeTable : ItemWorld, ::testing::Test {};

TEST_F(ForgeTable, EveryChoosableKindAndLevelNeedsThreeOrFourDroppableMaterials) {
    const ResourceTable forge = dm().ReadFromCSV("forgeMaterial");
    const ResourceTable materials = dm().ReadFromCSV("material");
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
            ASSERT_NE(colon, std::string::npos) << entry;
            const TableRow* m = materials.findRow("id", entry.substr(0, colon));
            ASSERT_TRUE(m) << entry;
            EXPECT_GT(KVSingleBagItem::getInteger((*m)["maxLV"]), 0) << entry;
            EXPECT_FALSE(ZNGameManager::T(m->getString("name")).empty()) << entry;
            EXPECT_GT(std::stoi(entry.substr(colon + 1)), 0) << entry;
        }
        EXPECT_TRUE(count == 3 || count == 4) << kind << "/" << level;
    }
    for (int kind = 0; kind < 4; ++kind)
        for (int level = 1; level <= (kind == 3 ? 5 : 10); ++level)
            EXPECT_TRUE(seen.count({kind, level})) << "no row for " << kind << "/" << level;
}
} // namespace
