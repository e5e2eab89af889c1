/*
 * Fills the hooks that other panels leave open, so those panels can reach the sale and the fund
 * without depending on them. registerShopOffers binds the forge's sale button and then the fund's
 * hooks. The sign-in panel draws its fund rows and price and starts a purchase through them, while
 * the purchase panel reports success back. Two of the bound lambdas hold the engine by reference,
 * so it must outlive the hooks.
 */
#include "shop/offers/ShopOffersRegistry.h"

#include "items/KVForgePanel.h"
#include "platform/engine/engine.h"
#include "platform/engine/log.h"
#include "platform/ui/text.h"
#include "rules/ZNDataManager.h"
#include "shell/game/ZNGameManager.h"
#include "shop/purchases/KVPurchasePanel.h"
#include "shop/offers/KVSalePanel.h"
#include "shop/purchases/Purchaser.h"
#include "town/rewards/KVSignUpPanel.h"
#include "town/rewards/KVSingleFond.h"

namespace {
void bindFund(platform::Engine& engine) {
    auto& signUp = KVSignUpHooks::of(engine);
    signUp.initFondItems.bind([](KVSignUpPanel& panel) {
        // An empty slot is skipped but still uses up its index: with slot 1 empty, the rows get 0
        // and 2.
        for (size_t i = 0; i < panel.fondItems.size(); ++i)
            if (auto* row = panel.fondItems[i].get()) {
                row->fondIndex = int(i);
                row->initFond();
            }
    });
    signUp.refreshFondPrice.bind([](KVSignUpPanel& panel) {
        if (auto* t = panel.levelPrice.get()) t->text = Purchaser::GetProductPrice(Purchaser::productId("fond"));
    });
    signUp.buyFond.bind([](KVSignUpPanel&) {
        if (auto* store = ZNGameManager::Instance().inPurchaseStorePanelGP.get()) return store->buyFond();
        platform::logWarning("fund: no purchase panel to buy it with");
    });
    // The fund is the player's once paid, whether or not the sign-in panel is there to show it.
    KVPurchasePanel::hooks(engine).buyFondSuccess.bind([&engine] {
        // One path runs: a panel that is found handles the success itself, otherwise the paid
        // state is written straight to the settings record.
        if (auto* panel = engine.findObjectOfType<KVSignUpPanel>(true)) return panel->buyFondSuccess();
        ZNDataManager::Instance().settingData->set_fondPurchaseState(1);
    });
}
}  // namespace

void registerShopOffers(platform::Engine& engine) {
    KVForgePanel::hooks(engine).salePanel.bind([&engine] { KVSalePanel::open(engine); });
    bindFund(engine);
}
