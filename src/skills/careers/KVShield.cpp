/*
 * Replaces one target's DEF with the paladin's second buff, marks the defence state and stores its
 * turn count.
 */
#include "skills/careers/KVShield.h"

#include "battle/units/ZNBattleUnit.h"

KVShield::KVShield()
    : KVSkill(Plan{{{Step::Cast},
                    {Step::Effect, "LocalShield", Place::TargetAnchor},
                    {Step::Apply, {}, Place::CastCentre, true},
                    {Step::Hold},
                    {Step::ShortEnd}},
                   ValueAt::None}) {}

// The value replaces DEF, it does not add to it.
void KVShield::apply(ZNBattleUnit&, ZNBattleUnit* target, const Number&, int) {
    if (!target) return;
    target->showShield();
    target->_currentDefenseState = ZNConstants::DefenseType::Defense;
    // With a buff of 50, a DEF of 30 becomes 50, not 80, and a second use leaves it at 50.
    target->setUnitDEF(buff(ZNConstants::CareerType::Paladin, 2));
    target->defenseStateLastTimes = turns_;
}
