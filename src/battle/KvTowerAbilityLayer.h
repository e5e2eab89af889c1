#pragma once
// The run-long ability offer between levels. For now its decision: whether a won level
// of the chapters offers abilities at all. The layer with its cards is bound through
// `BattleHooks::openAbilityLayer`; while nothing is bound the decision is "no offer".
class AbilityData;

class KvTowerAbilityLayer {
public:
    // How many abilities may be held at once for a kingdom level (0 before the start).
    static int GetAbilityNum(const AbilityData& data, int kingdomLv);
    // Decides after a won level whether an offer opens; true when it did (the game is
    // then paused and the layer opens). False: the caller goes on to the next level.
    static bool CheckShow();
};
