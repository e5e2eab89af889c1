#pragma once
// The store edition's way to sell: registers the catalogue with the platform store,
// starts purchases by product id, and handles each completion on the main thread:
// the receipt is verified, a known transaction is only finished, anything else is
// charged and delivered through the purchase panel with the ledger entry in the same
// save, and only then finished. An id the game cannot deliver stays open, logged.
#include "platform/engine/component.h"
#include "platform/engine/ref.h"
#include "platform/services/store.h"
#include "shop/purchases/KVPurchaseLedger.h"

#include <string>
#include <string_view>
#include <vector>

class KVPurchasePanel;

class Purchaser : public platform::Component {
public:
    struct Row {
        std::string_view suffix;
        platform::ProductKind kind;
        int charge;
        void (KVPurchasePanel::*deliver)();
    };
    // The fourteen products, in the order they are registered.
    static const std::vector<Row>& catalogue();
    static std::string productId(std::string_view suffix);  // application id + "." + suffix
    static std::string suffixOf(const std::string& productId);

    static constexpr const char* kProductIDConsumable = "consumable";
    static constexpr const char* kProductIDNonConsumable = "nonconsumable";
    static constexpr const char* kProductIDSubscription = "subscription";

    bool isInit = false;
    platform::Ref<KVPurchasePanel> ownPanel;  // the panel this store component belongs to

    void Start() override;
    void initPurchaser();
    void InitializePurchasing();
    static bool IsInitialized();
    // False (with the failure message) when the store refused to start it.
    bool BuyProductID(const std::string& productId);
    static std::string GetProductPrice(const std::string& productId);
    void RestorePurchases();
    static void addChargeNum(int num);
    static void createPurcahseFailMsg(const std::string& productId);
    static void createOpFailMsg();
    void BuyConsumable() { BuyProductID(kProductIDConsumable); }
    void BuyNonConsumable() { BuyProductID(kProductIDNonConsumable); }
    void BuySubscription() { BuyProductID(kProductIDSubscription); }

    // A completion, on the main thread.
    void ProcessPurchase(const platform::PurchaseOutcome& outcome);
    void OnPurchaseFailed(const platform::PurchaseOutcome& outcome);

    // The panel deliveries go to: the registered one, else the one on this object.
    KVPurchasePanel* panel();
    // Handles again the completions held back for a new-class career the player has
    // now chosen.
    void retryHeld();

private:
    std::vector<platform::PurchaseOutcome> held_;  // new-class packs waiting for a career
    // Charges and delivers one verified, new completion; true when delivered.
    bool deliver(const platform::PurchaseOutcome& outcome, const KVPurchaseLedger::Started* started);
};
