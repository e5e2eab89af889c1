/*
 * Sells the catalogue through the platform store and turns its outcomes into goods. Starting the
 * component sets a listener that posts outcomes to the main thread, where a completion passes the
 * receipt check, the delivered check and the started check before delivery, and a failure drops
 * the started entry. The ledger remembers what was started and delivered, and the session says
 * which product is in flight. A transaction is finished with the store when it is refused by the
 * receipt check, known as delivered, or delivered and saved; in the other cases it stays open.
 */
#include "shop/purchases/Purchaser.h"

#include "data/GDEDataManager.h"
#include "foundations/Utility.h"
#include "foundations/ZNConstants.h"
#include "platform/engine/engine.h"
#include "platform/engine/log.h"
#include "platform/engine/object.h"
#include "platform/services/main_thread.h"
#include "platform/services/sandbox_store.h"
#include "platform/services/services.h"
#include "rules/ZNDataManager.h"
#include "shell/popouts/YWPopoutController.h"
#include "shell/game/ZNGameManager.h"
#include "shop/purchases/KVPurchasePanel.h"
#include "shop/purchases/KVPurchaseSession.h"

using platform::ProductKind;
using platform::PurchaseOutcome;
using platform::PurchaseStatus;

namespace {

constexpr int kPurchaserPopoutOrder = 901;
constexpr std::string_view kLog = "Purchaser: ";

struct PurchaserState {
    platform::Ref<Purchaser> instance;
};

PurchaserState& state() { return platform::Engine::current().state<PurchaserState>(); }
platform::Store& store() { return *platform::Engine::current().services().store; }

// The result is a view into the product_gp_1 constant, not a copy, and relies on that id ending in
// gem50. An id "app.gem50" has 9 characters, less 5 leaves "app.", point included.
std::string_view applicationPrefix() {
    // Every product id is the application id, a point and a suffix.
    std::string_view gem50 = ZNConstants::product_gp_1;
    return gem50.substr(0, gem50.size() - std::string_view("gem50").size());
}

}  // namespace

const std::vector<Purchaser::Row>& Purchaser::catalogue() {
    using P = KVPurchasePanel;
    static const std::vector<Row> rows = {
        {"gem50", ProductKind::Consumable, 6, &P::buyGem50Success},
        {"gem300", ProductKind::Consumable, 30, &P::buyGem300Success},
        {"gem800", ProductKind::Consumable, 60, &P::buyGem800Success},
        {"gift", ProductKind::Consumable, 3, &P::purchaseNoviceGiftSuccess},
        {"doublecoin", ProductKind::Consumable, 1, &P::buyDoubleCoinSuccess},
        {"fond", ProductKind::NonConsumable, 98, &P::buyFondSuccess},
        {"summon", ProductKind::Consumable, 6, &P::buySummonSuccess},
        {"giftdaily", ProductKind::Consumable, 3, &P::purchaseDailyNoviceGiftSuccess},
        {"gem68", ProductKind::Consumable, 68, &P::buyGem68Success},
        {"gem98", ProductKind::Consumable, 98, &P::buyGem98Success},
        {"gem328", ProductKind::Consumable, 328, &P::buyGem328Success},
        {"gem648", ProductKind::Consumable, 648, &P::buyGem648Success},
        {"monthcard", ProductKind::Consumable, 30, &P::purchaseVipSuccess},
        {"new_class", ProductKind::Consumable, 6, &P::buyNewClassSuccess},
    };
    return rows;
}

std::string Purchaser::productId(std::string_view suffix) { return std::string(applicationPrefix()) + std::string(suffix); }

// rfind with position 0 can match at the start alone, so this is a starts-with test. With the
// prefix "app.", "app.gem68" gives "gem68"; an id without the prefix comes back unchanged.
std::string Purchaser::suffixOf(const std::string& id) {
    auto prefix = applicationPrefix();
    return id.rfind(prefix, 0) == 0 ? id.substr(prefix.size()) : id;
}

// The panel is registered before the listener is set, so an outcome that arrives early finds
// somewhere to deliver.
void Purchaser::Start() {
    panel();  // registers the panel beside it when none is
    initPurchaser();
}

void Purchaser::initPurchaser() {
    state().instance = this;
    InitializePurchasing();
}

bool Purchaser::IsInitialized() { return store().initialized(); }

