/*
 * Gives one unit HP, mana or both, with an effect that fits the amounts. HP travels as the plan's
 * value and mana in mp_, which both entries set before they pass control to the base class. The
 * plan then calls apply twice, first to choose the effect and then to give the amounts.
 */
#include "skills/careers/KVAddHpMp.h"

#include "battle/turns/ZNBattleManager.h"
#include "battle/units/ZNBattleUnit.h"
#include "battle/units/ZNHpController.h"
#include "battle/units/ZNMpController.h"

// The effect is chosen at the apply (phase 0) from the amounts, then they are given.
KVAddHpMp::KVAddHpMp()
    : KVSkill(Plan{{{Step::Cast},
                    {Step::Apply, {}, Place::CastCentre, false, 0},
                    {Step::Effect},
                    {Step::Apply, {}, Place::CastCentre, true, 1},
                    {Step::ShortEnd}},
                   ValueAt::None}) {}

void KVAddHpMp::PotionStartSkill(ZNBattleUnit* performer, ZNBattleUnit* target, const Number& hp,
                                 const Number& mp) {
    // Leaves before mp_ is touched, so a refused potion can't alter the running one.
    if (isProcessing) return;
    mp_ = mp;
    KVSkill::PotionStartSkill(performer, target, hp);
}

// The skill entry: no HP, mana from STR × buff(Paladin, 3) ÷ 100.
void KVAddHpMp::StartSkill(ZNBattleUnit* performer, ZNBattleUnit* target) {
    if (isProcessing || !performer) return;
    // An STR of 200 with a buff of 50 gives 100 mana.
    mp_ = performer->getUnitSTR() * float(buff(ZNConstants::CareerType::Paladin, 3)) * 0.01f;
    KVSkill::StartSkill(performer, target);
}

Number KVAddHpMp::valueCaused(ZNBattleUnit&, ZNBattleUnit*) { return Number::Zero; }

void KVAddHpMp::apply(ZNBattleUnit&, ZNBattleUnit* target, const Number& value, int phase) {
    if (!target) return;
    if (phase == 0) {
        // 0 HP with 30 mana shows the mana effect; 50 HP with 30 mana shows the heal, and so does
        // a call with neither.
        playAtAnchor(value == Number::Zero && mp_ > 0 ? "LocalAddMp" : "LocalHeal", *target);
        return;
    }
    if (value > 0 && target->_hpController) target->_hpController->addHp(value);
    if (mp_ > 0 && target->_mpController) target->_mpController->addMp(mp_);
}

bool KVAddHpMp::isSkillMeetConditionToAutoRelease() {
    const ZNBattleManager* bm = battleManager();
    if (!bm) return false;
    for (const auto& ref : bm->remainingHeroUnits) {
        ZNBattleUnit* k = ref.get();
        // Half counts as low: of 100 mana, 50 qualifies and 51 doesn't. The first such knight in
        // list order is taken, not the emptiest.
        if (k && k->_mpController && k->_mpController->CurrentMp <= k->_mpController->MpMaxValue * 0.5f) {
            _autoBattleTarget = k;
            return true;
        }
    }
    return false;
}
