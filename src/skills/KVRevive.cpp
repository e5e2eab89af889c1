/*
 * Brings a fallen knight back, or heals one still standing, with a share of max HP as a skill or
 * with given HP and mana as a potion. The auto-battle check picks the target and apply hands over
 * the amounts. Mana has no place in the single value the plan carries, so it travels in mp_, which
 * valueCaused clears and the potion entry fills.
 */
#include "skills/KVRevive.h"

#include "battle/ZNBattleManager.h"
#include "battle/ZNBattleUnit.h"
#include "battle/ZNHpController.h"
#include "battle/ZNMpController.h"

#include <algorithm>

KVRevive::KVRevive()
    : KVSkill(Plan{{{Step::Cast},
                    {Step::Effect, "Revive", Place::CastCentre},
                    {Step::Apply, {}, Place::CastCentre, true},
                    {Step::Hold},
                    {Step::ShortEnd}},
                   ValueAt::Start}) {}

Number KVRevive::valueCaused(ZNBattleUnit&, ZNBattleUnit* target) {
    mp_ = Number::Zero;
    if (!target || !target->_hpController) return Number::Zero;
    // With a max HP of 200 and a buff of 30, the knight gets 60 HP.
    return target->_hpController->MaxHp * float(buff(ZNConstants::CareerType::Angel, 3)) * 0.01f;
}

void KVRevive::PotionStartSkill(ZNBattleUnit* performer, ZNBattleUnit* target, const Number& hp,
                                const Number& mp) {
    // Tested before mp_ is written, so a second potion can't change the mana of one still running.
    if (isProcessing) return;
    mp_ = mp;
    KVSkill::PotionStartSkill(performer, target, hp);
}

// A living knight is only healed; a fallen one is back in the remaining knights once.
void KVRevive::apply(ZNBattleUnit&, ZNBattleUnit* target, const Number& value, int) {
    if (!target || !target->_hpController) return;
    if (!target->isDead) {
        target->_hpController->addHp(value);
        return;
    }
    target->isDead = false;
    target->_hpController->gameObject().setActive(true);
    target->_hpController->addHp(value);
    if (target->_mpController && mp_ > Number::Zero) target->_mpController->addMp(mp_);
    if (ZNBattleManager* bm = battleManager()) {
        auto& list = bm->remainingHeroUnits;
        // Looked up by pointer first, because a second entry would list the same knight twice.
        if (std::none_of(list.begin(), list.end(), [target](const auto& r) { return r.get() == target; }))
            list.emplace_back(target);
    }
}

// The first fallen knight of the level.
bool KVRevive::isSkillMeetConditionToAutoRelease() {
    const ZNBattleManager* bm = battleManager();
    if (!bm) return false;
    // Searches the whole level's knights, as the remaining list isn't sure to hold a fallen one:
    // apply has to put it back.
    for (const auto& ref : bm->allHeroUnits) {
        if (ref && ref->isDead) {
            _autoBattleTarget = ref;
            return true;
        }
    }
    return false;
}
