/*
 * Runs the buying side of the panel, from a tapped button to the store call. The buy methods make
 * the checks their product needs, report the click and reach startBuy, directly or after a
 * confirmation popout. startBuy writes the ledger entry and marks the session before it calls the
 * Purchaser, and takes the entry back if the call is refused. A paid new-class pack without a
 * career waits in the pending fields until newClassCareerChosen writes the choice to the ledger
 * and sets the delivery going again. The remaining methods refresh labels, the loading cover and a
 * badge.
 */
#include "shop/purchases/KVPurchasePanel.h"

#include "platform/engine/engine.h"
#include "platform/engine/log.h"
#include "platform/engine/object.h"
#include "platform/ui/text.h"
#include "rules/ZNDataManager.h"
#include "shell/badges/KVRedDots.h"
#include "shell/popouts/UIEffectManager.h"
#include "shell/popouts/YWPopoutController.h"
#include "shell/game/ZNGameManager.h"
#include "shop/purchases/KVPurchaseSession.h"
#include "shop/offers/KVShopEvents.h"
#include "shop/purchases/Purchaser.h"
#include "shop/purchases/ShopListener.h"

#include <utility>

namespace {

constexpr int kPurchasePanelPopoutOrder = 901;
constexpr int kSummonsPerDay = 3;
using Alert = YWPopoutController::PopoutWindowAlertType;
using Answer = YWPopoutController::PopoutWindowAlertActionType;

void purchasePanelMessage(const std::string& term) { YWPopoutController::CreatePopoutMessage(ZNGameManager::T(term), kPurchasePanelPopoutOrder); }

// One full bag is enough to refuse. The potion check is asked with 2 here and with 1 in
// buyDailyNoviceGift.
bool bagsHaveRoom() {
    auto& dm = ZNDataManager::Instance();
    // The checks answer true when the bag is full.
    return !dm.checkHandheldUnequipedUpToMaxNum(1) && !dm.checkArmorUnequipedUpToMaxNum(1) &&
           !dm.checkStoneUnequipedUpToMaxNum(1) && !dm.checkPotionUpToMaxNum(2);
}

// Reported before startBuy runs, so a click counts even when the purchase is then refused. The
// attribution gets a suffix: buyGem50 sends buy_90Diamonds_click.
void click(const std::string& label, const std::string& attributionName = {}) {
    KVShopEvents::event("BuyClick", label);
    if (!attributionName.empty()) KVShopEvents::attribution(attributionName + "_click");
}

}  // namespace

KVPurchasePanel::Hooks& KVPurchasePanel::hooks(platform::Engine& engine) { return engine.state<Hooks>(); }

// Takes the game manager's slot only while it is empty, whereas build assigns it outright.
void KVPurchasePanel::Awake() {
    auto& gm = ZNGameManager::Instance();
    if (!gm.inPurchaseStorePanelGP) gm.inPurchaseStorePanelGP = this;
}

// True means that the store call was accepted, not that anything has been paid.
bool KVPurchasePanel::startBuy(std::string_view suffix, int career, int gift) {
    // This must come before the ledger is written. If an Assassin pack were in flight and a Dancer
    // pack tapped, start would replace the unbound Assassin entry and the first payment would be
    // matched to the wrong career.
    if (KVPurchaseSession::busy()) {
        platform::logInfo("store panel: a purchase is in flight; ", suffix, " refused");
        return false;
    }
    // build puts the Purchaser on another object, so there it is this reference that finds it; the
    // fallback serves a panel with the component on its own object.
    auto* p = purchaser.get();
    if (!p) p = gameObject().getComponent<Purchaser>();
    const std::string id = Purchaser::productId(suffix);
    if (!p) {
        platform::logWarning("store panel: no store component; ", id, " not bought");
        Purchaser::createPurcahseFailMsg(id);
        return false;
    }
    if (!Purchaser::IsInitialized()) {
        Purchaser::createPurcahseFailMsg(id);
        return false;
    }
    // Written before the store is asked: the choices survive whatever happens next.
    KVPurchaseLedger::start({id, career, gift, "store", {}});
    KVPurchaseSession::purchaseStarted(id);
    showLoading();
    if (!p->BuyProductID(id)) {
        KVPurchaseLedger::dropStarted(id);
        hideLoading();
        return false;
    }
    return true;
}

// The click label, attribution name and product suffix are independent: buyGem68 buys gem68 but
// reports buy_1020Diamonds_click.
void KVPurchasePanel::buyGem50() { click("Gem50", "buy_90Diamonds"), startBuy("gem50"); }
void KVPurchasePanel::buyGem300() { click("Gem300", "buy_450Diamonds"), startBuy("gem300"); }
void KVPurchasePanel::buyGem800() { click("Gem800"), startBuy("gem800"); }
void KVPurchasePanel::buyGem68() { click("Gem68", "buy_1020Diamonds"), startBuy("gem68"); }
void KVPurchasePanel::buyGem98() { click("Gem98", "buy_1470Diamonds"), startBuy("gem98"); }
void KVPurchasePanel::buyGem328() { click("Gem328", "buy_4920Diamonds"), startBuy("gem328"); }
void KVPurchasePanel::buyGem648() { click("Gem648", "buy_9720Diamonds"), startBuy("gem648"); }
void KVPurchasePanel::buyDoubleCoin() { click("DoubleCoin"), startBuy("doublecoin"); }
void KVPurchasePanel::buyFond() { click("Fond"), startBuy("fond"); }

