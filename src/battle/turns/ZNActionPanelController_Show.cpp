// Showing and hiding a unit's panel at its turn, and refreshing its skills.
#include "battle/turns/ZNActionPanelController.h"
#include "battle/turns/ZNBasicSkillController.h"
#include "battle/turns/ZNBattleManager.h"
#include "battle/units/ZNBattleUnit.h"
#include "foundations/ZNConstants.h"
#include "platform/engine/engine.h"
#include "platform/tween/tweens.h"
#include "platform/ui/graphic.h"
#include "platform/ui/world.h"
#include "rules/ZNDataManager.h"

namespace {
// Puts the object at a world position under its current parent, whatever the parent's
// scale (the panel's holder draws it at a hundredth of a unit a point).
void placeAt(platform::Object& o, platform::Vec2 world) {
    const platform::Object* parent = o.parent();
    // The parent's inverted world matrix turns the world point into a local one: under a parent at
    // the origin with scale 0.01, world (0, 5) becomes local (0, 500). Without a parent, local and
    // world are the same.
    o.transform.localPosition = parent ? platform::worldMatrixOf(*parent).inverse().apply(world) : world;
}
}  // namespace

ZNBattleManager* ZNActionPanelController::turnEngine() const {
    if (_battleManager) return _battleManager.get();
    return _Battle ? _Battle->_battleManager.get() : nullptr;
}

void ZNActionPanelController::showActionPanel() {
    ZNBattleManager* bm = turnEngine();
    auto* group = gameObject().getComponent<platform::CanvasGroup>();
    if (bm) placeAt(gameObject(), bm->actionPanelPos);
    if (group) {
        // A hide fade still running would keep writing alpha, so it is killed first. The panel
        // stays clear and untappable unless the knight branch below lifts it.
        platform::tween::kill(*group);
        group->alpha = 0;
        group->interactable = false;
    }
    // Runs before the early return because an enemy's skill is chosen in here, though its panel is
    // not shown.
    refreshSKillsState();
    if (!bm || bm->currentActionUnitTag != ZNConstants::HERO_TAG) return;
    if (group) {
        platform::tween::alpha(*group, 1, showAndHideTime);
        group->interactable = true;
    }
    // Comes last: the refresh switched the active sign off, and the tap puts it back on the
    // default skill.
    if (_defalutSkill) _defalutSkill->BtnTapped();
}

void ZNActionPanelController::refreshSKillsState() {
    ZNBattleManager* bm = turnEngine();
    for (auto& s : skillGroups)
        if (s && s->isPassive) s->StartPassiveSkill();
    if (activeSign) activeSign->setActive(false);
    if (bm && bm->currentActionUnitTag == ZNConstants::ENERMY_TAG) {
        chooseASkillFromSkillGroup();
        // The enemy's choice becomes the default so that the reset below keeps it; a knight skips
        // this and starts each turn from its existing default.
        _defalutSkill = _currentSkill;
    }
    _currentSkill = _defalutSkill;
    // The marks of the current skill's side, fresh for this turn.
    if (bm) bm->showKnightSkillTarget(false);
    for (auto& s : skillGroups)
        if (s) s->refreshBtnState();
}

void ZNActionPanelController::hideActionPanel() {
    if (gameObject().destroyed()) return;
    ZNBattleManager* bm = turnEngine();
    if (bm) bm->hideSkillDetail();
    auto* group = gameObject().getComponent<platform::CanvasGroup>();
    if (group) {
        platform::tween::kill(*group);
        // A manual fade starts from full; in auto battle it starts from the current alpha.
        if (!ZNBattleManager::autoBattle()) group->alpha = 1;
        group->interactable = false;
        platform::tween::alpha(*group, 0, showAndHideTime);
    }
    platform::Ref<ZNBattleManager> ref = bm;
    // The move waits out the fade, and the engine is tested again when it runs.
    invoke([this, bm = ref] { if (bm) placeAt(gameObject(), bm->actionPanelHidePos); }, showAndHideTime);
}

void ZNActionPanelController::hideEnemyActionPanel() {
    ZNBattleManager* bm = turnEngine();
    if (auto* group = gameObject().getComponent<platform::CanvasGroup>()) {
        platform::tween::kill(*group);
        group->alpha = 0;
        group->interactable = false;
    }
    if (bm) placeAt(gameObject(), bm->actionPanelHidePos);
}
