/*
 * Receives the host's answers about products, payments and restores, and applies them to the
 * panel, the ledger and the player's data. The constructor binds a handler to each answer name,
 * and Awake asks the host to route those names to this object. A payment delivers only when the
 * ledger holds a buy started on the host path, and a restore applies only when one was asked for.
 * Product lists fill a price table, which the panel's labels read by index through itemsID.
 */
#include "shop/purchases/ShopListener.h"

#include "battle/adverts/ExternalManagerGP.h"
#include "data/GDEDataManager.h"
#include "platform/engine/engine.h"
#include "platform/engine/log.h"
#include "platform/engine/object.h"
#include "platform/services/services.h"
#include "rules/ZNDataManager.h"
#include "shell/game/KVSubmitController.h"
#include "shell/cloud/KVTorVenCloudStore.h"
#include "shell/popouts/YWPopoutController.h"
#include "shell/game/ZNGameManager.h"
#include "shop/online/ExternalManager.h"
#include "shop/adverts/KVDoubleCoinPanel.h"
#include "shop/purchases/KVIPAManager.h"
#include "shop/offers/KVMonthCard.h"
#include "shop/purchases/KVPurchaseLedger.h"
#include "shop/purchases/KVPurchaseSession.h"
#include "shop/purchases/KVPurchasePanel.h"
#include "shop/offers/KVShopEvents.h"
#include "shop/purchases/Purchaser.h"

namespace {

constexpr int kShopListenerPopoutOrder = 901;
// These names must match the ones bound in the constructor: a name missing here is not routed by
// Awake, and one missing there has no handler.
constexpr const char* kAnswers[] = {"Products", "PaySuccess", "PayFail", "Transaction", "RestoreSuccess",
                                    "RestoreFondSuccess", "RestoreFailed", "restoreTransactionCompleted",
                                    "HideLoading", "ExitSummit"};

// Kept apart from Purchaser's catalogue because the suffixes differ: gift1 to gift4 and star5
// exist only here, gift and monthcard only there. A product sold on both paths needs a row in each
// table.
struct HostProduct {
    std::string_view suffix;
    int charge;
    void (KVPurchasePanel::*deliver)();
};
// The host path's products, in the order an id is matched. gift5 and gift6 are never
// offered; new_class delivers its pack.
const std::vector<HostProduct>& hostProducts() {
    using P = KVPurchasePanel;
    static const std::vector<HostProduct> rows = {
        {"gem50", 6, &P::buyGem50Success},      {"gem300", 30, &P::buyGem300Success},
        {"gem800", 60, &P::buyGem800Success},   {"gift1", 3, &P::purchaseNoviceGiftSuccess},
        {"gift4", 30, &P::purchaseVipSuccess},  {"gift2", 3, &P::purchaseNoviceGiftSuccess},
        {"gift3", 3, &P::purchaseNoviceGiftSuccess}, {"doublecoin", 3, &P::buyDoubleCoinSuccess},
        {"fond", 98, &P::buyFondSuccess},       {"summon", 6, &P::buySummonSuccess},
        {"giftdaily", 3, &P::purchaseDailyNoviceGiftSuccess}, {"gem68", 68, &P::buyGem68Success},
        {"gem98", 98, &P::buyGem98Success},     {"gem328", 328, &P::buyGem328Success},
        {"gem648", 648, &P::buyGem648Success},  {"star5", 2, &P::buyStar5KnightSuccess},
        {"new_class", 6, &P::buyNewClassSuccess},
    };
    return rows;
}

}  // namespace

ShopListener::ShopListener() {
    answer("Products", [this](const std::string& s) { Products(s); });
    answer("PaySuccess", [this](const std::string& s) { PaySuccess(s); });
    answer("PayFail", [this](const std::string& s) { PayFail(s); });
    answer("Transaction", [](const std::string& s) { platform::logInfo("ShopListener: transaction ", s); });
    answer("RestoreSuccess", [this](const std::string& s) { RestoreSuccess(s); });
    answer("RestoreFondSuccess", [this](const std::string& s) { RestoreFondSuccess(s); });
    answer("RestoreFailed", [this](const std::string& s) { RestoreFailed(s); });
    answer("restoreTransactionCompleted", [](const std::string& s) { platform::logInfo("ShopListener: restored ", s); });
    answer("HideLoading", [this](const std::string& s) { HideLoading(s); });
    answer("ExitSummit", [this](const std::string& s) { ExitSummit(s); });
}

// The object takes the same name that is given to the host as the route's target, so the two must
// stay equal. Without a host service no routes are set.
void ShopListener::Awake() {
    gameObject().setName(kObjectName);
    if (auto& host = engine().services().host)
        for (const char* a : kAnswers) host->route(a, kObjectName);
}

