/*
 * Shows a shield on the boss and puts it in the defence state with a fixed DEF, without using the
 * value it is handed.
 */
#include "skills/bosses/KVBossShield.h"

#include "battle/units/ZNBattleUnit.h"

KVBossShield::KVBossShield()
    : KVSkill(Plan{{{Step::Cast},
                    {Step::Effect, "Block", Place::PerformerAnchor},
                    {Step::Apply, {}, Place::CastCentre, true},
                    {Step::ShortEnd}},
                   ValueAt::None}) {}

void KVBossShield::apply(ZNBattleUnit& performer, ZNBattleUnit*, const Number&, int) {
    performer.showShield();
    performer._currentDefenseState = ZNConstants::DefenseType::Defense;
    performer.setUnitDEF(kDef);
    // Assigned, not added, so a repeat cast restarts the count.
    performer.defenseStateLastTimes = turns_;
}
