// The two copies of the save and the backup: the newest whole copy wins, a damaged one
// is refused and kept aside, and a copy that cannot be written never leaves an older
// one in charge.
#include "data/GDESaveCopies.h"
#include "data/GDESaveSum.h"
#include "platform/engine/file_keeping.h"
#include "store_fixture.h"

#include <fstream>


namespace {

using Copies = StoreTest;

// Makes a save that can be told from others by its round. Reading the round back after a load
// shows which copy was taken.
void play(int round) {
    GDEDataManager::RegisterItem("Player", "playerData");
    GDEDataManager::SetInt("playerData", "round", round);
}
// Gives -1 when no round was loaded, which the tests below take as "nothing loaded".
int loadedRound() { return GDEDataManager::GetInt("playerData", "round", -1); }

// Lists the refused copies kept for one name. The ".bad-" must follow the name directly, so
// looking for "gde_mod_data.bytes" does not pick up files of "gde_mod_data.bytes_back". The names
// are sorted because a directory iterator has no set order.
std::vector<std::string> asideFiles(const std::filesystem::path& folder, const std::string& name) {
    std::vector<std::string> out;
    for (auto& e : std::filesystem::directory_iterator(folder))
        if (e.path().filename().string().starts_with(name + ".bad-")) out.push_back(e.path().filename().string());
    std::sort(out.begin(), out.end());
    return out;
}

// "<name>.bad-YYYYMMDD-HHMMSS"
bool namedWithTheTime(const std::string& file, const std::string& name) {
    const std::string prefix = name + ".bad-";
    // Fifteen characters follow the prefix: eight digits, a dash and six digits, as in
    // "20260102-030405". The loop below expects the dash at offset 8 and digits elsewhere.
    if (!file.starts_with(prefix) || file.size() != prefix.size() + 15) return false;
    for (size_t i = prefix.size(); i < file.size(); ++i)
        if (i - prefix.size() == 8 ? file[i] != '-' : !std::isdigit(uint8_t(file[i]))) return false;
    return true;
}

// Fails every write of one file, as a full disk fails the larger of two writes.
struct FullDisk {
    // The hook is global and outlives this constructor, so the name is captured by value.
    explicit FullDisk(std::string name) {
        platform::files::setWriteFailureHook([name](const std::filesystem::path& p) -> std::optional<std::string> {
            if (p.filename() == name) return "No space left on device";
            return std::nullopt;
        });
    }
    // Ends the failure with the scope, so the saves after it can write again.
    ~FullDisk() { platform::files::setWriteFailureHook(nullptr); }
};

TEST_F(Copies, WhenOneCopyCannotBeWrittenTheOtherNewerOneWinsAndTheFailureIsReportedOnce) {
    for (const char* failing : {"settings.json", "gde_mod_data.bytes"}) {
        SCOPED_TRACE(failing);
        // Each round starts from an empty folder. The restart comes after the removal so that the
        // new run reads nothing from the round before.
        std::filesystem::remove_all(dir.path() / "data");
        restart();
        play(1);
        ASSERT_TRUE(GDEDataManager::Save());
        {
            FullDisk full(failing);
            // Both copies hold round 1. These three saves reach only the copy that can be written,
            // so one copy stays at 1 while the other goes to 4, and each save must report failure
            // although one copy was written.
            for (int round = 2; round <= 4; ++round) {
                play(round);
                EXPECT_FALSE(GDEDataManager::Save());
            }
            // Three saves failed but one line is expected: the repeated failure is not logged
            // again.
            EXPECT_EQ(std::count_if(errors.begin(), errors.end(),
                                    [](auto& l) { return l.find("Error saving modified data") != std::string::npos; }),
                      1);
        }
        restart();
        GDEDataManager::LoadModData();
        EXPECT_EQ(loadedRound(), 4) << "the copy that was written is the newer one";
        EXPECT_TRUE(errors.empty()) << errors.front();

        play(5);
        ASSERT_TRUE(GDEDataManager::Save()) << "the failing copy is tried again";
        restart();
        // With the file gone only the settings copy can bring round 5 back, so this proves that it
        // was written too.
        std::filesystem::remove(GDEDataManager::modifiedDataPath());
        GDEDataManager::LoadModData();
        EXPECT_EQ(loadedRound(), 5);
    }
}

// A crash at any rename of a save: the next start finds the save before, or this one.
TEST_F(Copies, AKillAtAnyWriteOfASaveLeavesTheLastSaveOrTheOneBefore) {
    // The hook throws before the rename, so files renamed earlier in the save are new and the rest
    // are old. Kills 0 and 1 leave both copies at round 1, and kill 2 leaves the file at round 2.
    // In kill 1 the new sums are already on disk beside the old file, which must still load
    // without an error.
    for (int killAt = 0; killAt < 3; ++killAt) {  // the sums, the file, the settings
        SCOPED_TRACE(killAt);
        std::filesystem::remove_all(dir.path() / "data");
        restart();
        play(1);
        ASSERT_TRUE(GDEDataManager::Save());
        play(2);
        int writes = 0;
        platform::files::setBeforeRenameHook([&](const std::filesystem::path&) {
            // Counts every rename and throws at the chosen one only.
            if (writes++ == killAt) throw std::runtime_error("killed");
        });
        // The exception has to pass out of Save. If Save caught it, the rest of the save would not
        // be cut off as by a kill.
        EXPECT_THROW(GDEDataManager::Save(), std::runtime_error);
        // Cleared before the restart, so that writes of the next run do not reach the counter.
        platform::files::setBeforeRenameHook(nullptr);

        // A new run reads the disk only: the settings file as it was left.
        restart();
        GDEDataManager::LoadModData();
        EXPECT_EQ(loadedRound(), killAt == 2 ? 2 : 1) << "the file is written before the settings";
        EXPECT_TRUE(errors.empty()) << errors.front();
    }
}

TEST_F(Copies, ADamagedCopyIsRefusedKeptAsideAndTheNextCopyLoads) {
    struct Case {
        const char* name;  // the copy damaged
        int loads;         // the round that loads then
    };
    // Rounds 1 and 2 are both saved and the backup holds round 1. Damage to either main copy
    // leaves the other with round 2. In the last case both main copies are removed and the backup
    // is damaged, so nothing is left to load.
    for (const Case c : {Case{"PlayerPrefsSaveData", 2}, Case{"gde_mod_data.bytes", 2}, Case{"gde_mod_data.bytes_back", -1}}) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove_all(dir.path() / "data");
        restart();
        play(1);
        ASSERT_TRUE(GDEDataManager::Save());
        GDEDataManager::SaveBackup();
        play(2);
        ASSERT_TRUE(GDEDataManager::Save());
        // Changes one bit in the middle byte and keeps the length, so the bytes can only be told
        // from good ones by their content.
        auto flip = [](std::string bytes) {
            bytes[bytes.size() / 2] ^= 0x10;
            return bytes;
        };
        const std::string name = c.name;
        if (name == "PlayerPrefsSaveData") {
            // The bytes are damaged before they are written as hex, so the text is well formed and
            // it is the checksum that refuses it.
            engine().settings().setString(name, GDEHexText::FromBytes(flip(contents(GDEDataManager::modifiedDataPath()))));
            // Saved to disk because the restart below reads the settings from there.
            ASSERT_TRUE(engine().settings().save());
        } else if (name == "gde_mod_data.bytes") {
            put(GDEDataManager::modifiedDataPath(), flip(contents(GDEDataManager::modifiedDataPath())));
        } else {  // neither copy is there, so the load comes to the backup
            // Removes the save's text and the other settings entries together. The damaged backup
            // must still be refused by its checksum afterwards.
            engine().settings().deleteAll();
            ASSERT_TRUE(engine().settings().save());
            std::filesystem::remove(GDEDataManager::modifiedDataPath());
            put(GDEDataManager::modifiedDataPathBackup(), flip(contents(GDEDataManager::modifiedDataPathBackup())));
        }
        restart();
        GDEDataManager::LoadModData();
        EXPECT_EQ(loadedRound(), c.loads);
        auto refusals = std::count_if(errors.begin(), errors.end(), [](auto& l) {
            return l.find("Error loading modified data") != std::string::npos && l.find("checksum") != std::string::npos;
        });
        // The damaged copy is reported even when the other one loads, so a player's log shows it
        // although nothing was lost.
        EXPECT_EQ(refusals, 1) << "one line for the refused copy";
        auto aside = asideFiles(dir.path() / "data", name);
        // A refused settings entry is also kept as a file in the data folder, under the name of
        // its key.
        ASSERT_EQ(aside.size(), 1u);
        EXPECT_TRUE(namedWithTheTime(aside[0], name)) << aside[0];
        EXPECT_EQ(GDESaveCopies::RefusedAtLoad().size(), 1u);
        EXPECT_EQ(GDESaveCopies::LostSaveAtLoad(), c.loads < 0) << "a new game starts only when nothing loads";
    }
}