// Both panel references get the same panel: payments go through purchasePanelOfficial, restores
// and HideLoading through purchasePanel.
ShopListener& ShopListener::addToScene(platform::Engine& engine, KVPurchasePanel& panel) {
    platform::Object& o = engine.createObject(kObjectName);
    auto& listener = o.addComponent<ShopListener>();
    listener.purchasePanel = panel;
    listener.purchasePanelOfficial = panel;
    // Label i of the panel shows the price of product i; this path sells the month card
    // as gift4.
    for (const std::string& suffix : panel.priceTextIds)
        listener.itemsID.push_back(Purchaser::productId(suffix == "monthcard" ? "gift4" : suffix));
    // The binding holds a Ref, so a refresh after the panel is gone does nothing.
    listener.refreshPrices.bind([p = platform::Ref<KVPurchasePanel>(panel)] {
        if (auto* x = p.get()) x->refreshPrices();
    });
    if (auto* cloud = engine.findObjectOfType<KVTorVenCloudStore>()) listener.saveManager = *cloud;
    o.addComponent<KVIPAManager>();
    engine.createObject(ExternalManager::kObjectName).addComponent<ExternalManager>();
    return listener;
}

// Reads alternating ids and prices: "a,6,b,30," loses its last character, splits into a, 6, b, 30
// and gives a=6, b=30. The last character is cut whatever it is, so the closing comma is required.
// When an id appears twice, the later price wins.
std::map<std::string, std::string> ShopListener::parseProducts(const std::string& list) {
    std::map<std::string, std::string> out;
    // Without this return an empty list would go on as one empty part and log a warning about it.
    if (list.empty()) return out;
    std::vector<std::string> parts;
    std::string rest = list.substr(0, list.size() - 1);  // the list ends with a comma
    size_t from = 0;
    for (size_t at; (at = rest.find(',', from)) != std::string::npos; from = at + 1) parts.push_back(rest.substr(from, at - from));
    parts.push_back(rest.substr(from));
    if (parts.size() % 2 != 0) platform::logWarning("ShopListener: the product list has an unpaired part \"", parts.back(), "\"");
    // The bound k + 1 leaves out an unpaired last part: with three parts only the first two are
    // stored.
    for (size_t k = 0; k + 1 < parts.size(); k += 2) out[parts[k]] = parts[k + 1];
    return out;
}

// The table is replaced, not merged, so a product absent from the new list loses its price. The
// labels are refreshed after that, to read the new table.
void ShopListener::Products(const std::string& list) {
    productsDict = parseProducts(list);
    refreshPrices();
}

// No value covers an index past itemsID, a product the host has not listed and an empty price
// alike, so a caller need not tell them apart.
std::optional<std::string> ShopListener::GetPrice(size_t i) const {
    if (i >= itemsID.size()) return std::nullopt;
    auto it = productsDict.find(itemsID[i]);
    if (it == productsDict.end() || it->second.empty()) return std::nullopt;
    return it->second;
}

// Returns true once the goods are given. The checks come before the save batch, so a refusal
// leaves charge, goods and the started entry untouched.
bool ShopListener::deliver(const std::string& id) {
    auto started = KVPurchaseLedger::startedOf(id);
    // An entry started on another path does not count here, even for the same product id.
    if (!started || started->path != "host") {
        platform::logWarning("ShopListener: PaySuccess for ", id, " with no purchase of it started; nothing delivered");
        return false;
    }
    const HostProduct* row = nullptr;
    for (const auto& r : hostProducts())
        if (Purchaser::productId(r.suffix) == id) row = &r;
    auto* panel = purchasePanelOfficial.get();
    if (!row) {
        platform::logWarning("ShopListener: ", id, " is not sold on this path; nothing delivered");
        return false;
    }
    // Only the double coin can go on without a panel, because its buff can be started directly;
    // the other rows call a method on the panel.
    if (!panel && row->deliver != &KVPurchasePanel::buyDoubleCoinSuccess) {
        platform::logWarning("ShopListener: no purchase panel for ", id, "; nothing delivered");
        return false;
    }
    // The career is asked for before the entry is dropped, so the buy is still on record while the
    // player chooses.
    if (panel && row->deliver == &KVPurchasePanel::buyNewClassSuccess && !panel->careerFor(&*started)) {
        panel->askNewClassCareer(id);
        return false;
    }
    GDEDataManager::BeginSaveBatch();
    // Dropping the entry is what stops a repeat: a second PaySuccess for the same buy finds
    // nothing started and delivers nothing. It sits in the same batch as the charge and the goods,
    // so they are saved together.
    KVPurchaseLedger::dropStarted(id);
    Purchaser::addChargeNum(row->charge);
    if (panel) {
        panel->takeChoices(*started);
        (panel->*row->deliver)();
    } else {
        KVDoubleCoinPanel::startBuff(nullptr);
    }
    GDEDataManager::EndSaveBatch();
    return true;
}

