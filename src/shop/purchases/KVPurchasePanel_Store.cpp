// The store screen around the buy operations: its tabs, the pack cells, the novice and
// daily gifts, the daily advert rewards, the exchanges of gems and the countdowns.
#include "shop/purchases/KVPurchasePanel.h"

#include "battle/adverts/KVAdsController.h"
#include "foundations/DateTime.h"
#include "knights/hire/KVHireTenDiaKnights.h"
#include "knights/hire/KVSpecialHire.h"
#include "platform/engine/engine.h"
#include "platform/engine/object.h"
#include "platform/ui/graphic.h"
#include "platform/ui/scroll_rect.h"
#include "platform/ui/selectable.h"
#include "platform/ui/text.h"
#include "rules/ZNDataManager.h"
#include "shell/badges/KVBasicRedDotController.h"
#include "shell/popouts/UIEffectManager.h"
#include "shell/popouts/YWPopoutController.h"
#include "shell/game/ZNGameManager.h"
#include "shop/offers/KVChargeGift.h"
#include "shop/adverts/KVDoubleCoinPanel.h"
#include "shop/purchases/KVPurchaseSession.h"
#include "shop/adverts/KVSingleAds.h"
#include "shop/purchases/KVSinglePurchase.h"
#include "shop/purchases/Purchaser.h"
#include "shop/purchases/ShopListener.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace {

// Draws the store and keeps it current. initInPurchaseStore computes the exchange amounts, runs
// the refreshes and opens the first tab; the tab methods and reward callbacks later repeat the
// refreshes they need. Those refreshes read the stored flags, dates and counts and redraw from
// them, so callers must store first. Update runs two countdowns, remainReward for the medal advert
// and remainT for the novice offer, where a value of zero or less means none is running.
constexpr int kPurchasePanelStorePopoutOrder = 901;
// 24 hours, counted from the stored start of the offer.
constexpr int kNoviceOfferSeconds = 86400;
// Indexed by gift number from 0, in GiftType order. These are the amounts shown; giftCoins() pays
// them, so the two must match.
constexpr int kNoviceCoins[3] = {5000, 15000, 50000};
const std::string kCoinIcon = "<color=#FFFFFF>①</color>", kGemIcon = "<color=#FFFFFF>②</color>";
using Ads = ZNConstants::AdsRewardType;
using Alert = YWPopoutController::PopoutWindowAlertType;

// Accepts an empty reference and then does nothing, so a layout may leave out optional objects.
void setActive(const platform::Ref<platform::Object>& o, bool on) {
    if (auto* p = o.get()) p->setActive(on);
}
std::string purchasePanelStoreToday() { return ZNDataManager::getMyCurrTime().dayText(); }
bool torven() { return ZNGameManager::Instance().channelType == ZNConstants::ChannelType::TORVEN; }

// The coins of an exchange: `base` × the coin bonus, to the nearest whole, halves to even.
Number scaledCoins(double base, double x) { return Number(std::to_string(static_cast<long long>(std::nearbyint(base * x)))); }

}  // namespace

// Ties each advert type to the panel method that grants or counts its reward. It must have run
// before an advert finishes, since the tap methods only start the advert.
void KVPurchasePanel::registerAdvertRewards() {
    auto& ads = KVAdsController::Instance();
    platform::Ref<KVPurchasePanel> self(this);
    auto on = [&](Ads type, void (KVPurchasePanel::*reward)()) {
        // The callback outlives this function, so it copies the reference and the method pointer.
        // Going through self.get() means a panel that is gone by then is skipped instead of
        // called.
        ads.setRewardOwner(type, *this, [self, reward] {
            if (auto* p = self.get()) (p->*reward)();
        });
    };
    on(Ads::AdsDailyGem, &KVPurchasePanel::getDailyRewardSuccess);
    on(Ads::AdsDailyGold, &KVPurchasePanel::getDailyRewardGoldSuccess);
    on(Ads::AdsHeroSummon, &KVPurchasePanel::watchAdsMedalSuccuess);
    // The free advert's ten gems are the controller's own; the store only counts them.
    on(Ads::Gem10, &KVPurchasePanel::freeAdsSuccess);
}

