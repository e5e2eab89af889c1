/*
 * Restores HP and MP in two Apply phases: phase 0 plays the effects on each living knight, and
 * phase 1, after the Effect step's wait, adds the amounts. A skill run uses one value for both, a
 * potion run takes its MP from mp_, and separateMp_ tells apply which case holds.
 */
#include "skills/careers/KVTherapeutic.h"

#include "battle/turns/ZNBattleManager.h"
#include "battle/units/ZNBattleUnit.h"
#include "battle/units/ZNHpController.h"
#include "battle/units/ZNMpController.h"

KVTherapeutic::KVTherapeutic()
    : KVSkill(Plan{{{Step::Cast},
                    {Step::Apply, {}, Place::CastCentre, false, 0},
                    {Step::Effect},
                    {Step::Apply, {}, Place::CastCentre, true, 1},
                    {Step::ShortEnd}},
                   ValueAt::Start}) {}

void KVTherapeutic::PotionStartSkill(ZNBattleUnit* performer, ZNBattleUnit* target, const Number& hp,
                                     const Number& mp) {
    // Tested before the members are written, because a run in progress still reads mp_ and
    // separateMp_ in its second phase.
    if (isProcessing) return;
    mp_ = mp;
    separateMp_ = true;
    KVSkill::PotionStartSkill(performer, target, hp);
}

Number KVTherapeutic::valueCaused(ZNBattleUnit& performer, ZNBattleUnit*) {
    // Clears the flag an earlier potion may have left. The potion path does not call valueCaused,
    // so its flag lasts until apply.
    separateMp_ = false;
    return performer.getUnitSTR() * float(buff(ZNConstants::CareerType::Tamer, 3)) * 0.01f;
}

void KVTherapeutic::apply(ZNBattleUnit&, ZNBattleUnit*, const Number& value, int phase) {
    ZNBattleManager* bm = battleManager();
    if (!bm) return;
    const Number mp = separateMp_ ? mp_ : value;
    // Iterates over a copy, so a change to the manager's list during the loop cannot invalidate
    // the iteration.
    const auto knights = bm->allHeroUnits;
    for (const auto& ref : knights) {
        ZNBattleUnit* k = ref.get();
        if (!k || k->isDead) continue;
        if (phase == 0) {
            playAtAnchor("LocalAddMp", *k);
            playAtAnchor("LocalHeal", *k);
            continue;
        }
        // HP and MP are tested apart, so a potion with one amount at 0 restores only the other.
        if (value > 0 && k->_hpController) k->_hpController->addHp(value);
        if (mp > 0 && k->_mpController) k->_mpController->addMp(mp);
    }
}

bool KVTherapeutic::isLow(const ZNBattleUnit& k) {
    if (!k._hpController || !k._mpController) return false;
    return k._hpController->CurrentHp <= k._hpController->MaxHp * 0.4f ||
           k._mpController->CurrentMp <= k._mpController->MpMaxValue * 0.5f;
}

bool KVTherapeutic::isSkillMeetConditionToAutoRelease() {
    const ZNBattleManager* bm = battleManager();
    if (!bm) return false;
    for (const auto& ref : bm->remainingHeroUnits) {
        ZNBattleUnit* k = ref.get();
        if (k && !k->isDead && isLow(*k)) {
            // Besides answering, the check stores the first low knight as the automatic target. On
            // false the earlier target stays.
            _autoBattleTarget = k;
            return true;
        }
    }
    return false;
}
