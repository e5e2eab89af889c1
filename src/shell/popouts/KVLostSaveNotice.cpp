/*
 * Picks the folder to name, fills it into the translated hint and shows it as a pop-out with an
 * okay button, provided the load reported a lost save.
 */
#include "shell/popouts/KVLostSaveNotice.h"

#include "data/GDESaveCopies.h"
#include "platform/engine/engine.h"
#include "shell/popouts/YWPopoutController.h"
#include "shell/game/ZNGameManager.h"

namespace {
// Lives in the engine's state, so the notice is limited to one for each engine.
struct Shown {
    bool done = false;
};

std::string replaced(std::string text, const std::string& what, const std::string& with) {
    // Replaces just the first match; a text without the placeholder comes back unchanged.
    if (auto at = text.find(what); at != std::string::npos) text.replace(at, what.size(), with);
    return text;
}
}  // namespace

void KVLostSaveNotice::ShowIfNeeded() {
    auto& engine = platform::Engine::current();
    auto& shown = engine.state<Shown>();
    if (shown.done || !GDESaveCopies::LostSaveAtLoad()) return;
    shown.done = true;
    std::string folder = engine.dataFolder().path().string();
    // The folder of the first refused copy is named; with no such copy the data folder stands in.
    if (auto& kept = GDESaveCopies::RefusedAtLoad(); !kept.empty()) folder = kept.front().parent_path().string();
    std::string text = replaced(ZNGameManager::T("SAVE_LOST_HINT"), "{0}", folder);
    platform::logError("told the player that the save could not be read (the copies are kept in ", folder, ")");
    YWPopoutController::CreatePopoutAlert("", text, 901, true, YWPopoutController::PopoutWindowAlertType::ConfrimMessage,
                                          {}, "");
}
