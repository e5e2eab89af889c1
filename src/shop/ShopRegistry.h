#pragma once
// The shop's screens and the hooks it binds in the town and the top bar.
namespace platform {
class Engine;
}

void registerShop(platform::Engine& engine);
