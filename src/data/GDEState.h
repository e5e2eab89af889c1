#pragma once
// The record store's state, one per engine (see GDEDataManager).
#include "data/GDETable.h"
#include "platform/engine/engine.h"

#include <filesystem>
#include <map>
#include <string>

#include <nlohmann/json.hpp>

struct GDEState {
    std::map<std::string, nlohmann::json, std::less<>> masterData;  // item key -> item object
    bool hasMasterData = false;
    GDETable table;
    bool canSaveFile = true;
    std::filesystem::path alternativeRoot = "/";
    // The game's package identifier, part of the earlier save locations.
    std::string applicationId = "com.quillfen.vantorels";

    static GDEState& current() { return platform::Engine::current().state<GDEState>(); }
};
