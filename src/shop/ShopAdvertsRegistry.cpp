/*
 * Binds the shop's advert hooks for the town; the wheel, redeem and offer panels are built later,
 * when the buildShopPanels hook is called with a canvas.
 */
#include "shop/ShopAdvertsRegistry.h"

#include "shop/KVHomeAdverts.h"
#include "shop/KVRedeem.h"
#include "shop/ShopOffersRegistry.h"
#include "town/scene/ZNHomeHooks.h"

void registerShopAdverts(platform::Engine& engine) {
    KVHomeAdverts::bindHomeHooks(engine);
    ZNHomeHooks::of(engine).buildShopPanels.bind([](ZNHomeScene&, platform::Object& canvas) {
        buildLuckyPanel(canvas);
        KVRedeem::build(canvas);
        buildShopOffers(canvas);
    });
}
