// The turn engine's side of the skill contract: restarting the bar, idling the knights,
// marking targets and the skill detail.
#include "battle/figures/CharacterModel.h"
#include "battle/figures/CharacterModelController.h"
#include "battle/turns/ZNActionPanelController.h"
#include "battle/turns/ZNBasicSkillController.h"
#include "battle/turns/ZNBattleManager.h"
#include "battle/units/ZNBattleUnit.h"
#include "foundations/ZNConstants.h"
#include "platform/engine/log.h"
#include "shell/game/ZNGameManager.h"

#include <algorithm>

// Remembers each hook name in loggedHooks_, so a callback that is not set is reported once and not
// on every turn.
void ZNBattleManager::logUnbound(const char* hook) {
    if (std::find(loggedHooks_.begin(), loggedHooks_.end(), hook) != loggedHooks_.end()) return;
    loggedHooks_.emplace_back(hook);
    platform::logInfo("ZNBattleManager: ", hook, " is not bound yet");
}

// Also the way a turn ends without a skill: HandleAction calls it when there is no skill or no
// target left.
void ZNBattleManager::startActionBar(int level) {
    startCoroutine(IEStartActionBar(level));
}

platform::Sequence ZNBattleManager::IEStartActionBar(int level) {
    co_await platform::waitSeconds(WAIT_FOR_NEXT_UNIT_TIME);
    // The level may change during the wait. A start requested on level 12 is dropped if
    // continueRun has made it 13 meanwhile, so the old level cannot start the bar of the new one.
    if (ZNGameManager::Instance().currentLevel != level) co_return;
    if (onActionBarStart)
        onActionBarStart();
    else
        logUnbound("the action bar");
}

// Goes through the remaining knights only, so knights outside that list keep their pose. Units
// without a model are skipped.
void ZNBattleManager::ChangeHeromodelToIdle() {
    for (auto& hero : remainingHeroUnits) {
        if (!hero || !hero->unit_character_model) continue;
        if (CharacterModel* m = hero->unit_character_model->currentCharacterModel())
            m->changeModelAnim(ZNConstants::AnimName_IDLE, true);
    }
}

// Does the same marking as markTargets but takes the side from the selected skill. With no skill,
// or with a tag that is neither side, the marks stay as they are.
void ZNBattleManager::showKnightSkillTarget(bool showDieTarget) {
    ZNActionPanelController* panel = currentActionPanel.get();
    // Before a panel has become current, the acting unit's own panel supplies the skill.
    if (!panel && currentActionUnit) panel = currentActionUnit->_apController.get();
    const ZNBasicSkillController* skill = panel ? panel->_currentSkill.get() : nullptr;
    if (!skill) return;
    const bool heroes = skill->TargetTag == ZNConstants::HERO_TAG;
    if (!heroes && skill->TargetTag != ZNConstants::ENERMY_TAG) return;
    for (auto& hero : allHeroUnits)
        if (hero) hero->isOptionTarget = heroes && (!hero->isDead || showDieTarget);
    for (auto& enemy : allEnermyUnits)
        if (enemy) enemy->isOptionTarget = !heroes && !enemy->isDead;
    for (auto* list : {&allHeroUnits, &allEnermyUnits})
        for (auto& unit : *list)
            if (unit) unit->setOptionSignState();
}

// Clears the enemies' marks but leaves the knights' isOptionTarget flags as they stand, only
// redrawing their signs. The flag of the knight that may be chosen must therefore be set before
// this call.
void ZNBattleManager::showKnightSkillTargetSelf() {
    ZNActionPanelController* panel = currentActionPanel.get();
    if (!panel && currentActionUnit) panel = currentActionUnit->_apController.get();
    const ZNBasicSkillController* skill = panel ? panel->_currentSkill.get() : nullptr;
    if (!skill || skill->TargetTag != ZNConstants::HERO_TAG) return;
    for (auto& hero : allHeroUnits)
        if (hero) hero->setOptionSignState();
    for (auto& enemy : allEnermyUnits) {
        if (!enemy) continue;
        enemy->isOptionTarget = false;
        enemy->setOptionSignState();
    }
}

void ZNBattleManager::showSkillDetail(int skillIndex, int mpConsume) {
    // A negative index means that no skill is selected, so the call closes the detail instead of
    // opening it.
    if (skillIndex < 0) {
        hideSkillDetail();
        return;
    }
    if (onShowSkillDetail)
        onShowSkillDetail(skillIndex, mpConsume);
    else
        logUnbound("the skill detail");
}

void ZNBattleManager::hideSkillDetail() {
    // A missing hide callback is passed over silently, while the matching show call is the one
    // that logs it.
    if (onHideSkillDetail) onHideSkillDetail();
}

// Showing and hiding share one callback, told apart by its argument: true here, false in
// hideSkillCameraEffect.
void ZNBattleManager::showSkillCameraEffect() {
    if (onSkillCameraEffect)
        onSkillCameraEffect(true);
    else
        logUnbound("the skill camera effect");
}

void ZNBattleManager::hideSkillCameraEffect() {
    if (onSkillCameraEffect) onSkillCameraEffect(false);
}
