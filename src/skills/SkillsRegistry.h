#pragma once
// The career skills this folder builds, each under its key in the skill registry.
namespace platform {
class Engine;
}

void registerSkills(platform::Engine& engine);
