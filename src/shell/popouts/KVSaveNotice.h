#pragma once
// Tells the player while progress cannot be saved, and why (the disk is full, or the
// data folder cannot be written), and once more when saving works again: only the log
// said so before, and a player who played on lost everything after the last good save.
// The data folder's state is what the last save found, so the notice follows the saves;
// it never says more than one thing a minute, and what changed in between is said when
// the minute is over, if it still holds.
namespace platform {
class Engine;
}

namespace KVSaveNotice {

inline constexpr double kSecondsBetween = 60;

// Watches the data folder from every frame of the run.
void install(platform::Engine& engine);

}  // namespace KVSaveNotice
