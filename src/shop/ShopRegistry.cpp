#include "shop/ShopRegistry.h"

#include "platform/engine/engine.h"
#include "platform/engine/object.h"
#include "shell/YWPlayerInfoController.h"
#include "shell/ZNGameManager.h"
#include "shop/KVMonthCard.h"
#include "shop/KVPurchasePanel.h"
#include "town/ZNHomeHooks.h"
#include "town/ZNHomeScene.h"

void registerShop(platform::Engine& engine) {
    auto& home = ZNHomeHooks::of(engine);
    home.buildPurchasePanel.bind([](ZNHomeScene& scene, YWPlayerInfoController& bar, platform::Object& canvas) {
        auto& panel = KVPurchasePanel::build(canvas);
        panel.homeScene = scene;
        bar.inPurchaseStorePanelGP = &panel.gameObject();
    });
    home.checkUserSubscribeState.bind([](ZNHomeScene& scene) { KVMonthCard::checkUserSubscribeState(&scene); });
    YWPlayerInfoController::hooks(engine).initInPurchaseStore.bind([](bool, bool) {
        if (auto* panel = ZNGameManager::Instance().inPurchaseStorePanelGP.get()) panel->initInPurchaseStore();
    });
}
