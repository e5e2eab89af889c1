/*
 * Tests the shared ZNDataManager on a real engine whose asset folder is temporary, so each test
 * decides which tables exist. Covered are its fixed records, the caching of CSV tables, cell
 * parsing, play time and offline time, random draws, version comparison and the optional ability
 * data. The fixture copies the master data and builds the engine before a test body runs; tests
 * then write further files and ask the manager to read them. Where failures should be reported, a
 * log sink collects the engine's messages for the length of a scope.
 */
#include "platform/engine/engine.h"
#include "rules/ZNDataManager.h"
#include "support/temp_dir.h"

#include <climits>
#include <fstream>
#include <gtest/gtest.h>

namespace {
// Collects log lines from its construction to its destruction. The sink holds the address of this
// object, so an instance has to stay where it was made: a copy would not be listening and would
// remove the same sink a second time.
struct LogCapture {
    // Members are initialised in the order of declaration, so the vector is ready before the
    // initialiser of id registers a sink that writes to it.
    std::vector<std::string> lines;
    int id;
    LogCapture() : id(platform::addLogSink([this](platform::LogLevel, std::string_view t) { lines.emplace_back(t); })) {}
    ~LogCapture() { platform::removeLogSink(id); }
    bool has(std::string_view part) const {
        for (auto& l : lines)
            if (l.find(part) != std::string::npos) return true;
        return false;
    }
};

// Replaces a file that is already there. Binary mode keeps the line ends as given, and the
// temporary stream closes at the end of its statement, so the text is on disk before the caller
// reads it.
void writeFile(const std::filesystem::path& p, std::string_view text) {
    std::filesystem::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary) << text;
}

// A fresh engine over a folder of assets: the real master data and whatever tables a
// test writes.
class DataManager : public ::testing::Test {
protected:
    DataManager() {
        // The master data has to be in the folder before the engine is created over it; the
        // player's team record is made from it.
        std::filesystem::copy_file(platform::Resources::defaultRoot() / "gde_data.json", assets / "gde_data.json");
        platform::EngineOptions o;
        o.assetsDir = assets.path();
        // A fixed seed makes the draws come out the same on every run.
        o.seed = 12345;
        engine = std::make_unique<platform::Engine>(o);
    }
    ZNDataManager& dm() { return ZNDataManager::Instance(); }

    // Declared before the engine, so it is destroyed after it: the folder still exists while the
    // engine shuts down.
    TempDir assets;
    std::unique_ptr<platform::Engine> engine;
};
}  // namespace

TEST_F(DataManager, OneInstanceHoldsTheFiveFixedRecords) {
    ZNDataManager& a = dm();
    EXPECT_EQ(&a, &dm());
    EXPECT_EQ(a.playerData->Key(), "playerData");
    EXPECT_EQ(a.settingData->Key(), "settings");
    EXPECT_EQ(a.woodTeam->Key(), "woodTeam");
    EXPECT_EQ(a.stoneTeam->Key(), "stoneTeam");
    EXPECT_EQ(a.copperTeam->Key(), "copperTeam");
    EXPECT_TRUE(a.playerData->heroesTeam);  // made from the master data
    a.playerData->set_gem(7);

    // A scene that carries its own manager keeps the first one.
    engine->scenes().registerScene("Other", [](platform::Engine& e) { e.createObject("dm").addComponent<ZNDataManager>(); });
    // The scene builds a second manager component. After one step a single manager is left, at the
    // first one's address and with its 7 gems.
    engine->scenes().loadScene("Other");
    engine->step();
    EXPECT_EQ(&dm(), &a);
    EXPECT_EQ(engine->findObjectsOfType<ZNDataManager>().size(), 1u);
    EXPECT_EQ(dm().playerData->gem(), 7);

    // SetupDatas puts new objects in place of the records, so a pointer taken before the call is
    // no longer the manager's own. The values outlive the objects because they are kept in the
    // store.
    auto before = a.playerData;
    a.SetupDatas();  // new record objects over the same stored values
    EXPECT_NE(a.playerData, before);
    EXPECT_EQ(a.playerData->gem(), 7);
}

