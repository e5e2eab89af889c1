#pragma once
// The exchange: mine stocks turned into forge materials, one material kind per tab,
// every cost and yield at ×1 or ×10. Opened from the mines panel, which always starts
// it on the first tab at ×1.
#include "platform/engine/component.h"
#include "platform/engine/ref.h"

#include <string>
#include <vector>

namespace platform {
class Button;
class Image;
class Text;
} // namespace platform
class KVSingleExchangeItem;

class KVDispatchExchange : public platform::Component {
  public:
    static constexpr int kTabs = 4;

    std::vector<platform::Ref<KVSingleExchangeItem>> exchangeItems; // in display order
    int ratio = 1;            // 1 or 10
    int currentTypeIndex = 0; // the tab shown
    float t = 0;              // seconds to the next stock refresh

    platform::Ref<platform::Text> ratioText, woodNumText, stoneNumText, copperNumText;
    std::vector<platform::Ref<platform::Image>> typeBtnImages;
    std::vector<platform::Ref<platform::Button>> typeBtns;

    // The material kind of a tab: "wood", "steel", "stone", "magicFragment"; other
    // indexes give an empty word, which matches no row.
    static std::string getMaterialTypeByIndex(int index);

    void Update() override;

    void initDispatchExchange();
    void initMaterialByType(int index);
    void materialTypeSelectBtnTapped(int index);
    void setTypeBtnActived(int index);
    void ratioBtnTapped();
    void refreshMaterialNum();
    void closeBtnTapped();
};
