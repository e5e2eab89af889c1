// The whole main road headless: the scripted player from an empty data folder through
// the first run, a team and run after run of the furthest level, for a number of levels
// played (won or lost). Reports levels played per wall-clock second and the resident
// memory after the run: the figures after 100 and after 1,000 levels show any growth
// per level.
// Needs VANTORELS_ASSETS pointing at the assets folder.
#include "play/support/scripted_player.h"

#include "platform/engine/log.h"

#include <benchmark/benchmark.h>

#include <fstream>
#include <string>

namespace {
// Resident set size in MB, from /proc (0 where there is none).
double residentMb() {
    std::ifstream status("/proc/self/status");
    std::string key;
    while (status >> key) {
        if (key == "VmRSS:") {
            double kb = 0;
            status >> kb;
            return kb / 1024.0;
        }
        status.ignore(1 << 12, '\n');
    }
    return 0;
}

void WholeRun(benchmark::State& state) {
    const int target = int(state.range(0));
    size_t levels = 0;
    platform::setLogQuiet(true);
    PlayWorld::Options options;
    options.keepRecords = false; // the fixture's own records would grow with every level
    for (auto _ : state) {
        PlayWorld w(options);
        ScriptedPlayer player(w);
        player.firstRun();
        player.playUntil(1 << 30, 1 << 30, size_t(target));
        levels += player.levels().size();
        state.counters["rss_mb"] = residentMb();
    }
    state.counters["levels"] = benchmark::Counter(double(levels), benchmark::Counter::kAvgIterations);
    state.counters["levels_per_s"] = benchmark::Counter(double(levels), benchmark::Counter::kIsRate);
}
BENCHMARK(WholeRun)->Arg(100)->Arg(1000)->Unit(benchmark::kSecond)->Iterations(1);
} // namespace

BENCHMARK_MAIN();