TEST_F(DataManager, CachedTablesAreReadOnceAndSharedOthersAfresh) {
    writeFile(assets / "Data/enemy.csv", "id,hp\n1,10\n2,20\n");
    writeFile(assets / "Data/CareerUnlock.csv", "career,level\n9,100\n");
    writeFile(assets / "Data/animation/knightAnim0.csv", "name,time\nattack01,0.38\n");
    writeFile(assets / "Data/animation/knightAnim10.csv", "name,time\nidle,1\n");
    auto& m = dm();

    auto enemy = m.ReadFromCSV("enemy");
    ASSERT_EQ(enemy.size(), 2u);
    // sameRows asks whether two results share one set of rows, while == compares contents. That
    // tells a cached table from one read again: CareerUnlock gives equal contents in separate
    // rows.
    EXPECT_TRUE(enemy.sameRows(m.ReadFromCSV("enemy")));
    // Cached tables can also be had by number: 4 is enemy, 17 target and 20 knightAnim0. Number 19
    // has no table and throws, though it lies between two valid ones.
    EXPECT_TRUE(enemy.sameRows(m.dataListResult(4)));
    auto unlock = m.ReadFromCSV("CareerUnlock");
    auto again = m.ReadFromCSV("CareerUnlock");
    EXPECT_FALSE(unlock.sameRows(again));
    EXPECT_TRUE(unlock == again);

    auto anim = m.ReadAnimFromCSV("knightAnim0");
    EXPECT_TRUE(anim.sameRows(m.ReadAnimFromCSV("knightAnim0")));
    EXPECT_TRUE(anim.sameRows(m.dataListResult(20)));
    EXPECT_FALSE(m.ReadAnimFromCSV("knightAnim10").sameRows(m.ReadAnimFromCSV("knightAnim10")));
    // The same name under the other folder is not the cached one.
    EXPECT_FALSE(m.ReadAnimFromCSV("enemy").read());
    EXPECT_THROW(m.dataListResult(19), std::out_of_range);
}

TEST_F(DataManager, ATableThatFailsIsLoggedAndReadAgainNextTime) {
    // The second data row has two cells for three columns. It is the third line of the file with
    // the header counted, hence the 3 in the expected message.
    writeFile(assets / "Data/target.csv", "id,targetType,num\n1,hire,3\n2,forge\n");
    auto& m = dm();
    LogCapture log;
    auto bad = m.ReadFromCSV("target");
    EXPECT_FALSE(bad.read());
    EXPECT_TRUE(bad.empty());
    EXPECT_TRUE(log.has("Data/target.csv:3:"));
    // Asking by number for a table that failed gives an unread one and does not throw.
    EXPECT_FALSE(m.dataListResult(17).read());

    writeFile(assets / "Data/target.csv", "id,targetType,num\n1,hire,3\n2,forge,1\n");
    auto good = m.ReadFromCSV("target");
    // Two rows show that the failed attempt was not kept and the corrected file was read. The next
    // check shows that the success is kept.
    EXPECT_EQ(good.size(), 2u);
    EXPECT_TRUE(good.sameRows(m.ReadFromCSV("target")));

    EXPECT_TRUE(m.ReadFromCSV("potion").empty());  // missing: empty, not a crash
    EXPECT_TRUE(log.has("Data/potion"));
}

TEST_F(DataManager, IntegerCellText) {
    // The whole text has to be an integer, with blanks around it and a sign allowed; otherwise the
    // result is 0. 2147483648 is one more than an int holds and also gives 0, not the largest int.
    struct Case {
        const char* text;
        int value;
    } cases[] = {{"007", 7}, {"2147483648", 0}, {" -5", -5}, {"", 0}, {"1.5", 0}, {"+12 ", 12}};
    for (const auto& c : cases) EXPECT_EQ(ZNDataManager::getInteger(c.text), c.value) << c.text;
    // A bare nullptr names no overload clearly, so the cast chooses the one that takes a pointer
    // to a cell.
    EXPECT_EQ(ZNDataManager::getInteger(static_cast<const std::string_view*>(nullptr)), 0);
    auto t = ResourceTable::fromText("id,hp\n42,\n", "t.csv");
    EXPECT_EQ(ZNDataManager::getInteger(t[0].find("id")), 42);
    EXPECT_EQ(ZNDataManager::getInteger(t[0].find("hp")), 0);
    EXPECT_EQ(ZNDataManager::getInteger(t[0].find("speed")), 0);
}

