/*
 * Shows one good at a time and buys or upgrades it. The show methods store the good, set the flags
 * that say which kind it is and fill the texts; buyBtnTapped later reads those flags to choose the
 * cell to charge. The purchase itself is made by the cell, after which the view is filled again.
 * References to the good are tested before use, so a cell that is gone leaves the view unchanged.
 */
#include "town/rebirth/KVElfItemDetail.h"

#include "foundations/Utility.h"
#include "platform/engine/object.h"
#include "platform/ui/graphic.h"
#include "platform/ui/text.h"
#include "rules/ZNDataManager.h"
#include "shell/popouts/UIEffectManager.h"
#include "shell/popouts/YWPopoutController.h"
#include "shell/game/ZNGameManager.h"
#include "town/rebirth/KVElfStorePanel.h"
#include "town/rebirth/KVSingleElfStoneItem.h"
#include "town/rebirth/KVSingleRide.h"
#include "town/rebirth/KVSingleSpecialTool.h"

// effectValue reads the base from the special string and shownValue raises it to the given level.
// If the base is 20 and the raised value 26, the text gets 26 followed by a green (6). At upLv 0
// there is no bracket and the hint is set to empty, so an old one cannot linger.
std::string KVElfItemDetail::GetDes(const std::string& description, const std::string& special, int upLv,
                                    std::string* hint) {
    const int v = KVSingleElfStoneItem::effectValue(special);
    const int b = KVSingleElfStoneItem::shownValue(v, upLv);
    std::string value = std::to_string(b);
    if (upLv > 0) value += "<color=#68C26CFF>(" + std::to_string(b - v) + ")</color>";
    if (hint) *hint = upLv > 0 ? ZNGameManager::T("C7ElfStore5") : std::string();
    return Utility::ReplaceAll(description, "{0}", value);
}

// Clears all three flags, which makes the relic the fallback branch in buyBtnTapped.
void KVElfItemDetail::showRelic(KVSingleElfStoneItem& item) {
    equipItem = item;
    rideItem = {};
    toolItem = {};
    isBuyRide = isBuyTool = isBuyCareer = false;
    UIEffectManager::Instance().showAnimFadeIn(gameObject());
    if (shinyCamera) shinyCamera->setActive(false);
    initStoreItemDetail();
}

void KVElfItemDetail::initStoreItemDetail() {
    KVSingleElfStoneItem* item = equipItem.get();
    if (!item) return;
    // The frame names start at 1, so a rarity of 0 or less uses frame_rarity1.
    if (frameImg) frameImg->sprite = "Sprites/ElfStore/frame_rarity" + std::to_string(std::max(1, item->itemRarity));
    // itemUpLv counts the upgrades made, so a good without upgrades reads as level 1.
    if (levelText) levelText->text = ZNGameManager::T("LV.") + std::to_string(item->itemUpLv + 1);
    if (itemImg) itemImg->sprite = "Sprites/RelicImage/" + item->image;
    if (itemName) itemName->text = ZNGameManager::T("RELIC_NAME_" + std::to_string(item->itemId));
    std::string hint;
    if (itemDes) itemDes->text = GetDes(ZNGameManager::T(item->des), item->specialStr, item->itemUpLv, &hint);
    if (UpgradeHintText) UpgradeHintText->text = hint;
    if (rideUseText) rideUseText->text.clear();
    refreshBtnStates();
}

void KVElfItemDetail::refreshBtnStates() {
    KVSingleElfStoneItem* item = equipItem.get();
    if (!item) return;
    if (UpgradeText) UpgradeText->text.clear();
    // Both conditions are needed: a good that is not yet owned keeps its button whatever its
    // level. At the cap the method returns early, so the price is left alone under the hidden
    // button.
    if (item->isSold && item->itemUpLv >= item->maxUpLevel) {
        if (buyBtn) buyBtn->setActive(false);
        return;
    }
    if (buyBtn) buyBtn->setActive(true);
    if (item->isSold && UpgradeText) UpgradeText->text = ZNGameManager::T("Upgrade");
    if (buyPriceText) buyPriceText->text = item->currentPrice().ToString();
}

void KVElfItemDetail::showRide(KVSingleRide& ride) {
    rideItem = ride;
    toolItem = {};
    isBuyRide = true;
    isBuyTool = isBuyCareer = false;
    // When the view is already open it is only refilled, without playing the fade again.
    if (!gameObject().activeSelf()) UIEffectManager::Instance().showAnimFadeIn(gameObject());
    if (shinyCamera) shinyCamera->setActive(false);
    initRideDetail();
}

