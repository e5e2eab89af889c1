#pragma once
// The run-long ability data asset "Data/AbilityData". For now its settings and the raw
// tiers of abilities; the battle gives the tiers their own types.
#include <memory>
#include <nlohmann/json.hpp>

class AbilityData {
public:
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
    nlohmann::json abilityItems = nlohmann::json::array();  // tiers, each a list of abilities
};
