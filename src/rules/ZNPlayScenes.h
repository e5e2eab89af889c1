#pragma once
// What every scene the player plays in holds for the game data: the data manager is
// made when the scene starts, and the periodic save and the play-time counter run.
namespace platform {
class Engine;
}

// The object "SaveDataPerMin" with KVSaveDataPerMin and CalculateOnlineTime; the full
// builders of "HomeScene" and "GameScene" call it too.
void addPlaySceneSavers(platform::Engine& engine);

// First forms of "HomeScene" and "GameScene": each makes the data manager and holds
// the savers. A name some folder has registered already is left to that folder.
void registerPlayScenes(platform::Engine& engine);
