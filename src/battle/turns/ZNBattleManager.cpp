/*
 * Wires the turn engine into the scene: Awake registers it and finds the action bar, then Start
 * fills in the game controller, schedules the free coin and binds the bar's restart.
 */
#include "battle/turns/ZNBattleManager.h"

#include "battle/units/DDAManager.h"
#include "battle/turns/ZNActionBarManager.h"
#include "battle/scene/ZNGameController.h"

void ZNBattleManager::Awake() {
    DDAManager& dda = DDAManager::Instance();
    dda.BattleManager = this;
    // Follows the registration, so Init can already reach this engine.
    dda.Init();
    actionBarManager = gameObject().getComponentInChildren<ZNActionBarManager>(true);
}

void ZNBattleManager::Start() {
    if (!gameManager) gameManager = ZNGameController::Instance();
    invoke("showFreeCoin", [this] { showFreeCoin(); }, kFreeCoinEvery);
    // The end of every action restarts the bar below, unless someone else listens.
    if (actionBarManager && !onActionBarStart)
        onActionBarStart = [this] {
            if (!actionBarManager) return;
            actionBarManager->refreshAllUnitStates();
            actionBarManager->startAction();
        };
}
