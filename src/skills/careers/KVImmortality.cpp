/*
 * Enrages one target by setting STR and MGDamage to its original values times a factor from the
 * angel's second buff, then stores the turn count. Automatic release requires that no knight in
 * allHeroUnits is dead.
 */
#include "skills/careers/KVImmortality.h"

#include "battle/turns/ZNBattleManager.h"
#include "battle/units/ZNBattleUnit.h"

KVImmortality::KVImmortality()
    : KVSkill(Plan{{{Step::Cast},
                    {Step::Effect, "LocalBless", Place::TargetAnchor},
                    {Step::Apply, {}, Place::CastCentre, true},
                    {Step::Hold},
                    {Step::ShortEnd}},
                   ValueAt::None}) {}

// From the knight's own values, so a second use sets the same STR again.
void KVImmortality::apply(ZNBattleUnit&, ZNBattleUnit* target, const Number&, int) {
    if (!target) return;
    // A buff of 30 gives f = 1.3, so an originalSTR of 100 becomes 130 after the first use and
    // after the second.
    const float f = 1.0f + float(buff(ZNConstants::CareerType::Angel, 2)) * 0.01f;
    target->showRageState();
    target->_currentRageState = ZNConstants::RageType::Rage;
    target->setUnitSTR(target->originalSTR * f);
    target->setUnitMGDamage(target->originalMgDamage * f);
    target->rageStateLastTimes = turns_;
}

bool KVImmortality::isSkillMeetConditionToAutoRelease() {
    const ZNBattleManager* bm = battleManager();
    if (!bm) return false;
    for (const auto& ref : bm->allHeroUnits)
        if (ref && ref->isDead) return false;
    return true;
}