void KVPurchasePanel::buyStar5Knight() {
    if (!ZNDataManager::Instance().checkIfCanHireKnight()) return purchasePanelMessage("GuildFull");
    click("Star5");
    startBuy("star5");
}

void KVPurchasePanel::buySummon() {
    auto& s = *ZNDataManager::Instance().settingData;
    // The day must be rolled over before the count is read, or three summons bought yesterday
    // would still refuse today's first.
    refreshSummonTimes();
    if (s.lastBuySummonNum() >= kSummonsPerDay) return purchasePanelMessage("SummonDone");
    if (!bagsHaveRoom()) return purchasePanelMessage("Inventory_Full_Buy");
    click("Summon");
    startBuy("summon");
}

void KVPurchasePanel::buyNewClass(CareerType type) {
    newClassGiftType = type;
    if (!bagsHaveRoom()) return purchasePanelMessage("Inventory_Full_Buy");
    click("newClass");
    startBuy("new_class", static_cast<int>(type));
}

// Each of these three sets the coin amount and the gift type together, because buyNoviceGift reads
// both.
void KVPurchasePanel::buyNoviceGift1() {
    noviceGoldNum = 5000;
    giftType = GiftType::NovinceGiftType1;
    buyNoviceGift();
}
void KVPurchasePanel::buyNoviceGift2() {
    noviceGoldNum = 15000;
    giftType = GiftType::NovinceGiftType2;
    buyNoviceGift();
}
void KVPurchasePanel::buyNoviceGift3() {
    noviceGoldNum = 50000;
    giftType = GiftType::NovinceGiftType3;
    buyNoviceGift();
}

void KVPurchasePanel::buyNoviceGift() {
    click("NewbiePackage", "buy_NewbiePack" + std::to_string(static_cast<int>(giftType) + 1));
    currNoviceGoldNum = noviceGoldNum;
    platform::Ref<KVPurchasePanel> self(this);
    // Copied now, so a change of giftType while the popout is open does not alter what is bought.
    // The panel itself is held by a Ref and looked up again on confirm, since it may be gone by
    // then.
    const int gift = static_cast<int>(giftType);
    YWPopoutController::CreateNoviceGiftPurchasePopoutAlert(
        ZNGameManager::T("NOVICE_GIFT_TITLE"), "X" + std::to_string(currNoviceGoldNum), kPurchasePanelPopoutOrder, true,
        Alert::ConfrimOrCancel,
        [self, gift](YWPopoutController&, Answer a) {
            if (a == Answer::OnConfirm)
                if (auto* p = self.get()) p->startBuy("gift", -1, gift);
        },
        "Windows/PopoutNoviceGiftPurchaseConfirmCon");
}

void KVPurchasePanel::buyDailyNoviceGift() {
    if (ZNDataManager::Instance().checkPotionUpToMaxNum(1)) return purchasePanelMessage("Inventory_Full_Buy");
    KVShopEvents::event("BuyClick", "NewbiePackage");
    KVShopEvents::attribution("buy_DailyPack_click");
    currNoviceGoldNum = 10000;
    platform::Ref<KVPurchasePanel> self(this);
    YWPopoutController::CreateDailyNoviceGiftPurchasePopoutAlert(
        ZNGameManager::T("NOVICE_GIFT_TITLE"), "X" + std::to_string(currNoviceGoldNum), kPurchasePanelPopoutOrder, true,
        Alert::ConfrimOrCancel,
        [self](YWPopoutController&, Answer a) {
            if (a == Answer::OnConfirm)
                if (auto* p = self.get()) p->startBuy("giftdaily");
        },
        "Windows/PopoutDailyNoviceGiftPurchaseConfirmCon");
}

void KVPurchasePanel::VIPBtnTapped() {
    // Read once when the popout opens. With a running subscription the popout still appears,
    // labelled as purchased, and confirming it does nothing.
    const bool running = ZNDataManager::Instance().GetSubscibeState();
    platform::Ref<KVPurchasePanel> self(this);
    YWPopoutController::CreateVipStorePurchasePopoutAlert(
        "", ZNGameManager::T(running ? "Purchased" : "PurchaseMonthCard"), kPurchasePanelPopoutOrder, true,
        Alert::ConfrimOrCancel,
        [self, running](YWPopoutController&, Answer a) {
            if (a == Answer::OnConfirm && !running)
                if (auto* p = self.get()) p->purchaseVip();
        },
        "");
    auto& gm = ZNGameManager::Instance();
    if (gm.isGamePaused) gm.isGamePaused = false;
}

