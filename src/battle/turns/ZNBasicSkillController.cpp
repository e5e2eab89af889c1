/*
 * Carries a skill through its life: linking to its panel and stat source, showing whether it can
 * be used, being selected by a tap, starting and ending. beginStart marks the skill busy, a
 * derived skill plays its own sequence, and one of the two end sequences clears the mark and
 * restarts the action bar. The level noted at the start is handed back at the end, so the engine
 * can tell whether it has changed. Costs are checked against the unit whose turn it is, found
 * through the turn engine.
 */
#include "battle/turns/ZNBasicSkillController.h"

#include "battle/figures/CharacterModel.h"
#include "battle/figures/CharacterModelController.h"
#include "battle/turns/ZNActionPanelController.h"
#include "battle/turns/ZNBattleManager.h"
#include "battle/units/ZNBattleUnit.h"
#include "battle/units/ZNHeroController.h"
#include "battle/units/ZNHpController.h"
#include "battle/units/ZNMpController.h"
#include "foundations/ZNConstants.h"
#include "platform/engine/engine.h"
#include "platform/engine/log.h"
#include "platform/engine/object.h"
#include "platform/ui/graphic.h"
#include "platform/ui/selectable.h"
#include "shell/game/ZNGameManager.h"

namespace {
// Rare knights' icons are named after the first ten characters of the ordinary one.
constexpr size_t kIconStemLength = 10;
} // namespace

void ZNBasicSkillController::Start() {
    _btn = gameObject().getComponent<platform::Button>();
    _heroController = gameObject().getComponentInParent<ZNHeroController>();
    _apController = gameObject().getComponentInParent<ZNActionPanelController>();
    // A knight's unit holds its stat source beside the panel, not above it.
    if (!_heroController && _apController && _apController->_Battle)
        _heroController = _apController->_Battle->_heroController;
    // Computed once, here: 3 per level at LEVEL 12 costs 36. A skill with no hero controller keeps
    // its template cost.
    if (ZNHeroController* hero = _heroController.get()) ConsumeMpPerTime = ConsumeMpPerLevel * hero->LEVEL;
}

platform::Image* ZNBasicSkillController::image() const {
    return gameObject().getComponent<platform::Image>();
}

ZNBattleManager* ZNBasicSkillController::battleManager() const {
    if (const ZNActionPanelController* panel = _apController.get()) {
        if (panel->_battleManager) return panel->_battleManager.get();
        if (panel->_Battle && panel->_Battle->_battleManager) return panel->_Battle->_battleManager.get();
    }
    return gameObject().getComponentInParent<ZNBattleManager>();
}

ZNBattleUnit* ZNBasicSkillController::actingUnit() const {
    ZNBattleManager* bm = battleManager();
    return bm ? bm->currentActionUnit.get() : nullptr;
}

void ZNBasicSkillController::initIcon(bool replace) {
    if (!isRareKnight || replace) return;
    platform::Image* img = image();
    if (!img) return;
    // Without a slash, rfind gives npos and adding 1 wraps to 0, so the whole name is kept.
    // "a/abcdefghijkl" becomes "abcdefghijkl", is cut to "abcdefghij", and ends as "abcdefghij_2".
    std::string stem = img->sprite.substr(img->sprite.rfind('/') + 1);
    if (stem.size() < kIconStemLength)
        platform::logWarning("skill icon \"", stem, "\" is shorter than ", kIconStemLength,
                             " characters; its rare form uses the whole name");
    else
        stem.resize(kIconStemLength);
    img->sprite = "Sprites/KVSkillIcon_assets/" + stem + "_2";
}

void ZNBasicSkillController::refreshBtnState() {
    platform::Button* btn = _btn.get();
    platform::Image* img = image();
    auto show = [&](bool enabled) {
        if (btn) btn->interactable = enabled;
        if (img) img->color.a = enabled ? 1.0f : 0.5f;
    };
    if (useOnceTimePerFight) {
        if (isUsed) {
            show(false);
            return;
        }
        // The final word only for a unit without a hero controller; for a knight the cost check
        // below decides again.
        show(true);
    }
    if (!_heroController) return;
    ZNBattleUnit* acting = actingUnit();
    bool affordable = ZNGameManager::Instance().DEBUG_NOT_CONSUME_MP;
    // A cost equal to the current MP is still affordable. With no acting unit or MP controller the
    // button stays greyed, unless the debug switch waives costs.
    if (!affordable && acting && acting->_mpController)
        affordable = !(Number(ConsumeMpPerTime) > acting->_mpController->CurrentMp);
    bool greyed = !affordable;
    if (!greyed && skillIndex == kDuelIndex && acting && acting->_hpController) {
        const ZNHpController& hp = *acting->_hpController;
        // The duel needs more than a tenth of full health: with MaxHp 500 it is greyed at 50 and
        // open at 51.
        greyed = hp.CurrentHp <= hp.MaxHp * 0.1f;
    }
    show(!greyed);
}

