// The achievement panel rebuilt and sorted over its 100 records, a third of them finished
// and a third received, as a long game has them. Target: under 5 ms in `release`.
#include "game_registry.h"
#include "platform/engine/engine.h"
#include "rules/ZNDataManager.h"
#include "town/quests/KVAchievementPanel.h"

#include "bench_engine.h"

#include <benchmark/benchmark.h>

namespace {

struct World : BenchEngine {
    KVAchievementPanel* panel = nullptr;
    World() {
        registerGame(*engine);
        auto& dm = ZNDataManager::Instance();
        dm.settingData->set_tut_deco(1);
        auto& counters = *dm.getAchievementData();
        counters.set_login(40);
        counters.set_killEnemy(5000);
        counters.set_finishTarget(30);
        int i = 0;
        for (auto& a : *dm.playerData->achievements)
            if (i++ % 3 == 0) a->set_isRewardReceived(true);
        engine->scenes().loadScene("HomeScene");
        engine->step();
        panel = KVAchievementPanel::find(*engine);
    }
};

void BM_AchievementPanelRebuild(benchmark::State& state) {
    static World w;
    if (!w.panel) return state.SkipWithError("no achievement panel");
    for (auto _ : state) {
        w.panel->initAchievePanel();
        state.PauseTiming();
        w.engine->step(); // the old cells go at the end of the frame
        state.ResumeTiming();
    }
    state.counters["cells"] = double(w.panel->cells.size());
}
BENCHMARK(BM_AchievementPanelRebuild)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
