/*
 * Fills one gem pack's labels and background from the player's first-charge states. The
 * bought-before answer is read once and picks title, sprite and gem amount together, so they
 * agree.
 */
#include "shop/purchases/KVSinglePurchase.h"

#include "platform/ui/graphic.h"
#include "platform/ui/text.h"
#include "rules/ZNDataManager.h"
#include "shell/game/ZNGameManager.h"
#include "shop/purchases/KVPurchasePanel.h"

namespace {
const std::string kGemIcon = "<color=#FFFFFF>②</color> x";

// A missing list or an index outside it counts as not bought: with states {1, 0}, index 0 gives
// true, 1 and 2 give false.
bool boughtBefore(int i) {
    const auto& states = ZNDataManager::Instance().playerData->firstTimeChargeStates;
    return states && i >= 0 && size_t(i) < states->size() && (*states)[size_t(i)] != 0;
}
}  // namespace

void KVSinglePurchase::initSinglePurchase() {
    // An index outside the table leaves the labels and gemNum as they were.
    if (productIndex < 0 || productIndex >= int(KVPurchasePanel::gemDoubleNums.size())) return;
    const int base = KVPurchasePanel::gemDoubleNums[size_t(productIndex)];
    const bool before = boughtBefore(productIndex);
    gemNum = before ? KVPurchasePanel::gemAddNums[size_t(productIndex)] : base;
    if (auto* t = titleText.get())
        t->text = before ? "<color=#FFFFFF>" + ZNGameManager::T("Hot") + "</color>"
                         : "<color=#FFE35A>" + ZNGameManager::T("C5_Sale5") + "</color>";
    if (auto* bg = gemBg.get()) bg->sprite = bgSps[before ? 1 : 0];
    if (auto* t = gemNumText.get())
        t->text = ZNGameManager::T(before ? "C5_Sale7" : "C5_Sale6") + "\n" + kGemIcon + std::to_string(gemNum);
    if (auto* t = addNumText.get()) t->text = kGemIcon + std::to_string(base);
}
