// The whole main road headless: the scripted player from an empty data folder through
// the first run, a team and run after run of the furthest level, for a number of levels
// played (won or lost). Reports levels played per CPU second and the resident memory
// after the run: the figures after 100 and after 1,000 levels show any growth per level.
// The dimensions (rebirth after rebirth) are reported one by one: levels per CPU second,
// frames per level, the share of the CPU spent in the town and the components alive in
// the town, so that a dimension that costs more shows whether it plays more frames or
// pays more per frame.
// Needs VANTORELS_ASSETS pointing at the assets folder.
#include "play/support/scripted_player.h"
#include "resident_memory.h"

#include "platform/engine/component.h"
#include "platform/engine/log.h"
#include "platform/engine/memory.h"
#include "data/GDEDataManager.h"
#include "rules/ZNDataManager.h"

#include <benchmark/benchmark.h>

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <malloc.h>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <map>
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

// Bytes the program holds on the heap now, in MB: what a leak grows, where the resident
// size also holds what the allocator keeps for later.
double heapInUseMb() { return double(mallinfo2().uordblks) / (1024.0 * 1024.0); }

// The data folder's files together, in KB: the game's records as saved.
double folderKb(const std::filesystem::path& dir) {
    std::error_code ec;
    uintmax_t bytes = 0;
    for (const auto& e : std::filesystem::recursive_directory_iterator(dir, ec))
        if (e.is_regular_file(ec)) bytes += e.file_size(ec);
    return double(bytes) / 1024.0;
}

double cpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

// What one dimension cost: the town visits and the runs that followed them.
struct Stretch {
    size_t levels = 0;
    size_t runs = 0;
    double townCpu = 0, runCpu = 0;
    uint64_t townFrames = 0, runFrames = 0;
    size_t components = 0; // alive in the town after its last visit
    int difficulty = 0;    // the lasting difficulty level enemies grow by, at the last visit
    double heapMb = 0;     // the heap in use at the last visit
};

void WholeRun(benchmark::State& state) {
    const size_t target = size_t(state.range(0));
    size_t levels = 0;
    platform::setLogQuiet(true);
    PlayWorld::Options options;
    options.keepRecords = false; // the fixture's own records would grow with every level
    std::map<int, Stretch> dimensions;
    for (auto _ : state) {
        PlayWorld w(options);
        ScriptedPlayer player(w);
        player.firstRun();
        auto& engine = w.engine();
        // As ScriptedPlayer::playUntil, with each visit and run timed.
        while (player.levels().size() < target) {
            const double t0 = cpuSeconds();
            const uint64_t f0 = engine.frameCount();
            player.townTurn();
            const double t1 = cpuSeconds();
            const uint64_t f1 = engine.frameCount();
            Stretch& d = dimensions[ZNDataManager::Instance().GetDimension()];
            d.components = engine.findObjectsOfType<platform::Component>(true).size();
            d.difficulty = ZNDataManager::Instance().playerData->DDALevel();
            d.heapMb = heapInUseMb();
            const size_t before = player.levels().size();
            player.playRun();
            d.townCpu += t1 - t0;
            d.runCpu += cpuSeconds() - t1;
            d.townFrames += f1 - f0;
            d.runFrames += engine.frameCount() - f1;
            d.levels += player.levels().size() - before;
            ++d.runs;
        }
        levels += player.levels().size();
        state.counters["rss_mb"] = residentMb();
        state.counters["heap_mb"] = heapInUseMb();
        ResidentMemory::now().report(state);
        const auto& releases = platform::MemoryReleases::of(engine);
        state.counters["releases"] = double(releases.calls);
        state.counters["release_us"] = releases.calls ? 1e6 * releases.cpuSeconds / double(releases.calls) : 0;
        state.counters["data_kb"] = folderKb(w.dataDir());
        state.counters["records"] = double(GDEDataManager::ModifiedData().size());
        if (std::getenv("VANTORELS_BENCH_RECORDS")) {
            std::map<std::string, size_t> kinds;
            for (const auto& [key, fields] : GDEDataManager::ModifiedData()) {
                std::string kind = key;
                while (!kind.empty() && (std::isdigit((unsigned char)kind.back()) || kind.back() == '_')) kind.pop_back();
                kinds[kind] += 1;
            }
            for (const auto& [kind, n] : kinds) std::fprintf(stderr, "records %s %zu\n", kind.c_str(), n);
        }
    }
    state.counters["levels"] = benchmark::Counter(double(levels), benchmark::Counter::kAvgIterations);
    state.counters["levels_per_s"] = benchmark::Counter(double(levels), benchmark::Counter::kIsRate);
    std::fprintf(stderr, "%-9s %6s %5s %9s %10s %11s %11s %12s %12s %10s %10s %8s\n", "dimension", "levels", "runs",
                 "levels/s", "frames/lv", "town frames", "town cpu %", "us/town fr", "us/run fr", "components", "difficulty", "heap MB");
    for (const auto& [dim, d] : dimensions) {
        const double cpu = d.townCpu + d.runCpu;
        const double perLevel = d.levels ? 1.0 / double(d.levels) : 0;
        const std::string key = "d" + std::to_string(dim) + "_";
        state.counters[key + "levels_per_s"] = cpu > 0 ? double(d.levels) / cpu : 0;
        state.counters[key + "frames_per_level"] = double(d.townFrames + d.runFrames) * perLevel;
        state.counters[key + "components"] = double(d.components);
        state.counters[key + "difficulty"] = double(d.difficulty);
        state.counters[key + "heap_mb"] = d.heapMb;
        std::fprintf(stderr, "%-9d %6zu %5zu %9.2f %10.0f %11.0f %10.0f%% %12.0f %12.0f %10zu %10d %8.1f\n", dim, d.levels,
                     d.runs, cpu > 0 ? double(d.levels) / cpu : 0, double(d.townFrames + d.runFrames) * perLevel,
                     double(d.townFrames) * perLevel, cpu > 0 ? 100 * d.townCpu / cpu : 0,
                     d.townFrames ? 1e6 * d.townCpu / double(d.townFrames) : 0,
                     d.runFrames ? 1e6 * d.runCpu / double(d.runFrames) : 0, d.components, d.difficulty, d.heapMb);
    }
}
BENCHMARK(WholeRun)->Arg(100)->Arg(1000)->Unit(benchmark::kSecond)->Iterations(1);
} // namespace

BENCHMARK_MAIN();
