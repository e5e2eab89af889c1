/*
 * Fills a ride's cell from the player record, sells and upgrades the ride for elf stones, and
 * spends coins to raise the maximum pass level. Both drawing methods, initRide for the store and
 * initRideUse for the panel, start with readRecord, and the taps work on the fields it filled, so
 * a cell has to be drawn before it is tapped. A use runs from useBtnTapped, through a question
 * when the ride would reach the best level, to ride, which starts the cool-down, takes the coins,
 * raises the level and redraws.
 */
#include "town/rebirth/KVSingleRide.h"

#include "platform/engine/engine.h"
#include "platform/engine/object.h"
#include "platform/ui/graphic.h"
#include "platform/ui/selectable.h"
#include "platform/ui/text.h"
#include "rules/ZNDataManager.h"
#include "shell/controls/KVCountDown.h"
#include "shell/popouts/YWPopoutController.h"
#include "shell/game/ZNGameManager.h"
#include "town/rebirth/KVElfItemDetail.h"
#include "town/levels/KVRidePanel.h"

using Alert = YWPopoutController::AlertType;
using Answer = YWPopoutController::ActionType;

namespace {
constexpr int kPopoutOrder = 901;
void message(const char* term) { YWPopoutController::CreatePopoutMessage(ZNGameManager::T(term), kPopoutOrder); }
} // namespace

const KVSingleRide::Row& KVSingleRide::row(RideType type) {
    static const Row kRows[] = {
        {"C7PassLv3", 10, 100000, 1000000}, {"C7PassLv4", 30, 200000, 2000000}, {"C7PassLv5", 50, 300000, 5000000}};
    // A type outside the table is clamped to the nearest row, so the reference is valid for any
    // value.
    return kRows[std::clamp(int(type), 0, 2)];
}

// The first upgrade of ride1 has lv 1 and costs 100000 + 10 + 0 = 100010; the second costs 200000
// + 20 + 1 = 200021.
Number KVSingleRide::getUpLvPrice(const Number& price, int lv) {
    return price * float(lv) + Number(10 * lv + (lv - 1) * (lv - 1));
}

void KVSingleRide::readRecord() {
    const Row& r = row(type);
    if (img && size_t(type) < iconSps.size()) img->sprite = iconSps[size_t(type)];
    if (nameText) nameText->text = ZNGameManager::T(r.name);
    buyPrice = Number(r.buyPrice);
    coinNum = Number(r.coinNum);
    basicLv = r.basicLv;
    auto& p = *ZNDataManager::Instance().playerData;
    // A ride without a record counts as unowned at level 0.
    const auto& rec = type == RideType::ride1 ? p.ride1() : type == RideType::ride2 ? p.ride2() : p.ride3();
    isSold = rec && rec->isOwned();
    itemUpLv = rec ? rec->upLv() : 0;
}

void KVSingleRide::initRide() {
    readRecord();
    if (!buyPriceText) return;
    if (!isSold) buyPriceText->text = buyPrice.ToString();
    else if (itemUpLv >= maxUpLevel) buyPriceText->text = ZNGameManager::T("MAX");
    else buyPriceText->text = getUpLvPrice(buyPrice, itemUpLv + 1).ToString();
}

void KVSingleRide::BtnTapped() {
    if (KVElfItemDetail* d = elfstoneItemDetail.get()) d->showRide(*this);
}

void KVSingleRide::buyBtnTapped() {
    auto& dm = ZNDataManager::Instance();
    // Taken from the cached fields before the purchase, because initRide below moves them on to
    // the next price.
    const Number price = currentPrice();
    if (dm.getElfStoneNum() < price) return message("ElfStoneNotEnough");
    const bool ownedBefore = isSold;
    dm.subElfStoneNum(price);
    dm.setRideOwned(type);
    // The first purchase only marks the ride owned; a level is added from the second one on.
    if (ownedBefore) dm.addRideLevel(type);
    message(ownedBefore ? "UpgradeSuccess" : "PurchaseSuccess");
    initRide();
}

void KVSingleRide::initRideUse() {
    readRecord();
    if (cdTrans) cdTrans->setActive(false);
    if (coinText) coinText->text = coinNum.ToString();
    if (passLvText) passLvText->text = ZNGameManager::T("C7PassLv6") + std::to_string(isSold ? skip() : 0);
    if (rideLvText) rideLvText->text = isSold ? "Lv." + std::to_string(itemUpLv + 1) : std::string();
    KVCountDown* cd = countDown.get();
    if (isSold && cd) cd->initState();
    // A remainT of 0 still counts as cooling; only a negative value frees the button, the same
    // test Update makes.
    const bool cooling = isSold && cd && cd->remainT >= 0;
    if (cdTrans) cdTrans->setActive(cooling);
    if (passBtn) {
        if (auto* group = passBtn->getComponent<platform::CanvasGroup>()) group->alpha = cooling ? 0 : 1;
        if (auto* b = passBtn->getComponent<platform::Button>()) b->interactable = !cooling;
    }
    if (!isSold && coinText) coinText->text = ZNGameManager::T("C7PassLv7");
}

void KVSingleRide::useBtnTapped() {
    auto& dm = ZNDataManager::Instance();
    if (!isSold) return message("C7ForgeText9");
    if (KVCountDown* cd = countDown.get(); cd && !cd->usable()) return;
    const int best = dm.GetNewBestLevel();
    // Already at the best level a ride has nothing to skip: refused before it asks or
    // charges, so no coins go and no cool-down starts.
    if (dm.GetMaxPassLevel() >= best) return message("RideAtBestLevel");
    if (dm.GetCoin() < coinNum) return message("CoinsNotEnough");
    ZNGameManager::Instance().gameType = ZNConstants::GameType::Normal;
    const int to = dm.GetMaxPassLevel() + skip();
    // With level 120, skip 30 and best 160 the ride goes straight to 150. With best 140 it would
    // overshoot, so the player is asked first and a confirmed ride stops at 140.
    if (to < best) return ride(to);
    YWPopoutController::CreatePopoutAlert(
        "", ZNGameManager::T("C7PassLv8"), kPopoutOrder, true, Alert::ConfrimOrCancel,
        [self = platform::Ref<KVSingleRide>(*this), best](YWPopoutController&, Answer a) {
            // The answer comes later, when the cell may be gone, hence the Ref and its check.
            if (a == Answer::OnConfirm)
                if (auto* r = self.get()) r->ride(best);
        },
        "con");
}

void KVSingleRide::ride(int to) {
    auto& dm = ZNDataManager::Instance();
    if (KVCountDown* cd = countDown.get()) {
        cd->saveRefreshTime();
        cd->initState();
    }
    dm.SubCoin(coinNum);
    message("UseSuccess");
    // The maximum pass level is only ever raised here, never lowered.
    if (dm.GetMaxPassLevel() < to) dm.SetMaxPassLevel(to);
    if (KVRidePanel* panel = ridePanel.get()) panel->initRidePanel();
    else initRideUse();
    KVRidePanelHooks::of(engine()).levelSelectChanged();
}

void KVSingleRide::Update() {
    KVCountDown* cd = countDown.get();
    // initRideUse hides cdTrans once remainT is negative, so this redraws once per cool-down and
    // not on every frame.
    if (cdTrans && cdTrans->activeSelf() && cd && cd->remainT < 0) initRideUse();
}
