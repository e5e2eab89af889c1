#include "data/AbilityData.h"

#include "platform/engine/engine.h"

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
    if (auto it = asset.find("abilityItems"); it != asset.end() && it->is_array()) data->abilityItems = *it;
    return data;
}
