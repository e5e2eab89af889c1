#pragma once
// The battle's interface templates (figures under "Models/", effects under "Effects/",
// units under "Battle/") and the hooks it binds in the rules (rare-knight tag pictures).
namespace platform {
class Engine;
}

void registerBattle(platform::Engine& engine);
