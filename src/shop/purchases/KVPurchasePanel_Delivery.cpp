// The delivery operations: what each paid product gives. They never touch the charge
// total (the store and host paths add it) and never re-check bag room (the buy did).
#include "shop/purchases/KVPurchasePanel.h"

#include "platform/engine/engine.h"
#include "platform/engine/log.h"
#include "rules/ZNDataManager.h"
#include "shell/popouts/YWPopoutController.h"
#include "shell/game/ZNGameManager.h"
#include "knights/hire/KVSpecialHire.h"
#include "shell/badges/KVBasicRedDotController.h"
#include "shop/adverts/KVDoubleCoinPanel.h"
#include "shop/offers/KVShopEvents.h"

#include <array>
#include <set>

namespace {

// Turns a paid product into goods. The purchase methods report the sale to KVShopEvents, grant
// through ZNDataManager, the double-coin panel or the panel's hooks, store the flag or date that
// limits an offer, and then redraw what reads it. Gem packs and the 800-gem product share getGem,
// which adds advert tickets on top of the gems. The novice gift and the new-class pack depend on
// giftType and newClassGiftType, so those members must still name the bought offer when delivery
// runs.
constexpr int kPurchasePanelDeliveryPopoutOrder = 901;
using Alert = YWPopoutController::PopoutWindowAlertType;

// One row of what is reported for a gem pack. Nothing in it decides the grant: the gems come from
// gemDoubleNums and gemAddNums in deliverPack.
struct Pack {
    const char* label;
    int yuan;
    // Goes to KVShopEvents::pay as a reported count, so changing it does not change what the
    // player receives.
    int coinCount;
    // Used in two forms: with "_success" appended for the attribution event, and unchanged as the
    // key of the revenue event.
    const char* attribution;
    double revenue;
};
// The position is the pack index that deliverPack also applies to gemDoubleNums, gemAddNums and
// the first-charge flags. Reordering rows here without those would pair a pack's report with
// another pack's gems.
constexpr std::array<Pack, 6> kPacks = {{
    {"Gem50", 6, 50, "buy_90Diamonds", 0.99},
    {"Gem300", 30, 300, "buy_450Diamonds", 4.99},
    {"Gem68", 68, 68, "buy_1020Diamonds", 9.99},
    {"Gem98", 98, 98, "buy_1470Diamonds", 13.99},
    {"Gem328", 328, 328, "buy_4920Diamonds", 47.99},
    {"Gem648", 648, 648, "buy_9720Diamonds", 94.99},
}};

// Reports a sale whose attribution and revenue names share one stem: "buy_DailyPack" yields
// "buy_DailyPack_success" and a revenue entry under "buy_DailyPack". It leaves out
// KVShopEvents::pay, which callers make themselves where they want it.
void success(const std::string& label, const std::string& attribution, double revenue) {
    KVShopEvents::event("BuySuccess", label);
    KVShopEvents::attribution(attribution + "_success");
    KVShopEvents::revenue(attribution, revenue);
}

// Stack indexes run from 1 to 199; a new stack needs one that is free.
template <class R> bool freeIndex(const GDERecordList<R>& list) {
    constexpr size_t kMaxStackIndex = 199;
    // A set, so stacks that share an index count once. Null entries and indexes outside 1 to 199
    // are skipped, and a null list leaves the set empty and so reports a free index.
    std::set<int> used;
    if (list)
        for (const auto& s : *list)
            if (s && s->index() >= 1 && s->index() <= int(kMaxStackIndex)) used.insert(s->index());
    // With 198 distinct indexes in use one is still free; at 199 the answer turns false.
    return used.size() < kMaxStackIndex;
}

// The novice gift's item goes to the first kind with room, handheld before armour before
// stone; a kind whose stack indexes are all taken would drop it, so the next one takes it.
const char* noviceGiftKind() {
    auto& dm = ZNDataManager::Instance();
    struct Kind {
        const char* table;
        // `room` is whether the bag limit lets one more in, `index` whether a stack index is free.
        // They are kept apart because the second pass below gives up the first condition but not
        // the second.
        bool room, index;
    };
    const auto& p = *dm.playerData;
    const Kind kinds[] = {{"handheld", !dm.checkHandheldUnequipedUpToMaxNum(1), freeIndex(p.handhelds)},
                          {"armor", !dm.checkArmorUnequipedUpToMaxNum(1), freeIndex(p.armors)},
                          {"stone", true, freeIndex(p.stones)}};
    // First pass: the kind needs both room and an index. If handhelds are at their limit and
    // armour has room but no index, armour is logged and stone is tried.
    for (const Kind& k : kinds) {
        if (!k.room) continue;
        if (k.index) return k.table;
        platform::logWarning("store panel: every ", k.table, " index is taken; the novice gift looks further");
    }
    // Reached only when stones have no free index either, since their room is always true. A paid
    // item matters more than the bag limit here, so handheld or armour is now taken over its limit
    // if it has an index.
    for (const Kind& k : kinds)
        if (k.index) return k.table;
    // No kind has a free index. The caller still needs a valid table name to read, so this one is
    // returned regardless.
    return "stone";
}

}  // namespace

