#pragma once
// The rebates, the daily sale and the chapter fund: their panels in the town, and the
// places of other screens that open or fill them.
namespace platform {
class Engine;
class Object;
}  // namespace platform

void registerShopOffers(platform::Engine& engine);
// The rebate panel with its town button, and the sale panel, under the home canvas.
void buildShopOffers(platform::Object& canvas);
