#pragma once
// The list of the upgrade: the kind's spare stacks that may fill the slot being chosen.
// A stack takes part when its id is a multiple of 5 and its up-level below 10, when no
// slot holds the same (id, up-level), and, for a consumed slot, when its level plus
// up-level equals the main item's effective level.
#include "foundations/ZNConstants.h"
#include "platform/engine/component.h"
#include "platform/engine/ref.h"
#include "shell/pages/ZNSingleItem.h"

#include <array>
#include <vector>

namespace platform {
class Object;
class ScrollRect;
} // namespace platform
class KVEquipUpPanel;

class EquipUpSelect : public platform::Component, public ZNEquipCellHost {
  public:
    static constexpr int kMaxUpLv = 10;
    // One spare stack as the list shows it.
    struct Stack {
        int id = 0, level = 0, upLv = 0, num = 0;
        int effectiveLevel() const { return level + upLv; }
    };
    // What the three slots hold: (id, effective level, up-level) each, id 0 when empty.
    struct Slots {
        std::array<int, 3> ids{}, levels{}, upLvs{};
    };
    static std::vector<Stack> spareStacks(ZNConstants::ForgeType kind);
    static std::vector<Stack> eligible(const std::vector<Stack>& stacks, const Slots& slots, int fillingIndex);

    ZNConstants::ForgeType type = ZNConstants::ForgeType::Handheld;
    std::vector<platform::Ref<ZNSingleItem>> items;
    int itemsCount = 0;
    platform::Ref<platform::ScrollRect> scrollRect;
    float singleEquipHeight = 250;
    platform::Ref<platform::Object> emptyEquipPanel;
    platform::Ref<KVEquipUpPanel> equipUpPanel;

    void initEquipSelect();
    void showArmorsUnequiped() { show(); }
    void showHandheldsUnequiped() { show(); }
    void showStonesUnequiped() { show(); }
    void refeshEmptyEquipPanel(bool state);
    void closeBtnTapped();

    bool picksForUpgrade() const override { return true; }
    void equipChosen(int itemId, int itemLevel, int itemUpLv, ZNConstants::ItemsType type) override;

  private:
    void show();
};