void KVPurchasePanel::purchaseVip() {
    // Unlike the gem packs, the month card reports its attribution only once the purchase has
    // started.
    if (startBuy("monthcard")) KVShopEvents::attribution("buy_VIP_click");
}

// A choice of -1 leaves the panel's present value alone. The gift is range-checked before the
// cast, while the career is only tested for being set; careerFor decides whether it is usable.
void KVPurchasePanel::takeChoices(const KVPurchaseLedger::Started& started) {
    if (started.career >= 0) newClassGiftType = static_cast<CareerType>(started.career);
    if (started.giftType >= 0 && started.giftType <= 2) giftType = static_cast<GiftType>(started.giftType);
}

// Any career other than these four counts as unknown, including the -1 of an entry without a
// choice.
bool KVPurchasePanel::careerFor(const KVPurchaseLedger::Started* started) const {
    if (!started) return false;
    const auto c = static_cast<CareerType>(started->career);
    return c == CareerType::Assassin || c == CareerType::Pugilist || c == CareerType::Dancer || c == CareerType::Tamer;
}

void KVPurchasePanel::askNewClassCareer(const std::string& productId, const std::string& transactionId) {
    platform::logWarning("store panel: a paid new-class pack has no career; asking again");
    // Both fields are set before the hook is called, so a choice made during that call already
    // finds them.
    pendingNewClassProduct = productId;
    pendingNewClassTransaction = transactionId;
    hooks(engine()).askNewClassCareer(productId);
}

void KVPurchasePanel::newClassCareerChosen(CareerType career) {
    // Taking and clearing in one step makes a second tap harmless: it finds an empty id and only
    // closes the choice.
    const std::string id = std::exchange(pendingNewClassProduct, {});
    const std::string transaction = std::exchange(pendingNewClassTransaction, {});
    if (auto* c = careerChoice.get()) c->setActive(false);
    if (id.empty()) return;
    auto started = KVPurchaseLedger::startedOf(id, transaction)
                       .value_or(KVPurchaseLedger::Started{id, -1, -1, "store",
                                                           ZNDataManager::getMyCurrTime().momentText(), transaction});
    // The old entry has to go first. If it was unbound and now gets transaction T1, start would
    // remove only entries bound to T1, and the unbound one would remain beside the new one.
    KVPurchaseLedger::dropStarted(id, transaction);
    if (started.transaction.empty()) started.transaction = transaction;
    started.career = static_cast<int>(career);
    KVPurchaseLedger::start(started);
    if (started.path == "host") {
        if (auto* host = engine().findObjectOfType<ShopListener>(true)) host->PaySuccess(id);
        return;
    }
    auto* p = purchaser.get();
    if (!p) p = gameObject().getComponent<Purchaser>();
    if (p) p->retryHeld();
}

void KVPurchasePanel::refreshAdsTicketsNum() {
    auto* t = ticketContentText.get();
    if (!t) return;
    const bool torven = ZNGameManager::Instance().channelType == ZNConstants::ChannelType::TORVEN;
    t->text = ZNGameManager::T(torven ? "CURR_TICKET_NUM_2" : "CURR_TICKET_NUM") +
              std::to_string(ZNDataManager::Instance().getAdsTicketsNum()) + "\n" +
              ZNGameManager::T(torven ? "TICKET_CAL_2" : "TICKET_CAL");
}

void KVPurchasePanel::refreshSummonTimes() {
    auto& s = *ZNDataManager::Instance().settingData;
    const std::string today = ZNDataManager::getMyCurrTime().dayText();
    // The seed differs from today's date, so the test below resets the count on first use.
    if (s.lastBuySummonTime().empty()) s.set_lastBuySummonTime("19700101");
    if (s.lastBuySummonTime() != today) {
        s.set_lastBuySummonNum(0);
        s.set_lastBuySummonTime(today);
    }
    // After one summon today the label ends in 2/3. The 3 after the slash is plain text and has to
    // follow kSummonsPerDay.
    if (auto* t = summonTimesText.get())
        t->text = ZNGameManager::T("doubleCoinTimesLeft_2") + std::to_string(kSummonsPerDay - s.lastBuySummonNum()) + "/3";
}

void KVPurchasePanel::showLoading() {
    if (auto* l = loadingPanel.get()) l->setActive(true);
    // Each show restarts the five seconds. Shown at 0 s and again at 3 s, the cover leaves at 8 s;
    // without the cancel the first timer would take it away at 5 s. Hiding the cover does not end
    // the purchase, so startBuy still refuses while the session is busy.
    cancelInvoke("hideLoading");
    invoke("hideLoading", [this] { hideLoading(); }, 5.0f);
}

void KVPurchasePanel::hideLoading() {
    if (auto* l = loadingPanel.get()) l->setActive(false);
}

void KVPurchasePanel::checkRebateDot() {
    // Found once and then kept; while no badge exists, each call looks again.
    if (!rebateReddot) rebateReddot = engine().findObjectOfType<KVReddotChargeConsume>(true);
    if (auto* dot = rebateReddot.get()) dot->CheckRedDot();
}
