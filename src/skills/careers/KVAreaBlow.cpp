/*
 * Starts a derived class's timed sequence and gives it a paced walk over a list of units. The walk
 * adds up the damage dealt in walkSum_, which the vampire share reads afterwards, so that share
 * has to come before the next start or walk clears the sum.
 */
#include "skills/careers/KVAreaBlow.h"

#include "battle/turns/ZNBattleManager.h"
#include "battle/units/ZNBattleUnit.h"
#include "battle/units/ZNHpController.h"
#include "battle/units/ZNMpController.h"
#include "platform/engine/engine.h"

void KVAreaBlow::StartSkill(ZNBattleUnit* performer, ZNBattleUnit* target) {
    // A refused start costs no mana.
    if (!beginStart(performer, target)) return;
    if (paysMana_ && performer && performer->_mpController)
        performer->_mpController->consumeMp(ConsumeMpPerTime);
    walkSum_ = Number::Zero;
    startCoroutine(IEStartSkill(performer, target));
}

// The list is taken by value because the coroutine outlives the call's temporaries across its
// waits.
platform::Sequence KVAreaBlow::walk(std::vector<platform::Ref<ZNBattleUnit>> units, Number value,
                                    platform::Ref<ZNBattleUnit> performer, bool attackerForAll) {
    walkSum_ = Number::Zero;
    bool first = true;
    for (auto& ref : units) {
        if (ZNBattleUnit* u = ref.get(); u && u->_hpController) {
            ZNBattleUnit* attacker = (first || attackerForAll) ? performer.get() : nullptr;
            u->_hpController->isCriDmg = isCausedCriDmg;
            walkSum_ = walkSum_ + u->_hpController->getDamaged(value, false, attacker, true);
        }
        // Outside the check, so an empty first entry still uses up the attacker's place.
        first = false;
        afterHit();
        co_await platform::waitSeconds(kPerUnitWait);
    }
}

void KVAreaBlow::vampireOfWalk(ZNBattleUnit& performer, size_t units) {
    const ZNBattleManager* bm = battleManager();
    if (!bm || bm->abilityVampireRate == 0 || units == 0 || !performer._hpController) return;
    // A sum of 300 over 3 units at a rate of 20 heals 20.
    performer._hpController->addHp(walkSum_ / float(units) * float(bm->abilityVampireRate) * 0.01f);
}
