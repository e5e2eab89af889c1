// Showing and hiding a unit's panel at its turn, and refreshing its skills.
#include "battle/ZNActionPanelController.h"
#include "battle/ZNBasicSkillController.h"
#include "battle/ZNBattleManager.h"
#include "battle/ZNBattleUnit.h"
#include "foundations/ZNConstants.h"
#include "platform/engine/engine.h"
#include "platform/tween/tweens.h"
#include "platform/ui/graphic.h"
#include "platform/ui/world.h"
#include "rules/ZNDataManager.h"

namespace {
// Puts the object at a world position under its current parent.
void placeAt(platform::Object& o, platform::Vec2 world) {
    const platform::Object* parent = o.parent();
    const platform::Vec2 origin = parent ? platform::worldPositionOf(*parent) : platform::Vec2{};
    // The parent's world position is taken off: under a parent at (100, 50), the world point (130,
    // 70) becomes the local (30, 20).
    o.transform.localPosition = world - origin;
}
}  // namespace

// Runs for both sides but becomes visible only on a hero's turn. On an enemy's turn the skills are
// still refreshed, which is where the enemy's skill is chosen, and the panel stays transparent and
// untouchable.
void ZNActionPanelController::showActionPanel() {
    auto* group = gameObject().getComponent<platform::CanvasGroup>();
    if (_battleManager) placeAt(gameObject(), _battleManager->actionPanelPos);
    if (group) {
        // A fade from an earlier show or hide may still be running and would go on changing alpha
        // after it is set here.
        platform::tween::kill(*group);
        group->alpha = 0;
        group->interactable = false;
    }
    refreshSKillsState();
    if (!_battleManager || _battleManager->currentActionUnitTag != ZNConstants::HERO_TAG) return;
    if (group) {
        platform::tween::alpha(*group, 1, showAndHideTime);
        group->interactable = true;
    }
    // Pressed last, after the refresh has settled the current skill and the button states.
    if (_defalutSkill) _defalutSkill->BtnTapped();
}

void ZNActionPanelController::refreshSKillsState() {
    for (auto& s : skillGroups)
        if (s && s->isPassive) s->StartPassiveSkill();
    if (activeSign) activeSign->setActive(false);
    if (_battleManager && _battleManager->currentActionUnitTag == ZNConstants::ENERMY_TAG) {
        chooseASkillFromSkillGroup();
        // The enemy's choice is made the default as well, because the assignment below copies the
        // default into the current skill for both sides.
        _defalutSkill = _currentSkill;
    }
    _currentSkill = _defalutSkill;
    // The marks of the current skill's side, fresh for this turn.
    if (_battleManager) _battleManager->showKnightSkillTarget(false);
    // The buttons come last, once the turn's current skill is fixed.
    for (auto& s : skillGroups)
        if (s) s->refreshBtnState();
}

void ZNActionPanelController::hideActionPanel() {
    if (gameObject().destroyed()) return;
    if (_battleManager) _battleManager->hideSkillDetail();
    auto* group = gameObject().getComponent<platform::CanvasGroup>();
    if (group) {
        ZNDataManager& dm = ZNDataManager::Instance();
        const bool autoBattle = dm.settingData && dm.settingData->isAutoBattle();
        platform::tween::kill(*group);
        // Outside automatic battle the fade starts from full, even if a show was cut off halfway;
        // in automatic battle it starts from whatever alpha the panel has.
        if (!autoBattle) group->alpha = 1;
        group->interactable = false;
        platform::tween::alpha(*group, 0, showAndHideTime);
    }
    // The panel moves away only after the fade has had its time. The copied reference is tested
    // again then, so a turn engine that has gone by that time means no move.
    platform::Ref<ZNBattleManager> bm = _battleManager;
    invoke([this, bm] { if (bm) placeAt(gameObject(), bm->actionPanelHidePos); }, showAndHideTime);
}

// Hides at once, without a fade or a delayed move, and leaves the skill detail alone.
void ZNActionPanelController::hideEnemyActionPanel() {
    if (auto* group = gameObject().getComponent<platform::CanvasGroup>()) {
        platform::tween::kill(*group);
        group->alpha = 0;
        group->interactable = false;
    }
    if (_battleManager) placeAt(gameObject(), _battleManager->actionPanelHidePos);
}
