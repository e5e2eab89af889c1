#include "skills/bosses/KVBossHeal.h"

#include "battle/turns/ZNBattleManager.h"
#include "battle/units/ZNBattleUnit.h"
#include "battle/units/ZNHpController.h"

KVBossHeal::KVBossHeal()
    : KVSkill(Plan{{{Step::Cast},
                    {Step::Effect, "Heal", Place::PerformerAnchor},
                    {Step::Apply, {}, Place::CastCentre, true},
                    {Step::Hold},
                    {Step::ShortEnd}},
                   ValueAt::Start}) {}

Number KVBossHeal::valueCaused(ZNBattleUnit& performer, ZNBattleUnit*) {
    return performer.getUnitSTR() * 2.0f;
}

// The boss itself, also when the wounded enemy is another one.
void KVBossHeal::apply(ZNBattleUnit& performer, ZNBattleUnit*, const Number& value, int) {
    if (performer._hpController) performer._hpController->addHp(value);
}

// One draw per remaining enemy below 40 % of its max HP; the last draw decides.
bool KVBossHeal::isSkillMeetConditionToAutoRelease() {
    const ZNBattleManager* bm = battleManager();
    if (!bm) return false;
    bool result = false;
    for (const auto& ref : bm->remainingEnermyUnits) {
        if (!ref || !ref->_hpController) continue;
        if (ref->_hpController->CurrentHp < ref->_hpController->MaxHp * 0.4f) result = ifMeetProbability(kChance);
    }
    return result;
}
