#pragma once
// The battle scene "GameScene", built in code: field, seats, action bar, level bar,
// interface and the holders of the layers between levels.
namespace platform {
class Engine;
}

void buildGameScene(platform::Engine& engine);
void registerGameScene(platform::Engine& engine);
