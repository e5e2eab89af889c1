#pragma once
// The difficulty manager: kept for the whole process. For now its link to the battle
// of the scene, through which units reach the turn engine before they are linked.
#include "platform/engine/ref.h"
#include "platform/engine/singleton.h"

class ZNBattleManager;

class DDAManager : public platform::Singleton<DDAManager> {
public:
    platform::Ref<ZNBattleManager> BattleManager;  // set when the battle scene starts
    int FailureTimes = 0;

    void Init();

private:
    int _times = 0;
};
