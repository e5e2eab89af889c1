/*
 * Shows one dress with its material cells and moves materials from the bag into the dress's
 * hand-in counts. Init stores the lists and draws the cells, so it has to come before a tap can do
 * anything. A tap raises a count, may add the finished dress to the bag, and redraws. The bag then
 * decides which picture is shown.
 */
#include "knights/careers/DancerDressItem.h"

#include "knights/careers/DancerUnlockPanel.h"
#include "knights/careers/DressSingleMaterial.h"
#include "platform/engine/log.h"
#include "platform/engine/object.h"
#include "platform/ui/graphic.h"
#include "platform/ui/selectable.h"
#include "rules/ZNDataManager.h"
#include "shell/popouts/YWPopoutController.h"
#include "shell/game/ZNGameManager.h"

#include <algorithm>

void DancerDressItem::Init(int index, const GDEIntListRef& haveCount, const std::vector<int>& needCount,
                           const std::vector<int>& idList, bool isFinish) {
    dressIndex = index;
    // The three lists are taken together or not at all. If one does not hold four entries, those
    // of an earlier call stay, and the length test further down decides whether they can be drawn.
    if (haveCount && haveCount->size() == 4 && needCount.size() == 4 && idList.size() == 4) {
        itemHaveCount = haveCount;
        itemNeedCount = needCount;
        itemIdList = idList;
    }
    if (auto* g = group.get()) g->setActive(!isFinish);
    if (isFinish) {
        if (auto* img = dressImg.get(); img && dressSpriteList.size() > 2) img->sprite = dressSpriteList[2];
        return;
    }
    if (!itemHaveCount || itemHaveCount->size() != itemNeedCount.size()) {
        platform::logWarning("dancer dress ", index, ": handed-in and needed counts differ in length");
        return;
    }
    InitAllState();
}

void DancerDressItem::InitAllState() {
    for (size_t i = 0; i < materialList.size() && i < itemIdList.size(); ++i) {
        const int have = (*itemHaveCount)[i], need = itemNeedCount[i];
        if (auto* cell = materialList[i].get()) cell->Init(itemIdList[i], have, need);
        if (i < materialButtons.size())
            if (auto* b = materialButtons[i].get()) b->interactable = have < need;
    }
    showFinished();
}

void DancerDressItem::showFinished() {
    // Finished means that the bag holds the dress itself, not that the counts are full. Index 1
    // looks up 10096, and the clamp keeps other indexes within the three ids.
    _isFinish = ZNDataManager::Instance().getMaterialNum(kFinishedDress[std::clamp(dressIndex, 0, 2)]) > 0;
    if (auto* g = group.get()) g->setActive(!_isFinish);
    if (auto* img = dressImg.get(); img && dressSpriteList.size() > 2)
        img->sprite = dressSpriteList[_isFinish ? 2 : 0];
}

void DancerDressItem::MaterialBtnClick(int index) {
    if (index < 0 || index > 3 || !itemHaveCount || size_t(index) >= itemIdList.size()) return;
    auto& dm = ZNDataManager::Instance();
    const int id = itemIdList[size_t(index)];
    const int held = dm.getMaterialNum(id);
    if (held <= 0) return (void)YWPopoutController::CreatePopoutMessage(ZNGameManager::T("NoMaterial"), 901);
    auto& have = *itemHaveCount;
    // Hands in as much as possible without passing the need: with 5 held, 6 handed in and 8
    // needed, min(5, 8 − 6) gives 2. A full material gives 0 and the tap ends there.
    const int n = std::min(held, itemNeedCount[size_t(index)] - have[size_t(index)]);
    if (n <= 0) return;
    dm.consumeMaterial(id, n);
    have[size_t(index)] += n;
    dm.playerData->Set_dancerSilverDress();
    dm.playerData->Set_dancerGoldDress();
    dm.playerData->Set_dancerDiamodDress();
    bool all = true;
    for (size_t i = 0; i < have.size(); ++i) all = all && have[i] >= itemNeedCount[i];
    const int dress = kFinishedDress[std::clamp(dressIndex, 0, 2)];
    // Has to run before the redraw, because showFinished looks for the dress in the bag.
    if (all && dm.getMaterialNum(dress) <= 0) dm.addMaterial(dress, 1);
    RefrshAllState();
}

void DancerDressItem::RefrshAllState() {
    for (size_t i = 0; i < materialList.size() && i < itemIdList.size(); ++i) {
        const int have = (*itemHaveCount)[i], need = itemNeedCount[i];
        if (auto* cell = materialList[i].get()) cell->Init(itemIdList[i], have, need);
        if (i < materialButtons.size())
            if (auto* b = materialButtons[i].get()) b->interactable = have < need;
    }
    showFinished();
    // Comes last, so the panel's check already finds a dress added by this tap. InitAllState draws
    // the same cells without calling the panel.
    if (auto* p = panel.get()) p->CheckDressMaterialProgress();
}