// Initialises first, because that ends on tab 1 and would undo an earlier choice. If both flags
// are set, tab 2 wins.
void KVPurchasePanel::openStore(bool showTab2, bool showTab3) {
    initInPurchaseStore();
    if (showTab2) storeTab2Tapped();
    else if (showTab3) storeTab3Tapped();
}

void KVPurchasePanel::initInPurchaseStore() {
    auto& dm = ZNDataManager::Instance();
    const int ratio = dm.getDoubleCoinRatio();
    // Turns the bonus percentage into a factor; 100.0 keeps the fraction. A bonus of 20 gives 1.2,
    // so 50000 becomes 60000 and 8000000 becomes 9600000.
    const double x = dm.getGoldPerc() / 100.0 + 1.0;
    gem10coinNum = scaledCoins(50000, x);
    // A ratio of 2 doubles the 100-gem and 1000-gem amounts by adding them to themselves; the
    // 10-gem amount takes only the percentage bonus.
    gem100coinNum = ratio == 2 ? dm.DynamicCoin() + dm.DynamicCoin() : dm.DynamicCoin();
    gem1000coinNum = scaledCoins(8000000, x);
    if (ratio == 2) gem1000coinNum = gem1000coinNum + gem1000coinNum;
    // Labels are written from the same members that hold the exchange amounts, after the doubling.
    auto show = [](const platform::Ref<platform::Text>& t, const Number& n) {
        if (auto* p = t.get()) p->text = kCoinIcon + " x" + n.ToString();
    };
    show(gem10ChangeCoinNum, gem10coinNum);
    show(gem100ChangeCoinNum, gem100coinNum);
    show(gem1000ChangeCoinNum, gem1000coinNum);
    refreshAdsTicketsNum();
    refreshNoviceGiftState();
    refreshThreeNoviceGiftState();
    hooks(engine()).initWeeklyReward();
    if (ZNGameManager::Instance().channelType == ZNConstants::ChannelType::ADSONLY) refreshAdsBtnState();
    refreshDailyNewbiePackage();
    storeTab1Tapped();
    refreshStoreTab2Items();
    if (auto* t = vipText.get()) t->text = dm.GetSubscibeState() ? ZNGameManager::T("Purchased") : std::string();
    refreshSummonTimes();
    if (auto* s = specialHire.get()) s->refreshState();
    refreshFreeAdsBtnState();
    fillPriceTexts();
    // The store can be opened while a purchase is still under way, and the loading cover then has
    // to be put up again.
    if (KVPurchaseSession::busy()) showLoading();
}

// Writes the prices known to Purchaser into the labels. Before it is initialised, or when a price
// is empty, a label keeps its present text.
void KVPurchasePanel::fillPriceTexts() {
    if (!Purchaser::IsInitialized()) return;
    // texts and priceTextIds are parallel lists, so the loop stops at the shorter one.
    for (size_t i = 0; i < texts.size() && i < priceTextIds.size(); ++i) {
        const std::string price = Purchaser::GetProductPrice(Purchaser::productId(priceTextIds[i]));
        if (auto* t = texts[i].get(); t && !price.empty()) t->text = price;
    }
}

void KVPurchasePanel::refreshPrices() { startCoroutine(IEGetNetPrices()); }

platform::Sequence KVPurchasePanel::IEGetNetPrices() {
    // The host is looked up after the wait, so one that appears within that second is still found;
    // without one the labels stay as they are.
    co_await platform::waitSeconds(1);
    auto* host = engine().findObjectOfType<ShopListener>(true);
    if (!host) co_return;
    for (size_t i = 0; i < texts.size(); ++i) {
        auto* t = texts[i].get();
        if (!t) continue;
        // The host is asked by label position, not by product id, so the order of `texts` matters.
        // No price leaves the text alone.
        if (auto price = host->GetPrice(i)) t->text = *price;
        // The month card's label says when the card already runs.
        if (i >= priceTextIds.size() || priceTextIds[i] != "monthcard") continue;
        // Comes after the price so that "Purchased" replaces it. The font size is set both ways:
        // 16 while the card runs, and back to 20 once it no longer does.
        const bool running = ZNDataManager::Instance().GetSubscibeState();
        if (running) t->text = ZNGameManager::T("Purchased");
        t->fontSize = running ? 16 : 20;
    }
}

