// A player may lose the game at any moment: a start after the process was killed
// mid-save must find a whole save, the last one written or the one before it.
#include "data/GDEDataManager.h"
#include "data/GDERecords.h"
#include "platform/engine/engine.h"
#include "support/child_process.h"
#include "support/temp_dir.h"

#include <csignal>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <random>
#include <unistd.h>

namespace {

// Memory-backed when the machine has it: the test is about the kill, not the disk, and
// 200 rounds of flushed writes to a disk take long.
class KillFolder {
public:
    KillFolder() {
        std::error_code ec;
        if (std::filesystem::is_directory("/dev/shm", ec) && ::access("/dev/shm", W_OK) == 0) {
            std::string tmpl = "/dev/shm/vantorels-kill-XXXXXX";
            if (::mkdtemp(tmpl.data())) path_ = tmpl;
        }
    }
    ~KillFolder() {
        std::error_code ec;
        if (!path_.empty()) std::filesystem::remove_all(path_, ec);
    }
    const std::filesystem::path& path() const { return path_.empty() ? fallback_.path() : path_; }

private:
    std::filesystem::path path_;
    TempDir fallback_;
};

// A small game of the real records: the player with a roster and a bag, the settings
// and a few relics. Each round writes its number into four fields of three records,
// so a save mixed from two rounds shows.
struct SmallGame {
    GDEPlayerData player{"playerData"};
    GDESettingData settings{"settings"};
    std::vector<std::shared_ptr<GDERelicData>> relics;

    SmallGame() {
        player.heroesTeam = std::make_shared<GDEIntList>(6, 0);
        player.Set_heroesTeam();
        for (int i = 0; i < 8; ++i) {
            relics.push_back(std::make_shared<GDERelicData>("Relic" + std::to_string(i)));
            relics.back()->set_id(10001 + i);
        }
        *player.relics = relics;
        player.Set_relics();
        player.set_kingdomName("Vantorel");
    }
    void playRound(int i) {
        player.set_onlineTime(i);
        player.set_n_coin(std::to_string(1000 + 7 * i));
        relics.back()->set_upLv(i);
        settings.set_onlineTimeToday(i);
        (*player.heroesTeam)[size_t(i % 6)] = i;
    }
};

// The child: plays and saves as fast as it can and reports each finished save.
[[noreturn]] void playAndSave(SmallGame& game, int report) {
    for (int i = 1;; ++i) {
        game.playRound(i);
        GDEDataManager::Save();
        if (i % 4 == 0) GDEDataManager::SaveBackup();
        if (::write(report, &i, sizeof i) != sizeof i) ::_exit(2);
    }
}

// The last round the child reported; with `wait`, blocks for the first report.
int lastReport(int fd, bool wait, int last) {
    ::fcntl(fd, F_SETFL, wait ? 0 : O_NONBLOCK);
    int i = 0;
    while (::read(fd, &i, sizeof i) == sizeof i) {
        last = i;
        if (wait) break;
    }
    return last;
}

struct Loaded {
    int round = -1;
    bool whole = false;
    size_t items = 0;
};

// What the next start finds: a new engine on the folder and the store's own loading.
Loaded loadAsTheNextStart(const std::filesystem::path& folder) {
    platform::EngineOptions o;
    o.dataDir = folder;
    platform::Engine next(o);
    int errors = 0;
    const int sink = platform::addLogSink([&](platform::LogLevel level, std::string_view) {
        errors += level == platform::LogLevel::Error;
    });
    GDEDataManager::Init("gde_data", false);
    platform::removeLogSink(sink);
    Loaded l;
    l.round = GDEDataManager::GetInt("playerData", "onlineTime", -1);
    l.items = GDEDataManager::ModifiedData().size();
    GDEIntListRef team = GDEDataManager::GetIntList("playerData", "heroesTeam", nullptr);
    l.whole = errors == 0 && team && team->size() == 6 && l.round >= 0 &&
              (l.round == 0 || (*team)[size_t(l.round % 6)] == l.round) &&
              GDEDataManager::GetString("playerData", "n_coin", "") == std::to_string(1000 + 7 * l.round) &&
              GDEDataManager::GetInt("Relic7", "upLv", -1) == l.round &&
              GDEDataManager::GetInt("settings", "onlineTimeToday", -1) == l.round;
    return l;
}

}  // namespace

TEST(KilledWhileSaving, EveryStartAfterAKillLoadsTheLastSaveOrTheOneBefore) {
    KillFolder dir;
    platform::EngineOptions o;
    o.dataDir = dir.path();
    platform::Engine game(o);
    ASSERT_TRUE(GDEDataManager::Init("gde_data", false));
    SmallGame small;
    small.playRound(0);
    ASSERT_TRUE(GDEDataManager::Save());
    const size_t items = GDEDataManager::ModifiedData().size();

    std::minstd_rand moments(20260131);
    for (int kill = 0; kill < 200; ++kill) {
        ReportingChild child([&](int report) { playAndSave(small, report); });
        ASSERT_TRUE(child.started());
        int last = lastReport(child.report(), true, 0);
        ::usleep(useconds_t(moments() % 3000));
        ASSERT_TRUE(WIFSIGNALED(child.kill())) << "the child stopped on its own";
        last = lastReport(child.report(), false, last);

        const Loaded l = loadAsTheNextStart(dir.path());
        ASSERT_TRUE(l.whole) << "kill " << kill << ": round " << l.round;
        ASSERT_TRUE(l.round == last || l.round == last + 1)
            << "kill " << kill << ": round " << l.round << ", last reported " << last;
        ASSERT_EQ(l.items, items) << "kill " << kill;
    }
}

// The same, with the kill placed: at each rename of the first rounds (the sums, the
// save file, the settings file, and the backup with its sums every fourth round), so
// every moment between two writes of a save is hit on every run.
TEST(KilledWhileSaving, AKillAtEachWriteOfASaveLeavesTheLastSaveOrTheOneBefore) {
    KillFolder dir;
    platform::EngineOptions o;
    o.dataDir = dir.path();
    platform::Engine game(o);
    ASSERT_TRUE(GDEDataManager::Init("gde_data", false));
    SmallGame small;
    small.playRound(0);
    ASSERT_TRUE(GDEDataManager::Save());

    for (int killAt = 0; killAt < 16; ++killAt) {
        // Where the child starts from, as its first save may not finish.
        const int start = 100 + killAt;
        small.playRound(start);
        ASSERT_TRUE(GDEDataManager::Save());
        ReportingChild child([&](int report) {
            int renames = 0;
            platform::files::setBeforeRenameHook([&](const std::filesystem::path&) {
                if (renames++ == killAt) ::raise(SIGKILL);
            });
            playAndSave(small, report);
        });
        ASSERT_TRUE(child.started());
        ASSERT_TRUE(WIFSIGNALED(child.wait())) << "the child stopped on its own";
        const int last = lastReport(child.report(), false, 0);

        const Loaded l = loadAsTheNextStart(dir.path());
        ASSERT_TRUE(l.whole) << "kill at write " << killAt << ": round " << l.round;
        const int before = last == 0 ? start : last;
        ASSERT_TRUE(l.round == before || l.round == last + 1)
            << "kill at write " << killAt << ": round " << l.round << ", last reported " << last;
    }
}
