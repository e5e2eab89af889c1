/*
 * Checks how the table of changed values gets to disk and back: a save writes a file and a hex
 * copy in the settings, backups are made from good saves, and a text from the cloud can replace
 * everything. Many tests break one step on purpose, with a folder in the file's place, an
 * exception before the rename or a data folder that cannot be made, and then compare the bytes on
 * disk with those noted earlier. Tests that load again restart the engine first, since the table
 * is shared static state.
 */
#include "store_fixture.h"

#include <fstream>

namespace {

using Store = StoreTest;

// Gives the tests a small known table: one registered item with a number and a text beyond ASCII,
// so the encoding of such letters is covered too.
void fill() {
    GDEDataManager::RegisterItem("Player", "playerData");
    GDEDataManager::SetInt("playerData", "gem", 120);
    GDEDataManager::SetString("playerData", "kingdomName", "Ærø");
}

TEST_F(Store, SaveWritesTheFileAndItsSettingsCopyWhichWinsAtTheNextStart) {
    fill();
    ASSERT_TRUE(GDEDataManager::Save());
    std::string bytes = contents(GDEDataManager::modifiedDataPath());
    EXPECT_EQ(bytes, bytesOf(GDEDataManager::ModifiedData()));
    EXPECT_EQ(engine().settings().getString("PlayerPrefsSaveData"), GDEHexText::FromBytes(bytes));
    // A copy of the table, needed because the restart empties the live one.
    GDETable saved = GDEDataManager::ModifiedData();

    restart();
    // With the file gone, the settings copy is the only source the load can have used.
    std::filesystem::remove(GDEDataManager::modifiedDataPath());
    GDEDataManager::LoadModData();
    EXPECT_TRUE(GDESameTable(GDEDataManager::ModifiedData(), saved));
}

TEST_F(Store, AFailedSaveStillWritesTheOtherCopyAndStopsBackupsUntilASaveSucceeds) {
    fill();
    ASSERT_TRUE(GDEDataManager::Save());
    GDEDataManager::SaveBackup();
    // The backup as it stands with gem at 120; the failed save below must not disturb it.
    std::string first = contents(GDEDataManager::modifiedDataPathBackup());
    EXPECT_EQ(first, contents(GDEDataManager::modifiedDataPath()));
    std::string copy = engine().settings().getString("PlayerPrefsSaveData");

    GDEDataManager::SetInt("playerData", "gem", 5);
    // The file has to go before a folder can take its name. Because that folder holds something, a
    // rename over it fails as well, so the save cannot land.
    std::filesystem::remove(GDEDataManager::modifiedDataPath());
    std::filesystem::create_directories(GDEDataManager::modifiedDataPath() / "in the way");
    EXPECT_FALSE(GDEDataManager::Save());
    EXPECT_FALSE(GDEDataManager::canSaveFile());
    EXPECT_TRUE(logged("Error saving modified data, see the following exception for details."));
    EXPECT_NE(engine().settings().getString("PlayerPrefsSaveData"), copy) << "the newer copy is not held back";
    EXPECT_EQ(engine().settings().getString("PlayerPrefsSaveData"),
              GDEHexText::FromBytes(bytesOf(GDEDataManager::ModifiedData())));
    // After a failed save both kinds of backup do nothing: the old backup keeps gem 120, and no
    // download backup appears.
    GDEDataManager::SaveBackup();
    GDEDataManager::SaveDownloadingBackup();
    EXPECT_EQ(contents(GDEDataManager::modifiedDataPathBackup()), first);
    EXPECT_FALSE(std::filesystem::exists(GDEDataManager::modifiedDataPathDownloadBackup()));

    // The folder is not empty, so remove_all is needed. The next good save lifts the block, and
    // the backup then takes over gem 5.
    std::filesystem::remove_all(GDEDataManager::modifiedDataPath());
    ASSERT_TRUE(GDEDataManager::Save());
    GDEDataManager::SaveBackup();
    EXPECT_EQ(contents(GDEDataManager::modifiedDataPathBackup()), contents(GDEDataManager::modifiedDataPath()));
    EXPECT_NE(contents(GDEDataManager::modifiedDataPathBackup()), first);
}

TEST_F(Store, ACrashWhileSavingLeavesTheLastSaveWhole) {
    fill();
    ASSERT_TRUE(GDEDataManager::Save());
    GDEDataManager::SaveBackup();
    std::string before = contents(GDEDataManager::modifiedDataPath());
    GDEDataManager::SetInt("playerData", "gem", 7);
    // Throws when the new bytes are about to be renamed into place, the last moment at which the
    // old file is still there. The exception leaves Save instead of becoming a false result, much
    // as a power cut would end the run.
    platform::files::setBeforeRenameHook([](const std::filesystem::path&) { throw std::runtime_error("power cut"); });
    EXPECT_THROW(GDEDataManager::Save(), std::runtime_error);
    EXPECT_THROW(GDEDataManager::SaveBackup(), std::runtime_error);
    // Taken off again so that no later save runs into it.
    platform::files::setBeforeRenameHook(nullptr);
    // File and backup both still hold gem 120, not the 7 that was being written.
    EXPECT_EQ(contents(GDEDataManager::modifiedDataPath()), before);
    EXPECT_EQ(contents(GDEDataManager::modifiedDataPathBackup()), before);
}

TEST_F(Store, TheCloudTextReplacesTheSaveOnlyWhenItDecodes) {
    fill();
    ASSERT_TRUE(GDEDataManager::Save());
    GDEDataManager::SaveBackup();
    const std::string file = contents(GDEDataManager::modifiedDataPath());
    const GDETable table = GDEDataManager::ModifiedData();
    // Some of these are no proper hex text, others turn into bytes that hold no table. Both kinds
    // must be turned down before the file or the table is touched.
    for (const char* text : {"", "zz", "0A-1B", "0A-1B-", "00-01-00-00-00"}) {
        EXPECT_FALSE(GDEDataManager::SaveByCloudStoreData(text)) << text;
        EXPECT_EQ(contents(GDEDataManager::modifiedDataPath()), file) << text;
        EXPECT_TRUE(GDESameTable(GDEDataManager::ModifiedData(), table)) << text;
    }

    // As another device might send it: lower case, single digits where they fit.
    std::string cloudBytes = bytesOf(item("fromCloud"));
    std::string text;
    for (unsigned char b : cloudBytes) {
        // Two hex digits and the closing zero fit. Without padding the byte 0x0A becomes "a" and
        // 0xFF becomes "ff", and a dash goes before every part but the first.
        char part[4];
        std::snprintf(part, sizeof part, "%x", b);
        text += (text.empty() ? "" : "-") + std::string(part);
    }
    ASSERT_TRUE(GDEDataManager::SaveByCloudStoreData(text));
    EXPECT_EQ(onlyKey(GDEDataManager::ModifiedData()), "fromCloud");
    EXPECT_EQ(contents(GDEDataManager::modifiedDataPath()), cloudBytes);
    EXPECT_EQ(engine().settings().getString("PlayerPrefsSaveData"), GDEHexText::FromBytes(cloudBytes))
        << "both copies carry the downloaded save";
    // A download does not touch the backup, which still holds the save from before it.
    EXPECT_EQ(contents(GDEDataManager::modifiedDataPathBackup()), file);

    std::filesystem::remove(GDEDataManager::modifiedDataPath());
    std::filesystem::create_directories(GDEDataManager::modifiedDataPath() / "in the way");
    // The text is good but the file cannot be written, so the call fails and the table keeps the
    // earlier download instead of running ahead of the disk.
    EXPECT_FALSE(GDEDataManager::SaveByCloudStoreData(GDEHexText::FromBytes(bytesOf(item("later")))));
    EXPECT_EQ(onlyKey(GDEDataManager::ModifiedData()), "fromCloud");
}

TEST_F(Store, TheSavedDataTextOfAnyTableTravelsBack) {
    // An empty table still has a text of its own, unlike the empty string, which is turned down as
    // a download.
    std::string empty = GDEDataManager::GetSavedData();
    EXPECT_FALSE(empty.empty());
    fill();
    std::string text = GDEDataManager::GetSavedData();
    GDETable table = GDEDataManager::ModifiedData();
    // Cleared so that the equality below can only come from decoding the text.
    GDEDataManager::ModifiedData().clear();
    ASSERT_TRUE(GDEDataManager::SaveByCloudStoreData(text));
    EXPECT_TRUE(GDESameTable(GDEDataManager::ModifiedData(), table));
    // A valid save without items is accepted and empties the filled table.
    ASSERT_TRUE(GDEDataManager::SaveByCloudStoreData(empty));
    EXPECT_TRUE(GDEDataManager::ModifiedData().empty());
}

TEST_F(Store, ClearSavedDeletesTheFileAndBackupButKeepsTheSettingsCopy) {
    fill();
    ASSERT_TRUE(GDEDataManager::Save());
    GDEDataManager::SaveBackup();
    GDEDataManager::SaveDownloadingBackup();
    GDEDataManager::ClearSaved();
    EXPECT_EQ(analytics("GDEClearSaved"), std::vector<std::string>{""});
    EXPECT_TRUE(GDEDataManager::ModifiedData().empty());
    EXPECT_FALSE(std::filesystem::exists(GDEDataManager::modifiedDataPath()));
    EXPECT_FALSE(std::filesystem::exists(GDEDataManager::modifiedDataPathBackup()));
    // Clearing leaves the download backup alone as well as the settings copy, so a later load can
    // still bring the cleared values back from the settings.
    EXPECT_TRUE(std::filesystem::exists(GDEDataManager::modifiedDataPathDownloadBackup()));
    EXPECT_TRUE(engine().settings().hasKey("PlayerPrefsSaveData"));
    GDEDataManager::ClearSaved();  // nothing left to delete
    EXPECT_TRUE(errors.empty());
}

TEST_F(Store, ListsChangedInPlaceAfterStoringAreSaved) {
    auto ints = std::make_shared<GDEIntList>(GDEIntList{1});
    auto bools = std::make_shared<GDEBoolList>();
    auto strings = std::make_shared<GDEStringList>();
    GDEDataManager::SetIntList("playerData", "heroesTeam", ints);
    GDEDataManager::SetBoolList("playerData", "flags", bools);
    GDEDataManager::SetStringList("playerData", "names", strings);
    // Compares pointers: the store hands back the very list it was given. That is why the 42 added
    // afterwards reaches the save, where a setter that copied would write only the 1.
    EXPECT_EQ(GDEDataManager::GetIntList("playerData", "heroesTeam", nullptr), ints);
    ints->push_back(42);
    bools->push_back(true);
    strings->push_back("hero3");
    ASSERT_TRUE(GDEDataManager::Save());

    restart();
    GDEDataManager::LoadModData();
    EXPECT_EQ(*GDEDataManager::GetIntList("playerData", "heroesTeam", nullptr), (GDEIntList{1, 42}));
    EXPECT_EQ(*GDEDataManager::GetBoolList("playerData", "flags", nullptr), GDEBoolList{true});
    EXPECT_EQ(*GDEDataManager::GetStringList("playerData", "names", nullptr), GDEStringList{"hero3"});
}

TEST_F(Store, WithoutADataFolderSavingFailsAndSaysSo) {
    // Takes over as the current engine from the one the fixture made, so the calls below see no
    // data folder.
    platform::Engine bare;  // no data folder: nothing may be written anywhere
    GDEDataManager::SetInt("playerData", "gem", 1);
    EXPECT_FALSE(GDEDataManager::Save());
    EXPECT_FALSE(GDEDataManager::canSaveFile());
    EXPECT_TRUE(logged("there is no data folder"));
    // The text is the store's own and would decode, so the missing folder is what makes this fail.
    EXPECT_FALSE(GDEDataManager::SaveByCloudStoreData(GDEDataManager::GetSavedData()));
}

}  // namespace

