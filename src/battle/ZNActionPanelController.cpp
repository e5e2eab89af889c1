/*
 * Stores the skills and id handed in and finds the turn engine among the ancestors, so the panel
 * must already be parented.
 */
#include "battle/ZNActionPanelController.h"

#include "battle/ZNBattleManager.h"
#include "platform/engine/object.h"

void ZNActionPanelController::initActionPanel(const std::vector<std::string>& skills, int id) {
    skillNames = skills;
    heroId = id;
    _battleManager = gameObject().getComponentInParent<ZNBattleManager>();
}
