// The castle town on a late-game save: "HomeScene" built and its first frame run (the
// whole start sequence, every refresh, the lock icons and the top bar). Target: under
// 30 ms in `release`.
#include "game_registry.h"
#include "platform/engine/engine.h"
#include "rules/ZNDataManager.h"

#include "bench_engine.h"

#include <benchmark/benchmark.h>
#include <cstdlib>
#include <filesystem>

namespace {

void lateGame(ZNDataManager& dm) {
    auto& p = *dm.playerData;
    p.set_kingdomName("Evergard");
    p.set_newBestLevel(2980);
    p.set_kingdomLv(149);
    p.set_dimension(9);
    p.set_unlockedChapter(5);
    p.set_SumMaxPassLevel(2980);
    dm.AddCoin(Number("987654321987654321"));
    for (int i = 1; i <= 60; ++i) dm.setHeroOwned(100001, 5, Number(1), i, "k" + std::to_string(i), Number(1), 3);
    auto& s = *dm.settingData;
    s.set_tut_start_game(1);
    s.set_tut_deco(1);
    s.set_SignUpDone(1);
    // Logged in today already: the town opens no sign-in on arrival, whatever the window says.
    s.set_lastLoginTime(ZNDataManager::getMyCurrTime().dayText());
    s.set_allNewVersion(true);
    s.set_ChargeGiftFirstShow(true);
    for (auto& flag : *s.newFlagState) flag = 1;
}

struct World : BenchEngine {
    World() {
        registerGame(*engine);
        lateGame(ZNDataManager::Instance());
        engine->scenes().loadScene("HomeScene");  // warm: tables read, translations loaded
        engine->step();
    }
};

// Loading a scene over the last one also tears the last one down in that frame; that
// teardown is the previous town's, not this one's first frame, so it happens untimed: the
// last town is unloaded and a frame removes it before the clock starts.
void BM_HomeSceneFirstFrame(benchmark::State& state) {
    static World w;
    auto& scenes = w.engine->scenes();
    for (auto _ : state) {
        state.PauseTiming();
        scenes.unloadScene("HomeScene");
        w.engine->step();
        state.ResumeTiming();
        if (!scenes.loadScene("HomeScene")) state.SkipWithError("no HomeScene");
        w.engine->step();
    }
}
BENCHMARK(BM_HomeSceneFirstFrame)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
