#include "shop/ShopRegistry.h"

#include "knights/KVSummonPanel.h"
#include "platform/engine/engine.h"
#include "platform/engine/log.h"
#include "platform/engine/object.h"
#include "shell/YWPlayerInfoController.h"
#include "shell/ZNGameManager.h"
#include "shop/KVChargeGift.h"
#include "shop/KVMonthCard.h"
#include "shop/KVPurchasePanel.h"
#include "shop/ShopListener.h"
#include "town/ZNHomeHooks.h"
#include "town/ZNHomeScene.h"

namespace {
// The shop's panels of the current town, for the hooks that reach them.
struct ShopPanels {
    platform::Ref<KVChargeGift> chargeGift;
};
ShopPanels& panels() { return platform::Engine::current().state<ShopPanels>(); }
}  // namespace

void registerShop(platform::Engine& engine) {
    auto& home = ZNHomeHooks::of(engine);
    home.buildPurchasePanel.bind([](ZNHomeScene& scene, YWPlayerInfoController& bar, platform::Object& canvas) {
        auto& panel = KVPurchasePanel::build(canvas);
        panel.homeScene = scene;
        bar.inPurchaseStorePanelGP = &panel.gameObject();
        ShopListener::addToScene(scene.engine(), panel);
        auto& gift = KVChargeGift::build(canvas);
        gift.playerInfoController = bar;
        panels().chargeGift = gift;
    });
    home.initChargeGiftState.bind([](ZNHomeScene&) {
        if (auto* g = panels().chargeGift.get()) g->initChargeGiftState();
    });
    home.checkUserSubscribeState.bind([](ZNHomeScene& scene) { KVMonthCard::checkUserSubscribeState(&scene); });
    auto& goods = KVPurchasePanel::hooks(engine);
    goods.summonSuccess.bind([&engine] {
        if (!KVSummonPanel::grantPurchasedSummon(engine)) platform::logError("store panel: the summon pack found no summon panel");
    });
    goods.initNewClassSummonPackage.bind([&engine](ZNConstants::CareerType career) {
        if (!KVSummonPanel::grantNewClassPackage(engine, static_cast<int>(career)))
            platform::logError("store panel: the new-class pack found no result panel");
    });
    YWPlayerInfoController::hooks(engine).initInPurchaseStore.bind([](bool, bool) {
        if (auto* panel = ZNGameManager::Instance().inPurchaseStorePanelGP.get()) panel->initInPurchaseStore();
    });
}
