/*
 * Registers this battle with DDAManager before Init runs, so Init already finds the pointer set.
 */
#include "battle/ZNBattleManager.h"

#include "battle/DDAManager.h"

void ZNBattleManager::Awake() {
    DDAManager& dda = DDAManager::Instance();
    dda.BattleManager = this;
    dda.Init();
}