void Purchaser::InitializePurchasing() {
    // The listener is set by every new instance; the catalogue only once a run.
    auto post = platform::postTo(engine());
    // The listener holds no pointer to this component. It looks up the current instance when the
    // posted call runs, so an outcome goes to the newest component, or stays open when there is
    // none. The outcome is captured by value because the reference may be gone by then.
    store().setListener([post](const PurchaseOutcome& o) {
        post([o] {
            auto* p = state().instance.get();
            if (!p) {
                platform::logWarning(kLog, "no store component for ", o.productId, "; it stays open");
                return;
            }
            // Any status other than Completed takes the failure path.
            if (o.status == PurchaseStatus::Completed) p->ProcessPurchase(o);
            else p->OnPurchaseFailed(o);
        });
    });
    if (IsInitialized()) return;
    // The desktop's sandbox shows the prices the game ships with.
    if (auto* sandbox = dynamic_cast<platform::SandboxStore*>(&store())) {
        std::map<std::string, std::string> prices;
        for (const auto& row : ZNDataManager::ReadDataFromCSV("storePrices"))
            prices[productId(row.getString("suffix"))] = row.getString("price");
        sandbox->setPriceTexts(std::move(prices));
    }
    std::vector<platform::ProductDefinition> defs;
    for (const auto& row : catalogue()) defs.push_back({productId(row.suffix), row.kind});
    // The store may answer after this component is gone. The Ref then yields null and only the
    // isInit step is skipped; the ledger cleanup needs no component.
    platform::Ref<Purchaser> self(this);
    store().initialize(std::move(defs), [post, self](bool ok, const std::string& reason) {
        post([ok, reason, self] {
            if (!ok) {
                platform::logWarning(kLog, "the store did not start: ", reason);
                return;
            }
            // Buys of earlier runs that never reached the payment would otherwise lend their
            // choices to the next buy of the same product.
            KVPurchaseLedger::dropUnpaid(store().unfinished(), KVPurchaseSession::current().product);
            // Until this half second has passed, ProcessPurchase logs arrivals as purchases of an
            // earlier run. Readiness to sell is asked of the store itself through IsInitialized,
            // not read from this flag.
            if (auto* p = self.get()) p->invoke([p] { p->isInit = true; }, 0.5f);
        });
    });
}

// True means only that the store accepted the request; goods come later, through the listener. The
// store is not asked at all before it is initialized.
bool Purchaser::BuyProductID(const std::string& id) {
    if (!IsInitialized() || !store().purchase(id)) {
        createPurcahseFailMsg(id);
        return false;
    }
    return true;
}

std::string Purchaser::GetProductPrice(const std::string& id) {
    if (!IsInitialized()) {
        platform::logInfo(kLog, "no price for ", id, ": the store is not ready");
        return {};
    }
    return store().priceText(id);
}

void Purchaser::RestorePurchases() {
    if (!IsInitialized()) {
        createOpFailMsg();
        return;
    }
    // This callback only logs a failure. Restored goods are handled in ProcessPurchase, which lets
    // an outcome marked restored through without a started entry.
    store().restore([](bool ok, const std::string& reason) {
        if (!ok) platform::logInfo(kLog, "restore: ", reason);
    });
}

// Adds to the running total: 30 for gem300 and then 68 for gem68 raise it by 98. Deliveries call
// it inside their save batch, so the charge is saved with the goods.
void Purchaser::addChargeNum(int num) {
    auto& p = *ZNDataManager::Instance().playerData;
    p.set_playerChargeNum(p.playerChargeNum() + num);
}

void Purchaser::createPurcahseFailMsg(const std::string& id) {
    KVPurchaseSession::purchaseEnded(id);
    platform::logInfo(kLog, "BuyFail ", id.substr(applicationPrefix().size() - 1));
    YWPopoutController::CreatePopoutMessage(ZNGameManager::T("PurchaseFail"), kPurchaserPopoutOrder);
}

void Purchaser::createOpFailMsg() { YWPopoutController::CreatePopoutMessage(ZNGameManager::T("OP_FAIL"), kPurchaserPopoutOrder); }

void Purchaser::OnPurchaseFailed(const PurchaseOutcome& o) {
    platform::logInfo(kLog, "purchase of ", o.productId, " did not complete: ", o.reason);
    // The buy is over: its started entry goes, so a later completion needs a new buy.
    KVPurchaseLedger::dropStarted(o.productId);
    // No save batch is open here, so the dropped entry needs a save of its own.
    GDEDataManager::Save();
    KVPurchaseSession::purchaseEnded(o.productId);
    if (auto* p = panel()) p->hideLoading();
    createOpFailMsg();
}