void KVElfItemDetail::initRideDetail() {
    KVSingleRide* ride = rideItem.get();
    if (!ride) return;
    const int lv = ride->itemUpLv + 1;
    if (levelText) levelText->text = ZNGameManager::T("LV.") + std::to_string(lv);
    // Picture and name are copied from the cell's own controls, so the cell must have been filled
    // before its detail is shown.
    if (itemImg && ride->img) itemImg->sprite = ride->img->sprite;
    if (itemName && ride->nameText) itemName->text = ride->nameText->text;
    // The gain covers the upgrades only. With basicLv 50, itemAddPerLv 10 and itemUpLv 2, the
    // level is 3 and the gain 20, so the text shows 70 and a green (20).
    const int gain = ride->itemAddPerLv * (lv - 1);
    std::string first = std::to_string(ride->basicLv + gain);
    if (lv > 1) first += "<color=#68C26CFF>(" + std::to_string(gain) + ")</color>";
    std::string des = Utility::ReplaceAll(ZNGameManager::T("C7ElfStore4"), "{0}", first);
    if (itemDes) itemDes->text = Utility::ReplaceAll(des, "{1}", std::to_string(ride->itemAddPerLv));
    if (UpgradeHintText) UpgradeHintText->text = lv > 1 ? ZNGameManager::T("C7ElfStore5") : "";
    if (rideUseText) rideUseText->text = ZNGameManager::T("RideWhereWhen");
    if (UpgradeText) UpgradeText->text.clear();
    const bool capped = ride->isSold && ride->itemUpLv >= ride->maxUpLevel;
    if (buyBtn) buyBtn->setActive(!capped);
    if (ride->isSold && !capped && UpgradeText) UpgradeText->text = ZNGameManager::T("Upgrade");
    if (buyPriceText) buyPriceText->text = ride->currentPrice().ToString();
}

void KVElfItemDetail::showTool(KVSingleSpecialTool& tool) {
    toolItem = tool;
    rideItem = {};
    isBuyTool = true;
    isBuyRide = isBuyCareer = false;
    if (!gameObject().activeSelf()) UIEffectManager::Instance().showAnimFadeIn(gameObject());
    if (shinyCamera) shinyCamera->setActive(false);
    initToolDetail();
}

void KVElfItemDetail::initToolDetail() {
    KVSingleSpecialTool* tool = toolItem.get();
    if (!tool) return;
    using Tool = KVSingleSpecialTool;
    if (levelText) levelText->text = ZNGameManager::T("LV.") + std::to_string(Tool::shownLevel(tool->type));
    if (itemImg && tool->img) itemImg->sprite = tool->img->sprite;
    if (itemName && tool->nameText) itemName->text = tool->nameText->text;
    if (itemDes) itemDes->text = tool->description();
    if (UpgradeText) UpgradeText->text.clear();
    if (UpgradeHintText) UpgradeHintText->text.clear();
    if (rideUseText) rideUseText->text.clear();
    if (buyPriceText) buyPriceText->text = tool->buyPrice.ToString();
    // A tool is bought once and has no upgrades, so owning it is enough to hide the button.
    if (buyBtn) buyBtn->setActive(!Tool::isOwned(tool->type));
}

// Tests the flags in the order tool, ride, relic. Having exactly as many stones as the price is
// enough, and a shortage shows a message and charges nothing.
void KVElfItemDetail::buyBtnTapped() {
    if (isBuyTool) {
        KVSingleSpecialTool* tool = toolItem.get();
        if (!tool) return;
        if (ZNDataManager::Instance().getElfStoneNum() < tool->buyPrice) {
            YWPopoutController::CreatePopoutMessage(ZNGameManager::T("ElfStoneNotEnough"), 901);
            return;
        }
        tool->buyBtnTapped();
        // Runs the cell's tap handler after the purchase, as the ride branch does too; the relic
        // branch refills the view directly.
        tool->BtnTapped();
        return;
    }
    if (isBuyRide) {
        KVSingleRide* ride = rideItem.get();
        if (!ride) return;
        if (ZNDataManager::Instance().getElfStoneNum() < ride->buyPrice) {
            YWPopoutController::CreatePopoutMessage(ZNGameManager::T("ElfStoneNotEnough"), 901);
            return;
        }
        ride->buyBtnTapped();
        ride->BtnTapped();
        return;
    }
    KVSingleElfStoneItem* item = equipItem.get();
    if (!item) return;
    // The detail tests the buy price; the cell then tests what it charges.
    if (ZNDataManager::Instance().getElfStoneNum() < item->buyPrice) {
        YWPopoutController::CreatePopoutMessage(ZNGameManager::T("ElfStoneNotEnough"), 901);
        return;
    }
    item->buyBtnTapped();
    initStoreItemDetail();
}

void KVElfItemDetail::closeBtnTapped() {
    UIEffectManager::Instance().hideAnimFadeOut(gameObject());
    // Refreshes the store behind the view, so that it reflects what was bought while the detail
    // was open.
    if (KVElfStorePanel* store = storePanel.get()) store->initElfStorePanel();
    if (shinyCamera) shinyCamera->setActive(true);
}