// Both copies of one save: the settings copy is the one taken, whether it is the exact
// text of the file's bytes (checked against the file, not decoded again) or another
// spelling of them that the reader accepts.
TEST_F(Copies, WhenBothCopiesHoldTheSameSaveTheSettingsCopyLoads) {
    // The first round leaves the writer's exact text in the settings. The second turns it to lower
    // case, which IsTextOf does not match but the reader decodes to the same bytes.
    for (bool lowerCase : {false, true}) {
        SCOPED_TRACE(lowerCase);
        std::filesystem::remove_all(dir.path() / "data");
        restart();
        play(7);
        ASSERT_TRUE(GDEDataManager::Save());
        if (lowerCase) {
            std::string hex = engine().settings().getString("PlayerPrefsSaveData");
            for (char& c : hex) c = char(std::tolower(uint8_t(c)));
            engine().settings().setString("PlayerPrefsSaveData", hex);
            ASSERT_TRUE(engine().settings().save());
        }
        restart();
        GDEDataManager::LoadModData();
        EXPECT_EQ(loadedRound(), 7);
        EXPECT_TRUE(errors.empty()) << errors.front();
        // Both copies carry the same save number here, so this line shows which one is taken on a
        // tie. The number is 1 because the folder was emptied first.
        EXPECT_TRUE(logged("loaded the settings-store copy (save 1)"));
        EXPECT_TRUE(GDESaveCopies::RefusedAtLoad().empty());
    }
}

