#include "foundations/ResourceTable.h"
#include "platform/engine/engine.h"
#include "rules/ZNDataManager.h"

#include <benchmark/benchmark.h>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>

namespace {
// A table the size of the largest we ship, and then some: 5,000 rows of 20 columns,
// numbers, names and now and then a quoted cell with a comma or a doubled quote.
std::string bigTable() {
    std::mt19937 rng(7);
    std::string text = "id";
    for (int c = 1; c < 20; ++c) text += ",col" + std::to_string(c);
    text += "\r\n";
    for (int r = 0; r < 5000; ++r) {
        text += std::to_string(10000 + r);
        for (int c = 1; c < 20; ++c) {
            text += ',';
            switch (rng() % 8) {
                case 0: text += "\"Sword, of " + std::to_string(r) + "\""; break;
                case 1: text += "\"say \"\"hi\"\"\""; break;
                case 2: text += "Knight" + std::to_string(rng() % 1000); break;
                default: text += std::to_string(rng() % 100000); break;
            }
        }
        text += "\r\n";
    }
    return text;
}

void BM_ParseTable(benchmark::State& state) {
    platform::setLogQuiet(true);
    std::string text = bigTable();
    for (auto _ : state) {
        auto t = ResourceTable::fromText(text, "Data/enemy.csv");
        benchmark::DoNotOptimize(t.size());
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(text.size()));
}
BENCHMARK(BM_ParseTable)->Unit(benchmark::kMillisecond);

// From the file to the data manager's cache slot, as the first ReadFromCSV does.
void BM_ReadAndCacheTable(benchmark::State& state) {
    platform::setLogQuiet(true);
    auto dir = std::filesystem::temp_directory_path() / ("vantorels-csv-bench-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir / "Data");
    std::ofstream(dir / "Data/enemy.csv", std::ios::binary) << bigTable();
    std::filesystem::copy_file(platform::Resources::defaultRoot() / "gde_data.json", dir / "gde_data.json",
                               std::filesystem::copy_options::overwrite_existing);
    {
        platform::EngineOptions o;
        o.assetsDir = dir;
        o.seed = 1;
        platform::Engine engine(o);
        auto& dm = ZNDataManager::Instance();
        for (auto _ : state) {
            state.PauseTiming();
            dm.dataListResult(4) = ResourceTable();  // freeing the last read is not part of it
            state.ResumeTiming();
            auto t = dm.ReadFromCSV("enemy");
            benchmark::DoNotOptimize(t.size());
        }
    }
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_ReadAndCacheTable)->Unit(benchmark::kMillisecond);
}  // namespace

BENCHMARK_MAIN();
