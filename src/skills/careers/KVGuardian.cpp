#include "skills/careers/KVGuardian.h"

#include "battle/turns/ZNBattleManager.h"
#include "battle/units/ZNBattleUnit.h"
#include "battle/units/ZNHeroController.h"

#include <algorithm>

KVGuardian::KVGuardian()
    : KVSkill(Plan{{{Step::Cast},
                    {Step::Effect, "Guardian", Place::CastCentre},
                    {Step::Apply, {}, Place::CastCentre, true},
                    {Step::ShortEnd}},
                   ValueAt::None}) {}

// originalDodge is the knight's own DODGE, not the one the run's dodge ability raises:
// the state's end writes it back into the stat, so the raised value would stay for the
// rest of the run and grow with every guard.
void KVGuardian::apply(ZNBattleUnit&, ZNBattleUnit*, const Number&, int) {
    ZNBattleManager* bm = battleManager();
    if (!bm) return;
    const int bonus = buff(ZNConstants::CareerType::Tamer, 1);
    for (auto& ref : bm->remainingHeroUnits) {
        ZNBattleUnit* k = ref.get();
        if (!k || k->isDead || !k->_heroController) continue;
        if (k->_currentDodgeAddState == ZNConstants::DodgeType::AddDodge) {
            k->dodgeAddStateLastTimes += kTurns;
            continue;
        }
        k->originalDodge = k->_heroController->DODGE;
        k->_heroController->DODGE = std::min(kMaxDodge, k->originalDodge + bonus);
        k->showDodgeState();
        k->_currentDodgeAddState = ZNConstants::DodgeType::AddDodge;
        k->dodgeAddStateLastTimes = turns_;
    }
}

bool KVGuardian::isSkillMeetConditionToAutoRelease() {
    const ZNBattleUnit* acting = actingUnit();
    return acting && acting->_currentDodgeAddState != ZNConstants::DodgeType::AddDodge;
}
