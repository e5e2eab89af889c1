/*
 * Tries to hide one target, with a chance taken from the thief's second buff. On success the unit
 * gets the hide state, the invisibility flag and a turn count together.
 */
#include "skills/careers/KVHide.h"

#include "battle/units/ZNBattleUnit.h"
#include "battle/units/ZNHpController.h"

KVHide::KVHide()
    : KVSkill(Plan{{{Step::Cast},
                    {Step::Effect, "LocalHide", Place::TargetAnchor},
                    {Step::Apply, {}, Place::CastCentre, true},
                    {Step::Hold},
                    {Step::ShortEnd}},
                   ValueAt::None}) {}

// A failed hide is a hit of 0 on the knight, which shows "MISS".
void KVHide::apply(ZNBattleUnit& performer, ZNBattleUnit* target, const Number&, int) {
    if (!target) return;
    // A buff of 60 passes 0.6 as the chance.
    if (ifMeetProbability(float(buff(ZNConstants::CareerType::Thief, 2)) * 0.01f)) {
        target->showHideState();
        target->_currentHideState = ZNConstants::HideType::Hide;
        target->isInvisibleToEnemy = true;
        // The count is set, not added, so hiding a hidden knight again starts at 2 instead of
        // building up.
        target->hideStateLastTimes = kTurns;
    } else if (target->_hpController) {
        target->_hpController->getDamaged(Number::Zero, false, &performer, true);
    }
}
