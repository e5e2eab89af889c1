/*
 * Checks where a start finds its data: which of several stored saves is loaded, what happens to
 * those that cannot be read, and how the master data is parsed before the stored values are added.
 * Saves are planted as a settings entry, as files in the data folder or at earlier locations; then
 * a load runs, and the key left in the table tells which source won. Failures are checked through
 * the log, the analytics labels and the files kept aside.
 */
#include "store_fixture.h"

#include <fstream>

namespace {

using Store = StoreTest;

// None leaves the source out, Empty is a valid save without items, and Bad is bytes that do not
// decode as one. BadHex applies to the settings copy alone, the one source stored as hex text.
enum class Src { None, Good, Empty, Bad, BadHex };

struct LoadCase {
    const char* name;
    Src copy, file, backup;
    int alternative;  // index of an earlier location holding "alt", or -1
    const char* expect;
    // True when some source was present but could not be read. Falling past a missing or an empty
    // source is normal and logs nothing.
    bool loadError;
};

TEST_F(Store, LoadTakesTheFirstSourceThatHoldsATable) {
    // The rows fix the order: settings copy, file, earlier locations, backup. A source that is
    // unreadable passes the search on, and so does a file without items; with an earlier location
    // and a backup both present, "alt" beats "backup".
    const LoadCase cases[] = {
        {"nothing at all: a first start", Src::None, Src::None, Src::None, -1, "(0 items)", false},
        {"the copy wins; file and backup are not read", Src::Good, Src::Bad, Src::Bad, -1, "copy", false},
        {"a copy that is not hex text", Src::BadHex, Src::Good, Src::None, -1, "file", true},
        {"a copy whose bytes are not a save", Src::Bad, Src::Good, Src::Good, -1, "file", true},
        {"a file with items: no backup", Src::None, Src::Good, Src::Good, -1, "file", false},
        {"a file without items: the backup", Src::None, Src::Empty, Src::Good, -1, "backup", false},
        {"a file without items and no backup", Src::None, Src::Empty, Src::None, -1, "(0 items)", false},
        {"an unreadable file: the backup", Src::None, Src::Bad, Src::Good, -1, "backup", true},
        {"no file: the backup", Src::None, Src::None, Src::Good, -1, "backup", false},
        {"no file: an earlier location", Src::None, Src::None, Src::Good, 6, "alt", false},
        {"the file before earlier locations", Src::None, Src::Good, Src::None, 0, "file", false},
        {"nothing readable", Src::None, Src::Bad, Src::Bad, -1, "(0 items)", true},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Folders and engine start over for each row, so nothing stored for the row before can
        // answer for this one.
        std::filesystem::remove_all(dir.path() / "data");
        std::filesystem::remove_all(dir.path() / "root");
        restart();
        auto source = [](Src s, const char* key) {
            // The last branch serves Bad only: the checks below filter out None, and BadHex is
            // handled before this is called.
            return s == Src::Good ? bytesOf(item(key)) : s == Src::Empty ? bytesOf({}) : std::string("\x0A\x1B", 2);
        };
        if (c.copy == Src::BadHex) engine().settings().setString("PlayerPrefsSaveData", "not hex");
        else if (c.copy != Src::None)
            engine().settings().setString("PlayerPrefsSaveData", GDEHexText::FromBytes(source(c.copy, "copy")));
        if (c.file != Src::None) put(GDEDataManager::modifiedDataPath(), source(c.file, "file"));
        if (c.backup != Src::None) put(GDEDataManager::modifiedDataPathBackup(), source(c.backup, "backup"));
        if (c.alternative >= 0) put(GDEDataManager::alternativePaths()[size_t(c.alternative)], bytesOf(item("alt")));

        GDEDataManager::LoadModData();
        EXPECT_EQ(onlyKey(GDEDataManager::ModifiedData()), c.expect);
        EXPECT_EQ(logged("Error loading modified data, see the following exception for details."), c.loadError);
    }
}

TEST_F(Store, TheFirstExistingEarlierLocationWins) {
    auto paths = GDEDataManager::alternativePaths();
    ASSERT_EQ(paths.size(), 11u);
    EXPECT_EQ(paths[6], dir.path() / "root/data/user/0/com.quillfen.vantorels/files/gde_mod_data.bytes");
    EXPECT_EQ(paths[9], dir.path() / "root/mnt/expand/<uuid>/user/0/com.quillfen.vantorels/files/gde_mod_data.bytes");
    // The first location is listed again at the end, so the eleven entries name at most ten
    // places.
    EXPECT_EQ(paths[0], paths[10]);
    // Written in the order 7, 6, 9, so neither the first nor the last file written is the expected
    // one; the place in the list decides.
    put(paths[7], bytesOf(item("user1")));
    put(paths[6], bytesOf(item("user0")));
    put(paths[9], bytesOf(item("expand")));
    GDEDataManager::LoadModData();
    EXPECT_EQ(onlyKey(GDEDataManager::ModifiedData()), "user0");
}

TEST_F(Store, AFileTooLargeToBeASaveIsNotReadIn) {
    auto shared = GDEDataManager::alternativePaths()[0];
    put(shared, "");
    // One byte over 64 MiB. The file is passed over in favour of the backup and, unlike an
    // unreadable save, not kept aside.
    std::filesystem::resize_file(shared, (size_t(64) << 20) + 1);  // sparse: costs no disk
    put(GDEDataManager::modifiedDataPathBackup(), bytesOf(item("backup")));
    GDEDataManager::LoadModData();
    EXPECT_EQ(onlyKey(GDEDataManager::ModifiedData()), "backup");
    EXPECT_TRUE(keptAside("gde_mod_data.bytes").empty());
}

TEST_F(Store, AnUnreadableSaveIsKeptAsideBeforeItCanBeOverwritten) {
    put(GDEDataManager::modifiedDataPath(), "not a save");
    GDEDataManager::LoadModData();
    EXPECT_TRUE(GDEDataManager::ModifiedData().empty());
    // The failed load left an empty table, and this save puts it under the same name. The old
    // bytes survive only because they were set aside before.
    ASSERT_TRUE(GDEDataManager::Save());
    auto kept = keptAside("gde_mod_data.bytes");
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(contents(kept[0]), "not a save");
}

TEST_F(Store, InitReadsTheMasterDataAndThenTheStoredValues) {
    std::filesystem::create_directories(dir.path() / "assets");
    // Only objects that are items get into the master table: the schema entry and the plain number
    // 5 are both left out.
    std::ofstream(dir.path() / "assets/gde_data.json")
        << R"({"_gdeSchema_Player": {"lv": "int"}, "playerData": {"_gdeSchema": "Player", "lv": 3}, "odd": 5})";
    engine().settings().setString("PlayerPrefsSaveData", GDEHexText::FromBytes(bytesOf(item("copy"))));

    ASSERT_TRUE(GDEDataManager::Init("gde_data"));
    ASSERT_NE(GDEDataManager::Get("playerData"), nullptr);
    EXPECT_EQ((*GDEDataManager::Get("playerData"))["lv"], 3);
    EXPECT_EQ(GDEDataManager::Get("_gdeSchema_Player"), nullptr);
    EXPECT_EQ(GDEDataManager::Get("odd"), nullptr);
    EXPECT_EQ(onlyKey(GDEDataManager::ModifiedData()), "copy");

    // A second init replaces the master table instead of adding to it, so playerData is gone.
    ASSERT_TRUE(GDEDataManager::InitFromText(R"({"settings": {"_gdeSchema": "Setting"}})"));
    EXPECT_EQ(GDEDataManager::Get("playerData"), nullptr);
    EXPECT_NE(GDEDataManager::Get("settings"), nullptr);
}

TEST_F(Store, InitFailuresAreReportedAndLeaveTheTableUnloaded) {
    EXPECT_FALSE(GDEDataManager::Init("gde_data"));
    EXPECT_TRUE(logged("GDEInit: TextAsset is null!"));
    EXPECT_FALSE(GDEDataManager::hasMasterData());

    // A readable save lies ready, so the empty table at the end shows that a failed init stops
    // before the stored values are loaded.
    put(GDEDataManager::modifiedDataPath(), bytesOf(item("file")));
    // An array, an object cut short and an empty text: each fails and sends one analytics label.
    for (const char* text : {"[1, 2]", "{\"a\": ", ""}) EXPECT_FALSE(GDEDataManager::InitFromText(text)) << text;
    auto labels = analytics("GDELoadException");
    ASSERT_EQ(labels.size(), 3u);
    EXPECT_NE(labels[0].find("not a JSON object"), std::string::npos) << labels[0];
    EXPECT_TRUE(GDEDataManager::ModifiedData().empty());
}

}  // namespace
