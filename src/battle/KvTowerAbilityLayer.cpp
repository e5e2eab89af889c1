/*
 * Decides whether a won level opens an ability offer, running from the cheap conditions to the
 * random draw and the level range. Only when all pass does it pause the game and open the layer.
 */
#include "battle/KvTowerAbilityLayer.h"

#include "battle/BattleHooks.h"
#include "battle/ZNBattleManager.h"
#include "battle/ZNGameController.h"
#include "data/AbilityData.h"
#include "foundations/RandomEx.h"
#include "platform/engine/engine.h"
#include "platform/engine/log.h"
#include "rules/ZNDataManager.h"
#include "shell/ZNGameManager.h"

int KvTowerAbilityLayer::GetAbilityNum(const AbilityData& data, int kingdomLv) {
    const int k = kingdomLv + 1;
    if (k < data.StartLevel) return 0;
    if (k >= data.MaxAbilityNum) return data.MaxAbilityNum;
    // With StartLevel 3 and MaxAbilityNum 10, kingdomLv 1 gives k = 2 and so 0, while kingdomLv 4
    // gives k = 5 and 5 - 3 + 1 = 3.
    return k - data.StartLevel + 1;
}

bool KvTowerAbilityLayer::CheckShow() {
    ZNDataManager& dm = ZNDataManager::Instance();
    ZNGameManager& gm = ZNGameManager::Instance();
    ZNGameController* gc = ZNGameController::Instance();
    const AbilityData* data = dm.AbilityData.get();
    if (!data || !gc || !gc->battleManager) return false;
    const int level = gm.currentLevel;
    const size_t held = gc->battleManager->heroAbilities.size();
    // An allowance of 0 always refuses, since held is at least 0. The max keeps a negative count
    // from turning into a huge size_t.
    if (dm.playerData->oldGodUnlock() == 0 || held >= size_t(std::max(0, GetAbilityNum(*data, dm.playerData->kingdomLv()))) ||
        gm.gameType != ZNConstants::GameType::Normal)
        return false;
    // The interval is tested for zero first because it is the divisor. With an interval of 5,
    // level 210 passes (10 % 5 = 0) and 212 does not.
    if (data->IntervalLevel <= 0 || (level % 100) % data->IntervalLevel != 0) return false;
    if ((dm.playerData->IsFirstOldGod() || data->Odds != 100) && RandomEx::GetRandomValueFormList({0, 1}, "oldGod") == 1)
        return false;
    // Level 250 needs a dimension of at least 2, and an unlocked chapter of 1 admits levels up to
    // 999.
    if (dm.GetDimension() < level / 100 || int64_t(level) >= int64_t(dm.getUnlockedChapter()) * 500 + 500)
        return false;
    BattleHooks& hooks = BattleHooks::current();
    if (!hooks.openAbilityLayer.bound()) {
        platform::logInfo("ability offer at level ", level, ": the ability layer is not built yet; no offer");
        return false;
    }
    gm.isGamePaused = true;
    hooks.openAbilityLayer();
    gc->showAbilityLayer();
    return true;
}
