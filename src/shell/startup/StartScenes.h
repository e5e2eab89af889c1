#pragma once
// The start-up chain's scenes: "Logo", "begin", "Open" and "new".
namespace platform {
class Engine;
}

void registerStartScenes(platform::Engine& engine);
