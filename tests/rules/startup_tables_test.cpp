// The start-up of the data manager: its tables, read one every 0.1 s of game time
// from its first frame, and the developer tools on the whole save.
#include "support/rules_world.h"

#include "foundations/ResourceTable.h"
#include "platform/engine/resources.h"

#include <filesystem>
#include <map>
#include <set>

namespace {
// Fixture for the table reads. fresh() calls the static reader that fits the table, animation or
// plain, so its result gives the tests something independent of the manager's timed steps to
// compare with.
class StartupTables : public StartupTest {
protected:
    void seconds(double s) { engine().advance(s); }
    static ResourceTable fresh(const ZNDataManager::CachedTable& t) {
        return t.animation ? ZNDataManager::ReadAnimDataFromCSV(t.name) : ZNDataManager::ReadDataFromCSV(t.name);
    }
};

// The columns the rules read, by table; the terms a column names must be translated.
struct Columns {
    std::vector<std::string> columns;
    std::vector<std::string> termColumns;
};
// Tables left out here still go through the loaded and non-empty checks below. The function-local
// static builds the map once, on first use.
const std::map<std::string, Columns>& expectedColumns() {
    static const std::map<std::string, Columns> m = {
        {"enemy", {{"id", "name", "class", "minAppearLevel", "maxAppearLevel", "appearWeight", "hp", "str", "def",
                    "speed", "cri", "criDamage", "dodge", "dmgReduction", "dmgReflection", "goldRate", "mgDamage",
                    "mgRate", "mp", "hpRegenPerTurn", "physReduce", "magicReduce", "mShield", "dropItems"},
                   {"name"}}},
        {"enemyAnim", {{"id", "modelType"}, {}}},
        {"maleHeadOffset", {{"index", "offsetX", "offsetY"}, {}}},
        {"femaleHeadOffset", {{"index", "offsetX", "offsetY"}, {}}},
        {"forgeMaterial", {{"level", "type", "materials"}, {}}},
        {"relic", {{"id", "image", "rarity", "level", "special", "des", "buyPrice-gold"}, {"des"}}},
        {"mainTarget",
         {{"id", "type", "mission", "rewardGold", "rewardDiamond", "scene", "description", "dialog_complete"},
          {"description", "dialog_complete"}}},
    };
    return m;
}
}  // namespace

TEST_F(StartupTables, EveryStartupTableIsShippedWithTheColumnsItsRulesRead) {
    // Translations are indexed by term up front, so a term column can be resolved without scanning
    // the localization table for each row.
    std::map<std::string, std::vector<std::string>> translations;
    for (const auto& row : ResourceTable::load("Localization"))
        translations[row.getString("term")] = {row.getString("English"), row.getString("Chinese (Simplified)"),
                                               row.getString("Chinese (Traditional)")};
    for (const auto& t : ZNDataManager::cachedTables()) {
        SCOPED_TRACE(std::string(t.name));
        const ResourceTable table = fresh(t);
        // read() tells whether the table was loaded at all and empty() whether it has rows, so a
        // table that loads without rows fails at the second check.
        ASSERT_TRUE(table.read());
        ASSERT_FALSE(table.empty());
        auto it = expectedColumns().find(std::string(t.name));
        if (it == expectedColumns().end()) continue;  // checked with the rules that read it
        for (const TableRow& row : table) {
            for (const auto& c : it->second.columns) EXPECT_TRUE(row.has(c)) << c;
            for (const auto& c : it->second.termColumns) {
                auto term = translations.find(row.getString(c));
                // ASSERT stops here, before the loop below would dereference the end iterator for
                // a term that was not found.
                ASSERT_NE(term, translations.end()) << row.getString(c);
                for (const auto& text : term->second) EXPECT_FALSE(text.empty()) << term->first;
            }
        }
    }
    EXPECT_TRUE(dm().AbilityData) << "Data/AbilityData";
}

// A wait ends at the first frame at or after its time, so at 60 frames a second a step
// takes six or seven frames.
TEST_F(StartupTables, TablesAreReadOneEveryTenthOfASecondAndAnEarlierReadIsServedAtOnce) {
    // This on-demand read comes before step 3, so its rows are in place early. sameRows() then
    // tells a shared set of rows from one that is merely equal, which == cannot.
    const ResourceTable early = dm().ReadFromCSV("enemy");
    ASSERT_FALSE(early.empty());
    seconds(0.25);
    EXPECT_TRUE(dm().dataListResult(4).sameRows(early)) << "step 3 has not come yet";
    seconds(0.25);
    // By 0.5 s the step has run and replaced the early rows with a new read: the contents are
    // equal, but they are no longer the same rows.
    EXPECT_FALSE(dm().dataListResult(4).sameRows(early)) << "step 3 read it again";
    EXPECT_EQ(dm().dataListResult(4), early);
    // From now on the on-demand read hands out the rows of the timed step instead of parsing the
    // file again.
    EXPECT_TRUE(dm().ReadFromCSV("enemy").sameRows(dm().dataListResult(4)));

    seconds(3.0);
    for (const auto& t : ZNDataManager::cachedTables()) {
        EXPECT_TRUE(dm().dataListResult(t.field).read()) << t.name;
        EXPECT_EQ(dm().dataListResult(t.field), fresh(t)) << t.name;
    }
}

