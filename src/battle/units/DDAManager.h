#pragma once
// The difficulty manager, kept for the whole process. After a won level in new
// territory it compares the knights' total maximum HP with twice the enemies' weighted
// one and raises the persistent difficulty level by how many times the knights' total
// exceeds it; the enemy scaling adds that level to the level it grows enemies by.
// Repeated failures first recompute it from scratch, then scale it down. Its tuning
// is the asset "Config/DDA", read when the manager is made.
#include "foundations/Number.h"
#include "foundations/ZNConstants.h"
#include "platform/engine/ref.h"
#include "platform/engine/singleton.h"

#include <vector>

class ZNBattleManager;
class ZNBattleUnit;

class DDAManager : public platform::Singleton<DDAManager> {
public:
    platform::Ref<ZNBattleManager> BattleManager;  // set when the battle scene starts
    int FailureTimes = 0;                          // this run's failures, from the player record

    // The tuning; each replaced by the asset's value when that one passes its check.
    int StartLevel = 50;       // no check below it
    int IntervalLevel = 10;    // levels between regular checks, at least 1
    float DDALEvelSub = 0.8f;  // the factor after many failures, 0 to 1
    int MaxFailureTimes = 3;   // failures tolerated before the recompute
    int DDALimit = 3;          // the largest raise of one check
    int DDAMaxLevel = 150;     // the cap of the difficulty level

    // The player record's difficulty level, so it survives runs and restarts.
    int DDALevel() const;
    void setDDALevel(int level);

    void Init();
    void CheckBattleLevel(int level);
    void GetDDALevel();
    // The side's maximum HP; an enemy adds its shield and resistances on top. Dead
    // units count like living ones.
    static Number GetBattleLevel(const std::vector<platform::Ref<ZNBattleUnit>>& units,
                                 ZNConstants::CharacterType type);
    void GameFail(int level);

    // Reads the tuning asset; a missing or bad value is logged and keeps its default.
    void loadTuning();
    bool isReCheck() const { return IsReCheck; }

    void Update() override;

protected:
    void SingletonAwake() override;

private:
    int _times = 0;
    bool IsReCheck = false;  // the recompute after failures happened in this process
};
