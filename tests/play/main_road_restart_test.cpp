// A phone may end the game at any moment. Killed at seeded moments of the main road and
// started again, the game goes on from its last save: at most one save interval of play
// is lost, and it never starts a new game.
#include "play/support/scripted_player.h"
#include "platform/engine/component.h"
#include "platform/engine/engine.h"
#include "platform/engine/object.h"
#include "rules/ZNDataManager.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <fstream>
#include <random>
#include <sys/wait.h>
#include <unistd.h>

namespace {
constexpr double kSaveInterval = 60; // seconds of unscaled time between periodic saves

// Writes the play time and the best level passed once a second of unscaled time, then
// kills its own process at the chosen moment, as the system would.
class KillAt : public platform::Component {
  public:
    double at = 0;
    std::FILE* progress = nullptr;
    double nextLine = 0;

    void Update() override {
        const double t = engine().time().unscaledTimeExact();
        auto& dm = ZNDataManager::Instance();
        if (t >= nextLine && dm.playerData) {
            std::fprintf(progress, "%.3f %d %d\n", t, dm.playerData->onlineTime(), dm.GetMaxPassLevel());
            std::fflush(progress);
            nextLine = t + 1;
        }
        if (t >= at) ::raise(SIGKILL);
    }
};

struct Progress {
    double t = 0;
    int onlineTime = 0, maxPass = 0;
};

// The last line written at least one save interval (and a second's slack) before the kill.
Progress savedBy(const std::filesystem::path& file, double killAt) {
    Progress best;
    std::ifstream in(file);
    for (Progress p; in >> p.t >> p.onlineTime >> p.maxPass;)
        if (p.t <= killAt - kSaveInterval - 1) best = p;
    return best;
}

// Plays in a child process until it kills itself `killAt` seconds after its start.
// Returns how the child ended.
int playUntilKilled(const std::filesystem::path& dataDir, const std::filesystem::path& progress, double killAt,
                    bool fresh) {
    const pid_t child = ::fork();
    if (child == 0) {
        try {
            PlayWorld w(PlayWorld::Options{{}, dataDir, {}});
            auto& killer = w.engine().createObject("Killer").addComponent<KillAt>();
            w.engine().dontDestroyOnLoad(killer.gameObject());
            killer.at = killAt;
            killer.progress = std::fopen(progress.c_str(), "w");
            ScriptedPlayer player(w);
            fresh ? player.firstRun() : player.enterTown();
            player.playUntil(1000, 1000);
        } catch (const std::exception& e) {
            std::fprintf(stderr, "%s\n", e.what());
        }
        ::_exit(3); // only a kill may end it
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    return status;
}
} // namespace

TEST(MainRoad, KilledAtRandomMomentsItGoesOnFromItsLastSave) {
    TempDir dir, logs;
    std::mt19937 seeded(48);
    std::uniform_real_distribution<double> moment(75, 240);
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        const double killAt = moment(seeded);
        const auto progress = logs.path() / ("progress" + std::to_string(round));
        const int status = playUntilKilled(dir.path(), progress, killAt, round == 0);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the run ended before its kill";
        const Progress saved = savedBy(progress, killAt);
        ASSERT_GT(saved.onlineTime, 0) << "no progress was written";

        PlayWorld w(PlayWorld::Options{{}, dir.path(), {}});
        ScriptedPlayer player(w);
        player.enterTown();
        auto& dm = ZNDataManager::Instance();
        EXPECT_EQ(dm.playerData->kingdomName(), "Evergard") << "a new game";
        EXPECT_GE(dm.playerData->onlineTime(), saved.onlineTime) << "more than one save interval lost";
        EXPECT_GE(dm.GetMaxPassLevel(), saved.maxPass);
        EXPECT_GT(dm.GetHeroInBattleTeamNum(), 0);
    }
}
