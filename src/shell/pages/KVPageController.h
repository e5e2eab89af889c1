#pragma once
// One page of bag cells, four to a bag row, for one tab of the bag: spare armour,
// handhelds and stones, potions, materials or boss keys. Rows past the unlocked count
// offer more cells. The result panels also show a run's drops through it.
#include "foundations/ZNConstants.h"
#include "platform/engine/component.h"
#include "platform/engine/ref.h"

#include <memory>
#include <vector>

namespace platform {
class ScrollRect;
}
class KVSingleBagItem;
class KVSingleBagGroup;

class KVPageController : public platform::Component {
  public:
    // The mountain mode's potions: id 10078 + k stands kMountainWeights[k] times.
    static constexpr int kFirstMountainPotion = 10078;
    static constexpr int kMountainWeights[12] = {5, 3, 1, 5, 3, 1, 5, 3, 1, 5, 3, 1};
    static constexpr int kBossKeys = 7;

    ZNConstants::BagItemsType type = ZNConstants::BagItemsType::Armor;
    std::vector<platform::Ref<KVSingleBagItem>> items;
    platform::Ref<platform::Object> itemDetailPanel, potionDetail;
    platform::Ref<platform::ScrollRect> scrollRect;
    int singleEquipHeight = 180;

    void ItemsInit();
    void showArmorsUnequiped();
    void showHandheldsUnequiped();
    void showStonesUnequiped();
    void showSwordsUnequiped() {}
    void showShieldsUnequiped() {}
    void showProps();
    void showMaterials();
    void showKeys();
    void showUnlockItem(int num, ZNConstants::UnlockItemType unlockType);
    int getMountainDropItemId();
    // The materials dropped in this run, one cell each; with none the page's parent is
    // hidden. True when something was listed.
    bool showDropMaterials();
    // Grants the mountain run's potions, one for every ten levels passed, and shows
    // them in the page's last cells (at most its 100 item cells).
    void showDropProps();
    static int mountainPotionCount(int currentLevel) { return currentLevel > 1 ? (currentLevel - 1) / 10 : 0; }

  private:
    KVSingleBagItem* cell(int i) const;
    template <class Stack, class Fill>
    void equipmentTab(const std::vector<std::shared_ptr<Stack>>& list, Fill fill, int unlocked,
                      ZNConstants::UnlockItemType unlockType);
};
