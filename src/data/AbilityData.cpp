/*
 * Loads the ability asset into tiers, then answers how many abilities a kingdom level allows and
 * draws weighted offers. Loading is tolerant: a bad number or entry is logged and passed over, so
 * one mistake does not cost the rest of the table. Draws hand out clones, which keeps the loaded
 * entries unchanged when a picked ability is altered.
 */
#include "data/AbilityData.h"

#include "foundations/RandomEx.h"
#include "platform/engine/engine.h"
#include "platform/engine/log.h"

#include <nlohmann/json.hpp>

std::shared_ptr<AbilityData> AbilityData::GetData() {
    auto asset = platform::Engine::current().resources().loadJson("Data/AbilityData");
    if (!asset) return nullptr;
    return fromJson(*asset);
}

std::shared_ptr<AbilityData> AbilityData::fromJson(const nlohmann::json& asset) {
    if (!asset.is_object()) {
        platform::logError("Data/AbilityData is not an object");
        return nullptr;
    }
    auto data = std::make_shared<AbilityData>();
    // An absent key keeps the default silently; a value such as 2.5 is logged and the default
    // stays too.
    auto number = [&](const char* name, int& field) {
        auto it = asset.find(name);
        if (it == asset.end()) return;
        if (it->is_number_integer()) field = it->get<int>();
        else platform::logWarning("Data/AbilityData: ", name, " is not a whole number");
    };
    number("DoubleOdds", data->DoubleOdds);
    number("Odds", data->Odds);
    number("IntervalLevel", data->IntervalLevel);
    number("MaxAbilityNum", data->MaxAbilityNum);
    number("StartLevel", data->StartLevel);
    number("WaitTime", data->WaitTime);
    number("LongWaitTime", data->LongWaitTime);
    number("DoubleGem", data->DoubleGem);
    number("FreeDouble", data->FreeDouble);
    auto tiers = asset.find("abilityItems");
    if (tiers == asset.end() || !tiers->is_array()) return data;
    for (size_t t = 0; t < tiers->size(); ++t) {
        // The tier is added before its content is checked, so a malformed one remains as an empty
        // tier and those after it keep their index, which decides when they open.
        Tier& tier = data->abilityItems.emplace_back();
        const nlohmann::json& entries = (*tiers)[t];
        if (!entries.is_array()) continue;
        for (size_t i = 0; i < entries.size(); ++i) {
            const std::string where = "tier " + std::to_string(t) + " entry " + std::to_string(i);
            // Reading a field of the wrong type throws, for instance a text where Weight is
            // expected. Catching it here drops that one entry.
            try {
                if (auto item = AbilityItemData::fromJson(entries[i], where)) tier.push_back(std::move(item));
            } catch (const nlohmann::json::exception& e) {
                platform::logWarning("Data/AbilityData ", where, ": ", e.what(), "; left out");
            }
        }
    }
    return data;
}

int AbilityData::GetAbilityNum(int kingdomLv) const {
    // The level is raised by one before the comparison. With StartLevel 3 and MaxAbilityNum 8,
    // kingdomLv 1 gives 0, 2 gives 1 and 4 gives 3.
    const int k = kingdomLv + 1;
    if (k < StartLevel) return 0;
    if (k >= MaxAbilityNum) return MaxAbilityNum;
    return k - StartLevel + 1;
}

std::vector<AbilityData::Entry> AbilityData::GetAbilityData(int num, int max) {
    // The flag keeps this warning to once per object, however often offers are drawn.
    if (max > int(abilityItems.size()) && !shortTiersLogged_) {
        shortTiersLogged_ = true;
        platform::logWarning("Data/AbilityData: ", max, " tiers unlocked but only ", abilityItems.size(),
                             " exist; drawing from those");
    }
    // The pool is rebuilt for every draw, so earlier picks can come up again.
    _abilityItemDates.clear();
    for (int t = 0; t < max && t < int(abilityItems.size()); ++t)
        for (const Entry& e : abilityItems[size_t(t)]) _abilityItemDates.push_back(e);
    std::vector<RandomEx::WeightSample<Entry>> samples;
    samples.reserve(_abilityItemDates.size());
    for (const Entry& e : _abilityItemDates) samples.push_back({e, float(e->Weight)});
    std::vector<Entry> drawn = RandomEx::RandomSample(samples, num);
    for (Entry& e : drawn) e = e->Clone();
    return drawn;
}