// The session ends whatever deliver returns, so the panel can take another buy even when nothing
// was given.
void ShopListener::PaySuccess(const std::string& id) {
    KVPurchaseSession::purchaseEnded(id);
    deliver(id);
    // The upload runs as a coroutine, so this handler returns without waiting for it.
    if (ZNGameManager::Instance().channelType == ZNConstants::ChannelType::TORVEN) startCoroutine(IEUploadData());
}

void ShopListener::PayFail(const std::string& id) {
    platform::logInfo("ShopListener: payment failed for ", id);
    auto started = KVPurchaseLedger::startedOf(id);
    // A failure for a product not started on this path changes nothing: the session, the cover and
    // the ledger stay as they are.
    if (!started || started->path != "host") return;
    KVPurchaseSession::purchaseEnded(id);
    if (auto* p = purchasePanelOfficial.get()) p->hideLoading();
    KVPurchaseLedger::dropStarted(id);
    GDEDataManager::Save();
}

platform::Sequence ShopListener::IEUploadData() {
    co_await platform::waitSeconds(2.0f);
    // The reference is read after the two-second wait, so a cloud store that went away meanwhile
    // is logged and not called.
    if (auto* s = saveManager.get()) s->uploadData();
    else platform::logInfo("ShopListener: no cloud save to upload to");
}

void ShopListener::RestoreSuccess(const std::string& products) {
    using Answer = ExternalManagerGP::RestoreAnswer;
    if (!ExternalManagerGP::takeRestoreAnswer(engine(), Answer::Card)) {
        platform::logWarning("ShopListener: a restore nobody asked for; nothing restored");
        return;
    }
    // The text is searched for a word, not split into ids, and "subscribe" is tested first: an
    // answer holding both words restores the card and does not reach the fund branch.
    if (products.find("subscribe") != std::string::npos) {
        auto& dm = ZNDataManager::Instance();
        if (auto* p = purchasePanel.get()) p->hideLoading();
        dm.SetSubscibeState(true);
        dm.SetVIPMonthCardState(false);
        // Runs after both card states are set, so the panel resumes with the new ones.
        if (auto* p = purchasePanel.get()) p->resumeSuccess();
    } else if (products.find("fond") != std::string::npos) {
        // The fund's answer is taken as well, with its result unused, because this branch restores
        // the fund itself.
        ExternalManagerGP::takeRestoreAnswer(engine(), Answer::Fund);
        restoreFond();
    } else {
        platform::logInfo("ShopListener: nothing to restore in ", products);
    }
}

void ShopListener::RestoreFondSuccess(const std::string&) {
    if (!ExternalManagerGP::takeRestoreAnswer(engine(), ExternalManagerGP::RestoreAnswer::Fund)) {
        platform::logWarning("ShopListener: a fund restore nobody asked for; nothing restored");
        return;
    }
    restoreFond();
}

// Makes no check of its own: callers must first have confirmed that the restore was asked for.
// Running it twice leaves the same state, as it only sets a flag to true.
void ShopListener::restoreFond() {
    if (auto* p = purchasePanel.get()) p->hideLoading();
    ZNDataManager::Instance().settingData->set_fondPurchaseState(true);
}

void ShopListener::RestoreFailed(const std::string&) {
    // A restore that could not reach the store says nothing about the card: it keeps
    // running until its own expiry.
    if (auto* p = purchasePanel.get()) p->hideLoading();
    // The cover is already lifted by now, so a failure nobody asked for still frees the panel but
    // shows no message.
    if (!ExternalManagerGP::takeRestoreAnswer(engine(), ExternalManagerGP::RestoreAnswer::Failure)) {
        platform::logInfo("ShopListener: a restore failure nobody asked for");
        return;
    }
    YWPopoutController::CreatePopoutMessage(KVShopEvents::filled("OP_FAIL", "20"), kShopListenerPopoutOrder);
    // The card's state is refreshed before the prices, and needs the panel for its home scene;
    // without a panel only the prices are refreshed.
    if (auto* p = purchasePanel.get()) KVMonthCard::refreshUserSubscribeState(p->homeScene.get());
    refreshPrices();
}

// Lifts the cover and nothing more: the session and the started entry stay, so a payment answer
// that comes later is still handled.
void ShopListener::HideLoading(const std::string&) {
    if (auto* p = purchasePanel.get()) p->hideLoading();
}

void ShopListener::ExitSummit(const std::string&) { KVSubmitController::Instance().exitGameSubmit(); }
