/*
 * Wraps the assassin in a blood shield that raises its damage reflection for some turns.
 * Auto-battle casts it only once the last shield's turns have run out.
 */
#include "skills/careers/KVBackWay.h"

#include "battle/units/ZNBattleUnit.h"

KVBackWay::KVBackWay()
    : KVSkill(Plan{{{Step::Cast},
                    {Step::Effect, "LocalBless", Place::PerformerAnchor},
                    {Step::Apply, {}, Place::CastCentre, true},
                    {Step::Hold},
                    {Step::FullEnd}},
                   ValueAt::None}) {}

// From the assassin's own reflection, so a new shield does not stack.
void KVBackWay::apply(ZNBattleUnit& performer, ZNBattleUnit*, const Number&, int) {
    performer.ShowBloodShield();
    // An original 10 with a buff of 30 gives 40, on the first cast and on a repeat.
    performer.setUnitDmgReflection(performer.originalDmgRef + buff(ZNConstants::CareerType::Assassin, 2));
    performer.BloodShieldStateLastTimes = turns_;
}

bool KVBackWay::isSkillMeetConditionToAutoRelease() {
    const ZNBattleUnit* acting = actingUnit();
    return acting && acting->BloodShieldStateLastTimes == 0;
}