// A data folder that cannot be written is said once, with each copy that fails, and the
// saves of the run, every minute and at each gem change, add nothing to that; each is
// still tried, and once the folder can be made the next save lands.
TEST(UnwritableDataFolder, IsReportedOnceAndTriedAtEverySaveUntilOneLands) {
    TempDir dir;
    // A plain file stands where the data path needs a folder, so no folder can be made beneath it.
    std::ofstream(dir / "blocker") << "x";
    std::vector<std::string> problems;
    // Added before the engine exists, because the first report comes while the engine is being
    // built.
    int sink = platform::addLogSink([&](platform::LogLevel level, std::string_view line) {
        if (level == platform::LogLevel::Error || level == platform::LogLevel::Warning) problems.emplace_back(line);
    });
    {
        platform::EngineOptions o;
        o.dataDir = dir.path() / "blocker" / "vantorels";
        platform::Engine engine(o);
        EXPECT_EQ(engine.dataFolder().state(), platform::DataFolder::State::Unwritable);
        ASSERT_FALSE(problems.empty());
        EXPECT_NE(problems[0].find("cannot be written"), std::string::npos);
        GDEDataManager::RegisterItem("Player", "playerData");
        size_t afterFirst = 0;
        for (int i = 0; i < 3; ++i) {
            GDEDataManager::SetInt("playerData", "gem", i);
            EXPECT_FALSE(GDEDataManager::Save());
            GDEDataManager::SaveBackup();
            // The first round may still add a line for each copy that fails. The count is fixed
            // here, and the two rounds after it must not raise it.
            if (i == 0) afterFirst = problems.size();
        }
        EXPECT_EQ(problems.size(), afterFirst) << "the later saves say nothing more";
        EXPECT_FALSE(GDEDataManager::canSaveFile());

        std::filesystem::remove(dir / "blocker");  // the player mends the folder
        GDEDataManager::SetInt("playerData", "gem", 7);
        // The same engine recovers without a restart: this save makes the folder, writes the file
        // and turns the folder's state to writable.
        EXPECT_TRUE(GDEDataManager::Save());
        EXPECT_TRUE(engine.dataFolder().writable());
        EXPECT_TRUE(std::filesystem::exists(o.dataDir / "gde_mod_data.bytes"));
        EXPECT_TRUE(engine.settings().save());
    }
    // Done after the engine is gone and while the list still exists, since the sink writes into it
    // by reference.
    platform::removeLogSink(sink);
}