// Shows the reward popout and grants `num` gems plus one advert ticket for every ten. Rewards that
// should carry no tickets must call ChangeGem directly, as getDailyRewardSuccess does.
void KVPurchasePanel::getGem(int num) {
    YWPopoutController::CreateGemRewardsPopoutAlert(ZNGameManager::T("YouGetRewards"),
                                                    "<color=#FFFFFF>②</color>" + std::to_string(num), kPurchasePanelDeliveryPopoutOrder,
                                                    true, Alert::ConfrimMessage, {},
                                                    "Windows/PopoutGemRewardConfirmCon");
    auto& dm = ZNDataManager::Instance();
    dm.ChangeGem(num);
    // Integer division drops the remainder: 68 gems bring 6 tickets, and fewer than 10 bring none.
    dm.changeAdsTicketsNum(num / 10);
    refreshAdsTicketsNum();
}

// Delivers gem pack `i`, which must be a valid index into kPacks (0 to 5) and is not checked here.
// The first purchase of a pack gives twice its gemDoubleNums entry; later ones give that entry
// once plus gemAddNums.
void KVPurchasePanel::deliverPack(int i) {
    const Pack& pack = kPacks[i];
    hideLoading();
    KVShopEvents::pay(pack.yuan, pack.coinCount);
    KVShopEvents::event("BuySuccess", pack.label);
    KVShopEvents::attribution(std::string(pack.attribution) + "_success");
    KVShopEvents::revenue(pack.attribution, pack.revenue);
    auto& p = *ZNDataManager::Instance().playerData;
    // A reference to the player's own pointer, so a vector created on the next line lands in
    // playerData and not in a local copy.
    auto& states = p.firstTimeChargeStates;
    if (!states) states = std::make_shared<std::vector<int>>(20, 0);
    // A shorter stored list is padded with zeros and keeps its flags: one of 6 entries grows to
    // 20, and the 14 new ones read as never bought.
    if (states->size() < 20) states->resize(20, 0);
    // Already bought once: the flag does not change, so this path neither stores it nor redraws
    // the pack cells.
    if ((*states)[i] != 0) {
        getGem(gemDoubleNums[i] + gemAddNums[i]);
        return;
    }
    getGem(2 * gemDoubleNums[i]);
    (*states)[i] = 1;
    // The vector was edited in place, so the setter takes no value. It must follow the edit, and
    // the cells are set up again after both.
    p.Set_firstTimeChargeStates();
    refreshStoreTab2Items();
}

// A fixed product outside kPacks with no first-purchase bonus; getGem turns the 800 gems into 80
// tickets as well.
void KVPurchasePanel::buyGem800Success() {
    KVShopEvents::pay(60, 800);
    KVShopEvents::event("BuySuccess", "Gem800");
    hideLoading();
    getGem(800);
}

