// The knight screens over a full roster: 200 owned knights (as many as the roster
// takes) and 199 equipment stacks. The battle picker's fill, the roster sorted by fight
// force, automatic equipping of one knight, the picker's fill of knights to consume in
// a training and the training's automatic fill. A fill must stay linear in the roster
// and the bag: each knight's fight force reads only its own slots.
#include "bench_engine.h"
#include "game_registry.h"
#include "knights/roster/KVKnightManagePanel.h"
#include "knights/growth/KVKnightsUpPanel.h"
#include "knights/growth/KVTrainPageController.h"
#include "knights/growth/KVTrainPanel.h"
#include "knights/roster/ZNHeroDetail.h"
#include "knights/roster/ZNHeroesSelect.h"
#include "rules/ZNDataManager.h"
#include "shell/game/ZNGameManager.h"
#include "shell/pages/ZNPageController.h"

#include <benchmark/benchmark.h>

namespace {

struct World : BenchEngine {
    World() {
        registerGame(*engine);
        auto& dm = ZNDataManager::Instance();
        dm.settingData->set_tut_start_game(1);
        dm.settingData->set_tut_hire(1);
        dm.setMaxKnightHireNum(200);
        for (int i = 0; i < 200; ++i) {
            const int id = (i % 5) * 20000 + (i % 13) * 100000 + 5;
            const int hash = dm.getKnightUniqHashcode("bench/" + std::to_string(i));
            dm.setHeroOwned(id, i % 5 + 1, Number(i * 37), hash, "knight", Number(100), 0);
            if (i == 0) first = hash;
        }
        dm.playerData->handhelds->clear();  // the new game's sword
        dm.playerData->Set_handhelds();
        for (int i = 0; i < 67; ++i) dm.addArmor(40011 + i % 10, 1, i / 10, 0, 1);
        for (int i = 0; i < 66; ++i) dm.addHandheld(50011 + i % 10, 1, i / 10, 0, 1);
        for (int i = 0; i < 66; ++i) dm.addStone(60011 + i % 10, 1, i / 10, 0, 1);
        engine->scenes().loadScene("HomeScene");
        engine->step();
        picker = ZNHeroesSelect::find(*engine);
        roster = engine->findObjectOfType<KVKnightManagePanel>(true);
        sheet = engine->findObjectOfType<ZNHeroDetail>(true);
    }
    int first = 0;
    ZNHeroesSelect* picker = nullptr;
    KVKnightManagePanel* roster = nullptr;
    ZNHeroDetail* sheet = nullptr;
};

World& world() {
    static World w;
    return w;
}

void BM_BattlePickerFill(benchmark::State& state) {
    auto& w = world();
    w.picker->openFor(ZNConstants::KnightSelectType::Battle);
    for (auto _ : state) w.picker->heroesInit();
    state.counters["knights"] = double(ZNDataManager::Instance().getCurrentHireNum());
    state.counters["stacks"] = double(ZNDataManager::Instance().GetAllArmors()->size() +
                                      ZNDataManager::Instance().GetAllHandHelds()->size() +
                                      ZNDataManager::Instance().GetAllStones()->size());
}
BENCHMARK(BM_BattlePickerFill)->Unit(benchmark::kMillisecond);

void BM_RosterByFightForce(benchmark::State& state) {
    auto& w = world();
    for (auto _ : state) w.roster->sortKnightByFightForce();
}
BENCHMARK(BM_RosterByFightForce)->Unit(benchmark::kMillisecond);

// Equips the strongest pieces, then takes them off again so every round does the same work.
void BM_AutoEquipOneKnight(benchmark::State& state) {
    auto& w = world();
    auto& dm = ZNDataManager::Instance();
    ZNGameManager::Instance().knightSelectType = ZNConstants::KnightSelectType::All;
    w.sheet->InitHeroDetailPanel(w.first);
    for (auto _ : state) {
        w.sheet->autoEquipBtnTapped();
        state.PauseTiming();
        dm.removeEquipedArmor(w.first);
        dm.removeEquipedMasterHand(w.first);
        dm.removeEquipedSlaveHand(w.first);
        dm.removeEquipedStone1(w.first);
        dm.removeEquipedStone2(w.first);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_AutoEquipOneKnight)->Unit(benchmark::kMillisecond);

// The list the picker offers once a knight to train is chosen.
void BM_TrainConsumePickerFill(benchmark::State& state) {
    auto& w = world();
    const std::vector<int> listed;
    w.picker->openFor(ZNConstants::KnightSelectType::TrainConsume);
    for (auto _ : state) w.picker->trainKnightsInit(&listed, w.first);
}
BENCHMARK(BM_TrainConsumePickerFill)->Unit(benchmark::kMillisecond);

void BM_TrainAutoFill(benchmark::State& state) {
    auto& w = world();
    auto* growth = KVKnightsUpPanel::find(*w.engine);
    growth->gameObject().setActive(true);
    growth->tap1BtnTapped();
    auto& tab = *growth->trainPanel.get();
    tab.chooseKnightToTrain(w.first);
    for (auto _ : state) tab.pageController->addLowRarityKnights3();
    state.counters["listed"] = double(tab.pageController->getAllTraiNum());
}
BENCHMARK(BM_TrainAutoFill)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
