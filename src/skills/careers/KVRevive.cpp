/*
 * Gives HP to one target, as a heal if it lives and through revive if it is dead. The skill entry
 * works out a share of MaxHp and gives no MP, while the potion entry supplies both amounts.
 */
#include "skills/careers/KVRevive.h"

#include "battle/turns/ZNBattleManager.h"
#include "battle/units/ZNBattleUnit.h"
#include "battle/units/ZNHpController.h"

KVRevive::KVRevive()
    : KVSkill(Plan{{{Step::Cast},
                    {Step::Effect, "Revive", Place::CastCentre},
                    {Step::Apply, {}, Place::CastCentre, true},
                    {Step::Hold},
                    {Step::ShortEnd}},
                   ValueAt::Start}) {}

Number KVRevive::valueCaused(ZNBattleUnit&, ZNBattleUnit* target) {
    // Clears the MP of an earlier potion, which apply would otherwise hand to revive; it stands
    // before the early return so that both ways out leave zero.
    mp_ = Number::Zero;
    if (!target || !target->_hpController) return Number::Zero;
    // With a MaxHp of 200 and a buff of 30 the knight gets 60 HP.
    return target->_hpController->MaxHp * float(buff(ZNConstants::CareerType::Angel, 3)) * 0.01f;
}

void KVRevive::PotionStartSkill(ZNBattleUnit* performer, ZNBattleUnit* target, const Number& hp,
                                const Number& mp) {
    // Returns before mp_ is written, so a revive already running keeps its own MP.
    if (isProcessing) return;
    mp_ = mp;
    KVSkill::PotionStartSkill(performer, target, hp);
}

// A living knight is only healed; a fallen one rises through its own revive, which puts it
// back in the remaining knights once.
void KVRevive::apply(ZNBattleUnit&, ZNBattleUnit* target, const Number& value, int) {
    if (!target || !target->_hpController) return;
    if (!target->isDead) {
        target->_hpController->addHp(value);
        return;
    }
    target->revive(value, mp_);
}

// The first fallen knight of the level.
bool KVRevive::isSkillMeetConditionToAutoRelease() {
    const ZNBattleManager* bm = battleManager();
    if (!bm) return false;
    for (const auto& ref : bm->allHeroUnits) {
        // The first dead knight in list order becomes the target; if none is dead,
        // _autoBattleTarget stays as it was.
        if (ref && ref->isDead) {
            _autoBattleTarget = ref;
            return true;
        }
    }
    return false;
}