// The coins paid for the current giftType, with the first gift falling under the default. The
// amounts must agree with kNoviceCoins in the store screen, which is what the offer text promises.
int KVPurchasePanel::giftCoins() const {
    switch (giftType) {
    case GiftType::NovinceGiftType2: return 15000;
    case GiftType::NovinceGiftType3: return 50000;
    default: return 5000;
    }
}

// Delivers the novice gift named by giftType: one random item, coins, 20 gems and 20 tickets.
// giftType is read for the event name, the coins and the finish flag, and refreshNoviceGiftState
// may move it to the next offer, so that refresh has to stay at the end.
void KVPurchasePanel::purchaseNoviceGiftSuccess() {
    // The enum counts from 0 and the event names from 1, so the first gift reports as
    // "buy_NewbiePack1".
    const int n = static_cast<int>(giftType) + 1;
    KVShopEvents::event("BuySuccess", "NewbiePackage");
    KVShopEvents::attribution("buy_NewbiePack" + std::to_string(n) + "_success");
    KVShopEvents::revenue("buy_NewbiePack" + std::to_string(n), 0.99);
    hideLoading();
    auto& dm = ZNDataManager::Instance();
    const char* table = noviceGiftKind();
    auto rows = dm.ReadFromCSV(table);
    const int rarity = ZNDataManager::getRandomRarityByProb(0, 0, 0, 0, 1);
    // Holds pointers into `rows`, so `rows` must stay alive and unchanged until the chosen row has
    // been read.
    std::vector<const TableRow*> pick;
    for (const auto& r : rows)
        if (r.getString("id") != "9999" && r.getInteger("rarity") == rarity) pick.push_back(&r);
    std::string name, image;
    // An empty pick costs the player only the item: the error is logged, and the coins, gems,
    // tickets and finish flag below still follow.
    if (pick.empty()) {
        platform::logError("store panel: no rarity-", rarity, " row in ", table, "; the novice gift has no item");
    } else {
        // The result is used as an index, so this relies on the upper bound being exclusive; the
        // branch above keeps the range from being empty.
        const TableRow& row = *pick[platform::Engine::current().random().Range(0, static_cast<int>(pick.size()))];
        const int id = row.getInteger("id"), lv = row.getInteger("level");
        name = ZNDataManager::getEquipNameTranslation(row.getString("name"));
        image = row.getString("image");
        const std::string t = row.getString("type");
        // The same switch removes the equipment line from the offer text in the store screen.
        if (!ZNGameManager::Instance().DEBUG_HIDE_EQUIP) {
            // `table` is a plain C string, so it is wrapped in string_view to compare characters
            // instead of addresses.
            if (std::string_view(table) == "handheld") dm.addHandheld(id, lv, 0, ZNDataManager::getHandheldTypeByString(t), 1);
            else if (std::string_view(table) == "armor") dm.addArmor(id, lv, 0, ZNDataManager::getArmorTypeByString(t), 1);
            else dm.addStone(id, lv, 0, ZNDataManager::getStoneTypeByString(t), 1);
        }
    }
    currNoviceGoldNum = giftCoins();
    YWPopoutController::CreatePopoutMessage(ZNGameManager::T("YouGot") + " " + name + " X" + std::to_string(currNoviceGoldNum),
                                            kPurchasePanelDeliveryPopoutOrder);
    dm.AddCoin(currNoviceGoldNum);
    dm.ChangeGem(20);
    auto& s = *dm.settingData;
    // The flag must be set before the refreshes below, because refreshNoviceGiftState passes over
    // finished gifts and would otherwise offer this one again.
    if (giftType == GiftType::NovinceGiftType1) s.set_NoviceGift1Finish(1);
    else if (giftType == GiftType::NovinceGiftType2) s.set_NoviceGift2Finish(1);
    else s.set_NoviceGift3Finish(1);
    // Stops the countdown in Update for the gift just sold; the refresh below starts a new one if
    // another gift is on offer.
    remainT = -1;
    dm.changeAdsTicketsNum(20);
    refreshAdsTicketsNum();
    if (auto* g = noviceGift.get()) g->setActive(false);
    if (auto* r = redDotController.get()) {
        r->CheckRedDot();
        refreshNoviceGiftState();
        refreshThreeNoviceGiftState();
    }
}

