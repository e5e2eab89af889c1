/*
 * Binds the shop to the home scene: registering only stores a callback, and the panels are built
 * when the scene runs it with its canvas.
 */
#include "shop/adverts/ShopAdvertsRegistry.h"

#include "shop/adverts/KVHomeAdverts.h"
#include "shop/online/KVRedeem.h"
#include "shop/offers/ShopOffersRegistry.h"
#include "town/scene/ZNHomeHooks.h"

void registerShopAdverts(platform::Engine& engine) {
    KVHomeAdverts::bindHomeHooks(engine);
    ZNHomeHooks::of(engine).buildShopPanels.bind([](ZNHomeScene&, platform::Object& canvas) {
        buildLuckyPanel(canvas);
        KVRedeem::build(canvas);
        buildShopOffers(canvas);
    });
}
