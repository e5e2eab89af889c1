// The item screens over a full bag: 199 stacks of each equipment kind and 200 knights
// wearing items. The equipment choice's list fill, the bag page fill and the bag-room
// checks of a replace and a removal. The fills walk the stacks and the slot records
// once per stack kind, so they grow linearly with the bag and the roster.
#include "bench_engine.h"
#include "game_registry.h"
#include "items/KVBagPanel.h"
#include "items/ZNEquipSelect.h"
#include "rules/ZNDataManager.h"
#include "shell/game/ZNGameManager.h"
#include "shell/pages/ZNPageController.h"

#include <benchmark/benchmark.h>
#include <vector>

namespace {

struct World : BenchEngine {
    World() {
        registerGame(*engine);
        auto& dm = ZNDataManager::Instance();
        dm.settingData->set_tut_start_game(1);
        dm.settingData->set_tut_hire(1);
        dm.setMaxKnightHireNum(200);
        auto& p = *dm.playerData;
        p.handhelds->clear();
        p.Set_handhelds();
        for (auto set : {&GDEPlayerData::set_armorUnlockedNum, &GDEPlayerData::set_handheldUnlockedNum,
                         &GDEPlayerData::set_stoneUnlockedNum})
            (p.*set)(100);
        // Ten items of each table, over twenty up-levels.
        const auto ids = [&](const char* table) {
            std::vector<int> out;
            for (const auto& row : dm.ReadFromCSV(table))
                if (out.size() < 10) out.push_back(row.getInteger("id"));
            return out;
        };
        armors = ids("armor");
        handhelds = ids("handheld");
        stones = ids("stone");
        for (int i = 0; i < 199; ++i) {
            dm.addArmor(armors[size_t(i % 10)], 1, i / 10, 0, 2);
            dm.addHandheld(handhelds[size_t(i % 10)], 1, i / 10, 0, 2);
            dm.addStone(stones[size_t(i % 10)], 1, i / 10, 0, 2);
        }
        for (int i = 0; i < 200; ++i) {
            const int hash = dm.getKnightUniqHashcode("bench/" + std::to_string(i));
            dm.setHeroOwned(80005, 5, Number(i * 37), hash, "knight", Number(100), 0);
            // Each knight wears one piece of a stack; every stack keeps a spare.
            const size_t k = size_t(i % 10);
            dm.equipArmor(hash, armors[k], 1 + i % 19, i % 19, 0, 10);
            dm.equipHandheld(hash, handhelds[k], 1 + i % 19, i % 19, 0, 10, true);
            dm.equipStone(hash, stones[k], 1 + i % 19, i % 19, 0, 10, false);
            if (i == 0) first = hash;
        }
        engine->scenes().loadScene("HomeScene");
        engine->step();
        choice = ZNEquipSelect::find(*engine);
        bag = KVBagPanel::find(*engine);
    }
    int first = 0;
    std::vector<int> armors, handhelds, stones;
    ZNEquipSelect* choice = nullptr;
    KVBagPanel* bag = nullptr;
};

World& world() {
    static World w;
    return w;
}

void BM_EquipListFill(benchmark::State& state) {
    auto& w = world();
    ZNPageController& page = *w.choice->pageController;
    page.careerType = ZNConstants::CareerType::Soldier;
    page.isMasterHand = true;
    page.equipHeroHashcode = w.first;
    for (auto _ : state) page.ItemsInit(ZNConstants::ItemsType::Sword);
    state.counters["listed"] = double(page.itemsCount);
}
BENCHMARK(BM_EquipListFill)->Unit(benchmark::kMillisecond);

void BM_BagPageFill(benchmark::State& state) {
    auto& w = world();
    w.bag->open();
    for (auto _ : state) w.bag->initBagPanel();
}
BENCHMARK(BM_BagPageFill)->Unit(benchmark::kMillisecond);

void BM_RoomChecks(benchmark::State& state) {
    auto& w = world();
    auto& dm = ZNDataManager::Instance();
    bool full = false;
    for (auto _ : state) {
        full ^= dm.checkReplaceHandheldUpToMaxNum(w.handhelds[0], 0, w.handhelds[1], 1);
        full ^= dm.checkRemoveArmorUpToMaxNum(w.armors[0], 0);
        full ^= dm.checkRemoveStoneUpToMaxNum(w.stones[0], 0);
    }
    benchmark::DoNotOptimize(full);
}
BENCHMARK(BM_RoomChecks)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
