#pragma once
namespace platform {
class Engine;
}

// Binds the list cells' faces and the hire panel's knight screens.
void registerKnights(platform::Engine& engine);
