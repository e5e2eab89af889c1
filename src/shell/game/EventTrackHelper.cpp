/*
 * Builds event names and labels from game values and passes them to the analytics service when
 * there is one. Two paths run side by side: the named events go through send, while GetPruchID and
 * trackAdsEvent look up attribution names in fixed tables and return them. The lookup tables are
 * built on first use and never change afterwards. The only state kept here is the chosen novice
 * gift, held by the engine, and GetPruchID reads it.
 */
#include "shell/game/EventTrackHelper.h"

#include "platform/engine/engine.h"
#include "platform/engine/log.h"
#include "platform/services/services.h"

#include <map>

namespace {
using Ads = ZNConstants::AdsRewardType;

// Keyed by the part of a product id after its last dot, matched exactly, case included. The "gift"
// suffix is absent because GetPruchID handles it before looking here.
const std::map<std::string, std::string>& purchIds() {
    static const std::map<std::string, std::string> ids = {
        {"gem50", "buy_90Diamonds"},     {"gem300", "buy_450Diamonds"},   {"gem68", "buy_1020Diamonds"},
        {"gem98", "buy_1470Diamonds"},   {"gem328", "buy_4920Diamonds"},  {"gem648", "buy_9720Diamonds"},
        {"monthcard", "buy_VIP"},        {"doublecoin", "buy_DoubleCoinsPack"}, {"fond", "buy_ChapterFund"},
        {"summon", "buy_SummonStonePack"}, {"giftdaily", "buy_DailyPack"}};
    return ids;
}

// Types left out, such as COIN500 or Gem100, have no attribution name, and trackAdsEvent returns
// an empty list for them.
const std::map<Ads, std::string>& adsIds() {
    static const std::map<Ads, std::string> ids = {
        {Ads::REVIVE, "ads_Revive"},
        {Ads::DOUBLECOIN, "ads_Settlement"},
        {Ads::Gem5, "ads_Main_Free10Diamonds"},
        {Ads::CoinGem10, "ads_Main_Free10DiamondsCoin"},
        {Ads::Gem20, "ads_Welfare_Daily10Diamonds"},
        {Ads::Gem20Store, "ads_Store_Daily10Diamonds"},
        {Ads::KnightsRefresh, "ads_Hire_KnightRefresh"},
        {Ads::DiaKnights, "ads_Sum_DiamondKnight"},
        {Ads::GoodsRefresh, "ads_Store_ItemRefresh"},
        {Ads::RandomEquip, "ads_Store_FreeItem"},
        {Ads::UpgadeEquip, "ads_Forge_EquipLevelup"},
        {Ads::FreeCoin, "ads_FreeCoins"},
        {Ads::LuckyWheel, "ads_LuckWheel"},
        {Ads::DoubleAbility, "ads_RandomBuffDouble"},
        {Ads::AdsHire, "ads_AdsHire"},
        {Ads::AdsHeroSummon, "ads_AdsHeroSummon"},
        {Ads::AdsDailyGold, "ads_AdsDailyGold"},
        {Ads::AdsDailyGem, "ads_AdsDailyGem"},
        {Ads::AdsAchievement, "ads_Achievement"},
        {Ads::AdsBattleSpeed, "ads_AdsBattleSpeed"}};
    return ids;
}

struct PayRow {
    double amount, virtualAmount;
};
// Keyed by the label given to buySuccess, not by the product suffix: "Gem300" is found here, while
// "gem300" is a key of purchIds.
const std::map<std::string, PayRow>& payRows() {
    static const std::map<std::string, PayRow> rows = {
        {"Gem50", {6, 50}},   {"Gem300", {30, 300}}, {"Gem800", {60, 800}},  {"Gem68", {68, 50}},
        {"Gem98", {98, 50}},  {"Gem328", {328, 50}}, {"Gem648", {648, 50}},  {"Star5", {2, 5}},
        {"DoubleCoin", {6, 2}}, {"Fond", {98, 2}},   {"newClass", {6, 2}},   {"Summon", {6, 2}}};
    return rows;
}

// Wrapped in its own type so the engine's state can be looked up by it; the first gift is the
// default.
struct NoviceGift {
    ZNConstants::NovinceGiftType chosen = ZNConstants::NovinceGiftType::NovinceGiftType1;
};

void send(platform::Engine& engine, const std::string& id, const std::string& label) {
    // Without an analytics service the event is dropped silently, so callers need no check of
    // their own.
    if (auto& analytics = engine.services().analytics) analytics->event(id, label);
}

std::string productSuffix(const std::string& productId) {
    const auto dot = productId.rfind('.');
    // "a.b.gem300" gives "gem300", and an id without a dot is returned whole.
    return dot == std::string::npos ? productId : productId.substr(dot + 1);
}
}  // namespace

ZNConstants::NovinceGiftType& EventTrackHelper::NovinceGiftType(platform::Engine& engine) {
    return engine.state<NoviceGift>().chosen;
}

std::string EventTrackHelper::eventTypeName(EventType type) {
    // Indexed by the enum's value, so a new EventType needs its name at the same position. These
    // words also end the attribution names, so changing one changes those too.
    static const char* names[] = {"click", "success", "complete", "fail"};
    return names[int(type)];
}

