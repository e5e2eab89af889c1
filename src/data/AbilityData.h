#pragma once
// The run-long ability data asset "Data/AbilityData": the numbers of the offer and the
// abilities in tiers. Tier k is open once the old god has unlocked more than k tiers.
#include "data/AbilityItemData.h"

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

class AbilityData {
public:
    using Entry = std::shared_ptr<AbilityItemData>;
    using Tier = std::vector<Entry>;

    // The asset, or none when it is missing or unreadable (logged).
    static std::shared_ptr<AbilityData> GetData();
    static std::shared_ptr<AbilityData> fromJson(const nlohmann::json& asset);

    int DoubleOdds = 0;
    int Odds = 0;
    int IntervalLevel = 0;
    int MaxAbilityNum = 0;
    int StartLevel = 0;
    int WaitTime = 0;
    int LongWaitTime = 0;
    int DoubleGem = 0;
    int FreeDouble = 0;
    std::vector<Tier> abilityItems;
    std::vector<Entry> _abilityItemDates;  // the pool of the last draw

    // How many abilities may be held at once for a kingdom level (0 before StartLevel).
    int GetAbilityNum(int kingdomLv) const;
    // Up to `num` copies drawn by weight without replacement from tiers 0 to max - 1 (the
    // tiers that exist); fewer when the pool is smaller.
    std::vector<Entry> GetAbilityData(int num, int max);

private:
    bool shortTiersLogged_ = false;
};
