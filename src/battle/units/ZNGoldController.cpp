/*
 * Shows the gold caption with a sound and pays the coins in the same call; hiding destroys the
 * children of goldParent and switches the caption off.
 */
#include "battle/units/ZNGoldController.h"

#include "platform/engine/engine.h"
#include "platform/ui/text.h"
#include "rules/ZNDataManager.h"
#include "shell/game/YWSoundManager.h"
#include "shell/game/ZNGameManager.h"

void ZNGoldController::showGold(const Number& goldNum) {
    if (auto* t = goldText.get()) t->gameObject().setActive(true);
    if (auto* sound = ZNGameManager::Instance().audioManager.get()) sound->PlayButtonSound(10);
    if (auto* t = goldText.get()) t->text = "<color=#FFFFFF>①</color>+" + goldNum.ToString();
    // Paid even when the caption or the audio manager is missing.
    ZNDataManager::Instance().AddCoin(goldNum);
}

void ZNGoldController::hideGold() {
    if (auto* parent = goldParent.get())
        for (const auto& child : parent->children()) engine().destroy(*child);
    if (auto* t = goldText.get()) t->gameObject().setActive(false);
}