// Tab `tab` (0 to 2) selected: its button marked, its contents over tab 1's.
void KVPurchasePanel::showTab(int tab) {
    for (size_t i = 0; i < btnImgs.size(); ++i)
        if (auto* img = btnImgs[i].get()) img->sprite = btnSps[int(i) == tab ? 1 : 0];
    // Tab 0 has no panel to switch: its contents stay active underneath, and turning both others
    // off reveals them.
    setActive(storeTab2Panel, tab == 1);
    setActive(storeTab3Panel, tab == 2);
    // `tab` indexes scrollRects directly, so it must stay within 0 to 2. The list goes back to its
    // start position on a switch.
    if (auto* s = scrollRects[size_t(tab)].get()) ZNGameManager::Instance().resetScollViewPosition(*s);
}

void KVPurchasePanel::storeTab1Tapped() {
    refreshAdsTicketsNum();
    showTab(0);
}

// Opening the tab counts as having seen its notice, so the dot goes off first; the rewards are
// then redrawn before the tab is shown.
void KVPurchasePanel::storeTab2Tapped() {
    setActive(adsReddot, false);
    refreshDailyReward();
    showTab(1);
}

void KVPurchasePanel::storeTab3Tapped() {
    setActive(adsReddot2, false);
    refreshDailyReward();
    showTab(2);
}

void KVPurchasePanel::createTicketInfoPopout() {
    YWPopoutController::CreatePopoutAlert("", ZNGameManager::T(torven() ? "TICKET_NO_ADS_2" : "TICKET_NO_ADS"),
                                          kPurchasePanelStorePopoutOrder, true, Alert::ConfrimMessage, {}, "");
}

// Picks the one novice gift to offer and sets giftType, noviceGoldNum and remainT for it. It
// starts from a hidden gift with no countdown, so finding no candidate leaves it hidden.
void KVPurchasePanel::refreshNoviceGiftState() {
    auto* gift = noviceGift.get();
    if (!gift) return;
    const auto& gm = ZNGameManager::Instance();
    // With this switch on, refreshThreeNoviceGiftState shows the gifts side by side, so the single
    // one is hidden.
    if (gm.DEBUG_SHOW_GIFT) return gift->setActive(false);
    remainT = -1;
    if (auto* t = cdTimeText.get()) t->text.clear();
    gift->setActive(false);
    std::string contents;
    if (auto* t = novicePriceText.get()) t->text = ZNGameManager::T("RMB3");
    const auto& s = *ZNDataManager::Instance().settingData;
    const int finished[3] = {s.NoviceGift1Finish(), s.NoviceGift2Finish(), s.NoviceGift3Finish()};
    const int offered[3] = {s.NoviceGift1Showed(), s.NoviceGift2Showed(), s.NoviceGift3Showed()};
    const std::string* started[3] = {&s.NoviceGift1StartTTime(), &s.NoviceGift2StartTTime(), &s.NoviceGift3StartTTime()};
    // The lowest-numbered gift that has been offered and not finished wins. With gift 1 finished
    // and gifts 2 and 3 offered, n = 1 is chosen with 15000 coins, and the break leaves gift 3 for
    // a later refresh.
    for (int n = 0; n < 3; ++n) {
        if (finished[n] != 0 || offered[n] != 1) continue;
        gift->setActive(true);
        if (auto* img = noviceGiftImg.get()) img->sprite = noviceGiftSps[size_t(n)];
        noviceGoldNum = kNoviceCoins[n];
        giftType = static_cast<GiftType>(n);
        // An unreadable start counts as long ago: the offer shows without a countdown.
        const auto start = DateTime::parseMoment(*started[n]);
        const double since = start ? (ZNDataManager::getMyCurrTime() - *start).totalSeconds() : kNoviceOfferSeconds;
        // A start one hour ago gives 86400 - 3600 = 82800 seconds. A start two days ago gives a
        // negative value: the gift stays visible, but Update does not count and the time text
        // stays cleared.
        remainT = static_cast<float>(kNoviceOfferSeconds - std::floor(since));
        contents = std::to_string(noviceGoldNum) + " " + ZNGameManager::T("Coins") + "\n20 " + ZNGameManager::T("Diamonds");
        break;
    }
    if (!gm.DEBUG_HIDE_EQUIP) contents += "\n" + ZNGameManager::T("RANDOM_STAR5_EUQIP");
    if (auto* t = noviceContentText.get()) t->text = contents;
}

