/*
 * Gives the knights in remainingHeroUnits the same DEF, taken from the elf's first buff, together
 * with the defence state and its turn count.
 */
#include "skills/careers/KVProtect.h"

#include "battle/turns/ZNBattleManager.h"
#include "battle/units/ZNBattleUnit.h"

KVProtect::KVProtect()
    : KVSkill(Plan{{{Step::Cast},
                    {Step::Effect, "Protect", Place::CastCentre},
                    {Step::Apply, {}, Place::CastCentre, true},
                    {Step::Hold},
                    {Step::ShortEnd}},
                   ValueAt::None}) {}

// DEF is set, not added.
void KVProtect::apply(ZNBattleUnit&, ZNBattleUnit*, const Number&, int) {
    ZNBattleManager* bm = battleManager();
    if (!bm) return;
    for (auto& ref : bm->remainingHeroUnits) {
        if (!ref) continue;
        ref->showShield();
        ref->_currentDefenseState = ZNConstants::DefenseType::Defense;
        // With a buff of 40, a DEF of 10 and a DEF of 55 both become 40.
        ref->setUnitDEF(buff(ZNConstants::CareerType::Elf, 1));
        ref->defenseStateLastTimes = turns_;
    }
}

bool KVProtect::isSkillMeetConditionToAutoRelease() {
    const ZNBattleManager* bm = battleManager();
    if (!bm) return false;
    // A single knight with a defence state refuses the release. KVShield sets the same state, so a
    // shielded knight counts too and its DEF is not overwritten by automatic play.
    for (const auto& ref : bm->remainingHeroUnits)
        if (ref && ref->_currentDefenseState != ZNConstants::DefenseType::None) return false;
    return true;
}
