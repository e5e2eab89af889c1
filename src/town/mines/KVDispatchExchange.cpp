/*
 * Shows one kind of material at a time and refreshes the stock numbers once a second. Opening, a
 * tab change and a ratio change all lead to initMaterialByType, which marks the tab and fills the
 * cells from the "material" table. currentTypeIndex and ratio are the state shared by these paths.
 */
#include "town/mines/KVDispatchExchange.h"

#include "battle/effects/YWEffectManager.h"
#include "platform/engine/engine.h"
#include "platform/engine/object.h"
#include "platform/ui/graphic.h"
#include "platform/ui/selectable.h"
#include "platform/ui/text.h"
#include "rules/ZNDataManager.h"
#include "shell/popouts/UIEffectManager.h"
#include "town/mines/KVDispatchPanel.h"
#include "town/mines/KVSingleExchangeItem.h"

namespace {
void setText(const platform::Ref<platform::Text>& t, std::string s) {
    if (auto* p = t.get()) p->text = std::move(s);
}
} // namespace

std::string KVDispatchExchange::getMaterialTypeByIndex(int index) {
    switch (index) {
    case 0: return "wood";
    case 1: return "steel";
    case 2: return "stone";
    case 3: return "magicFragment";
    default: return {};
    }
}

void KVDispatchExchange::Update() {
    // t starts at 0, so the first Update refreshes at once, and later ones wait a full second.
    t -= engine().time().deltaTime();
    if (t > 0) return;
    t = 1;
    refreshMaterialNum();
}

void KVDispatchExchange::initDispatchExchange() {
    setText(ratioText, "X" + std::to_string(ratio));
    // The shown tab is filled again even though its index is unchanged. A ratio change needs this,
    // and materialTypeSelectBtnTapped would ignore the same tab.
    initMaterialByType(currentTypeIndex);
}

// Cells past the tab's rows keep what they showed before.
void KVDispatchExchange::initMaterialByType(int index) {
    currentTypeIndex = index;
    setTypeBtnActived(index);
    const std::string word = getMaterialTypeByIndex(index);
    const ResourceTable table = ZNDataManager::Instance().ReadFromCSV("material");
    size_t cell = 0;
    for (const auto& row : table) {
        // Matching rows fill the cells in table order, and rows beyond the last cell are left out.
        if (cell >= exchangeItems.size()) break;
        if (word.empty() || row.getString("materialType") != word) continue;
        if (auto* item = exchangeItems[cell].get()) item->initExchangeItem(row.getInteger("id"));
        // A missing item still uses up its place, so later rows keep their cells.
        ++cell;
    }
}

void KVDispatchExchange::materialTypeSelectBtnTapped(int index) {
    if (index != currentTypeIndex) initMaterialByType(index);
}

void KVDispatchExchange::setTypeBtnActived(int index) {
    const auto& bgs = YWEffectManager::Instance().forgeTypeBtnBgSps;
    // The loop runs to the longer list and checks each index on its own, so the lists may differ
    // in length. The chosen tab gets background 1 and stops taking taps; the others get background
    // 0.
    for (size_t i = 0; i < typeBtnImages.size() || i < typeBtns.size(); ++i) {
        const bool chosen = int(i) == index;
        const size_t bg = chosen ? 1 : 0;
        if (i < typeBtnImages.size())
            if (auto* img = typeBtnImages[i].get(); img && bg < bgs.size()) img->sprite = bgs[bg];
        if (i < typeBtns.size())
            if (auto* b = typeBtns[i].get()) b->interactable = !chosen;
    }
}

void KVDispatchExchange::ratioBtnTapped() {
    if (ratio == 1)
        ratio = 10;
    else if (ratio == 10)
        ratio = 1;
    initDispatchExchange();
}

void KVDispatchExchange::refreshMaterialNum() {
    KVDispatchPanel::showStocks(woodNumText.get(), stoneNumText.get(), copperNumText.get());
}

void KVDispatchExchange::closeBtnTapped() { UIEffectManager::Instance().hideAnimFadeOut(gameObject()); }
