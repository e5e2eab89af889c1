/*
 * Sets a tip and its button to one of three states, hidden, kept or not kept, from the player's
 * current dimension; either pointer may be null.
 */
#include "town/scene/TownPanels.h"

#include "platform/ui/text.h"
#include "rules/ZNDataManager.h"
#include "shell/game/ZNGameManager.h"

void showCrossInfoTip(platform::Text* tip, platform::Object* button, bool kept) {
    if (ZNDataManager::Instance().playerData->dimension() < 1) {
        if (tip) tip->gameObject().setActive(false);
        if (button) button->setActive(false);
        return;
    }
    // Reactivated because a call in the first dimension may have hidden it.
    if (tip) {
        tip->gameObject().setActive(true);
        tip->text = ZNGameManager::T(kept ? "cross_keep" : "cross_not_keep");
        tip->color = kept ? platform::Color{0.4f, 0.76f, 0.42f, 1} : platform::Color{0.78f, 0.78f, 0.78f, 1};
    }
    if (button) button->setActive(!kept);
}
