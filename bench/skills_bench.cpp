// Skills on a level's field: one area skill's hit over six enemies (the storm: value,
// each enemy's reduction and HP pipeline, the vampire share) and one automatic choice on
// a knight panel of five skills (the basic attack and four career skills).
#include "battle/units/BattleUnitTemplates.h"
#include "battle/turns/ZNActionPanelController.h"
#include "battle/turns/ZNBattleManager.h"
#include "battle/units/ZNBattleUnit.h"
#include "battle/units/ZNHeroController.h"
#include "battle/units/ZNHpController.h"
#include "battle/units/ZNMpController.h"
#include "bench_engine.h"
#include "game_registry.h"
#include "platform/engine/resources.h"
#include "rules/ZNDataManager.h"
#include "shell/game/ZNGameManager.h"
#include "skills/careers/KVStorm.h"

#include <benchmark/benchmark.h>

namespace {

// The storm's apply step and vampire share, reached from outside the sequence.
struct StormHit : KVStorm {
    void hit(ZNBattleUnit& performer, const Number& value) {
        apply(performer, nullptr, value, 0);
        vampireShare(performer);
    }
};

struct Field : BenchEngine {
    Field() {
        registerGame(*engine);
        ZNGameManager::Instance().currentLevel = 1;
        manager = &engine->createObject("BattleManager").addComponent<ZNBattleManager>();
        manager->abilityVampireRate = 10;
        ZNDataManager& dm = ZNDataManager::Instance();
        dm.setHeroOwned(100005 + 80000, 5, Number(0), 77, "mage", Number(0), 0); // a five-star mage
        mage = &unit(BattleUnitTemplates::kHero);
        mage->initHeroController(77);
        // A fifth button after the mage's three; the choice stops at the storm before it.
        mage->_apController->addSkill("Taunt", {}, 0);
        mage->_apController->initActionPanel({}, 0);
        for (int i = 0; i < 6; ++i) {
            ZNBattleUnit& e = unit(BattleUnitTemplates::kEnemy);
            e._apController->initActionPanel({}, 0);
            manager->allEnermyUnits.emplace_back(&e);
            manager->remainingEnermyUnits.emplace_back(&e);
        }
        manager->allHeroUnits.emplace_back(mage);
        manager->remainingHeroUnits.emplace_back(mage);
        manager->currentActionUnit = mage;
        engine->advance(2.0);
        // Enemies that never fall, so every iteration walks the same field.
        for (auto& e : manager->allEnermyUnits)
            e->_hpController->MaxHp = e->_hpController->CurrentHp = Number("1000000000000000000000000000000");
        mage->_mpController->CurrentMp = Number(100000);
        // Under a panel of its own, as a button would be, so the choice's panel stays as built.
        platform::Object& holder = engine->createObject("StormPanel", &mage->gameObject());
        holder.addComponent<ZNActionPanelController>()._Battle = mage;
        storm = &engine->createObject("Storm", &holder).addComponent<StormHit>();
        engine->step();
    }
    ZNBattleUnit& unit(const char* path) {
        ZNBattleUnit& u = *engine->resources().instantiate(path)->getComponent<ZNBattleUnit>();
        u._battleManager = manager;
        return u;
    }
    ZNBattleManager* manager = nullptr;
    ZNBattleUnit* mage = nullptr;
    StormHit* storm = nullptr;
};

Field& field() {
    static Field f;
    return f;
}

void BM_AreaSkillOverSixEnemies(benchmark::State& state) {
    Field& f = field();
    const Number value("123456789012");
    ZNHpController& first = *f.manager->allEnermyUnits.front()->_hpController;
    const Number before = first.CurrentHp;
    f.storm->hit(*f.mage, value);
    if (!(first.CurrentHp < before)) state.SkipWithError("the storm dealt nothing");
    // A frame between hits, untimed, as in a level: it lets the numbers' animations run
    // and end and reaps the stopped ones. Without it every hit's animations pile up and
    // each hit's stop of the last ones walks all of them, so the figure grew with the
    // length of the run.
    for (auto _ : state) {
        state.PauseTiming();
        f.engine->step();
        state.ResumeTiming();
        f.storm->hit(*f.mage, value);
    }
}
BENCHMARK(BM_AreaSkillOverSixEnemies);

void BM_AutomaticChoiceOfFiveSkills(benchmark::State& state) {
    Field& f = field();
    ZNActionPanelController& panel = *f.mage->_apController;
    if (panel.skillGroups.size() != 5) state.SkipWithError("no five-skill panel");
    for (auto _ : state) {
        panel.chooseASkillFromSkillGroup();
        benchmark::DoNotOptimize(panel._currentSkill.get());
    }
}
BENCHMARK(BM_AutomaticChoiceOfFiveSkills);

} // namespace

BENCHMARK_MAIN();