void Purchaser::retryHeld() {
    // The list is moved out first because ProcessPurchase may push an outcome back into held_ when
    // its career is still missing, and growing a vector during its own loop would invalidate the
    // iteration. The clear gives the moved-from vector a definite empty state.
    auto held = std::move(held_);
    held_.clear();
    for (const auto& o : held) ProcessPurchase(o);
}

// The fallback is stored in the game manager, so later callers there get the same panel. The
// result can still be null, and callers check it.
KVPurchasePanel* Purchaser::panel() {
    auto& gm = ZNGameManager::Instance();
    if (!gm.inPurchaseStorePanelGP) gm.inPurchaseStorePanelGP = ownPanel;
    return gm.inPurchaseStorePanelGP.get();
}

void Purchaser::ProcessPurchase(const PurchaseOutcome& o) {
    if (!isInit) platform::logInfo(kLog, "a purchase of an earlier run arrived: ", o.transactionId);
    if (!store().verify(o)) {
        // Refused for good and told once: kept open it would come back at every start and
        // be refused again, out of the player's sight.
        platform::logWarning(kLog, "refused ", o.productId, " ", o.transactionId, ": the receipt does not verify");
        KVPurchaseSession::purchaseEnded(o.productId);
        if (auto* p = panel()) p->hideLoading();
        YWPopoutController::CreatePopoutMessage(
            Utility::ReplaceAll(ZNGameManager::T("PurchaseUnverified"), "{0}", o.transactionId), kPurchaserPopoutOrder);
        store().finish(o.transactionId);
        return;
    }
    // Covers a run that ended after the goods were saved but before the store was told: the
    // transaction comes back, and finishing it without delivery avoids giving the goods twice.
    if (KVPurchaseLedger::delivered(o.transactionId)) {
        platform::logInfo(kLog, o.transactionId, " was delivered before; finished");
        store().finish(o.transactionId);
        return;
    }
    auto started = KVPurchaseLedger::startedOf(o.productId, o.transactionId);
    // An entry with no transaction belongs to a buy whose completion had not been seen yet.
    // Binding ties it to this one, and the local value is updated to match before deliver reads
    // it.
    if (started && started->transaction.empty()) {
        KVPurchaseLedger::bind(o.productId, o.transactionId);
        started->transaction = o.transactionId;
    }
    if (!started && !o.restored) {
        platform::logWarning(kLog, "refused ", o.productId, " ", o.transactionId,
                             ": no purchase of it was started; it stays open");
        return;
    }
    if (deliver(o, started ? &*started : nullptr)) store().finish(o.transactionId);
}

// Everything that can turn the completion away is checked before the save batch opens, so a false
// from those checks has charged nothing. The caller finishes the transaction only on true.
bool Purchaser::deliver(const PurchaseOutcome& o, const KVPurchaseLedger::Started* started) {
    const Row* row = nullptr;
    for (const auto& r : catalogue())
        if (productId(r.suffix) == o.productId) row = &r;
    auto* target = panel();
    if (!row || !target) {
        platform::logWarning(kLog, "cannot deliver ", o.productId, row ? ": no purchase panel" : ": not in the catalogue",
                             "; it stays open");
        // An id missing from the catalogue is told to the player and ends the session; a missing
        // panel is only logged.
        if (!row) createPurcahseFailMsg(o.productId);
        return false;
    }
    // The member pointer identifies the new_class row. Its career must be known before anything is
    // charged, so the outcome waits in held_ and retryHeld sends it through all the checks again.
    if (row->deliver == &KVPurchasePanel::buyNewClassSuccess && !target->careerFor(started)) {
        held_.push_back(o);
        target->askNewClassCareer(o.productId, o.transactionId);  // kept open until the player chooses
        return false;
    }
    // Goods, ledger and charge land in one save; a crash before it leaves none of them.
    GDEDataManager::BeginSaveBatch();
    KVPurchaseLedger::recordDelivered(o.transactionId);
    KVPurchaseLedger::dropStarted(o.productId, o.transactionId);
    // The choices made at the buy reach the panel before its delivery method runs. A restored
    // purchase may have no started entry and so brings none.
    if (started) target->takeChoices(*started);
    addChargeNum(row->charge);
    (target->*row->deliver)();
    KVPurchaseSession::purchaseEnded(o.productId);
    if (!GDEDataManager::EndSaveBatch()) {
        platform::logWarning(kLog, o.transactionId, " delivered but not saved; it stays open");
        return false;
    }
    return true;
}
