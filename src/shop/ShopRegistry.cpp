#include "shop/ShopRegistry.h"

#include "battle/adverts/KVAdsController.h"
#include "data/GDEDataManager.h"
#include "knights/hire/KVHireTenDiaKnights.h"
#include "knights/hire/KVSpecialHire.h"
#include "knights/hire/KVSummonPanel.h"
#include "platform/engine/engine.h"
#include "platform/engine/log.h"
#include "platform/engine/object.h"
#include "platform/ui/builder.h"
#include "shell/badges/KVRedDots.h"
#include "shell/game/YWPlayerInfoController.h"
#include "shell/game/ZNGameManager.h"
#include "shop/offers/KVChargeGift.h"
#include "shop/adverts/KVDoubleCoinPanel.h"
#include "shop/offers/KVManaGift.h"
#include "shop/offers/KVMonthCard.h"
#include "shop/purchases/KVPurchasePanel.h"
#include "shop/purchases/ShopListener.h"
#include "town/rewards/KVRewardWeekly.h"
#include "town/rewards/RewardWeeklyBuild.h"
#include "town/scene/ZNHomeHooks.h"
#include "town/scene/ZNHomeScene.h"

namespace {

// The shop's panels of the current town, for the hooks that reach them.
struct ShopPanels {
    platform::Ref<KVChargeGift> chargeGift;
    platform::Ref<KVManaGift> manaGift;
    platform::Ref<KVDoubleCoinPanel> doubleCoin;
    platform::Ref<KVRewardWeekly> weekly;
};
ShopPanels& panels() { return platform::Engine::current().state<ShopPanels>(); }

bool adsOnly() { return ZNGameManager::Instance().channelType == ZNConstants::ChannelType::ADSONLY; }

// In the advert-only edition the panel earns its buff by the 500-coin advert and takes
// that reward itself.
void buildDoubleCoin(platform::Object& canvas) {
    auto& coin = KVDoubleCoinPanel::build(canvas, [] {
        if (adsOnly()) return KVAdsController::Instance().watchAdsFor500Coin();
        if (auto* p = ZNGameManager::Instance().inPurchaseStorePanelGP.get()) p->buyDoubleCoin();
    });
    panels().doubleCoin = coin;
}

// The town panels the store reaches, most of them built after it: found when the store
// opens, the only way it is shown.
void linkLater(KVPurchasePanel& panel) {
    auto& e = panel.engine();
    if (!panel.redDotController) panel.redDotController = e.findObjectOfType<KVRedDotNoviceGift>(true);
    if (!panel.rebateReddot) panel.rebateReddot = e.findObjectOfType<KVReddotChargeConsume>(true);
    if (!panel.hireTenDiaKnights) panel.hireTenDiaKnights = e.findObjectOfType<KVHireTenDiaKnights>(true);
    if (!panel.specialHire) panel.specialHire = e.findObjectOfType<KVSpecialHire>(true);
}

void buildStore(ZNHomeScene& scene, YWPlayerInfoController& bar, platform::Object& canvas) {
    auto& panel = KVPurchasePanel::build(canvas);
    panel.homeScene = scene;
    bar.inPurchaseStorePanelGP = &panel.gameObject();
    ShopListener::addToScene(scene.engine(), panel);
    auto& weekly = buildWeeklyRewardRow(platform::ui::Node(panel.gameObject()));
    weekly.gameObject().transform.anchoredPosition = {270, -580};
    weekly.gameObject().setActive(false);
    panels().weekly = weekly;
    auto& gift = KVChargeGift::build(canvas);
    gift.playerInfoController = bar;
    panels().chargeGift = gift;
    panel.chargeGift = gift;
    auto& mana = KVManaGift::build(canvas);
    mana.playerInfoController = bar;
    panels().manaGift = mana;
    buildDoubleCoin(canvas);
    panel.doubleCoinPanelGP = panels().doubleCoin;
    // Their buttons join the novice pack's in the town's left column, under every panel
    // that opens over the town.
    if (platform::Object* novice = canvas.find("NoviceButton")) {
        int at = novice->siblingIndex();
        for (const char* name : {"ChargeGiftButton", "ManaGiftButton", "DoubleCoinButton"})
            if (platform::Object* b = canvas.find(name)) b->setSiblingIndex(++at);
    }
}

void bindTownHooks(platform::Engine& engine) {
    auto& home = ZNHomeHooks::of(engine);
    home.buildPurchasePanel.bind(buildStore);
    home.initChargeGiftState.bind([](ZNHomeScene&) {
        if (auto* g = panels().chargeGift.get()) g->initChargeGiftState();
    });
    // The town's first show of the gift: the mark that it was shown is kept at once.
    home.chargeGiftBtnTapped.bind([](ZNHomeScene&) {
        if (auto* g = panels().chargeGift.get()) g->chargeGiftBtnTapped();
        GDEDataManager::Save();
    });
    home.initManaGiftPanel.bind([](ZNHomeScene&) {
        if (auto* m = panels().manaGift.get()) m->initManaGiftPanel();
    });
    home.refreshDoubleCoin.bind([](ZNHomeScene&) {
        if (auto* c = panels().doubleCoin.get()) c->initDoubleCoinPanel();
    });
    // The novice pack's button opens the store on its first tab, where the offer stands.
    home.noviceBtnTapped.bind([](ZNHomeScene& scene) {
        if (auto* bar = scene.engine().findObjectOfType<YWPlayerInfoController>(true)) bar->inPurchaseStoreBtnTapped(false, false);
    });
    home.checkUserSubscribeState.bind([](ZNHomeScene& scene) { KVMonthCard::checkUserSubscribeState(&scene); });
}

void bindGoods(platform::Engine& engine) {
    auto& goods = KVPurchasePanel::hooks(engine);
    goods.summonSuccess.bind([&engine] {
        if (!KVSummonPanel::grantPurchasedSummon(engine)) platform::logError("store panel: the summon pack found no summon panel");
    });
    goods.initNewClassSummonPackage.bind([&engine](ZNConstants::CareerType career) {
        if (!KVSummonPanel::grantNewClassPackage(engine, static_cast<int>(career)))
            platform::logError("store panel: the new-class pack found no result panel");
    });
    goods.askNewClassCareer.bind([](const std::string&) {
        auto* p = ZNGameManager::Instance().inPurchaseStorePanelGP.get();
        if (auto* c = p ? p->careerChoice.get() : nullptr) c->setActive(true);
    });
    goods.initWeeklyReward.bind([] {
        if (auto* w = panels().weekly.get()) w->initWeeklyReward();
    });
    // The row plays the reveal; hidden (not subscribed), it is woken at zero scale so
    // that only its reveal shows.
    goods.getKnightStar5.bind([] {
        auto* w = panels().weekly.get();
        if (!w) return platform::logError("store panel: the five-star knight found no weekly row");
        if (!w->gameObject().activeSelf()) {
            w->gameObject().transform.localScale = {0, 0};
            w->gameObject().setActive(true);
        }
        w->getKnightStar5();
    });
    KVRewardWeekly::hooks(engine).refreshAdsTicketsNum.bind([] {
        if (auto* p = ZNGameManager::Instance().inPurchaseStorePanelGP.get()) p->refreshAdsTicketsNum();
    });
    YWPlayerInfoController::hooks(engine).initInPurchaseStore.bind([](bool tab2, bool tab3) {
        auto* panel = ZNGameManager::Instance().inPurchaseStorePanelGP.get();
        if (!panel) return;
        linkLater(*panel);
        panel->openStore(tab2, tab3);
    });
}
}  // namespace

void registerShop(platform::Engine& engine) {
    bindTownHooks(engine);
    bindGoods(engine);
}
