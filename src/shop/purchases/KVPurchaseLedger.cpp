/*
 * Started purchases are kept as JSON strings and delivered transaction ids as plain strings, in
 * two lists of the settings record. start appends an entry; startedOf, bind and dropStarted find
 * it again through the shared placeOf, so over an unchanged list the same arguments choose the
 * same entry. A Set_ call follows each change to a list, but only start and dropUnpaid go on to
 * save. Text that decode rejects is passed over by the lookups and removed only by dropUnpaid.
 */
#include "shop/purchases/KVPurchaseLedger.h"

#include "data/GDEDataManager.h"
#include "platform/engine/log.h"
#include "rules/ZNDataManager.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace {

GDESettingData& settings() { return *ZNDataManager::Instance().settingData; }

// A missing list is created and set on first use, even by a mere lookup, so callers can take the
// reference without a null check.
GDEStringList& startedList() {
    auto& s = settings();
    if (!s.purchaseStarted) {
        s.purchaseStarted = std::make_shared<GDEStringList>();
        s.Set_purchaseStarted();
    }
    return *s.purchaseStarted;
}

GDEStringList& deliveredList() {
    auto& s = settings();
    if (!s.purchaseDelivered) {
        s.purchaseDelivered = std::make_shared<GDEStringList>();
        s.Set_purchaseDelivered();
    }
    return *s.purchaseDelivered;
}

}  // namespace

std::string KVPurchaseLedger::encode(const Started& e) {
    nlohmann::json j = {{"product", e.product}, {"career", e.career}, {"gift", e.giftType}, {"path", e.path},
                        {"time", e.time}};
    // The key is left out while the purchase is unbound; decode then falls back to an empty
    // transaction, which is what marks it as unbound.
    if (!e.transaction.empty()) j["transaction"] = e.transaction;
    return j.dump();
}

std::optional<KVPurchaseLedger::Started> KVPurchaseLedger::decode(const std::string& text) {
    // With exceptions off, malformed text becomes a discarded value that the object test turns
    // away.
    auto j = nlohmann::json::parse(text, nullptr, false);
    if (!j.is_object() || !j.contains("product") || !j["product"].is_string()) return std::nullopt;
    Started e;
    e.product = j["product"];
    e.career = j.value("career", -1);
    e.giftType = j.value("gift", -1);
    e.path = j.value("path", std::string());
    e.time = j.value("time", std::string());
    e.transaction = j.value("transaction", std::string());
    return e;
}

namespace {

// The place in the list of the purchase a completion belongs to (see startedOf), or -1.
int placeOf(const GDEStringList& list, const std::string& product, const std::string& transactionId) {
    int unbound = -1;
    // A bound match ends the search at once, while a later unbound match overwrites an earlier
    // one. With gem50 bound to T1 at 0 and gem50 unbound at 1, asking for T1 gives 0, and asking
    // for T2 or for no id gives 1.
    for (int i = 0; i < static_cast<int>(list.size()); ++i) {
        auto e = KVPurchaseLedger::decode(list[i]);
        if (!e) continue;
        if (!transactionId.empty() && e->transaction == transactionId) return i;
        if (e->product == product && e->transaction.empty()) unbound = i;
    }
    return unbound;
}

}  // namespace

void KVPurchaseLedger::start(Started entry) {
    if (entry.time.empty()) entry.time = ZNDataManager::getMyCurrTime().momentText();
    auto& list = startedList();
    std::erase_if(list, [&](const std::string& text) {
        auto e = decode(text);
        if (!e) return false;
        if (!entry.transaction.empty()) return e->transaction == entry.transaction;
        return e->product == entry.product && e->transaction.empty();
    });
    // Appending puts the newest wish last, where placeOf's last unbound match finds it.
    list.push_back(encode(entry));
    settings().Set_purchaseStarted();
    GDEDataManager::Save();
}

std::vector<KVPurchaseLedger::Started> KVPurchaseLedger::allStarted() {
    std::vector<Started> out;
    for (const auto& text : startedList())
        if (auto e = decode(text)) out.push_back(*e);
    return out;
}

std::optional<KVPurchaseLedger::Started> KVPurchaseLedger::startedOf(const std::string& product,
                                                                      const std::string& transactionId) {
    const auto& list = startedList();
    int i = placeOf(list, product, transactionId);
    return i < 0 ? std::nullopt : decode(list[i]);
}

void KVPurchaseLedger::bind(const std::string& product, const std::string& transactionId) {
    auto& list = startedList();
    int i = placeOf(list, product, transactionId);
    if (i < 0 || transactionId.empty()) return;
    // placeOf returns only places it could decode, so e holds a value here.
    auto e = decode(list[i]);
    if (e->transaction == transactionId) return;
    e->transaction = transactionId;
    list[i] = encode(*e);
    settings().Set_purchaseStarted();
}

// Without a transaction id this can only remove an unbound entry; a bound purchase of the same
// product stays.
void KVPurchaseLedger::dropStarted(const std::string& product, const std::string& transactionId) {
    auto& list = startedList();
    int i = placeOf(list, product, transactionId);
    if (i < 0) return;
    list.erase(list.begin() + i);
    settings().Set_purchaseStarted();
}

void KVPurchaseLedger::dropUnpaid(const std::vector<platform::PurchaseOutcome>& open, const std::string& inFlight) {
    auto& list = startedList();
    std::vector<std::string> bound;
    for (const auto& text : list)
        if (auto e = decode(text); e && !e->transaction.empty()) bound.push_back(e->transaction);
    auto isOpen = [&](const std::string& id) {
        return std::any_of(open.begin(), open.end(), [&](const auto& o) { return o.transactionId == id; });
    };
    // An open transaction no purchase is bound to yet: its completion is still to come.
    auto awaited = [&](const std::string& product) {
        return std::any_of(open.begin(), open.end(), [&](const auto& o) {
            return o.productId == product && std::find(bound.begin(), bound.end(), o.transactionId) == bound.end();
        });
    };
    std::vector<std::string> dropped;
    std::erase_if(list, [&](const std::string& text) {
        // Say the store holds only T2, for gem50, and nothing is in flight. A gem50 entry bound to
        // T1 goes, an unbound gem50 stays because T2 is not bound yet, and an unbound gem300 goes.
        auto e = decode(text);
        if (e && e->path != "store") return false;  // the host tells no transactions
        bool keep = e && (e->transaction.empty() ? e->product == inFlight || awaited(e->product) : isOpen(e->transaction));
        if (!keep) dropped.push_back(e ? e->product : std::string("(unreadable)"));
        return !keep;
    });
    if (dropped.empty()) return;
    for (const auto& product : dropped)
        platform::logInfo("purchase ledger: a buy of ", product, " that the store never took is dropped");
    settings().Set_purchaseStarted();
    GDEDataManager::Save();
}

bool KVPurchaseLedger::delivered(const std::string& transactionId) {
    const auto& list = deliveredList();
    return std::find(list.begin(), list.end(), transactionId) != list.end();
}

void KVPurchaseLedger::recordDelivered(const std::string& transactionId) {
    deliveredList().push_back(transactionId);
    settings().Set_purchaseDelivered();
}
