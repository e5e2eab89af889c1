#pragma once
// The record store's state, one per engine (see GDEDataManager).
#include "data/GDESaveSum.h"
#include "data/GDETable.h"
#include "platform/engine/engine.h"

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

struct GDEState {
    std::map<std::string, nlohmann::json, std::less<>> masterData;  // item key -> item object
    bool hasMasterData = false;
    GDETable table;
    bool canSaveFile = true;
    // Set once a downloaded save is on the device: the live records are the old game's,
    // so nothing may be written over the new one until the game restarts.
    bool savesHeld = false;
    // Inside a save batch a save is only noted; the batch's end writes once.
    int batchDepth = 0;
    uint64_t sequence = 0;  // of the last save written or the newest copy found
    // What the save file holds now, once known: its sums file lists it beside the new
    // save, so a write that fails leaves a file that still matches.
    bool fileHoldsKnown = false;
    std::optional<GDESaveSum> fileHolds;
    bool fileFailing = false, copyFailing = false;  // each failure is reported once
    // The last load: copies refused and kept aside, and whether a save was there but
    // none of its copies could be read.
    std::vector<std::filesystem::path> refusedAtLoad;
    bool lostAtLoad = false;
    // Buffers the periodic save reuses: the stream, and the hex copy it swaps with the
    // settings store's (after a save this holds the copy before it).
    std::string saveScratch, hexScratch;
    std::filesystem::path alternativeRoot = "/";
    // The game's package identifier, part of the earlier save locations.
    std::string applicationId = "com.quillfen.vantorels";

    static GDEState& current() { return platform::Engine::current().state<GDEState>(); }
};
