#pragma once
// A bag row of four cells: its unlock kind, the offer to unlock more cells and its
// background.
#include "foundations/ZNConstants.h"
#include "platform/engine/component.h"
#include "platform/engine/ref.h"

class KVSingleBagGroup : public platform::Component {
  public:
    ZNConstants::UnlockItemType type = ZNConstants::UnlockItemType::Handheld;
    platform::Ref<platform::Object> unlockOffer, bgImage;
    int offeredNum = -1; // the unlocked count the offer was shown for; -1 without an offer

    void showUnlockItems(int num);
    void hideUnlockItems();
    void hideBgImage();
};