TEST_F(StartupTables, TheReadingFollowsGameTime) {
    // What counts is the product of scale and seconds: 2 x 1.3 = 2.6 and 1 x 2.7 = 2.7 are too
    // short for the last table, 2 x 2.0 = 4.0 and 1 x 3.5 = 3.5 are enough, and a scale of 0 makes
    // no progress even after 10 s.
    struct Case {
        float timeScale;
        double seconds;
        bool lastRead;
    } cases[] = {{0.0f, 10.0, false}, {2.0f, 1.3, false}, {2.0f, 2.0, true}, {1.0f, 2.7, false}, {1.0f, 3.5, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.timeScale << " x " << c.seconds);
        boot();
        // Reading the table now gives rows to compare with: until the last step has run, field 30
        // still holds these very rows.
        const ResourceTable early = dm().ReadAnimFromCSV("knightAnim9");
        engine().time().setTimeScale(c.timeScale);
        seconds(c.seconds);
        EXPECT_EQ(!dm().dataListResult(30).sameRows(early), c.lastRead);
    }
}

TEST_F(StartupTables, ALaterManagerObjectDestroysItselfAndLeavesTheGameAlone) {
    ZNDataManager& first = dm();
    auto record = first.playerData;
    // 0.05 s is before the first 0.1 s wait can end, so the second manager appears while the first
    // is still working through its tables.
    seconds(0.05);
    auto& duplicate = engine().createObject("SceneDataManager").addComponent<ZNDataManager>();
    EXPECT_TRUE(duplicate.isDuplicate());
    seconds(3.0);
    // The duplicate's component is destroyed by now, so the reference to it must not be used past
    // the advance above. The surviving manager and its player record are compared by identity.
    EXPECT_EQ(engine().findObjectsOfType<ZNDataManager>().size(), 1u);
    EXPECT_EQ(&dm(), &first);
    EXPECT_EQ(dm().playerData, record);
}

TEST_F(StartupTables, AMissingTableIsLoggedAndLeftToTheOnDemandRead) {
    // The assets are copied to a temporary directory so that removing relic.csv leaves the shared
    // files untouched.
    TempDir assets;
    std::filesystem::copy(platform::Resources::defaultRoot(), assets.path(),
                          std::filesystem::copy_options::recursive);
    std::filesystem::remove(assets.path() / "Data" / "relic.csv");
    platform::EngineOptions o;
    o.dataDir = dir.path();
    o.assetsDir = assets.path();
    platform::Engine e(o);
    e.advance(3.0);
    ZNDataManager::Instance();
    e.advance(3.0);
    EXPECT_FALSE(ZNDataManager::Instance().dataListResult(15).read());
    EXPECT_TRUE(ZNDataManager::Instance().dataListResult(16).read()) << "the steps after it still ran";
    EXPECT_GE(logged("relic"), 1);
}

#if VANTORELS_DEV_TOOLS
TEST_F(StartupTables, TheDeveloperResetStartsTheNextRunOnANewGame) {
    dm().AddCoin(500);
    // Both the save and its backup must exist first, otherwise the checks below would pass without
    // the reset having deleted anything.
    GDEDataManager::Save();
    GDEDataManager::SaveBackup();
    dm().ResetDatas();
    EXPECT_FALSE(engine().settings().hasKey("PlayerPrefsSaveData"));
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "gde_mod_data.bytes"));
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "gde_mod_data.bytes_back"));
    EXPECT_EQ(dm().GetCoin(), Number(1500)) << "the live records stay";
    // The reset removes stored data but not memory: 1000 + 500 = 1500 coins stay until boot()
    // starts a run that finds no save and begins at 1000 again.
    boot();
    EXPECT_EQ(dm().GetCoin(), Number(1000));
}

TEST_F(StartupTables, TheArmourTraceLogsTwiceASecond) {
    dm().setHeroOwned(100001, 1, Number(1), -1393158758, "k", Number(1), 0);
    dm().Debug_Equips_Bug();
    // Three logs fit into 1.2 s because the first comes without a wait: at about 0, 0.5 and 1.0 s.
    seconds(1.2);
    EXPECT_EQ(logged("armour of -1393158758"), 3);
}
#endif