// Counterpart of the single offer: under DEBUG_SHOW_GIFT it shows the unfinished gifts together,
// whether or not they were offered, and otherwise hides all three.
void KVPurchasePanel::refreshThreeNoviceGiftState() {
    // The first reference stands for the whole row; when it is empty the layout has no such gifts.
    if (!gifts[0]) return;
    const auto& gm = ZNGameManager::Instance();
    const auto& s = *ZNDataManager::Instance().settingData;
    const int finished[3] = {s.NoviceGift1Finish(), s.NoviceGift2Finish(), s.NoviceGift3Finish()};
    for (size_t n = 0; n < 3; ++n) {
        setActive(gifts[n], false);
        if (!gm.DEBUG_SHOW_GIFT || finished[n] != 0) continue;
        setActive(gifts[n], true);
        std::string contents = std::to_string(kNoviceCoins[n]) + " " + ZNGameManager::T("Coins") + "\n20 " +
                               ZNGameManager::T("Diamonds");
        if (!gm.DEBUG_HIDE_EQUIP) contents += "\n" + ZNGameManager::T("RANDOM_STAR5_EUQIP");
        if (auto* t = noviceContentTexts[n].get()) t->text = contents;
    }
}

void KVPurchasePanel::refreshDailyNewbiePackage() {
    auto& s = *ZNDataManager::Instance().settingData;
    // An empty date is stored as the placeholder day, so the field holds a day text from here on.
    if (s.lastGetDailyGiftTime().empty()) s.set_lastGetDailyGiftTime(std::string(DateTime::emptyDay));
    // Compares with today, so the button opens again by itself at the first refresh on another
    // day.
    const bool bought = s.lastGetDailyGiftTime() == purchasePanelStoreToday();
    if (auto* b = dailyGiftBtn.get()) b->interactable = !bought;
    if (auto* img = dailyGiftImg.get()) img->sprite = dailyGiftSps[bought ? 1 : 0];
    if (auto* t = dailyGiftText.get())
        t->text = "10000 " + ZNGameManager::T("Coins") + "\n20 " + ZNGameManager::T("Diamonds") + "\n" +
                  ZNGameManager::T("PowerUpStone1");
}

void KVPurchasePanel::refreshStoreTab2Items() {
    for (size_t i = 0; i < singlePurchaseItems.size(); ++i)
        if (auto* cell = singlePurchaseItems[i].get()) {
            // The cell's index is its place in the list and must be set before initSinglePurchase.
            // An empty slot is skipped without shifting the cells after it.
            cell->productIndex = int(i);
            cell->initSinglePurchase();
        }
}

// Redraws the daily gems, daily coins and medal advert from their stored dates and count. Update
// calls it each frame while no cool-down runs, so it must stay cheap and must not grant anything.
void KVPurchasePanel::refreshDailyReward() {
    auto& dm = ZNDataManager::Instance();
    auto& s = *dm.settingData;
    auto& p = *dm.playerData;
    if (s.lastGetDailyGem20Time().empty()) s.set_lastGetDailyGem20Time(std::string(DateTime::emptyDay));
    const bool gemTaken = s.lastGetDailyGem20Time() == purchasePanelStoreToday();
    setActive(rewardText1, !gemTaken);
    setActive(rewardText2, gemTaken);
    setActive(rewardReddot, !gemTaken);
    if (p.lastGetDailyGoldTime().empty()) p.set_lastGetDailyGoldTime(std::string(DateTime::emptyDay));
    const bool goldTaken = p.lastGetDailyGoldTime() == purchasePanelStoreToday();
    setActive(rewardGold1, !goldTaken);
    setActive(rewardGold2, goldTaken);
    setActive(rewardReddot2, !goldTaken);
    // Uses the same 25 percent that getDailyRewardGoldSuccess grants through kDailyCoinPercent.
    if (auto* t = AdsGoldNum.get()) t->text = kCoinIcon + dm.DynamicCoin(25).ToString();

    auto* coolDown = rewardHeroSummonTimeText.get();
    auto showCoolDown = [&](bool on) {
        if (coolDown) coolDown->gameObject().setActive(on);
    };
    // At the day's limit the cool-down no longer matters, so its text is hidden, remainReward is
    // cleared and the rest is skipped.
    if (p.adsHeroSummonTimes() >= kMedalAdvertsPerDay) {
        setActive(rewardHeroSummon1, false);
        showCoolDown(false);
        setActive(rewardHeroSummon2, true);
        setActive(rewardReddot3, false);
        remainReward = -1;
        return;
    }
    if (p.adsHeroStoneCDTime().empty()) p.set_adsHeroStoneCDTime(std::string(DateTime::emptyMoment));
    const int left = KVAdsController::coolDownLeft(p.adsHeroStoneCDTime(), kMedalAdvertCoolDown);
    setActive(rewardHeroSummon1, left <= 0);
    showCoolDown(left > 0);
    // Hands the countdown to Update. With 90 seconds left the claim object is off, the time shows
    // and remainReward is 90; with 0 left it is on and remainReward is -1.
    remainReward = left > 0 ? float(left) : -1;
    if (left > 0 && coolDown) coolDown->text = KVDoubleCoinPanel::countdownText(left);
    setActive(rewardHeroSummon2, false);
    // Stays lit during the cool-down too, because the day's adverts are not used up yet.
    setActive(rewardReddot3, true);
}

