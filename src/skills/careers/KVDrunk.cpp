/*
 * Puts the performer into rage with a raised STR, then charges it a share of its current HP. Only
 * the performer is touched.
 */
#include "skills/careers/KVDrunk.h"

#include "battle/units/ZNBattleUnit.h"
#include "battle/units/ZNHpController.h"

KVDrunk::KVDrunk()
    : KVSkill(Plan{{{Step::Cast},
                    {Step::Effect, "LocalBless", Place::PerformerAnchor},
                    {Step::Apply, {}, Place::CastCentre, true},
                    {Step::Hold},
                    {Step::FullEnd}},
                   ValueAt::None}) {}

// The tramp's own originalSTR: the rage ends on that value, so it must also start from it.
void KVDrunk::apply(ZNBattleUnit& performer, ZNBattleUnit*, const Number&, int) {
    // The buff is a bonus on top of the full value: 50 gives 1.5, where KVBless would read it as
    // 0.5.
    const float factor = float(buff(ZNConstants::CareerType::Tramp, 1)) * 0.01f + 1.0f;
    performer.showRageState();
    performer._currentRageState = ZNConstants::RageType::Rage;
    performer.setUnitSTR(performer.originalSTR * factor);
    performer.rageStateLastTimes = turns_;
    // The price follows current HP, so 200 costs 60 and a weaker tramp pays less. The hit names no
    // attacker.
    if (ZNHpController* hp = performer._hpController.get())
        hp->getDamaged(hp->CurrentHp * 0.3f, false, nullptr, true);
}
