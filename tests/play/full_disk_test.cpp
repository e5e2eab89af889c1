// A disk full (or a data folder closed) when the game starts: the game plays on, tries
// every save, tells the player what is wrong and when it is mended, and the first save
// after the disk has room again lands.
#include "data/GDEDataManager.h"
#include "game_registry.h"
#include "platform/engine/engine.h"
#include "platform/engine/file_keeping.h"
#include "platform/engine/log.h"
#include "rules/ZNDataManager.h"
#include "shell/game/ZNGameManager.h"
#include "shell/popouts/YWPopoutController.h"
#include "support/play_world.h"
#include "support/temp_dir.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <gtest/gtest.h>
#include <optional>
#include <vector>

namespace {

// Every write of the file layer fails with `why` while it is set, as a full disk does.
struct Disk {
    std::optional<std::string> why;
    Disk() {
        platform::files::setWriteFailureHook([this](const std::filesystem::path&) { return why; });
    }
    ~Disk() { platform::files::setWriteFailureHook(nullptr); }
};

// The notices the player was shown, in order.
struct Notices {
    std::vector<std::string> said;
    int sink = platform::addLogSink([this](platform::LogLevel, std::string_view line) {
        if (line.starts_with("told the player: ")) said.emplace_back(line.substr(17));
    });
    ~Notices() { platform::removeLogSink(sink); }
};

bool showing(PlayWorld& w, const std::string& text) {
    for (auto* p : w.engine().findObjectsOfType<YWPopoutController>())
        if (p->message() == text) return true;
    return false;
}

}  // namespace

TEST(FullDisk, TheNoticeSaysWhySavingFails) {
    struct Case {
        const char* why;
        const char* term;
    };
    for (const Case c : {Case{std::strerror(ENOSPC), "SAVE_FAILS_DISK_FULL"},
                         Case{std::strerror(EACCES), "SAVE_FAILS_FOLDER"}}) {
        SCOPED_TRACE(c.why);
        Disk disk;
        disk.why = c.why;
        PlayWorld w;
        w.load("HomeScene");
        w.advance(0.5f);
        std::string text = ZNGameManager::T(c.term);
        if (auto at = text.find("{0}"); at != std::string::npos) text.replace(at, 3, w.dataDir().string());
        EXPECT_TRUE(showing(w, text)) << text;
        EXPECT_NE(text, c.term) << "the term is translated";
    }
}

TEST(FullDisk, AtStartThenFreedMidRunTheNextSaveLandsAndTheNoticesComeAtMostOnceAMinute) {
    TempDir dir;
    Notices notices;
    Number coins;
    {
        Disk disk;
        disk.why = std::strerror(ENOSPC);
        PlayWorld::Options o;
        o.dataDir = dir.path();
        PlayWorld w(o);
        EXPECT_EQ(w.engine().dataFolder().state(), platform::DataFolder::State::Full);
        w.load("HomeScene");
        w.advance(70);  // the periodic save at one minute fails
        EXPECT_FALSE(std::filesystem::exists(dir / "gde_mod_data.bytes"));
        ASSERT_EQ(notices.said.size(), 1u) << "one notice, not one per failed save";

        ZNDataManager::Instance().AddCoin(5);
        coins = ZNDataManager::Instance().GetCoin();
        disk.why.reset();  // room again
        w.advance(55);     // the periodic save at two minutes
        ASSERT_TRUE(std::filesystem::exists(dir / "gde_mod_data.bytes")) << "the first save after the disk has room";
        EXPECT_TRUE(w.engine().dataFolder().writable());
        ASSERT_EQ(notices.said.size(), 2u);
        EXPECT_EQ(notices.said[1], "saving works again");

        // Full again soon after: said only once the minute since the last notice is over.
        disk.why = std::strerror(ENOSPC);
        EXPECT_FALSE(GDEDataManager::Save());
        w.advance(20);
        EXPECT_EQ(notices.said.size(), 2u);
        w.advance(40);
        ASSERT_EQ(notices.said.size(), 3u);
        EXPECT_NE(notices.said[2].find("disk is full"), std::string::npos);

        // Room again and full again within the minute: the player was last told the disk
        // is full, which holds, so nothing more is said.
        disk.why.reset();
        EXPECT_TRUE(GDEDataManager::Save());
        w.advance(10);
        disk.why = std::strerror(ENOSPC);
        EXPECT_FALSE(GDEDataManager::Save());
        w.advance(70);
        EXPECT_EQ(notices.said.size(), 3u);
    }
    platform::EngineOptions o;
    o.dataDir = dir.path();
    platform::Engine again(o);
    registerGame(again);
    ASSERT_TRUE(again.scenes().loadScene("HomeScene"));
    again.step();
    EXPECT_GE(ZNDataManager::Instance().GetCoin(), coins) << "a save made after the disk had room is read";
}
