#pragma once
// A developer scene: "BattleSandbox" gives the data folder a battle team of three with
// auto battle on, when it has no team yet, and opens "GameScene" at the current level.
namespace platform {
class Engine;
}

void registerBattleSandbox(platform::Engine& engine);
