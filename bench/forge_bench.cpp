// The forge over a full bag: 199 spare weapon stacks that the upgrade may list (ids that
// are multiples of 5, levels 1 to 10, up-levels 0 to 9). The upgrade list's fill for the
// main slot and for a consumed slot, and a ten-forge's draw and grant at level 5.
#include "bench_engine.h"
#include "game_registry.h"
#include "items/EquipUpSelect.h"
#include "items/KVEquipUpPanel.h"
#include "items/KVForgePanel.h"
#include "items/KVForgeTenSuccess.h"
#include "items/KVSingEquipUp.h"
#include "rules/ZNDataManager.h"
#include "shell/game/ZNGameManager.h"

#include <benchmark/benchmark.h>
#include <vector>

namespace {

// Deriving from BenchEngine means the engine already exists when this constructor body runs. The
// panel pointers are found once here, after HomeScene has loaded, and World never deletes them.
struct World : BenchEngine {
    World() {
        registerGame(*engine);
        auto& dm = ZNDataManager::Instance();
        dm.settingData->set_tut_start_game(1);
        dm.settingData->set_tut_hire(1);
        dm.settingData->set_tut_forge(1);
        auto& p = *dm.playerData;
        p.set_kingdomLv(10);
        // Emptied first so that the stacks added below are the only handhelds in the bag.
        p.handhelds->clear();
        p.Set_handhelds();
        p.set_handheldUnlockedNum(400);
        std::vector<std::pair<int, int>> upgradable; // id, level
        for (const auto& row : dm.ReadFromCSV("handheld"))
            if (row.getInteger("id") % 5 == 0) upgradable.emplace_back(row.getInteger("id"), row.getInteger("level"));
        for (int i = 0; i < 199; ++i) {
            const auto [id, level] = upgradable[size_t(i) % upgradable.size()];
            // The up-level rises by one after each full walk of the list, so a repeated id gets a
            // new up-level: with 20 rows, i = 45 takes row 5 at up-level 2. At least one row must
            // match, since the list's size is the divisor.
            dm.addHandheld(id, level, i / int(upgradable.size()) % 10, 0, 2);
        }
        engine->scenes().loadScene("HomeScene");
        engine->step();
        forge = KVForgePanel::open(*engine, false);
        forge->tap2BtnTapped();
        upgrade = forge->equipUpPanel.get();
        list = upgrade->equipUpSelect.get();
        ten = engine->findObjectOfType<KVForgeTenSuccess>(true);
    }
    KVForgePanel* forge = nullptr;
    KVEquipUpPanel* upgrade = nullptr;
    EquipUpSelect* list = nullptr;
    KVForgeTenSuccess* ten = nullptr;
};

World& world() {
    // Built by the first benchmark that calls it, outside its timed loop, then shared, so each
    // benchmark sets the slots or forge fields it depends on.
    static World w;
    return w;
}

void BM_UpgradeListMainSlot(benchmark::State& state) {
    auto& w = world();
    w.upgrade->resetAllEquip();
    w.upgrade->currSelectEquipIndex = 0;
    for (auto _ : state) w.list->initEquipSelect();
    state.counters["listed"] = double(w.list->itemsCount);
}
BENCHMARK(BM_UpgradeListMainSlot)->Unit(benchmark::kMillisecond);

void BM_UpgradeListConsumedSlot(benchmark::State& state) {
    auto& w = world();
    // Taking front() relies on the bag holding at least one spare stack.
    const auto first = EquipUpSelect::spareStacks(ZNConstants::ForgeType::Handheld).front();
    w.upgrade->equipMain->initEquip(first.id, first.effectiveLevel(), first.upLv);
    w.upgrade->currSelectEquipIndex = 1;
    for (auto _ : state) w.list->initEquipSelect();
    state.counters["listed"] = double(w.list->itemsCount);
}
BENCHMARK(BM_UpgradeListConsumedSlot)->Unit(benchmark::kMillisecond);

void BM_TenForgeDraw(benchmark::State& state) {
    auto& w = world();
    w.ten->forgeType = ZNConstants::ForgeType::Handheld;
    w.ten->forgeLevel = 5;
    // Nothing here takes back what a draw grants. This benchmark is registered last, so by default
    // both list fills are measured before it runs.
    for (auto _ : state) w.ten->initForgeTenSuccessPanel();
}
BENCHMARK(BM_TenForgeDraw)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
