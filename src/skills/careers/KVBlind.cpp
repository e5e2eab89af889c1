/*
 * Puts blindness on one target as a state, a degree and a turn count. A potion start passes its
 * own ratio and turns, while valueCaused supplies the fixed ratio.
 */
#include "skills/careers/KVBlind.h"

#include "battle/units/ZNBattleUnit.h"

KVBlind::KVBlind()
    : KVSkill(Plan{{{Step::Cast},
                    {Step::Spotlight},
                    {Step::Effect, "LocalLightning", Place::TargetAnchor},
                    {Step::Apply, {}, Place::CastCentre, true},
                    {Step::ShortEnd}},
                   ValueAt::Start}) {}

Number KVBlind::valueCaused(ZNBattleUnit&, ZNBattleUnit*) { return Number(kRatio); }

void KVBlind::apply(ZNBattleUnit&, ZNBattleUnit* target, const Number& value, int) {
    if (!target) return;
    target->_currentBlindState = ZNConstants::BlindType::Blind;
    // Assigned, not added: blinding a blind target restarts its count and replaces its degree.
    target->blindStateLastTimes = turns_;
    target->blindDegree = value.ConvertNumberToInt();
    target->showBlindState();
}
