/*
 * Heals one target by a share of the performer's magic damage, worked out before the effect plays.
 * The auto check does two jobs: it decides whether to cast and stores the knight to be healed.
 */
#include "skills/careers/KVCure.h"

#include "battle/turns/ZNBattleManager.h"
#include "battle/units/ZNBattleUnit.h"
#include "battle/units/ZNHpController.h"

KVCure::KVCure()
    : KVSkill(Plan{{{Step::Cast},
                    {Step::Effect, "LocalHeal", Place::TargetAnchor},
                    {Step::Apply, {}, Place::CastCentre, true},
                    {Step::ShortEnd}},
                   ValueAt::Start}) {}

Number KVCure::valueCaused(ZNBattleUnit& performer, ZNBattleUnit*) {
    // With magic damage 200, rate 50 and a buff of 120, v is 200 × 150 ÷ 100 = 300, and the heal
    // is 300 × 120 ÷ 100 = 360.
    const Number v = performer.getUnitMGDamage() * float(performer.getUnitMGRate() + 100) * 0.01f;
    return v * float(buff(ZNConstants::CareerType::Elf, 2)) * 0.01f;
}

void KVCure::apply(ZNBattleUnit&, ZNBattleUnit* target, const Number& value, int) {
    if (target && target->_hpController) target->_hpController->addHp(value);
}

// The first remaining knight at or below 40 % of its max HP.
bool KVCure::isSkillMeetConditionToAutoRelease() {
    const ZNBattleManager* bm = battleManager();
    if (!bm) return false;
    for (const auto& ref : bm->remainingHeroUnits) {
        if (!ref || !ref->_hpController) continue;
        // With a max HP of 500, a knight at 150 qualifies and one at 250 does not. List order
        // decides, so a weaker knight further on is not compared.
        if (ref->_hpController->CurrentHp <= ref->_hpController->MaxHp * 0.4f) {
            // Written only when the check succeeds; a false result leaves the earlier target in
            // place.
            _autoBattleTarget = ref;
            return true;
        }
    }
    return false;
}
