/*
 * Runs the platform's storage, resource and clock code against real files in a throwaway folder.
 * Most tests write through one object and read back through a second one built on the same path,
 * so that what is checked is the disk and not memory. Failures are brought on by file permissions
 * or by hooks installed through free functions in `files`; such a hook outlasts the call it was
 * meant for, so a test that sets one takes it away again before going on to writes that must
 * succeed. Engines take their folders from `EngineOptions`, which have to be filled in before the
 * engine is built.
 */
#include "platform/engine/engine.h"
#include "platform/engine/file_keeping.h"
#include "platform/engine/folder_lock.h"
#include "support/temp_dir.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <optional>

using namespace platform;

TEST(SettingsStore, RoundTripsThroughTheDataFolder) {
    TempDir dir;
    {
        SettingsStore s(dir / "settings.json");
        s.setString("name", "王国 Ærø");
        s.setInt("coins", -7);
        // 0.1 has no exact binary form, and the check below compares with plain equality, so the
        // saved number must read back as the very same float.
        s.setFloat("volume", 0.1f);
        s.setInt("gone", 1);
        s.deleteKey("gone");
        ASSERT_TRUE(s.save());
    }
    // The first store is gone by now, so these values can only come from the file.
    SettingsStore s(dir / "settings.json");
    EXPECT_EQ(s.getString("name"), "王国 Ærø");
    EXPECT_EQ(s.getInt("coins"), -7);
    EXPECT_EQ(s.getFloat("volume"), 0.1f);
    EXPECT_FALSE(s.hasKey("gone"));
    EXPECT_EQ(s.getInt("missing", 5), 5);
    EXPECT_EQ(s.getInt("name", 3), 3);  // a text is not an int
    s.deleteAll();
    EXPECT_FALSE(s.hasKey("coins"));
}

// The save's hex copy goes round one buffer: what was stored comes back to the caller.
TEST(SettingsStore, ExchangingATextGivesBackTheOneBefore) {
    TempDir dir;
    {
        SettingsStore s(dir / "settings.json");
        s.setInt("copy", 4);
        std::string text(10000, 'A');
        text += "-01";
        s.exchangeString("copy", text);  // an int is replaced, and gives back nothing
        EXPECT_EQ(text, "");
        // 10,000 letters and the three of "-01".
        EXPECT_EQ(s.peekString("copy").size(), 10003u);
        // The same variable goes in with the new text and comes out with the old: "0B" in, 10,003
        // characters out, then 20,000 in and "0B" out.
        text = "0B";
        s.exchangeString("copy", text);
        EXPECT_EQ(text.size(), 10003u);
        EXPECT_EQ(s.peekString("copy"), "0B");
        text = std::string(20000, 'C');
        s.exchangeString("copy", text);
        EXPECT_EQ(text, "0B");
        EXPECT_EQ(s.peekString("missing"), "");
        ASSERT_TRUE(s.save());
    }
    SettingsStore s(dir / "settings.json");
    EXPECT_EQ(s.getString("copy"), std::string(20000, 'C'));
}

// Files written in parts read back whole, however the parts fall.
TEST(AtomicWrite, PartsAreWrittenInOrder) {
    TempDir dir;
    std::vector<std::string> many;
    // Every third part is empty and the others grow by 997 bytes a step, from 997 bytes of 'b' at
    // i = 1 to 37,886 of 'm' at i = 38. The last part, of 3 MiB, is far larger than the rest.
    for (int i = 0; i < 40; ++i) many.push_back(i % 3 == 0 ? std::string() : std::string(size_t(i * 997), char('a' + i % 26)));
    many.emplace_back(size_t(3) << 20, 'z');
    std::vector<std::vector<std::string>> cases = {{}, {""}, {"one"}, {"", "ab", "", "c", ""}, many};
    for (auto& strings : cases) {
        // The views only point into `strings`, which has to stay unchanged until the write is
        // done.
        std::vector<std::string_view> parts(strings.begin(), strings.end());
        std::string whole;
        for (auto& p : strings) whole += p;
        ASSERT_TRUE(files::writeAtomic(dir / "parts.bin", parts));
        EXPECT_EQ(files::readAll(dir / "parts.bin"), whole) << strings.size() << " parts";
    }
    // A file that cannot be read gives no value at all, which differs from the empty text read
    // back for the cases `{}` and `{""}`.
    EXPECT_FALSE(files::readAll(dir / "missing.bin"));
    EXPECT_FALSE(files::readAll(dir.path()));  // a folder is not a file
}