void ZNBasicSkillController::BtnTapped() {
    ZNBattleManager* bm = battleManager();
    if (bm) bm->isCurrSKillOnlyUseForself = isSkillOnlyUseForSelf;
    // While a potion is in use, a tap must not change the selected skill or the target marks.
    if (ZNGameManager::Instance().isUsingPotion) return;
    if (ZNActionPanelController* panel = _apController.get()) {
        // Clears the panel before isActived is set below, so this button ends up the active one.
        panel->DeactiveAllBtn();
        panel->_currentSkill = this;
        if (platform::Object* sign = panel->activeSign.get()) {
            sign->setActive(true);
            // Copying a local position fits only while the sign and the button share a parent.
            sign->transform.localPosition = gameObject().transform.localPosition;
        }
    }
    isActived = true;
    if (!bm) return;
    if (!isPassive) {
        // The object's name decides this: a button whose name contains "Revive" also offers fallen
        // knights as targets.
        if (gameObject().name().find("Revive") != std::string::npos) {
            bm->showKnightSkillTarget(true);
        } else if (isSkillOnlyUseForSelf) {
            // Marks left on other knights are cleared first, so among the heroes only the acting
            // unit stays selectable.
            for (auto& hero : bm->allHeroUnits)
                if (hero) hero->isOptionTarget = false;
            if (ZNBattleUnit* acting = bm->currentActionUnit.get()) acting->isOptionTarget = true;
            bm->showKnightSkillTargetSelf();
        } else {
            bm->showKnightSkillTarget(false);
        }
    }
    bm->showSkillDetail(skillIndex, ConsumeMpPerTime);
}

void ZNBasicSkillController::StartSkill(ZNBattleUnit* performer, ZNBattleUnit*) {
    // A busy skill leaves the noted level, the panel and the waiting flag untouched.
    if (isProcessing) return;
    currentActionLevel = ZNGameManager::Instance().currentLevel;
    if (performer && performer->_apController) performer->_apController->hideActionPanel();
    if (ZNBattleManager* bm = battleManager()) bm->isWaitingPlayerAction = false;
}

bool ZNBasicSkillController::beginStart(ZNBattleUnit* performer, ZNBattleUnit* target) {
    // The call is qualified because StartSkill is virtual: a plain call would reach the derived
    // override, which calls beginStart again without end. The base does nothing while busy, so
    // testing isProcessing afterwards is enough.
    ZNBasicSkillController::StartSkill(performer, target);
    if (isProcessing) return false;
    isProcessing = true;
    isUsed = true;
    return true;
}

void ZNBasicSkillController::EndSkill() {
    // No hero controller means an enemy's skill; a knight's panel was already faded out at the
    // start.
    if (!_heroController && _apController) _apController->hideEnemyActionPanel();
}

bool ZNBasicSkillController::isSkillAvailable() const {
    ZNBattleUnit* acting = actingUnit();
    // When there is no MP to compare with, only a free skill counts as available.
    if (!acting || !acting->_mpController) return ConsumeMpPerTime <= 0;
    return !(Number(ConsumeMpPerTime) > acting->_mpController->CurrentMp);
}

bool ZNBasicSkillController::ifMeetProbability(float prob) const {
    return engine().random().value() < prob;
}

void ZNBasicSkillController::playAnim(ZNBattleUnit* unit, std::string_view name, bool loop) {
    if (!unit || !unit->unit_character_model) return;
    if (CharacterModel* model = unit->unit_character_model->currentCharacterModel())
        model->changeModelAnim(name, loop);
}

void ZNBasicSkillController::startWaitForEnd(ZNBattleUnit* performer) {
    startCoroutine(IEWaitForEnd(performer));
}

void ZNBasicSkillController::startWaitForShortEnd(ZNBattleUnit* performer) {
    startCoroutine(IEWaitForShortEnd(performer));
}

platform::Sequence ZNBasicSkillController::IEWaitForEnd(platform::Ref<ZNBattleUnit>) {
    EndSkill();
    co_await platform::waitSeconds(endWaitTime);
    // Cleared before the bar restarts, so the skill can start again on a later turn.
    isProcessing = false;
    ZNBattleManager* bm = battleManager();
    if (!bm) co_return;
    bm->ChangeHeromodelToIdle();
    bm->startActionBar(currentActionLevel);
    for (auto& enemy : bm->allEnermyUnits)
        if (enemy && enemy->unit_assassinMake) enemy->unit_assassinMake->setActive(false);
}

// The short ending leaves figures' animations and the enemies' assassin marks as they are.
platform::Sequence ZNBasicSkillController::IEWaitForShortEnd(platform::Ref<ZNBattleUnit>) {
    EndSkill();
    co_await platform::waitSeconds(shortEndWaitTime);
    isProcessing = false;
    if (ZNBattleManager* bm = battleManager()) bm->startActionBar(currentActionLevel);
}
