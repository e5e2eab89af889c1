/*
 * Init copies the saved failure count, so playerData must exist first.
 */
#include "battle/DDAManager.h"

#include "rules/ZNDataManager.h"

void DDAManager::Init() {
    FailureTimes = ZNDataManager::Instance().playerData->FailureTimes();
    _times = 0;
}
