/*
 * Hits one target and leaves poison on it. potion_ tells apply which poison to use: half of the
 * hit for the skill, or the stored poison_ for the potion.
 */
#include "skills/careers/KVPoison.h"

#include "battle/units/ZNBattleUnit.h"

KVPoison::KVPoison()
    : KVSkill(Plan{{{Step::Cast},
                    {Step::Effect, "Poison", Place::CastCentre},
                    {Step::Apply, {}, Place::CastCentre, true},
                    {Step::Hold},
                    {Step::FullEnd}},
                   ValueAt::Start}) {}

Number KVPoison::valueCaused(ZNBattleUnit& performer, ZNBattleUnit*) {
    // Clears a flag left by an earlier potion; otherwise apply would use that potion's poison_.
    potion_ = false;
    return physical(performer, buff(ZNConstants::CareerType::Thief, 3), true);
}

void KVPoison::PotionStartSkill(ZNBattleUnit* performer, ZNBattleUnit* target, const Number& damage,
                                const Number& poisonPerTurn, int turns) {
    // Returns before the fields change, so a running skill keeps its own poison.
    if (isProcessing) return;
    potion_ = true;
    poison_ = poisonPerTurn;
    KVSkill::PotionStartSkill(performer, target, damage, turns);
}

void KVPoison::apply(ZNBattleUnit& performer, ZNBattleUnit* target, const Number& value, int) {
    if (!target) return;
    hitPhysical(*target, value, &performer);
    target->_currentHealthState = ZNConstants::HealthType::Poisoning;
    // Half of the value passed in, not of the damage finally dealt: 80 leaves 40 per turn.
    target->setPoisonDamage(potion_ ? poison_ : value * 0.5f);
    target->healthStateLastTimes = turns_;
    target->showUnhealthState();
}