TEST(SettingsStore, UnreadableFileStartsEmptyAndIsKeptAside) {
    TempDir dir;
    // The stream is a temporary, closed at the end of the statement, so the broken text is on disk
    // before the store opens it.
    std::ofstream(dir / "settings.json") << "{ not json";
    SettingsStore s(dir / "settings.json");
    EXPECT_FALSE(s.hasKey("anything"));
    int kept = 0;
    // Each match adds 1: the unreadable file must be kept exactly once, under a name that begins
    // with the old one.
    for (auto& e : std::filesystem::directory_iterator(dir.path()))
        kept += e.path().filename().string().starts_with("settings.json.bad-");
    EXPECT_EQ(kept, 1);
}

TEST(DataFolder, OneRunAtATimeAndWhatAKilledRunLeftIsRemoved) {
    TempDir dir;
    bool inUse = false;
    std::string why;
    FolderLock first = FolderLock::take(dir.path(), inUse, why);
    ASSERT_TRUE(first.held()) << why;
    // The folder is refused to a second taker even within one process, and `inUse` tells this from
    // other failures.
    FolderLock second = FolderLock::take(dir.path(), inUse, why);
    EXPECT_FALSE(second.held());
    EXPECT_TRUE(inUse);
    // Putting an empty lock in place of the held one gives the folder up.
    first = FolderLock();
    EXPECT_TRUE(FolderLock::take(dir.path(), inUse, why).held()) << "free again once the first run ends";

    ASSERT_TRUE(files::writeAtomic(dir / "gde_mod_data.bytes", "whole"));
    std::ofstream(dir / "gde_mod_data.bytes.tmp") << "half";
    std::ofstream(dir / "settings.json.tmp") << "half";
    // Two names end in `.tmp`. The finished file beside them is neither counted nor touched.
    EXPECT_EQ(files::removeLeftoverTemporaries(dir.path()), 2);
    EXPECT_EQ(files::readAll(dir / "gde_mod_data.bytes").value(), "whole");
    EXPECT_FALSE(std::filesystem::exists(dir / "settings.json.tmp"));
}

TEST(AtomicWrite, ACrashBeforeTheRenameLeavesTheOldFile) {
    TempDir dir;
    auto file = dir / "gde_mod_data.bytes";
    ASSERT_TRUE(files::writeAtomic(file, "old contents"));
    // The throw leaves `writeAtomic` before the new contents take over the file's name, standing
    // in for a process that dies there.
    files::setBeforeRenameHook([](const std::filesystem::path&) { throw std::runtime_error("crash"); });
    EXPECT_THROW(files::writeAtomic(file, "new"), std::runtime_error);
    // Left in place, the hook would also throw in the first `save()` below, which has to succeed.
    files::setBeforeRenameHook(nullptr);
    EXPECT_EQ(files::readAll(file).value(), "old contents");

    SettingsStore s(dir / "settings.json");
    s.setInt("a", 1);
    ASSERT_TRUE(s.save());
    files::setBeforeRenameHook([](const std::filesystem::path&) { throw std::runtime_error("crash"); });
    s.setInt("a", 2);
    EXPECT_THROW(s.save(), std::runtime_error);
    files::setBeforeRenameHook(nullptr);
    // `s` still holds 2 in memory, so a new store is needed to see that the file kept 1.
    EXPECT_EQ(SettingsStore(dir / "settings.json").getInt("a"), 1);
}

