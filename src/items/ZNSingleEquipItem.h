#pragma once
// One item on a small card: a good of the daily store (price and buy button) or one result
// of a ten-forge (rarity frame; a tap opens the single result). The card keeps the row's
// values both places read back: rarity, level, sub-type, prices and the sell price.
#include "foundations/Number.h"
#include "foundations/ZNConstants.h"
#include "platform/engine/component.h"
#include "platform/engine/ref.h"
#include "shell/game/HXHook.h"

#include <string>

namespace platform {
class Button;
class Engine;
class Image;
class Text;
} // namespace platform
class YWPlayerInfoController;

class ZNSingleEquipItem : public platform::Component {
  public:
    using Kind = ZNConstants::ForgeType;
    // The store and the ten-forge results plug in here; unbound, a call logs and does nothing.
    struct Hooks {
        HXHook<ZNSingleEquipItem&> goodsChanged{"store goods redraw"};
        HXHook<ZNSingleEquipItem&> storeDetail{"store good detail"};
        HXHook<ZNSingleEquipItem&> forgeResult{"single forge result from a ten-forge card"};
    };
    static Hooks& hooks(platform::Engine& engine);

    Kind type = Kind::Armor;
    int itemIndex = 0;
    bool isSold = false;
    int itemId = 0;
    int itemRarity = 0;
    int itemLevel = 0;
    int itemType = 0;
    Number buyPrice;
    int buyGemPrice = 0;
    Number sellPrice;
    bool canUseInGame = false;
    platform::Ref<YWPlayerInfoController> playerInfoController;

    platform::Ref<platform::Image> itemImg, frameImg;
    platform::Ref<platform::Text> levelText, itemName, buyPriceText;
    platform::Ref<platform::Button> buyButton;
    // The currency of the price: gems for equipment, elf stones for the badges, else coins.
    platform::Ref<platform::Image> priceIcon;

    void InitArmor(int id, bool isForgeItem);
    void InitHandheld(int id, bool isForgeItem);
    void InitStone(int id, bool isForgeItem);
    void InitPotion(int id, bool isForgeItem);
    void InitMaterial(int id, bool isForgeItem);
    void InitGem(int id);
    void InitWakeStone(int id);

    // Buys the good; the first check that fails shows its message and changes nothing.
    void buyBtnTapped();
    void StoreItemDetailBtnTapped();
    void BtnTapped();
    bool checkBagUpToMaxNum(bool isTen) const;

    // Coins paid for one forged or bought copy: the price over the sell ratio, at least 1.
    static Number sellPriceOf(const Number& buyPriceGold);
    // Gems asked for equipment: the coin value over 10000, at least 1.
    static int gemPriceOf(const Number& buyPriceGold);

  private:
    enum class Table { Armor, Handheld, Stone };
    void initEquip(Table table, Kind kind, int id, bool isForgeItem);
    void setFrame(bool isForgeItem, int storeEntry);
    void showBulkGood(const std::string& picture, const std::string& term, int pieces);
    void showPrice(const std::string& price);
    bool fundsShort();
    void pay();
    void grant();
};
