/*
 * Plays the basic attack as one timed sequence and works out its damage. StartSkill passes the
 * shared start check and launches IEStartSkill, which walks the performer over, swings, calls
 * hitAndReflect near the end of the swing and walks back. hitAndReflect takes the amount from
 * damageCaused, which also leaves the critical flag for the health controller. The sequence must
 * reach startWaitForEnd, since that frees the skill and sets the action bar moving again.
 */
#include "battle/turns/ZNAttack.h"

#include "battle/figures/CharacterModel.h"
#include "battle/figures/CharacterModelController.h"
#include "battle/turns/ZNBattleManager.h"
#include "battle/units/ZNBattleUnit.h"
#include "battle/units/ZNHpController.h"
#include "foundations/ZNConstants.h"
#include "platform/engine/engine.h"
#include "platform/engine/log.h"
#include "platform/engine/object.h"
#include "platform/ui/graphic.h"
#include "platform/ui/world.h"
#include "rules/ZNDataManager.h"
#include "shell/game/YWSoundManager.h"
#include "shell/game/ZNGameManager.h"

namespace {
constexpr int kAttackSound = 18;
// Above kUnitSortingOrder, so the walking unit is drawn over those it passes.
constexpr int kRaisedSortingOrder = 12;
constexpr int kUnitSortingOrder = 10;
constexpr int kStreakFrom = 3; // a pugilist's streak counts from the third hit in a row

// A unit without a figure or current model counts as an ordinary one and walks.
bool isFinalBoss(ZNBattleUnit& unit) {
    if (!unit.unit_character_model) return false;
    const CharacterModel* model = unit.unit_character_model->currentCharacterModel();
    return model && model->isFinalBossModel;
}
} // namespace

void ZNAttack::StartSkill(ZNBattleUnit* performer, ZNBattleUnit* target) {
    if (!beginStart(performer, target)) return;
    startCoroutine(IEStartSkill(performer, target));
}

Number ZNAttack::damageCaused(ZNBattleUnit& performer, ZNBattleUnit& target) {
    Number d = performer.getUnitSTR();
    isCausedCriDmg = false;
    if (engine().random().Range(0, 100) < performer.getUnitCRI()) {
        isCausedCriDmg = true;
        // The critical damage is a bonus in percent: 50 gives (50 + 100) * 0.01, so 200 STR
        // becomes 300.
        d = d * float(performer.getUnitCRIDmg() + 100) * 0.01f;
    }
    // The floor of 1 comes before the invisibility, reduction and blindness steps, so those can
    // still bring the damage below 1 or to zero.
    if (d <= 0) d = Number(1);
    if (target.isInvisibleToEnemy) d = Number::Zero;
    // A physReduce of 20 leaves 80 percent, so 300 becomes 240.
    d = d * float(100 - target.physReduce) * 0.01f;
    ZNBattleManager* bm = battleManager();
    if (bm && bm->abilityAttack != 0) d = d * 2.0f;
    if (performer._currentBlindState == ZNConstants::BlindType::Blind &&
        ifMeetProbability(float(performer.blindDegree) * 0.01f))
        d = Number::Zero;
    if (performer.isHero() && target.battleTimes >= kStreakFrom) {
        ZNDataManager& dm = ZNDataManager::Instance();
        const int career =
            ZNDataManager::normalizeCareerCode(ZNDataManager::getHeroCareerById(performer.getUnitID()));
        // The temple value is a percentage of the damage, not a bonus on top: 150 gives one and a
        // half times.
        if (career == int(ZNConstants::CareerType::Pugilist))
            d = d * float(dm.getSkillBuffByType(ZNConstants::CareerType::Pugilist, ZNTempleType::Skill1)) *
                0.01f;
    }
    return d;
}

void ZNAttack::hitAndReflect(ZNBattleUnit& performer, ZNBattleUnit& target) {
    const Number damage = damageCaused(performer, target);
    platform::logInfo(performer.shownName(), " causes ", damage.ConvertNumberToString(), " damage to ",
                      target.shownName());
    ZNHpController* hp = target._hpController.get();
    if (!hp) return;
    // Set before getDamaged, so the flag already belongs to this hit when the damage is handled.
    hp->isCriDmg = isCausedCriDmg;
    hp->getDamaged(damage, false, &performer, true);
    target.showPhysReduceAnim(false);
    const int reflection = target.getUnitDmgReflection();
    if (reflection == 0 || !performer._hpController) return;
    const Number base = damage < hp->CurrentHp ? damage : hp->CurrentHp;
    const Number reflected = base * float(reflection) * 0.01f;
    if (reflected > 0) performer._hpController->getExtraDamaged(reflected, true);
}

void ZNAttack::setSortingOrder(ZNBattleUnit& unit, int order) {
    if (auto* canvas = unit.gameObject().getComponentInChildren<platform::Canvas>(true))
        canvas->sortingOrder = order;
}

platform::Sequence ZNAttack::IEStartSkill(platform::Ref<ZNBattleUnit> performer,
                                          platform::Ref<ZNBattleUnit> target) {
    if (target && performer) {
        // Decided once, so the walk back and the sorting order match what was done on the way out.
        const bool inPlace = isFinalBoss(*performer);
        if (!inPlace) {
            setSortingOrder(*performer, kRaisedSortingOrder);
            performer->playMoveTowardAnimation(platform::worldPositionOf(target->gameObject()));
            co_await platform::waitSeconds(moveTowardAndBackTime);
        }
        playAnim(performer.get(),
                 performer->isHero() ? ZNConstants::AnimName_ATTACK : ZNConstants::AnimName_ATTACK_ENEMY,
                 false);
        if (YWSoundManager* sound = ZNGameManager::Instance().audioManager.get())
            sound->PlayButtonSound(kAttackSound);
        // The swing's length is split around the blow: damage lands hitTime (0.2 s by default)
        // before its end, and the rest is waited out afterwards.
        co_await platform::waitSeconds(ZNConstants::AnimTime_ATTACK - hitTime);
        // Either unit may be gone after a wait, so the references are tested again before use.
        if (performer && target) hitAndReflect(*performer, *target);
        co_await platform::waitSeconds(hitTime);
        co_await platform::waitSeconds(skillLastTime);
        if (performer) {
            playAnim(performer.get(), ZNConstants::AnimName_IDLE, true);
            if (!inPlace) {
                performer->playMoveBackAnimation();
                co_await platform::waitSeconds(moveTowardAndBackTime);
                // Lowered only once the unit is home, so it stays on top during the walk back.
                if (performer) setSortingOrder(*performer, kUnitSortingOrder);
            }
        }
    }
    // Outside the check above, so the turn ends even when a unit was missing from the start.
    startWaitForEnd(performer.get());
}
