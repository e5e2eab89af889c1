/*
 * Plays the cast and its effect, then writes the rage state, both stats and the turn count into
 * each remaining knight in one step. The auto check reads that same state and refuses while even
 * one knight has it.
 */
#include "skills/careers/KVBless.h"

#include "battle/turns/ZNBattleManager.h"
#include "battle/units/ZNBattleUnit.h"

KVBless::KVBless()
    : KVSkill(Plan{{{Step::Cast},
                    {Step::Effect, "Bless", Place::CastCentre},
                    {Step::Apply, {}, Place::CastCentre, true},
                    {Step::ShortEnd}},
                   ValueAt::None}) {}

// From the knights' own values, so a second bless does not stack.
void KVBless::apply(ZNBattleUnit&, ZNBattleUnit*, const Number&, int) {
    ZNBattleManager* bm = battleManager();
    if (!bm) return;
    // The buff is the whole multiplier in percent, not a bonus: 150 gives 1.5, and 100 would leave
    // the original values as they are.
    const float factor = float(buff(ZNConstants::CareerType::Paladin, 1)) * 0.01f;
    for (auto& ref : bm->remainingHeroUnits)
        if (ref) ref->showRageState();
    for (auto& ref : bm->remainingHeroUnits) {
        if (!ref) continue;
        ref->_currentRageState = ZNConstants::RageType::Rage;
        ref->setUnitSTR(ref->originalSTR * factor);
        ref->setUnitMGDamage(ref->originalMgDamage * factor);
        ref->rageStateLastTimes = turns_;
    }
}

bool KVBless::isSkillMeetConditionToAutoRelease() {
    const ZNBattleManager* bm = battleManager();
    if (!bm) return false;
    // Rage from KVDrunk or KVEncore sets the same state, so it holds the bless back too.
    for (const auto& ref : bm->remainingHeroUnits)
        if (ref && ref->_currentRageState == ZNConstants::RageType::Rage) return false;
    return true;
}
