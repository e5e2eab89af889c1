#pragma once
// A small field for skills: knights and enemies of the unit world in the turn engine's
// lists, stats set by hand, a generator scripted to give the draw a test needs, and the
// action bar's restarts recorded with the game time at which they happen.
#include "unit_world.h"

#include "battle/turns/ZNActionPanelController.h"
#include "battle/turns/ZNBasicSkillController.h"
#include "battle/units/ZNEnemyController.h"
#include "battle/units/ZNHeroController.h"
#include "platform/engine/random.h"

#include <initializer_list>

class SkillWorld : public UnitWorld {
  protected:
    // Skills run in frames of a millisecond, so a chain of waits overshoots by a few at most.
    static constexpr double kStepFrame = 0.001;
    static constexpr double kSlack = 0.012;

    SkillWorld() {
        manager->onActionBarStart = [this] { barStarts.push_back(engine->time().timeExact()); };
        gm().currentLevel = 1;
    }

    // A knight of a career and star: ids are career × 100000 + (star − 1) × 20000 + 5.
    ZNBattleUnit& knight(int career, int star) {
        ZNBattleUnit& u = knightUnit(hire(career * 100000 + (star - 1) * 20000 + 5));
        flat(u, 1000, 0);
        return u;
    }
    ZNBattleUnit& enemy(int hp = 100000) {
        ZNBattleUnit& u = enemyUnit(hp);
        u._enemyController->STR = Number(100);
        u._apController->initActionPanel({}, 0); // as the enemy set-up does: the basic attack alone
        engine->step();
        return u;
    }

    // Plain stats: no critical hit, no dodge, no reduction, the STR and MGDamage given.
    static void flat(ZNBattleUnit& u, int str, int mg, int mgRate = 0) {
        ZNBasicProperty& p = u._heroController ? static_cast<ZNBasicProperty&>(*u._heroController)
                                               : static_cast<ZNBasicProperty&>(*u._enemyController);
        p.STR = Number(str);
        p.MGDamage = Number(mg);
        p.MGRate = mgRate;
        p.CRI = 0;
        p.DODGE = 0;
        p.DEF = 0;
        p.DmgReduction = 0;
        p.DmgReflection = 0;
    }

    // Puts the units in the turn engine's lists; dead ones only in the full lists.
    void field(std::initializer_list<ZNBattleUnit*> heroes, std::initializer_list<ZNBattleUnit*> enemies) {
        for (auto* list : {&manager->allHeroUnits, &manager->remainingHeroUnits, &manager->allEnermyUnits,
                           &manager->remainingEnermyUnits})
            list->clear();
        for (ZNBattleUnit* h : heroes) {
            manager->allHeroUnits.emplace_back(h);
            if (!h->isDead) manager->remainingHeroUnits.emplace_back(h);
        }
        for (ZNBattleUnit* e : enemies) {
            manager->allEnermyUnits.emplace_back(e);
            if (!e->isDead) manager->remainingEnermyUnits.emplace_back(e);
        }
    }
    void act(ZNBattleUnit& u) {
        manager->currentActionUnit = &u;
        manager->currentActionPanel = u._apController;
    }

    // Kills a unit the way the lists see it, without its death sequence.
    static void fallen(ZNBattleUnit& u) {
        u.isDead = true;
        u._hpController->CurrentHp = Number::Zero;
    }

    template <class S> S* skillOf(ZNBattleUnit& u) {
        for (auto& s : u._apController->skillGroups)
            if (auto* found = dynamic_cast<S*>(s.get())) return found;
        return nullptr;
    }
    ZNBasicSkillController* chosen(ZNBattleUnit& u) {
        act(u);
        u._apController->chooseASkillFromSkillGroup();
        return u._apController->_currentSkill.get();
    }

    // The generator's next Range(0, 100) draw will be r.
    void nextDraw(int r) {
        for (uint32_t seed = 1;; ++seed) {
            platform::Random probe(seed);
            if (probe.Range(0, 100) == r) {
                engine->random().InitState(seed);
                return;
            }
        }
    }

    // Runs a started skill to its end; the seconds from now to the bar's restart, or -1.
    double runToEnd(double limit = 5.0) {
        const double start = engine->time().timeExact();
        const size_t before = barStarts.size();
        engine->advance(limit, kStepFrame);
        return barStarts.size() > before ? barStarts[before] - start : -1;
    }

    static Number hp(ZNBattleUnit& u) { return u._hpController->CurrentHp; }
    static Number lost(ZNBattleUnit& u) { return u._hpController->MaxHp - u._hpController->CurrentHp; }

    std::vector<double> barStarts;
};