TEST(DataFolder, UnwritableFolderIsReportedAndNothingIsSaved) {
    // Permission bits do not stop root, who would find the folder writable.
    if (geteuid() == 0) GTEST_SKIP() << "root can write anywhere";
    TempDir dir;
    // Read and execute let the folder be listed and entered, but no file can be created in it.
    std::filesystem::permissions(dir.path(), std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    EngineOptions o;
    o.dataDir = dir.path();
    Engine e(o);
    EXPECT_FALSE(e.dataFolder().writable());
    e.settings().setInt("x", 1);
    EXPECT_FALSE(e.settings().save());
    // Entries can be removed from the folder again only once it is writable.
    std::filesystem::permissions(dir.path(), std::filesystem::perms::owner_all);
}

TEST(DataFolder, FileUnderAPlainFileCannotBeWritten) {
    TempDir dir;
    std::ofstream(dir / "blocker") << "x";
    // A path that runs through a plain file cannot be created by any user, so this case needs no
    // check for root.
    DataFolder d(dir.path() / "blocker" / "vantorels");
    EXPECT_FALSE(d.writable());
    EXPECT_FALSE(files::writeAtomic(d.file("save"), "data"));
}

// A disk full at start is a state, not the run's verdict: the settings store tries each
// save, and the first one after the disk has room lands.
TEST(DataFolder, AFullDiskAtStartLastsUntilAWriteLands) {
    TempDir dir;
    std::optional<std::string> why = std::string(std::strerror(ENOSPC));
    // The hook looks at `why` by reference at each write: a text makes the write fail with it, and
    // an empty optional lets it through. It is installed before the engine is built, because the
    // state is expected to be `Full` before any save.
    files::setWriteFailureHook([&why](const std::filesystem::path&) { return why; });
    EngineOptions o;
    o.dataDir = dir.path();
    Engine e(o);
    EXPECT_EQ(e.dataFolder().state(), DataFolder::State::Full);
    e.settings().setInt("x", 1);
    EXPECT_FALSE(e.settings().save());
    why.reset();
    EXPECT_TRUE(e.settings().save());
    // The hook refers to the local `why`, so it must not outlive this test.
    files::setWriteFailureHook(nullptr);
    EXPECT_EQ(SettingsStore(dir / "settings.json").getInt("x"), 1);

    // The error text decides the state: "no space" gave `Full` above, a read-only file system
    // gives `Unwritable`, and a write that succeeds clears either.
    e.dataFolder().noteWrite(false, std::strerror(EROFS));
    EXPECT_EQ(e.dataFolder().state(), DataFolder::State::Unwritable);
    e.dataFolder().noteWrite(true);
    EXPECT_TRUE(e.dataFolder().writable());
}

TEST(Resources, MissingResourcesAreNone) {
    TempDir dir;
    std::filesystem::create_directories(dir.path() / "Data");
    std::ofstream(dir.path() / "Data" / "enemy.csv") << "id,hp\n1,10\n";
    std::ofstream(dir.path() / "broken.json") << "{";
    EngineOptions o;
    o.assetsDir = dir.path();
    Engine e(o);
    // Resources are asked for without an extension; `Data/enemy` finds `enemy.csv`.
    EXPECT_EQ(e.resources().loadText("Data/enemy").value(), "id,hp\n1,10\n");
    EXPECT_FALSE(e.resources().loadText("Data/nothing"));
    EXPECT_FALSE(e.resources().loadJson("broken"));
    // A path that climbs out of the assets folder gives nothing, like a missing file.
    EXPECT_FALSE(e.resources().loadText("../etc/passwd"));
    EXPECT_EQ(e.resources().instantiate("Windows/Nope"), nullptr);
    e.resources().registerTemplate("Windows/Box", [](Engine& en, Object* parent) -> Object& {
        return en.createObject("Box", parent);
    });
    Object* box = e.resources().instantiate("Windows/Box");
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->name(), "Box");
}

TEST(WallClock, TestClockGivesLocalCivilTime) {
    TestWallClock c;
    CivilTime t;
    t.year = 2024;
    t.month = 2;
    t.day = 29;
    t.hour = 23;
    t.minute = 59;
    t.second = 59;
    c.setLocal(t);
    // One second carries through each field: 23:59:59 on 29 February of a leap year becomes
    // 00:00:00 on 1 March.
    c.advance(std::chrono::seconds(1));
    CivilTime n = c.localNow();
    EXPECT_EQ(n.year, 2024);
    EXPECT_EQ(n.month, 3);
    EXPECT_EQ(n.day, 1);
    EXPECT_EQ(n.hour, 0);
    // The weekday was never set on `t`; it has to be worked out from the date.
    EXPECT_EQ(n.dayOfWeek, 5);  // a Friday
}
