#pragma once
namespace platform {
class Engine;
}
// Binds the places where the shell's bag cards and rows reach the item screens.
void registerItems(platform::Engine& engine);
