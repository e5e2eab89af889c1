#pragma once
// One run-long ability: what the offer draws and shows, and the effect it carries.
// The battle manager keeps the ones taken in this run.
#include <map>
#include <memory>
#include <string>

class AbilityEffectBase;

class AbilityItemData {
public:
    enum class Lang { Chinese_Simplified = 0, Chinese_Traditional = 1, English = 2 };

    std::string Icon;
    int Weight = 0;
    std::string IconChar;
    bool CanDouble = false;
    std::string AnalyticsId;
    bool IsDouble = false;  // set on the offered copy taken doubled
    std::map<Lang, std::string> Name, Description, ShortDescription;
    std::shared_ptr<AbilityEffectBase> Effect;
};
