// The tavern: a redraw of the nine candidate seats (careers, experience, stars, ids, the
// records and their display) and the nine seat fills alone (stat blocks, figures, frames
// and texts from the records). Target: a redraw under 2 ms in `release`, so a tap on a
// refresh button never drops a frame.
#include "bench_engine.h"
#include "game_registry.h"
#include "knights/hire/KVHirePanel.h"
#include "rules/ZNDataManager.h"

#include <benchmark/benchmark.h>

namespace {

// The castle town of a new game with the hire panel open.
struct World {
    World() {
        platform::Engine& engine = *bench.engine;
        registerGame(engine);
        auto& dm = ZNDataManager::Instance();
        dm.settingData->set_tut_start_game(1);
        dm.settingData->set_tut_hire(1);
        engine.scenes().loadScene("HomeScene");
        engine.step();
        panel = engine.findObjectOfType<KVHirePanel>(true);
        KVHirePanel::open(engine);
        engine.step();
    }
    BenchEngine bench;
    KVHirePanel* panel = nullptr;
};

World& world() {
    static World w;
    return w;
}

void BM_SeatRedraw(benchmark::State& state) {
    auto& w = world();
    for (auto _ : state) w.panel->refreshEmployers();
}
BENCHMARK(BM_SeatRedraw)->Unit(benchmark::kMicrosecond);

void BM_NineSeatFills(benchmark::State& state) {
    auto& w = world();
    for (auto _ : state) w.panel->updateEmployersState();
}
BENCHMARK(BM_NineSeatFills)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
