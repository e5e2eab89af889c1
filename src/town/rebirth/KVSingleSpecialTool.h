#pragma once
// A special tool's cell in the elf store: bought once with elf stones (the knight-seat
// tool up to nine times), it keeps part of the kingdom through a rebirth, opens the
// knights' rank-up, or adds three knight seats. Tools are never reset by a rebirth.
#include "foundations/Number.h"
#include "platform/engine/component.h"
#include "platform/engine/ref.h"
#include "rules/ZNRecordKinds.h"

#include <string>
#include <vector>

namespace platform {
class Image;
class Text;
} // namespace platform
class KVElfItemDetail;

class KVSingleSpecialTool : public platform::Component {
  public:
    using ToolType = ZNToolType;
    static constexpr int kToolCount = 7;
    static constexpr int kMaxSeatPurchases = 9;
    struct Row {
        const char* name;
        int price;         // elf stones
        const char* des;   // the description's term
        const char* place; // the term filling the description's {0}, or none
    };
    static const Row& row(ToolType type);
    // Bought, by the player record; the seat tool only after its ninth purchase.
    static bool isOwned(ToolType type);
    // The level its detail shows: 1, or the seat tool's purchases + 1.
    static int shownLevel(ToolType type);

    ToolType type = ToolType::keepJob;
    bool isSold = false;
    Number buyPrice;
    platform::Ref<platform::Image> img;
    std::vector<std::string> iconSps;
    platform::Ref<platform::Text> nameText, buyPriceText;
    platform::Ref<KVElfItemDetail> elfstoneItemDetail;

    // The translated description.
    std::string description() const;

    void initTool();
    void BtnTapped();
    void buyBtnTapped();
};
