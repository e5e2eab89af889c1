#include "shop/purchases/KVPurchaseLedger.h"

#include "data/GDEDataManager.h"
#include "platform/engine/log.h"
#include "rules/ZNDataManager.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace {

GDESettingData& settings() { return *ZNDataManager::Instance().settingData; }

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
    return j.dump();
}

std::optional<KVPurchaseLedger::Started> KVPurchaseLedger::decode(const std::string& text) {
    auto j = nlohmann::json::parse(text, nullptr, false);
    if (!j.is_object() || !j.contains("product") || !j["product"].is_string()) return std::nullopt;
    Started e;
    e.product = j["product"];
    e.career = j.value("career", -1);
    e.giftType = j.value("gift", -1);
    e.path = j.value("path", std::string());
    e.time = j.value("time", std::string());
    return e;
}

void KVPurchaseLedger::start(Started entry) {
    if (entry.time.empty()) entry.time = ZNDataManager::getMyCurrTime().momentText();
    startedList().push_back(encode(entry));
    settings().Set_purchaseStarted();
    GDEDataManager::Save();
}

std::vector<KVPurchaseLedger::Started> KVPurchaseLedger::allStarted() {
    std::vector<Started> out;
    for (const auto& text : startedList())
        if (auto e = decode(text)) out.push_back(*e);
    return out;
}

std::optional<KVPurchaseLedger::Started> KVPurchaseLedger::startedOf(const std::string& product) {
    for (const auto& text : startedList()) {
        auto e = decode(text);
        if (e && e->product == product) return e;
    }
    return std::nullopt;
}

void KVPurchaseLedger::dropStarted(const std::string& product) {
    auto& list = startedList();
    auto it = std::find_if(list.begin(), list.end(), [&](const std::string& text) {
        auto e = decode(text);
        return !e || e->product == product;
    });
    if (it == list.end()) return;
    list.erase(it);
    settings().Set_purchaseStarted();
}

bool KVPurchaseLedger::delivered(const std::string& transactionId) {
    const auto& list = deliveredList();
    return std::find(list.begin(), list.end(), transactionId) != list.end();
}

void KVPurchaseLedger::recordDelivered(const std::string& transactionId) {
    deliveredList().push_back(transactionId);
    settings().Set_purchaseDelivered();
}
