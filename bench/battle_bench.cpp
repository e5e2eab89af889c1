// The battle headless: six knights of the battle team against a wave of five enemies at
// battle speed 2 (time scale 4), stepped at 60 frames a second as fast as the machine
// goes. BM_BattleTurns plays one level from its first turn to its last and reports
// turns per wall-clock second (target: at least 300 in `release`); BM_BattleFrame is the
// cost of one frame in the middle of a fight; BM_BattleLevels plays a run from level 1
// through the chests and reports levels per wall-clock second (target: at least 10).
#include "battle/turns/ZNBattleManager.h"
#include "battle/scene/ZNGameController.h"
#include "bench_engine.h"
#include "game_registry.h"
#include "platform/engine/engine.h"
#include "rules/ZNDataManager.h"
#include "shell/game/ZNGameManager.h"

#include <benchmark/benchmark.h>

namespace {

constexpr float kBattleSpeed2 = 4.0f;
constexpr int kLevelsPerRun = 10;  // from level 1 through the chests of level 10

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

    // A fresh scene at level 1 whose wave is replaced by five enemies, up to its first turn.
    ZNBattleManager& startLevel() {
        ZNGameManager::Instance().currentLevel = 1;
        engine->scenes().loadScene("GameScene");
        engine->time().setTimeScale(kBattleSpeed2);
        engine->advance(3.2);  // the level is set 3 s of game time after the start
        ZNGameController& gc = *ZNGameController::Instance();
        for (auto& child : gc.enemyParent->children()) engine->destroy(*child);
        for (int slot = 0; slot < 5; ++slot) gc.addEnemy(10001, slot, ZNConstants::SpecialEnemyType::None, false);
        engine->advance(0.3);  // the battle starts 1 s of game time after the set-up
        ZNBattleManager& bm = *gc.battleManager;
        turns = 0;
        auto restart = bm.onActionBarStart;
        bm.onActionBarStart = [this, restart] {
            ++turns;
            if (restart) restart();
        };
        return bm;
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

void BM_BattleTurns(benchmark::State& state) {
    static World w;
    long long total = 0;
    for (auto _ : state) {
        state.PauseTiming();
        w.startLevel();
        state.ResumeTiming();
        for (int frame = 0; frame < 20000 && ZNGameManager::Instance().currentLevel == 1; ++frame) w.engine->step();
        total += w.turns;
    }
    state.counters["turns"] = benchmark::Counter(double(total), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_BattleTurns)->Unit(benchmark::kMillisecond);

void BM_BattleFrame(benchmark::State& state) {
    static World w;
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
    long long levels = 0;
    for (auto _ : state) {
        state.PauseTiming();
        w.startRun();
        state.ResumeTiming();
        ZNGameManager& gm = ZNGameManager::Instance();
        for (long frame = 0; frame < 2000000 && gm.currentLevel <= kLevelsPerRun && !gm.isGameFinished; ++frame)
            w.engine->step();
        levels += gm.currentLevel - 1;
    }
    state.counters["levels"] = benchmark::Counter(double(levels), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_BattleLevels)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
