/*
 * Charges for one action and then runs it. A paying tap checks the balance, takes the price and
 * calls succeeded, which fires onSuccessEvent and then initAdsBtn, so the faces are chosen again
 * from the tickets left. Ticket, advert and gem faces exclude one another, while the coin price is
 * set separately.
 */
#include "items/KVCommonAdsBtn.h"

#include "foundations/RandomEx.h"
#include "platform/engine/engine.h"
#include "platform/engine/object.h"
#include "platform/ui/text.h"
#include "rules/ZNDataManager.h"
#include "shell/game/YWPlayerInfoController.h"
#include "shell/popouts/YWPopoutController.h"
#include "shell/game/ZNGameManager.h"

#include <cmath>

namespace {
void show(const platform::Ref<platform::Object>& o, bool on) {
    if (auto* x = o.get()) x->setActive(on);
}
void commonAdsBtnMessage(const char* term) { YWPopoutController::CreatePopoutMessage(ZNGameManager::T(term), 901); }
}  // namespace

void KVCommonAdsBtn::initAdsBtn() {
    adsTicketsNum = ZNDataManager::Instance().getAdsTicketsNum();
    const bool ticket = adsTicketsNum >= 1;
    const bool advert = !ticket && checkIfShowAds();
    show(adsTicketBtn, ticket);
    show(adsBtn, advert);
    show(gemBtn, !ticket && !advert);
    if (auto* t = adsTicketsNumText.get(); t && ticket) t->text = ZNGameManager::T("LEFT") + " " + std::to_string(adsTicketsNum);
    if (auto* t = gemNumText.get(); t && !ticket && !advert) t->text = std::to_string(gemNum);
}

bool KVCommonAdsBtn::checkIfShowAds() {
    if (type == ZNConstants::AdsRewardType::UpgadeEquip) return RandomEx::GetRandomValueFormList({0, 1}, "UpgadeEquip") == 1;
    // A draw of 39 gives the gem face, 40 the advert.
    return engine().random().Range(0, 100) >= 40;
}

void KVCommonAdsBtn::refreshGoldUpgradePrice(int itemRarity) {
    // Each rarity step costs five times more: 2000 at rarity 1, 10000 at 2, 50000 at 3. The result
    // must fit an int, which holds up to rarity 9 (781250000).
    goldNum = Number(int(2000.0 * std::pow(5.0, double(itemRarity - 1))));
    if (auto* t = goldNumText.get()) t->text = "<color=#FFFFFF>①</color> " + goldNum.ToString();
}

void KVCommonAdsBtn::succeeded() {
    if (onSuccessEvent) onSuccessEvent();
    initAdsBtn();
}

void KVCommonAdsBtn::adsTicketBtnTapped() {
    auto& dm = ZNDataManager::Instance();
    // Reads the live count, as the stored adsTicketsNum may be outdated; with no ticket left the
    // faces are redrawn and nothing is charged.
    if (dm.getAdsTicketsNum() < 1) return initAdsBtn();
    dm.changeAdsTicketsNum(-1);
    succeeded();
}

void KVCommonAdsBtn::gemBtnTapped() {
    auto& dm = ZNDataManager::Instance();
    if (dm.GetGem() < gemNum) {
        commonAdsBtnMessage("DiamondNotEnough");
        ZNGameManager::Instance().goToStore(playerInfoController.get(), true, false);
        return;
    }
    dm.ChangeGem(-gemNum);
    succeeded();
}

void KVCommonAdsBtn::goldBtnTapped() {
    auto& dm = ZNDataManager::Instance();
    if (dm.GetCoin() >= goldNum) {
        dm.SubCoin(goldNum);
        return succeeded();
    }
    commonAdsBtnMessage("CoinsNotEnough");
    if (auto* bar = playerInfoController.get()) bar->inPurchaseStoreBtnTapped(false, false);
}
