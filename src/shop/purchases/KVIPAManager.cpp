/*
 * Starts purchases through the host activity. BuyProductID runs a row of refusals, from build
 * switches to a purchase already in flight, and only then records the purchase and calls the host.
 * KVPurchaseSession holds the in-flight state that blocks a second purchase.
 */
#include "shop/purchases/KVIPAManager.h"

#include "platform/engine/engine.h"
#include "platform/engine/log.h"
#include "platform/services/services.h"
#include "shell/popouts/YWPopoutController.h"
#include "shell/game/ZNGameManager.h"
#include "shop/purchases/KVPurchaseLedger.h"
#include "shop/purchases/KVPurchaseSession.h"
#include "shop/purchases/Purchaser.h"

bool KVIPAManager::InitIPA() {
    // Only success is remembered; while no host is found, each call looks again.
    if (found_) return true;
    auto& host = engine().services().host;
    found_ = host && host->available();
    if (!found_) platform::logWarning("KVIPAManager: no host activity");
    return found_;
}

void KVIPAManager::BuyProductID(const std::string& id, int career, int giftType) {
    auto& gm = ZNGameManager::Instance();
    constexpr int kPopoutOrder = 901;
    if (gm.DEBUG_SKIP_ADS_AND_PAY) {
        YWPopoutController::CreatePopoutMessage(ZNGameManager::T("该版本无法使用"), kPopoutOrder);
        return;
    }
    if (!gm.DEBUG_ENBLE_PAY) {
        YWPopoutController::CreatePopoutMessage(ZNGameManager::T("该版本暂时无法使用"), kPopoutOrder);
        return;
    }
    const std::string suffix = Purchaser::suffixOf(id);
    // These two gifts are refused by suffix, so the rest of the id doesn't matter.
    if (suffix == "gift5" || suffix == "gift6") {
        platform::logWarning("KVIPAManager: ", id, " is not sold");
        return;
    }
    if (!InitIPA()) return;
    if (KVPurchaseSession::busy()) {
        platform::logInfo("KVIPAManager: a purchase is in flight; ", id, " refused");
        return;
    }
    // The ledger entry and the session come before the host call, so the purchase is already on
    // record when the host starts work on it.
    KVPurchaseLedger::start({id, career, giftType, "host", {}});
    KVPurchaseSession::purchaseStarted(id);
    engine().services().host->call("onPay", {id});
}
