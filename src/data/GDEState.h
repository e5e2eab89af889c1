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
    // Set once a downloaded save is on the device: the live records are the old game's,
    // so nothing may be written over the new one until the game restarts.
    bool savesHeld = false;
    std::filesystem::path alternativeRoot = "/";
    // The game's package identifier, part of the earlier save locations.
    std::string applicationId = "com.quillfen.vantorels";

    static GDEState& current() { return platform::Engine::current().state<GDEState>(); }
};
