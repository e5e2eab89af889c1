#pragma once
// A bag row of four cards: the kind whose capacity it raises, and the offer drawn over
// the row that unlocks four more cards for coins (the first four unlocks) or gems.
#include "foundations/ZNConstants.h"
#include "platform/engine/component.h"
#include "platform/engine/ref.h"

#include <functional>
#include <string>
#include <vector>

namespace platform {
class Engine;
class Image;
class Object;
class Text;
} // namespace platform

class KVSingleBagGroup : public platform::Component {
  public:
    struct Price {
        bool IsGem = false;
        int Num = 0;
    };
    struct Hooks {
        // After a paid unlock: the bag panel above the row redraws.
        std::function<void(KVSingleBagGroup&)> unlocked;
    };
    static Hooks& hooks(platform::Engine& engine);

    ZNConstants::UnlockItemType type = ZNConstants::UnlockItemType::Handheld;
    platform::Ref<platform::Object> unlockOffer, bgImage; // the offer (background and button); the row's back
    platform::Ref<platform::Text> priceText;
    platform::Ref<platform::Image> priceImage;
    std::vector<platform::Ref<platform::Image>> bgImages;
    std::vector<std::string> priceImages; // 0 the gem icon, 1 the coin icon
    Price unlockPrice;
    int offeredNum = -1; // the unlocked count the offer was shown for; -1 without an offer

    void showUnlockItems(int num);
    void hideUnlockItems();
    void hideBgImage();
    static Price getUnlockPrice(int num);
    void unlockBtnTapped();
};
