#pragma once
// The castle town's scenes and templates.
namespace platform {
class Engine;
}

// Registers the castle town "HomeScene".
void registerTown(platform::Engine& engine);
