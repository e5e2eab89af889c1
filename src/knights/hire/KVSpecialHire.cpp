/*
 * Hides the offer on waking and on each store refresh; showBtn brings it back and sets the button
 * and its picture by whether the stored purchase day is today.
 */
#include "knights/hire/KVSpecialHire.h"

#include "platform/engine/object.h"
#include "platform/ui/graphic.h"
#include "platform/ui/selectable.h"
#include "rules/ZNDataManager.h"

void KVSpecialHire::Awake() { gameObject().setActive(false); }

void KVSpecialHire::refreshState() { gameObject().setActive(false); }

void KVSpecialHire::showBtn() {
    gameObject().setActive(true);
    // Compared as day text, so the button opens again once the date changes.
    const bool boughtToday =
        ZNDataManager::Instance().settingData->lastBuyStar5Time() == ZNDataManager::getMyCurrTime().dayText();
    if (auto* b = buyBtn.get()) b->interactable = !boughtToday;
    const size_t look = boughtToday ? 1 : 0;
    if (auto* img = buyImg.get(); img && look < sprites.size()) img->sprite = sprites[look];
}
