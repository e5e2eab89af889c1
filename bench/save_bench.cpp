// The record store's save path on a late-game table: 300 items of 20 fields. Targets in
// `release`: the whole GDEDataManager::Save as the game calls it, and the whole load of
// a start from the files on disk (the settings file included), each under 2 ms without
// the flushes to the device; the whole save with its flushes is reported apart.
#include "data/GDEDataManager.h"
#include "data/GDEHexText.h"
#include "data/GDESaveReader.h"
#include "data/GDESaveWriter.h"
#include "platform/engine/engine.h"
#include "platform/engine/file_keeping.h"

#include "bench_engine.h"

#include <benchmark/benchmark.h>
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>

namespace {

void fillLateGame() {
    for (int i = 0; i < 300; ++i) {
        std::string key = (i % 3 == 0 ? "hero" : i % 3 == 1 ? "armor" : "Material") + std::to_string(i);
        GDEDataManager::RegisterItem(i % 3 == 0 ? "Hero" : i % 3 == 1 ? "Armor" : "KVMaterial", key);
        GDEDataManager::SetInt(key, "id", 10000 + i);
        GDEDataManager::SetInt(key, "lv", i % 120);
        GDEDataManager::SetInt(key, "star", i % 6);
        GDEDataManager::SetInt(key, "upLevel", i % 15);
        GDEDataManager::SetInt(key, "count", i * 37);
        GDEDataManager::SetBool(key, "isNew", i % 2 == 0);
        GDEDataManager::SetBool(key, "isLocked", i % 5 == 0);
        GDEDataManager::SetFloat(key, "critRate", 0.05f + float(i) * 0.001f);
        GDEDataManager::SetFloat(key, "speed", 100.0f + float(i % 17));
        GDEDataManager::SetString(key, "n_exp", std::to_string(123456789012345LL * (i + 1)));
        GDEDataManager::SetString(key, "n_hp", std::to_string(98765432109LL + i));
        GDEDataManager::SetString(key, "n_strength", std::to_string(5550000LL * i));
        GDEDataManager::SetString(key, "gainTime", "20240317" + std::to_string(100000 + i));
        GDEDataManager::SetString(key, "name", "Sir Aldric of the " + std::to_string(i) + "th March");
        GDEDataManager::SetString(key, "equipment", "heroEquipedArmor" + std::to_string(i));
        GDEDataManager::SetInt(key, "career", i % 13);
        GDEDataManager::SetInt(key, "skillLv", i % 9);
        auto ids = std::make_shared<GDEIntList>();
        for (int k = 0; k < 8; ++k) ids->push_back(i * 8 + k);
        GDEDataManager::SetIntList(key, "skills", ids);
        GDEDataManager::SetBoolList(key, "slots", std::make_shared<GDEBoolList>(GDEBoolList{true, false, true, true, false}));
    }
}

// One engine over a scratch data folder for the whole program.
struct World : BenchEngine {
    World() {
        fillLateGame();
    }
};

// The figure that shows what the code costs on a busy machine is the fastest run.
double minimum(const std::vector<double>& v) { return *std::min_element(v.begin(), v.end()); }

World& world() {
    static World w;
    return w;
}

const GDETable& lateGame() { return world(), GDEDataManager::ModifiedData(); }

// As the periodic save does it: the stream and the hex copy each into a buffer kept
// from the save before, the copy swapped into the settings store.
void BM_SerialiseWithSettingsCopy(benchmark::State& state) {
    auto& settings = world().engine->settings();
    std::string save, hex;
    for (auto _ : state) {
        GDESaveWriter::Serialize(lateGame(), save);
        GDEHexText::FromBytes(save, hex);
        settings.exchangeString(GDEDataManager::kSettingsCopyKey, hex);
    }
    state.counters["save_bytes"] = double(save.size());
}
BENCHMARK(BM_SerialiseWithSettingsCopy)->Unit(benchmark::kMicrosecond);

void BM_ReadSettingsCopyAndDecode(benchmark::State& state) {
    std::string hex = GDEHexText::FromBytes(GDESaveWriter::Serialize(lateGame()));
    for (auto _ : state) {
        auto bytes = GDEHexText::HexStringToBytes(hex);
        auto table = GDESaveReader::Decode(*bytes);
        if (!table || table->size() != 300) state.SkipWithError("the table did not decode");
        benchmark::DoNotOptimize(table);
    }
    state.counters["hex_chars"] = double(hex.size());
}
BENCHMARK(BM_ReadSettingsCopyAndDecode)->Unit(benchmark::kMicrosecond);

void BM_DecodeSaveFile(benchmark::State& state) {
    std::string save = GDESaveWriter::Serialize(lateGame());
    for (auto _ : state) benchmark::DoNotOptimize(GDESaveReader::Decode(save));
}
BENCHMARK(BM_DecodeSaveFile)->Unit(benchmark::kMicrosecond);

// GDEDataManager::Save as the periodic save calls it: serialise, the save file with its
// sums, the settings file with the hex copy; every write flushed to the device and the
// folder flushed after each rename.
void BM_WholeSave(benchmark::State& state) {
    world();
    for (auto _ : state)
        if (!GDEDataManager::Save()) state.SkipWithError("save failed");
}
BENCHMARK(BM_WholeSave)->ComputeStatistics("min", minimum)->Unit(benchmark::kMillisecond)->UseRealTime();

// The same without the flushes: what the save costs the frame apart from the device.
void BM_WholeSaveNoFlush(benchmark::State& state) {
    world();
    platform::files::setFlushToDevice(false);
    for (auto _ : state)
        if (!GDEDataManager::Save()) state.SkipWithError("save failed");
    platform::files::setFlushToDevice(true);
}
BENCHMARK(BM_WholeSaveNoFlush)->ComputeStatistics("min", minimum)->Unit(benchmark::kMicrosecond)->UseRealTime();

// A start's load from the files the saves above left: a new engine on the folder reads
// the settings file, then LoadModData reads, checks and decodes the newest copy and
// reads the save file beside it. The engine's own making is timed below, to be taken off.
// A start tears nothing down: the engine and the table it loaded are freed untimed.
void BM_LoadFromDisk(benchmark::State& state) {
    world();
    if (!GDEDataManager::Save()) state.SkipWithError("save failed");
    platform::EngineOptions o;
    o.dataDir = world().dir;
    o.seed = 1;
    for (auto _ : state) {
        auto start = std::make_unique<platform::Engine>(o);
        GDEDataManager::LoadModData();
        if (GDEDataManager::ModifiedData().size() != 300) state.SkipWithError("the table did not load");
        state.PauseTiming();
        start.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_LoadFromDisk)->ComputeStatistics("min", minimum)->Unit(benchmark::kMicrosecond)->UseRealTime();

void BM_EngineOnEmptyFolder(benchmark::State& state) {
    auto empty = world().dir / "empty";
    std::filesystem::create_directories(empty);
    platform::EngineOptions o;
    o.dataDir = empty;
    o.seed = 1;
    for (auto _ : state) {
        auto start = std::make_unique<platform::Engine>(o);
        benchmark::DoNotOptimize(start.get());
        state.PauseTiming();
        start.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_EngineOnEmptyFolder)->ComputeStatistics("min", minimum)->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
