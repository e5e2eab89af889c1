#pragma once
// One relic good of the elf store: bought once with elf stones, then upgraded up to level
// 30. A good of value v gives v percent when bought and v / 10 more per upgrade.
#include "foundations/Number.h"
#include "platform/engine/component.h"
#include "platform/engine/ref.h"

#include <string>

namespace platform {
class Button;
class Image;
class Text;
} // namespace platform
class KVElfStorePanel;
class KVElfItemDetail;

class KVSingleElfStoneItem : public platform::Component {
  public:
    int itemId = 0;
    int itemUpLv = 0; // 0-based: shown as level itemUpLv + 1
    int itemRarity = 1;
    Number buyPrice;
    bool isSold = false;
    std::string specialStr; // "<kind>:<value>"
    std::string image, des;
    int maxUpLevel = 29;
    platform::Ref<platform::Image> itemImg, frameImg;
    platform::Ref<platform::Text> levelText, itemName, buyPriceText;
    platform::Ref<platform::Button> buyButton;
    platform::Ref<KVElfStorePanel> elfStorePanel;
    platform::Ref<KVElfItemDetail> elfstoneItemDetail;

    // The price of raising a good to level lv: price × lv + 2 × lv × rarity + (lv − 1)².
    static Number getUpLvPrice(const Number& price, int lv, int rarity);
    // The value after the colon of "<kind>:<value>"; 0 when there is none.
    static int effectValue(const std::string& special);
    // The value shown at a 0-based level: v + upLv × (v / 10).
    static int shownValue(int v, int upLv) { return v + upLv * (v / 10); }
    // What this cell charges now: the buy price, or the next level's.
    Number currentPrice() const { return isSold ? getUpLvPrice(buyPrice, itemUpLv + 1, itemRarity) : buyPrice; }
    int getMaxUpLevel() const { return maxUpLevel; }

    void InitElfStoneItem();
    void BtnTapped();
    void buyBtnTapped();
    void addRelicEffects(bool ownedBefore);
};
