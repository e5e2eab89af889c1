/*
 * Heals the chosen target by an amount taken from the performer's magic stats and the priest's
 * first buff. Automatic release looks for a wounded knight only while the acting unit's LEVEL is
 * at most kMaxLevel.
 */
#include "skills/careers/KVHeal.h"

#include "battle/units/ZNBattleUnit.h"
#include "battle/units/ZNHpController.h"

KVHeal::KVHeal()
    : KVSkill(Plan{{{Step::Cast},
                    {Step::Effect, "LocalHeal", Place::TargetAnchor},
                    {Step::Apply, {}, Place::CastCentre, true},
                    {Step::Hold},
                    {Step::ShortEnd}},
                   ValueAt::Start}) {}

// One float factor: buff ÷ 100 × (MGRate + 100), then ÷ 100.
Number KVHeal::valueCaused(ZNBattleUnit& performer, ZNBattleUnit*) {
    // With a buff of 150, MGRate 20 and MGDamage 40, f is 1.5 × 120 = 180 and the heal is 40 × 180
    // × 0.01 = 72.
    const float f =
        float(buff(ZNConstants::CareerType::Priest, 1)) * 0.01f * float(performer.getUnitMGRate() + 100);
    return performer.getUnitMGDamage() * f * 0.01f;
}

void KVHeal::apply(ZNBattleUnit&, ZNBattleUnit* target, const Number& value, int) {
    if (target && target->_hpController) target->_hpController->addHp(value);
}

bool KVHeal::isSkillMeetConditionToAutoRelease() {
    const ZNBattleUnit* acting = actingUnit();
    if (!acting || acting->getUnitLEVEL() > kMaxLevel) return false;
    ZNBattleUnit* wounded = woundedKnight(false);
    if (wounded) _autoBattleTarget = wounded;
    return wounded != nullptr;
}
