#include "town/mines/KVSingleExchangeItem.h"

#include "foundations/Utility.h"
#include "platform/engine/object.h"
#include "platform/ui/graphic.h"
#include "platform/ui/text.h"
#include "rules/ZNDataManager.h"
#include "shell/popouts/YWPopoutController.h"
#include "shell/game/ZNGameManager.h"
#include "town/mines/KVDispatchExchange.h"

namespace {
std::string singleExchangeItemTerm(std::string_view term) { return ZNGameManager::T(term); }
void singleExchangeItemSetText(const platform::Ref<platform::Text>& t, std::string s) {
    if (auto* p = t.get()) p->text = std::move(s);
}
} // namespace

int KVSingleExchangeItem::ratio() const {
    const KVDispatchExchange* o = owner.get();
    return o ? o->ratio : 1;
}

void KVSingleExchangeItem::initExchangeItem(int id) {
    const ResourceTable table = ZNDataManager::Instance().ReadFromCSV("material");
    const auto* row = table.findRow("id", std::to_string(id));
    if (!row) return;
    exchangeId = id;
    refreshNumOwned();
    type = row->getInteger("exchangeType");
    materialNum = row->getInteger("exchangeNum");
    setMaterialImg();
    singleExchangeItemSetText(costText, "X" + std::to_string(materialNum * ratio()));
    if (auto* img = materialImg.get()) img->sprite = "Sprites/Material_assets/material" + std::to_string(id);
    // The table's names are terms; plain text passes through the lookup unchanged.
    singleExchangeItemSetText(materialName, singleExchangeItemTerm(row->getString("name")));
    singleExchangeItemSetText(yieldText, "X" + std::to_string(exchangeNum * ratio()));
}

void KVSingleExchangeItem::refreshNumOwned() {
    const int owned = ZNDataManager::Instance().getMaterialNum(exchangeId);
    singleExchangeItemSetText(ownedText, Utility::ReplaceAll(singleExchangeItemTerm("MaterialNumOwned"), "{0}", std::to_string(owned)));
}

void KVSingleExchangeItem::setMaterialImg() {
    static const char* const kIcons[] = {"Sprites/MaterialImage/wood", "Sprites/MaterialImage/stone",
                                         "Sprites/MaterialImage/copper"};
    static const char* const kNames[] = {"Wood", "Stone", "Copper"};
    if (type < 0 || type > 2) return;
    if (auto* img = resourceImg.get()) img->sprite = kIcons[type];
    singleExchangeItemSetText(resourceName, singleExchangeItemTerm(kNames[type]));
}

void KVSingleExchangeItem::exchangeBtnTapped() {
    auto& dm = ZNDataManager::Instance();
    if (type < 0 || type > 2) return refreshNumOwned();
    const int r = ratio();
    const int cost = materialNum * r;
    const int stock = type == 0 ? dm.getWoodNum() : type == 1 ? dm.getStoneNum() : dm.getCopperNum();
    if (stock < cost) {
        showMaterialNotEnought();
        return refreshNumOwned();
    }
    if (type == 0)
        dm.changeWoodNum(-cost);
    else if (type == 1)
        dm.changeStoneNum(-cost);
    else
        dm.changeCopperNum(-cost);
    dm.addMaterial(exchangeId, exchangeNum * r);
    YWPopoutController::CreatePopoutMessage(singleExchangeItemTerm("PurchaseSuccess"), kOrder);
    dm.settingData->set_ExchangeMaterialState(1);
    refreshNumOwned();
}

void KVSingleExchangeItem::showMaterialNotEnought() {
    YWPopoutController::CreatePopoutMessage(singleExchangeItemTerm("ResourcesNotEnough"), kOrder);
}
