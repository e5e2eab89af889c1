#pragma once
// The shop's adverts and the town panels that go with them: the home scene's interstitial
// and video buttons, and the lucky wheel.
namespace platform {
class Engine;
class Object;
}  // namespace platform

void registerShopAdverts(platform::Engine& engine);
void buildLuckyPanel(platform::Object& canvas);
