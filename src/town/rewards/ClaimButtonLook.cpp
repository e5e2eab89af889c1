/*
 * Applies one claim state to a button, an image and a label, skipping each whose reference is
 * empty, so a cell may lack any of them.
 */
#include "town/rewards/ClaimButtonLook.h"

#include "platform/ui/graphic.h"
#include "platform/ui/selectable.h"
#include "platform/ui/text.h"
#include "shell/game/ZNGameManager.h"

void showClaimLook(const platform::Ref<platform::Button>& button, const platform::Ref<platform::Image>& image,
                   const std::vector<std::string>& sprites, const platform::Ref<platform::Text>& label, bool claimable,
                   bool claimed) {
    if (auto* b = button.get()) b->interactable = claimable;
    // Needs both sprites, even though one is shown at a time.
    if (auto* img = image.get(); img && sprites.size() > 1) img->sprite = sprites[claimable ? 0 : 1];
    if (auto* t = label.get()) t->text = ZNGameManager::T(claimed ? "C5_Got" : "GotRewards");
}