// Delivers the daily gift: one potion, 10000 coins, 20 gems and 20 tickets. It shares the
// "NewbiePackage" label with the novice gift, and the attribution name tells the two apart.
void KVPurchasePanel::purchaseDailyNoviceGiftSuccess() {
    success("NewbiePackage", "buy_DailyPack", 0.99);
    hideLoading();
    auto& dm = ZNDataManager::Instance();
    // Each of the four permanent potions is as likely.
    static constexpr std::array<int, 4> kPotions = {10078, 10081, 10084, 10087};
    const int potion = kPotions[platform::Engine::current().random().Range(0, 4)];
    dm.addPotion(potion, false, 1);
    currNoviceGoldNum = 10000;
    YWPopoutController::CreatePopoutMessage(ZNGameManager::T("YouGot") + " " +
                                                ZNGameManager::T("POTION_NAME_" + std::to_string(potion)) + " X10000",
                                            kPurchasePanelDeliveryPopoutOrder);
    dm.AddCoin(10000);
    dm.ChangeGem(20);
    // Stored before refreshDailyNewbiePackage, which compares this date with today to disable the
    // button.
    dm.settingData->set_lastGetDailyGiftTime(ZNDataManager::getMyCurrTime().dayText());
    dm.changeAdsTicketsNum(20);
    refreshAdsTicketsNum();
    refreshDailyNewbiePackage();
}

void KVPurchasePanel::buyDoubleCoinSuccess() {
    KVShopEvents::pay(6, 2);
    success("DoubleCoin", "buy_DoubleCoinsPack", 0.99);
    // Looked up among the parents on first use and then kept. With no such parent the reference
    // stays empty and startBuff receives a null pointer.
    if (!doubleCoinPanelGP) doubleCoinPanelGP = gameObject().getComponentInParent<KVDoubleCoinPanel>();
    KVDoubleCoinPanel::startBuff(doubleCoinPanelGP.get());
    checkRebateDot();
}

void KVPurchasePanel::buyFondSuccess() {
    KVShopEvents::pay(98, 2);
    success("Fond", "buy_ChapterFund", 13.99);
    hooks(engine()).buyFondSuccess();
    checkRebateDot();
}

void KVPurchasePanel::buySummonSuccess() {
    KVShopEvents::pay(6, 2);
    success("Summon", "buy_SummonStonePack", 0.99);
    auto& s = *ZNDataManager::Instance().settingData;
    refreshSummonTimes();
    // The new value is built from the stored count, so the refresh above runs first and whatever
    // it does to that count is included; the second refresh then works on the raised number.
    s.set_lastBuySummonNum(s.lastBuySummonNum() + 1);
    refreshSummonTimes();
    hooks(engine()).summonSuccess();
}

// Reports the sale, then hands the chosen career to the hook. The events are written out because
// the attribution stem "buy_newClass" and the revenue name "buy_newClassPack" differ, which
// success() cannot express.
void KVPurchasePanel::buyNewClassSuccess() {
    KVShopEvents::pay(6, 2);
    KVShopEvents::event("BuySuccess", "newClass");
    KVShopEvents::attribution("buy_newClass_success");
    KVShopEvents::revenue("buy_newClassPack", 0.99);
    if (newClassGiftType == CareerType::NONE) platform::logError("store panel: a new-class pack without a career");
    else hooks(engine()).initNewClassSummonPackage(newClassGiftType);
    // Clears the choice once used, so another delivery without a fresh selection logs the error
    // instead of granting the same career again.
    newClassGiftType = CareerType::NONE;
}

void KVPurchasePanel::buyStar5KnightSuccess() {
    hideLoading();
    KVShopEvents::pay(2, 5);
    KVShopEvents::event("BuySuccess", "Star5");
    // The purchase day is stored before specialHire refreshes its state at the end.
    ZNDataManager::Instance().settingData->set_lastBuyStar5Time(ZNDataManager::getMyCurrTime().dayText());
    hooks(engine()).getKnightStar5();
    if (auto* s = specialHire.get()) s->refreshState();
}
