#pragma once
// The battle's interface templates: the battle units.
namespace platform {
class Engine;
}

void registerBattle(platform::Engine& engine);