std::string EventTrackHelper::adsTypeName(AdsRewardType type) {
    // The position in this table is the enum's value, so the order has to follow AdsRewardType.
    // Values outside the table give "None".
    static const char* names[] = {"REVIVE",        "DOUBLECOIN",     "COIN500",        "Gem5",
                                  "CoinGem10",     "Gem10",          "Gem100",         "Gem500",
                                  "Gem1000",       "KnightsRefresh", "GoodsRefresh",   "RandomEquip",
                                  "FreeCoin",      "UpgadeEquip",    "DiaKnights",     "LuckyWheel",
                                  "Gem20",         "Gem20Store",     "DoubleAbility",  "AdsHire",
                                  "AdsHeroSummon", "AdsDailyGold",   "AdsDailyGem",    "AdsAchievement",
                                  "AdsBattleSpeed", "None"};
    const int i = int(type);
    return i >= 0 && i < int(std::size(names)) ? names[i] : "None";
}

std::string EventTrackHelper::GetPruchID(platform::Engine& engine, const std::string& productId,
                                         EventType eventType) {
    static const char* novice[] = {"buy_NewbiePack1", "buy_NewbiePack2", "buy_NewbiePack3"};
    const std::string suffix = productSuffix(productId);
    std::string base;
    if (suffix == "gift") {
        // The gift product covers three packs, told apart only by the stored choice, so that has
        // to be set before this is called. Its value is used as an index and must be 0 to 2.
        base = novice[int(NovinceGiftType(engine))];
    } else {
        platform::logInfo("orlan-pruchKey: ", suffix);
        auto it = purchIds().find(suffix);
        base = it == purchIds().end() ? "buy_None" : it->second;
    }
    // For "a.b.gem300" and success the result is "buy_450Diamonds_success"; an unknown suffix
    // gives "buy_None_success".
    return base + "_" + eventTypeName(eventType);
}

std::vector<std::string> EventTrackHelper::trackAdsEvent(platform::Engine& engine, AdsRewardType adsType,
                                                         EventType eventType) {
    auto it = adsIds().find(adsType);
    if (it == adsIds().end()) return {};
    const std::string kind = eventTypeName(eventType);
    // The first name is shared by all advert types that have an attribution name, the second is
    // the type's own.
    std::vector<std::string> names{"rwdall_" + kind, it->second + "_" + kind};
    if (eventType == EventType::fail) {
        // A missing device service counts as offline. REVIVE failing offline gives "rwdall_fail",
        // "ads_Revive_fail" and "ads_Revive_fail_network_unconnected".
        const bool online = engine.services().device && engine.services().device->networkReachable();
        names.push_back(names.back() + (online ? "_ad_not_ready" : "_network_unconnected"));
    }
    for (const auto& n : names) trackRichEvent(n);
    return names;
}

void EventTrackHelper::trackRichEvent(const std::string&) {}
void EventTrackHelper::trackRichEvent(const std::string&, float) {}

void EventTrackHelper::buyClick(platform::Engine& e, const std::string& label) { send(e, "BuyClick", label); }

void EventTrackHelper::buySuccess(platform::Engine& e, const std::string& label) {
    send(e, "BuySuccess", label);
    // The success event has gone out by now, so a label without a row loses only the pay event.
    // "Gem300" reports an amount of 30 and a virtual amount of 300.
    auto it = payRows().find(label);
    if (it == payRows().end()) return;
    if (auto& analytics = e.services().analytics)
        analytics->pay(it->second.amount, platform::kPaySourcePayPal, it->second.virtualAmount);
}

void EventTrackHelper::buyFail(platform::Engine& e, const std::string& productId) {
    const auto dot = productId.rfind('.');
    // Unlike productSuffix this keeps the dot: "a.b.gem300" is labelled ".gem300".
    send(e, "BuyFail", dot == std::string::npos ? productId : productId.substr(dot));
}

void EventTrackHelper::adsClick(platform::Engine& e, AdsRewardType t) { send(e, "adsClick", adsTypeName(t)); }
void EventTrackHelper::adsFail(platform::Engine& e, AdsRewardType t) { send(e, "adsFail", adsTypeName(t)); }
void EventTrackHelper::adsSuccess(platform::Engine& e, AdsRewardType t) { send(e, "adsSuccess", adsTypeName(t)); }
void EventTrackHelper::adsComplete(platform::Engine& e, AdsRewardType t) { send(e, "adsComplete", adsTypeName(t)); }
void EventTrackHelper::intlall(platform::Engine& e, const std::string& label) { send(e, "intlall", label); }
void EventTrackHelper::clickEvent(platform::Engine& e, const std::string& label) { send(e, "ClickEvent", label); }
void EventTrackHelper::starUp(platform::Engine& e, int star) { send(e, "StarUp", std::to_string(star)); }
void EventTrackHelper::trainKnights(platform::Engine& e, int n) { send(e, "TrainKnights", std::to_string(n)); }

void EventTrackHelper::forgeLevel(platform::Engine& e, int level, ZNConstants::ForgeType type) {
    // Indexed by ForgeType without a range check, so the order must match the enum and a new type
    // needs an entry.
    static const char* names[] = {"Armor", "Handheld", "Stone", "Potion", "Material", "Gem", "WakeStone"};
    // The level is part of the event's id and the type is its label: level 3 with the first type
    // sends "forgeLevel3" and "Armor".
    send(e, "forgeLevel" + std::to_string(level), names[int(type)]);
}

void EventTrackHelper::randomBuff(platform::Engine& e, const std::string& label) { send(e, "randomBuff", label); }

void EventTrackHelper::levelWon(platform::Engine& e, int level) {
    const std::string n = std::to_string(level);
    // Level 12 sends the event "level12" with the label "12", then starts level "12".
    send(e, "level" + n, n);
    if (auto& analytics = e.services().analytics) analytics->startLevel(n);
}
