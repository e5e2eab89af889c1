#pragma once
// The daily store's detail of one good (equipment, potion or material): its picture,
// figures and description, and its buy button; a purchase goes through the store card.
// It also shows the piece the free-equipment advert granted, with no buy button.
#include "foundations/ZNConstants.h"
#include "platform/engine/component.h"
#include "platform/engine/ref.h"

namespace platform {
class Image;
class Object;
class Text;
}  // namespace platform
class KVStorePanel;
class TableRow;
class YWPlayerInfoController;
class ZNSingleEquipItem;

class KVStoreItemDetail : public platform::Component {
public:
    platform::Ref<ZNSingleEquipItem> equipItem;
    platform::Ref<ZNSingleEquipItem> bonusItem;  // a hidden card holding the granted piece
    platform::Ref<platform::Text> levelText, buyPriceText, buyGemPriceText, itemName, itemType, itemDes, itemHp,
        itemAtk, itemMp, itemMgDamage, suitCareerText;
    platform::Ref<platform::Image> itemImg, frameImg;
    platform::Ref<platform::Object> buyBtn, buyGemBtn, statusPanel;
    platform::Ref<KVStorePanel> storePanel;
    platform::Ref<YWPlayerInfoController> playerInfoController;

    // A card's detail button: the card is set as `equipItem` and the panel opened.
    void open(ZNSingleEquipItem& card);
    void initStoreItemDetail();
    void initArmorDetail();
    void initHandheldDetail();
    void initStoneDetail();
    void initPotionDetail();
    void initMaterialDetail();
    void setStatus(const TableRow& row);
    void refreshBtnStates();
    void buyBtnTapped();
    void closeBtnTapped();
    // The free equipment: shown sold, so no buy button shows.
    void showBonus(ZNConstants::ForgeType kind, int id);

private:
    void initEquipDetail(const char* table, const char* kindText);
    ZNSingleEquipItem* card() const;
};
