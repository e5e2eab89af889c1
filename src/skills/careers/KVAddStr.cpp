#include "skills/careers/KVAddStr.h"

#include "battle/units/ZNBattleUnit.h"

KVAddStr::KVAddStr()
    : KVSkill(Plan{{{Step::Cast},
                    {Step::Effect, "LocalBless", Place::TargetAnchor},
                    {Step::Apply, {}, Place::CastCentre, true},
                    {Step::ShortEnd}},
                   ValueAt::Start}) {}

Number KVAddStr::valueCaused(ZNBattleUnit&, ZNBattleUnit* target) {
    return target ? target->originalSTR * 120.0f * 0.01f : Number::Zero;
}

// Added to the STR the unit has now, so a second use stacks on the first.
void KVAddStr::apply(ZNBattleUnit&, ZNBattleUnit* target, const Number& value, int) {
    if (!target) return;
    target->showRageState();
    target->_currentRageState = ZNConstants::RageType::Rage;
    target->setUnitSTR(target->getUnitSTR() + value);
    target->rageStateLastTimes = turns_;
}
