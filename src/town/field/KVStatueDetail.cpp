/*
 * Shows the upgrade view for the cell in statueItem and rolls its upgrades. initStoreItemDetail
 * stores the chance and price of the level on display, and buyBtnTapped uses those stored values,
 * so the view must be filled again whenever the cell or its level changes. A success updates the
 * record and the total bonus, then the cell, the store's effect and finally this view.
 */
#include "town/field/KVStatueDetail.h"

#include "foundations/Utility.h"
#include "platform/engine/engine.h"
#include "platform/engine/object.h"
#include "platform/ui/graphic.h"
#include "platform/ui/text.h"
#include "rules/ZNDataManager.h"
#include "shell/popouts/UIEffectManager.h"
#include "shell/popouts/YWPopoutController.h"
#include "shell/game/ZNGameManager.h"
#include "town/field/KVSingleStatue.h"

#include <cmath>
#include <cstdio>

namespace {
void statueDetailMessage(const char* term) {
    YWPopoutController::CreatePopoutMessage(ZNGameManager::T(term), KVSingleStatue::kPopoutOrder);
}
} // namespace

std::string KVStatueDetail::percentText(float chance) {
    // Tenths are the finest step the chance takes; rounding there hides the float's tail.
    const long tenths = std::lround(double(chance) * 1000.0);
    std::string out = std::to_string(tenths / 10);
    if (tenths % 10 != 0) out += "." + std::to_string(std::labs(tenths % 10));
    return out;
}

void KVStatueDetail::initStoreItemDetail() {
    KVSingleStatue* cell = statueItem.get();
    if (!cell) return;
    const int lv = cell->upLv;
    prob = chanceAt(lv);
    if (levelText) levelText->text = ZNGameManager::T("LV.") + std::to_string(lv);
    if (itemImg && cell->statueImg) {
        itemImg->sprite = cell->statueImg->sprite;
        itemImg->color = cell->tint();
    }
    if (itemName && cell->nameText) itemName->text = cell->nameText->text;
    std::string value = std::to_string(cell->addPercent);
    std::string hint;
    // At level 1 the bonus is all basic, so there is no gain to show. A special statue at level 4
    // shows 35 with (15) beside it.
    if (lv > 1) {
        value += "<color=#68C26CFF>(" + std::to_string(cell->addPercent - cell->basicPercent) + ")</color>";
        hint = ZNGameManager::T("C7ElfStore5");
    }
    if (itemDes) itemDes->text = Utility::ReplaceAll(ZNGameManager::T("C7ElfStore7"), "{0}", value);
    if (UpgradeHintText) UpgradeHintText->text = hint;
    // At the cap the buy button is hidden and the chance gives way to the Max text.
    const bool capped = lv >= cell->maxLv;
    if (buyBtn) buyBtn->setActive(!capped);
    if (UpgradeText)
        UpgradeText->text = capped ? ZNGameManager::T("Max") : ZNGameManager::T("C7UpgradeProb") + percentText(prob) + "%";
    buyPrice = priceAt(lv);
    if (buyPriceText) buyPriceText->text = std::to_string(buyPrice);
}

void KVStatueDetail::buyBtnTapped() {
    auto& dm = ZNDataManager::Instance();
    KVSingleStatue* cell = statueItem.get();
    if (!cell || cell->upLv >= cell->maxLv) return;
    if (dm.getCrystalNum() < buyPrice) return statueDetailMessage("C7StatueText10");
    // A draw below prob wins, so at 0.95 a draw of 0.94 succeeds and 0.95 fails. The failure
    // returns before the crystals are taken.
    if (engine().random().Range(0.0f, 1.0f) >= prob) return statueDetailMessage("Upgrade_Equip_Fail_Retry");
    statueDetailMessage("UpgradeSuccess");
    dm.subCrystalNum(buyPrice);
    auto record = dm.getStatueByIndex(cell->index);
    record->set_upLv(record->upLv() + 1);
    // Must equal the 5 per level in KVSingleStatue::initStatue, or the total drifts from what the
    // cells show.
    dm.addAllBuffPerc(5);
    // The cell comes first because the view's refill below reads the level and percentages copied
    // into it.
    cell->initStatue();
    cell->refreshEffect();
    initStoreItemDetail();
}

void KVStatueDetail::closeBtnTapped() { UIEffectManager::Instance().hideAnimFadeOut(gameObject()); }