TEST_F(DataManager, PlayTimeAndOfflineSeconds) {
    auto& m = dm();
    // 2147483600 + 100 would pass the int limit of 2147483647, so the total stays as it was. The
    // counter for today still goes up.
    m.playerData->set_onlineTime(2147483600);
    m.ChangePlayerOnlineTime(100);
    EXPECT_EQ(m.GetPlayerOnlineTime(), 2147483600);
    EXPECT_EQ(m.settingData->onlineTimeToday(), 1);
    m.playerData->set_onlineTime(-10);  // a damaged save
    // -10 + 1 is still negative, so the total becomes 0, and the next 60 seconds count from there.
    m.ChangePlayerOnlineTime(1);
    EXPECT_EQ(m.GetPlayerOnlineTime(), 0);
    m.ChangePlayerOnlineTime(60);
    EXPECT_EQ(m.GetPlayerOnlineTime(), 60);
    // Counts calls, not seconds: the three calls passed 100, 1 and 60.
    EXPECT_EQ(m.settingData->onlineTimeToday(), 3);
    m.resetPlayerOnlineTime();
    EXPECT_EQ(m.GetPlayerOnlineTime(), 0);

    // 28800 seconds are the 8 hours that getMaxOfflineBonusHours gives. A stored time that can't
    // be read as a moment, as in the older form below, ends in the same full amount.
    EXPECT_EQ(m.getOfflineSeconds(), 28800);  // never credited: long ago
    DateTime now = ZNDataManager::getMyCurrTime();
    m.setLastDispatchCalculateTime(now.addSeconds(-7200));
    EXPECT_EQ(m.settingData->lastDispatchCalculateTime(), now.addSeconds(-7200).momentText());
    EXPECT_EQ(m.getOfflineSeconds(), 7200);
    m.setLastDispatchCalculateTime(now.addSeconds(3600));  // the clock went back
    EXPECT_EQ(m.getOfflineSeconds(), 0);
    m.settingData->set_lastDispatchCalculateTime("3/1/2026 10:00:00 AM");  // an older form
    EXPECT_EQ(m.getOfflineSeconds(), 28800);
    EXPECT_EQ(ZNDataManager::getMaxOfflineBonusHours(), 8);
}

TEST_F(DataManager, DrawsUseTheEngineGeneratorAndSeededOnesLeaveItAlone) {
    auto& random = engine->random();
    // Keeping the state lets the second loop replay the same stretch of random numbers. Equal
    // results over 200 draws mean both methods use the same weights and take the same share of the
    // generator.
    auto start = random.state();
    std::vector<int> forge;
    for (int i = 0; i < 200; ++i) forge.push_back(ZNDataManager::getForgeEquipRarityByProb());
    random.setState(start);
    for (int i = 0; i < 200; ++i) ASSERT_EQ(ZNDataManager::getRandomRarityByProb(0.5f, 0.2f, 0.2f, 0.05f, 0.05f), forge[size_t(i)]);

    for (int i = 0; i < 500; ++i) {
        // The six weights add up to 1, and the result is the position of the chosen one, from 0 to
        // 5.
        int slot = ZNDataManager::getLuckyWheelProb(0.008f, 0.55f, 0.012f, 0.3f, 0.05f, 0.08f);
        ASSERT_GE(slot, 0);
        ASSERT_LE(slot, 5);
    }

    auto before = random.state();
    // The last two arguments act through their sum: 7 + 3 matches 10 + 0, and 10000001 + 2 matches
    // 10000002 + 1. The engine's generator keeps its state.
    int a = ZNDataManager::Rand(0, 10, 7, 3);
    float f = ZNDataManager::Rand(0.0f, 1.0f, 10000001, 2);
    EXPECT_EQ(random.state(), before);
    EXPECT_EQ(a, ZNDataManager::Rand(0, 10, 10, 0));
    EXPECT_EQ(f, ZNDataManager::Rand(0.0f, 1.0f, 10000002, 1));

    LogCapture log;
    // Without a positive weight there is nothing to draw from. The rarity falls back to 1 and the
    // wheel to slot 0, no random number is used up, and the rarity draw leaves a message.
    EXPECT_EQ(ZNDataManager::getRandomRarityByProb(0, 0, 0, 0, 0), 1);
    EXPECT_EQ(ZNDataManager::getLuckyWheelProb(0, 0, 0, 0, 0, -1), 0);
    EXPECT_EQ(random.state(), before);
    EXPECT_TRUE(log.has("rarity draw"));
    EXPECT_EQ(ZNDataManager::getKnightHireProb(4, 3), 0.0f);
}

