/*
 * Offers more bag capacity on a row and sells it for coins or gems. Showing the offer stores the
 * price it draws, and a tap charges that stored price, so the offer has to be shown before the
 * button is used. A paid unlock raises the capacity for the row's type, takes the payment and then
 * lets the bag redraw through a hook.
 */
#include "shell/pages/KVSingleBagGroup.h"

#include "foundations/Number.h"
#include "platform/engine/engine.h"
#include "platform/engine/object.h"
#include "platform/ui/graphic.h"
#include "platform/ui/text.h"
#include "rules/ZNDataManager.h"
#include "shell/popouts/YWPopoutController.h"
#include "shell/game/ZNGameManager.h"

KVSingleBagGroup::Hooks& KVSingleBagGroup::hooks(platform::Engine& engine) { return engine.state<Hooks>(); }

// n counts the unlocks already made. Coins rise from 40000 at n = 0 to 160000 at n = 3, then gems
// start at 50 for n = 4 and grow by 50 each time.
KVSingleBagGroup::Price KVSingleBagGroup::getUnlockPrice(int num) {
    const int n = (num - ZNConstants::bagItemsStartNum) / ZNConstants::bagItemUnlockedNumPerTime;
    if (n < 4) return {false, 40000 * n + 40000};
    return {true, 50 * n - 150};
}

void KVSingleBagGroup::showUnlockItems(int num) {
    offeredNum = num;
    if (unlockOffer) unlockOffer->setActive(true);
    unlockPrice = getUnlockPrice(num);
    // Both icons must be present, since either index may be read.
    if (auto* icon = priceImage.get(); icon && priceImages.size() > 1)
        icon->sprite = priceImages[unlockPrice.IsGem ? 0 : 1];
    if (auto* t = priceText.get()) t->text = Number(unlockPrice.Num).ToString();
}

void KVSingleBagGroup::hideUnlockItems() {
    offeredNum = -1;
    if (unlockOffer) unlockOffer->setActive(false);
}

void KVSingleBagGroup::hideBgImage() {
    if (bgImage) bgImage->setActive(false);
    for (auto& img : bgImages)
        if (auto* p = img.get()) p->sprite = "Sprites/empty";
}

void KVSingleBagGroup::unlockBtnTapped() {
    using U = ZNConstants::UnlockItemType;
    auto& dm = ZNDataManager::Instance();
    // Copied, so the amount checked is the amount charged.
    const Price price = unlockPrice;
    const bool affordable = price.IsGem ? dm.GetGem() >= price.Num : dm.GetCoin() >= price.Num;
    if (!affordable) {
        YWPopoutController::CreatePopoutMessage(ZNGameManager::T(price.IsGem ? "DiamondNotEnough" : "CoinsNotEnough"),
                                                901);
        return;
    }
    switch (type) {
    case U::Handheld: dm.addHandheldUnlockedNum(); break;
    case U::Armor: dm.addArmorUnlockedNum(); break;
    case U::Stone: dm.addStoneUnlockedNum(); break;
    case U::Potion: dm.addPotionUnlockedNum(); break;
    case U::Material: dm.addMaterialUnlockedNum(); break;
    }
    if (price.IsGem)
        dm.ChangeGem(-price.Num);
    else
        dm.SubCoin(price.Num);
    // Runs after capacity and payment have changed, so the redraw sees both.
    if (auto& redraw = hooks(engine()).unlocked) redraw(*this);
    YWPopoutController::CreatePopoutMessage(ZNGameManager::T("UnlockSuccess"), 901);
}
