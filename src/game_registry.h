#pragma once
// Start-up calls this once per engine: every game folder registers its scenes and
// interface templates here.
namespace platform {
class Engine;
}

void registerGame(platform::Engine& engine);
