#include "items/ItemsRegistry.h"

#include "battle/YWEffectManager.h"
#include "items/KVBagItemDetail.h"
#include "items/KVBagPanel.h"
#include "platform/engine/engine.h"
#include "platform/engine/object.h"
#include "shell/KVSingleBagGroup.h"
#include "shell/KVSingleBagItem.h"
#include "shell/UIEffectManager.h"
#include "shell/ZNGameManager.h"

namespace {
std::string pictureOf(KVSingleBagItem::Pictures list, int entry) {
    auto& e = YWEffectManager::Instance();
    const auto& sprites = list == KVSingleBagItem::Pictures::BagItemBg ? e.bagItemBgSps : e.equipFrameSps;
    return entry >= 0 && size_t(entry) < sprites.size() ? sprites[size_t(entry)] : std::string();
}

// A bag card opens its detail, unless quick-sell mode is on.
void openDetail(platform::Engine& engine, KVSingleBagItem& card) {
    auto* detail = KVBagItemDetail::find(engine);
    if (!detail || ZNGameManager::Instance().isQuickSellItems) return;
    detail->type = card.type;
    detail->bagItem = card;
    detail->initBagItemDetail();
    detail->gameObject().transform.localScale = {1, 1};
    detail->gameObject().setActive(true);
    UIEffectManager::Instance().showAnimFadeIn(detail->gameObject());
}

void quickSell(platform::Engine& engine, KVSingleBagItem& card) {
    auto* detail = KVBagItemDetail::find(engine);
    if (!detail) return;
    detail->type = card.type;
    detail->bagItem = card;
    detail->showsWornItem = false;
    detail->quickSellAllBtnTapped();
}
} // namespace

void registerItems(platform::Engine& engine) {
    auto& cards = KVSingleBagItem::hooks(engine);
    cards.picture = pictureOf;
    cards.tapped = [&engine](KVSingleBagItem& c) { openDetail(engine, c); };
    cards.quickSell = [&engine](KVSingleBagItem& c) { quickSell(engine, c); };
    KVSingleBagGroup::hooks(engine).unlocked = [](KVSingleBagGroup& row) {
        if (auto* bag = row.gameObject().getComponentInParent<KVBagPanel>()) bag->initBagPanel();
    };
}
