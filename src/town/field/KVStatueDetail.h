#pragma once
// The upgrade view of an activated small statue: crystals for a chance that falls by
// 1.5 points a level (single precision), paid only on success, up to the level cap the
// big statue sets.
#include "platform/engine/component.h"
#include "platform/engine/ref.h"

#include <string>

namespace platform {
class Image;
class Object;
class Text;
} // namespace platform
class KVSingleStatue;
class KVElfStorePanel;

class KVStatueDetail : public platform::Component {
  public:
    platform::Ref<KVSingleStatue> statueItem;
    float prob = 0.95f;
    int buyPrice = 0; // crystals
    platform::Ref<platform::Text> levelText, buyPriceText, itemName, itemDes, UpgradeText, UpgradeHintText;
    platform::Ref<platform::Image> itemImg;
    platform::Ref<platform::Object> buyBtn;
    platform::Ref<KVElfStorePanel> storePanel;

    static float chanceAt(int upLv) { return 0.95f - 0.015f * float(upLv - 1); }
    static int priceAt(int upLv) { return 2 * upLv + 2; }
    // The chance in percent as a plain decimal: 95, 93.5, 81.5.
    static std::string percentText(float chance);

    void initStoreItemDetail();
    void buyBtnTapped();
    void closeBtnTapped();
};