TEST_F(Copies, NoSingleBitFlipOfTheSaveFileLoadsSilently) {
    play(7);
    GDEDataManager::SetString("playerData", "kingdomName", "Vantorel");
    ASSERT_TRUE(GDEDataManager::Save());
    engine().settings().deleteAll();  // the file alone
    const std::string bytes = contents(GDEDataManager::modifiedDataPath());
    platform::files::setFlushToDevice(false);  // 200 loads: the test is about the sum, not the disk
    const size_t bits = bytes.size() * 8;
    for (size_t i = 0; i < 200; ++i) {
        // Spreads 200 flips evenly over the file. With 800 bits, for example, they would fall on
        // bits 0, 4, 8 and so on.
        const size_t bit = i * bits / 200;
        std::string flipped = bytes;
        flipped[bit / 8] ^= char(1 << (bit % 8));
        // Written straight to the path, and the temporary stream closes at the end of the
        // statement, so the bytes are in the file before the load.
        std::ofstream(GDEDataManager::modifiedDataPath(), std::ios::binary | std::ios::trunc) << flipped;
        // Cleared each time, so every flip has to produce an error of its own.
        errors.clear();
        GDEDataManager::LoadModData();
        // The store still holds round 7 from the play above at the first load, so a refused load
        // must also drop the values in memory.
        ASSERT_NE(loadedRound(), 7) << "bit " << bit;
        ASSERT_FALSE(errors.empty()) << "bit " << bit;
    }
    platform::files::setFlushToDevice(true);
}

TEST_F(Copies, OnlyTheNewestThreeRefusedCopiesOfAFileAreKept) {
    // Asked for anew at each use, because a restart replaces the engine.
    auto clock = [&] { return engine().testClock(); };
    for (int i = 0; i < 5; ++i) {
        restart();
        // Copies 0, 1 and 2 are refused within the same second, so the time alone cannot keep
        // their names apart or tell which is newest. The last two come at later times.
        clock()->advance(std::chrono::seconds(i < 3 ? 0 : 90 * i));  // three in one second
        put(GDEDataManager::modifiedDataPath(), "damaged " + std::to_string(i));
        GDEDataManager::LoadModData();
    }
    auto aside = asideFiles(dir.path() / "data", "gde_mod_data.bytes");
    ASSERT_EQ(aside.size(), 3u);
    std::vector<std::string> kept;
    for (auto& f : aside) kept.push_back(contents(dir.path() / "data" / f));
    std::sort(kept.begin(), kept.end());
    // Compared by content, because the names do not tell which copy is which. Of the three from
    // one second, the last one written is the one kept.
    EXPECT_EQ(kept, (std::vector<std::string>{"damaged 2", "damaged 3", "damaged 4"}));
}

TEST_F(Copies, WhenNoCopyCanBeReadTheLoadSaysSoAndWhereTheyAre) {
    // Valid hex that decodes to two bytes, so it is refused as a save and not for its spelling.
    engine().settings().setString("PlayerPrefsSaveData", "0A-1B");
    put(GDEDataManager::modifiedDataPath(), "not a save");
    put(GDEDataManager::modifiedDataPathBackup(), "nor this");
    GDEDataManager::LoadModData();
    EXPECT_TRUE(GDEDataManager::ModifiedData().empty());
    EXPECT_TRUE(GDESaveCopies::LostSaveAtLoad());
    // One entry for each place a save can lie: the settings, the file and the backup.
    ASSERT_EQ(GDESaveCopies::RefusedAtLoad().size(), 3u);
    for (auto& p : GDESaveCopies::RefusedAtLoad()) EXPECT_TRUE(std::filesystem::exists(p)) << p;
    EXPECT_TRUE(logged("a new game starts"));

    restart();
    GDEDataManager::LoadModData();
    // The loss is reported again on the next start, since it goes by what is in the folder and not
    // only by what this load refused.
    EXPECT_TRUE(GDESaveCopies::LostSaveAtLoad()) << "the damaged files are still there";
    std::filesystem::remove_all(dir.path() / "data");
    restart();
    GDEDataManager::LoadModData();
    EXPECT_FALSE(GDESaveCopies::LostSaveAtLoad()) << "a first start is no loss";
}

