// The battle headless: six knights of the battle team against a wave of five enemies at
// battle speed 2 (time scale 4), stepped at 60 frames a second as fast as the machine
// goes. BM_BattleTurns plays one level from its first turn to its last and counts the
// turns (target: at least 300 a second in `release`); BM_BattleFrame is the cost of one
// frame in the middle of a fight; BM_BattleLevels plays a run from level 1 through the
// chests and counts the levels won (target: at least 10 a second). Each count is given
// per CPU second and per wall second (`<what>_per_cpu_s`, `<what>_per_wall_s`).
#include "battle/turns/ZNBattleManager.h"
#include "battle/scene/ZNGameController.h"
#include "bench_engine.h"
#include "game_registry.h"
#include "platform/engine/engine.h"
#include "rules/ZNDataManager.h"
#include "shell/game/ZNGameManager.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

constexpr float kBattleSpeed2 = 4.0f;
constexpr int kLevelsPerRun = 10;  // from level 1 through the chests of level 10
// Ten levels take 1,000 to 6,000 frames; a run still going after ten times that has
// stopped moving.
constexpr long kStallFrames = 60000;

struct World : BenchEngine {
    World() {
        registerGame(*engine);
        ZNDataManager& dm = ZNDataManager::Instance();
        auto team = std::make_shared<std::vector<int>>();
        for (int id : {5, 100005, 200005, 300005, 400005, 500005}) {
            const int hash = dm.getKnightUniqHashcode("bench/" + std::to_string(id));
            dm.setHeroOwned(id, 1, Number(0), hash, "knight", Number(0), 0);
            team->push_back(hash);
        }
        dm.playerData->heroesTeam = team;
        dm.playerData->Set_heroesTeam();
        dm.settingData->set_isAutoBattle(true);
        // Battle speed 2 without a boost: the fast mode is bought.
        dm.settingData->set_isSpeed3ModeEnabled(true);
        dm.settingData->set_battleSpeed(2);
        ZNGameManager::Instance().DEBUG_GODLIKE = true;  // the knights never fall: the level always ends
    }

    // A fresh scene at level 1 whose wave is replaced by five enemies before the battle
    // takes the wave in, up to its first turn. The wave comes 3 s and the battle 4 s of
    // game time after the start, under a second of real time at battle speed 2: a wave
    // swapped after a fixed wait would miss the battle, so it is swapped on the frame it
    // appears.
    ZNBattleManager& startLevel() {
        ZNGameManager::Instance().currentLevel = 1;
        engine->scenes().loadScene("GameScene");
        engine->time().setTimeScale(kBattleSpeed2);
        ZNGameController& gc = *ZNGameController::Instance();
        ZNBattleManager& bm = *gc.battleManager;
        stepUntil([&] { return !gc.enemyParent->children().empty(); }, "the level's wave");
        for (auto& child : gc.enemyParent->children()) engine->destroy(*child);
        for (int slot = 0; slot < 5; ++slot) gc.addEnemy(10001, slot, ZNConstants::SpecialEnemyType::None, false);
        stepUntil([&] { return !bm.remainingEnermyUnits.empty(); }, "the battle's start");
        if (bm.remainingEnermyUnits.size() != 5) fail("the battle did not take in the five enemies set up");
        turns = 0;
        // The scene's own hook restarts the bar; this one only counts, once per turn.
        auto restart = bm.onActionBarStart;
        if (!restart) fail("the battle has no hook restarting its action bar");
        bm.onActionBarStart = [this, restart] {
            ++turns;
            restart();
        };
        return bm;
    }

    template <class Done> void stepUntil(Done done, const char* what) {
        for (int frame = 0; !done(); ++frame) {
            if (frame > 600) {
                std::fprintf(stderr, "battle_bench: %s never came\n", what);
                std::abort();
            }
            engine->step();
        }
    }
    [[noreturn]] static void fail(const char* why) {
        std::fprintf(stderr, "battle_bench: %s\n", why);
        std::abort();
    }

    // A fresh run of the chapters from level 1, as the level select starts one.
    void startRun() {
        ZNGameManager& gm = ZNGameManager::Instance();
        gm.gameType = ZNConstants::GameType::Normal;
        gm.currentLevel = gm.startLevel = 1;
        gm.gameStartGoldNum = ZNDataManager::Instance().GetCoin();
        gm.dropMaterials.assign(108, 0);
        engine->scenes().loadScene("GameScene");
        engine->step();
    }

    long long turns = 0;
};

// Wall-clock seconds of the timed parts, beside the CPU time Google Benchmark keeps: its
// rate counters divide by the CPU time.
struct WallClock {
    double seconds = 0;
    std::chrono::steady_clock::time_point from;
    void start() { from = std::chrono::steady_clock::now(); }
    void stop() { seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - from).count(); }
    void report(benchmark::State& state, const std::string& what, double count) const {
        state.counters[what + "_per_cpu_s"] = benchmark::Counter(count, benchmark::Counter::kIsRate);
        state.counters[what + "_per_wall_s"] = benchmark::Counter(seconds > 0 ? count / seconds : 0);
    }
};

void BM_BattleTurns(benchmark::State& state) {
    static World w;
    const auto current = w.use();
    long long total = 0;
    WallClock wall;
    for (auto _ : state) {
        state.PauseTiming();
        w.startLevel();
        state.ResumeTiming();
        wall.start();
        for (int frame = 0; frame < 20000 && ZNGameManager::Instance().currentLevel == 1; ++frame) w.engine->step();
        wall.stop();
        if (ZNGameManager::Instance().currentLevel == 1) World::fail("the wave of five was not beaten in 20,000 frames");
        total += w.turns;
    }
    wall.report(state, "turns", double(total));
}
BENCHMARK(BM_BattleTurns)->Unit(benchmark::kMillisecond);

void BM_BattleFrame(benchmark::State& state) {
    static World w;
    const auto current = w.use();
    w.startLevel();
    for (auto _ : state) {
        w.engine->step();
        if (ZNGameManager::Instance().currentLevel != 1) {
            state.PauseTiming();
            w.startLevel();
            state.ResumeTiming();
        }
    }
}
BENCHMARK(BM_BattleFrame)->Unit(benchmark::kMicrosecond);

// Whole levels as a player's automatic run plays them: the scene's own waves, the level
// changes, the chests of every tenth level opening by themselves.
void BM_BattleLevels(benchmark::State& state) {
    static World w;
    const auto current = w.use();
    long long levels = 0, frames = 0, stalled = 0;
    WallClock wall;
    for (auto _ : state) {
        state.PauseTiming();
        w.startRun();
        state.ResumeTiming();
        wall.start();
        ZNGameManager& gm = ZNGameManager::Instance();
        long frame = 0;
        for (; frame < kStallFrames && gm.currentLevel <= kLevelsPerRun && !gm.isGameFinished; ++frame) w.engine->step();
        wall.stop();
        levels += gm.currentLevel - 1;
        frames += frame;
        stalled += frame == kStallFrames;
    }
    wall.report(state, "levels", double(levels));
    state.counters["frames_per_level"] = levels > 0 ? double(frames) / double(levels) : 0.0;
    // Runs whose battle stopped moving: they are timed up to the cap and count the levels
    // they won, so a figure taken with any of them is not that of the game's levels.
    state.counters["stalled_runs"] = double(stalled);
}
BENCHMARK(BM_BattleLevels)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