void KVPurchasePanel::refreshFreeAdsBtnState() {
    auto& s = *ZNDataManager::Instance().settingData;
    if (s.lastWatchFreeAdsTime().empty()) s.set_lastWatchFreeAdsTime(std::string(DateTime::emptyDay));
    // The first refresh on another day stores the new date and zeroes the count together. Both are
    // needed: without the date, every later refresh that day would zero the count again.
    if (s.lastWatchFreeAdsTime() != purchasePanelStoreToday()) {
        s.set_lastWatchFreeAdsTime(purchasePanelStoreToday());
        s.set_freeAdsTimes(0);
    }
    // Hidden for the rest of the visit: nothing here shows it again.
    if (s.freeAdsTimes() >= kFreeAdvertsPerDay) setActive(adsBtn, false);
}

void KVPurchasePanel::refreshAdsBtnState() {
    for (size_t i = 0; i < singleAds.size(); ++i)
        if (auto* cell = singleAds[i].get()) {
            // The index must be in place before initAdsState sets the cell up.
            cell->index = int(i);
            cell->initAdsState();
        }
}

// Advances both countdowns by the frame time and refreshes the screen when one ends.
void KVPurchasePanel::Update() {
    const float dt = engine().time().deltaTime();
    if (remainReward > 0) {
        remainReward -= dt;
        // The clamp covers a long frame: with 0.5 seconds left and a frame of 2 seconds the value
        // is -1.5, which would otherwise be passed on as -1.
        if (auto* t = rewardHeroSummonTimeText.get())
            t->text = KVDoubleCoinPanel::countdownText(std::max(0, static_cast<int>(remainReward)));
    }
    // Tested after the subtraction, so the frame that ends a cool-down redraws at once. While no
    // cool-down runs this holds on each frame, which lets a change of day appear in an open store.
    if (remainReward <= 0) refreshDailyReward();
    if (remainT > 0) {
        remainT -= dt;
        if (auto* t = cdTimeText.get()) t->text = KVDoubleCoinPanel::countdownText(std::max(0, static_cast<int>(remainT)));
        // Both refreshes work out the offer again from the stored start. An expired gift that is
        // not finished stays on sale, now without a countdown.
        if (remainT <= 0) {
            refreshNoviceGiftState();
            refreshThreeNoviceGiftState();
        }
    }
}

// Leaves the store: resumes the game, starts the fade-out, and then updates the red dot, rebate
// dot, charge gift and medal count, since a visit may have changed what they show.
void KVPurchasePanel::closeBtnTapped() {
    auto& gm = ZNGameManager::Instance();
    gm.isGamePaused = false;
    UIEffectManager::Instance().hideAnimFadeOut(gameObject());
    if (auto* r = redDotController.get()) r->CheckRedDot();
    checkRebateDot();
    if (auto* g = chargeGift.get(); g && !gm.isHideToApple) g->initChargeGiftState();
    if (auto* h = hireTenDiaKnights.get()) h->refreshMedalNum();
}