TEST_F(Copies, ADownloadedCloudCopyBecomesTheNewestOfBothCopies) {
    play(3);
    ASSERT_TRUE(GDEDataManager::Save());
    GDETable cloud = item("cloud");
    // The cloud copy arrives as hex text. It must replace round 3 in both copies, or the older
    // save would be found again at the next start.
    ASSERT_TRUE(GDEDataManager::SaveByCloudStoreData(GDEHexText::FromBytes(bytesOf(cloud))));
    const std::string fileBytes = contents(GDEDataManager::modifiedDataPath());
    EXPECT_EQ(fileBytes, bytesOf(cloud));
    EXPECT_EQ(engine().settings().getString("PlayerPrefsSaveData"), GDEHexText::FromBytes(fileBytes));
    restart();
    GDEDataManager::LoadModData();
    // The cloud item is the only key, so nothing of the earlier save was merged into it.
    EXPECT_EQ(onlyKey(GDEDataManager::ModifiedData()), "cloud");
}

TEST_F(Copies, NumbersGoOnFromTheNewestCopyFound) {
    play(1);
    ASSERT_TRUE(GDEDataManager::Save());
    // Saved again without a change, which still takes the next number: 1, then 2.
    ASSERT_TRUE(GDEDataManager::Save());
    restart();
    GDEDataManager::LoadModData();
    ASSERT_TRUE(GDEDataManager::Save());
    auto sum = GDESaveSum::FromText(engine().settings().getString("PlayerPrefsSaveDataSum"));
    ASSERT_TRUE(sum);
    // The save after the restart is number 3. Had counting begun again at 1, the new save would
    // rank as older than the copies before it.
    EXPECT_EQ(sum->sequence, 3u);
    EXPECT_TRUE(sum->Matches(contents(GDEDataManager::modifiedDataPath())));
}

// The sum is the CRC-32 of zip and PNG at every length and alignment, whichever way the
// machine computes it: a bit-at-a-time reference over lengths around every step size.
TEST(SaveSum, Crc32IsTheZipCrcAtEveryLengthAndAlignment) {
    // Works bit by bit in the reflected form of the CRC: the register starts with all bits set,
    // shifts to the right and is inverted at the end. It is slow but plain enough to check the
    // faster one against.
    auto reference = [](std::string_view b) {
        uint32_t c = 0xFFFFFFFFu;
        for (unsigned char ch : b) {
            c ^= ch;
            for (int k = 0; k < 8; ++k) c = c & 1 ? 0xEDB88320u ^ (c >> 1) : c >> 1;
        }
        return c ^ 0xFFFFFFFFu;
    };
    // The widely published check value for these nine digits, which also guards against a mistake
    // shared by both versions.
    EXPECT_EQ(GDESaveSum::Crc32("123456789"), 0xCBF43926u);
    EXPECT_EQ(GDESaveSum::Crc32(""), 0u);
    std::string bytes(5000, '\0');
    uint32_t x = 12345;
    // A fixed start and unsigned wrap-around give the same bytes on every run. The top eight bits
    // are used because the low bits of such a generator repeat quickly.
    for (auto& b : bytes) b = char((x = x * 1103515245u + 12345u) >> 24);
    // The offsets move the start of the data within the buffer to vary its alignment, and the
    // lengths from 0 to 299 cover short tails.
    for (size_t offset : {0u, 1u, 7u, 13u})
        for (size_t n = 0; n < 300; ++n) {
            std::string_view v(bytes.data() + offset, n);
            ASSERT_EQ(GDESaveSum::Crc32(v), reference(v)) << n << " bytes at " << offset;
        }
    for (size_t n : {1023u, 1024u, 4096u + 15u, 4980u})
        EXPECT_EQ(GDESaveSum::Crc32(std::string_view(bytes).substr(3, n)), reference(std::string_view(bytes).substr(3, n)));
    // Long runs of zeros are worth a case of their own: if the register started at zero, they
    // would leave it unchanged and all their lengths would have the same sum.
    std::string zeros(1000, '\0'), ones(1000, '\xFF');
    EXPECT_EQ(GDESaveSum::Crc32(zeros), reference(zeros));
    EXPECT_EQ(GDESaveSum::Crc32(ones), reference(ones));
}

}  // namespace