TEST_F(DataManager, VersionsCompareByComponentAndAMissingOneIsLower) {
    // Components are compared as numbers, so 1.10 is newer than 1.9. One that is absent ranks
    // below 0, which makes 1.1.0 newer than 1.1. A cloud version that is empty, has a part that is
    // no number, or has one part or five is never newer.
    struct Case {
        const char *app, *cloud;
        bool cloudNewer;
    } cases[] = {
        {"1.1.22", "1.1.22", false}, {"1.1.22", "1.1.23", true}, {"1.1.22", "1.2", true},
        {"1.1.22", "1.1", false},    {"1.1", "1.1.0", true},     {"1.1.22", "1.1.22.0", true},
        {"1.9", "1.10", true},       {"2.0.0.1", "2.0.0", false}, {"1.1.22", "1.1.x", false},
        {"1.1.22", "1", false},      {"1.1.22", "1.2.3.4.5", false}, {"1.1.22", "", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ZNDataManager::checkVersionGreaterThan(c.app, c.cloud), c.cloudNewer) << c.app << " / " << c.cloud;
    LogCapture log;
    ZNDataManager::checkVersionGreaterThanCurr("99.0");
    EXPECT_TRUE(log.has(VANTORELS_VERSION));
    EXPECT_TRUE(log.has("99.0"));
    EXPECT_EQ(ZNDataManager::getCurrVersion(), "20180913");
}

TEST_F(DataManager, VersionCheckMarksTheLaterCareersSeen) {
    auto& m = dm();
    m.settingData->set_DancerVersion(false);
    m.settingData->set_TamerVersion(false);
    m.VersionCheck();
    // A separate record object over the same key reads what was stored, independent of the
    // manager's own object.
    GDESettingData again("settings");
    EXPECT_TRUE(again.DancerVersion());
    EXPECT_TRUE(again.TamerVersion());
}

TEST_F(DataManager, TempleTables) {
    auto& m = dm();
    using T = ZNTempleType;
    using C = ZNConstants::CareerType;
    // The sizes are checked first because looking up a missing key with brackets adds it to a map.
    // The check for NONE uses count, which adds nothing.
    EXPECT_EQ(m.propBuffs.size(), 6u);
    EXPECT_EQ(m.propBuffs[T::Hp], 30);
    EXPECT_EQ(m.skillOriginBuffs.size(), 13u);
    EXPECT_EQ(m.skillBuffs[C::Soldier][T::Skill1], -5);
    EXPECT_EQ(m.skillOriginBuffs[C::Tamer][T::Skill2], 250);
    EXPECT_EQ(m.skillBuffs[C::Assassin][T::Skill3], 10);
    EXPECT_EQ(m.skillOriginBuffs.count(C::NONE), 0u);
    EXPECT_TRUE(m.templeBackup.empty());
}

TEST_F(DataManager, AbilityDataIsLoadedOrNone) {
    EXPECT_EQ(dm().AbilityData, nullptr);  // no asset in this folder
    writeFile(assets / "Data/AbilityData.json",
              R"({"IntervalLevel": 5, "MaxAbilityNum": 3, "DoubleGem": 50, "abilityItems": [[{"Weight": 1}]]})");
    // The manager already looked for the file when it was set up, so a file written later needs
    // another SetupDatas to be seen.
    dm().SetupDatas();
    ASSERT_TRUE(dm().AbilityData);
    EXPECT_EQ(dm().AbilityData->IntervalLevel, 5);
    EXPECT_EQ(dm().AbilityData->DoubleGem, 50);
    // The JSON has no Odds, and the field reads 0.
    EXPECT_EQ(dm().AbilityData->Odds, 0);
    EXPECT_EQ(dm().AbilityData->abilityItems.size(), 1u);
}
