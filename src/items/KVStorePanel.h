#pragma once
// The daily store: fourteen goods (four pieces of equipment, four potions, four materials,
// a gem good and an awakening-stone good) rolled once a day, again for 10 gems or an
// advert, each sold once until the next roll. The goods live in the player's records, so
// a restart shows the same goods and sold marks. Every roll seeds the shared generator
// from the local clock, slot by slot, so one clock value always gives the same goods.
#include "foundations/ZNConstants.h"
#include "platform/engine/component.h"
#include "platform/engine/ref.h"

#include <string>
#include <vector>

namespace platform {
class Engine;
class Object;
class ScrollRect;
class Text;
}  // namespace platform
class KVStoreItemDetail;
class YWPlayerInfoController;
class ZNSingleEquipItem;

class KVStorePanel : public platform::Component {
public:
    using Kind = ZNConstants::ForgeType;
    static constexpr int kRefreshGems = 10;

    std::vector<platform::Ref<ZNSingleEquipItem>> storeItems;  // slot order
    Kind goodsType = Kind::Armor;
    platform::Ref<platform::Text> cdTimeText;
    platform::Ref<KVStoreItemDetail> storeItemDetail;
    platform::Ref<platform::Object> redDot;
    platform::Ref<YWPlayerInfoController> playerInfoController;
    platform::Ref<platform::Object> getRandomEquipBtn;
    platform::Ref<platform::ScrollRect> scrollRect;
    bool refreshFlag = false;

    static KVStorePanel* find(platform::Engine& engine);
    // The hub's goods store button.
    void open();
    void initStorePanel();
    void showGoods();
    void saveCurrentRefreshTime();
    void refreshGoods();
    void chooseAGoodToSell(int slot);
    void updateGoods();
    void refreshByGemBtnTapped();
    void refreshGoodsSuccess();
    void refeshRandomEquipBtnState();
    bool checkLastGetEquipTime() const;
    void closeBtnTapped();
    void randomEquipBtnTapped();

    // One candidate of a table for a store slot; 0 when the table has none (logged).
    int getEquipGoodId(const std::string& table);
    int getPotionGoodId();
    int getMaterialId();
    static bool checkMaterialCanSell(const std::string& id);

    // The free-equipment advert's reward: one piece near the forge level, shown in the
    // detail pane. `canGetRandomEquip` says whether a bag has room and a piece can be found.
    bool canGetRandomEquip();
    void getRandomEquip();

protected:
    void Awake() override;
    void OnDestroy() override;
    void Update() override;
};
