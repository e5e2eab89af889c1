/*
 * Start submits first, and only for a dimension other than 0, then sets up the back-key controller
 * in either case.
 */
#include "town/rebirth/KVCrossDimensionSubmitt.h"

#include "platform/engine/engine.h"
#include "rules/ZNDataManager.h"
#include "shell/game/KVAndroidBackController.h"
#include "shell/game/KVSubmitController.h"

void KVCrossDimensionSubmitt::Start() {
    if (ZNDataManager::Instance().GetDimension() != 0) crossDimensionSubmit();
    auto& back = KVAndroidBackController::Instance();
    back.loadingPanel = loadingPanel;
    // The controller is a shared instance, so an exit flag set earlier is cleared here.
    back.isExiting = false;
}

void KVCrossDimensionSubmitt::crossDimensionSubmit() { KVSubmitController::Instance().crossDimensionSubmit(); }
