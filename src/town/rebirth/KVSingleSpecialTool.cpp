/*
 * Shows a special tool's cell, tells whether the tool is owned, and sells it for elf stones. The
 * static methods answer from the fixed table and the player record alone, so they need no cell,
 * while initTool copies their answers into the cell's fields and texts. buyBtnTapped charges the
 * buyPrice that initTool stored, so initTool has to run first, and it runs again after a purchase
 * to show the new state.
 */
#include "town/rebirth/KVSingleSpecialTool.h"

#include "foundations/Utility.h"
#include "platform/ui/graphic.h"
#include "platform/ui/text.h"
#include "rules/ZNDataManager.h"
#include "shell/popouts/YWPopoutController.h"
#include "shell/game/ZNGameManager.h"
#include "town/rebirth/KVElfItemDetail.h"

#include <algorithm>

// Types outside the table are clamped to its first or last row. Only the first three rows name a
// place; the others have a finished description.
const KVSingleSpecialTool::Row& KVSingleSpecialTool::row(ToolType type) {
    // In the order of the tool kinds the player record counts.
    static const Row kRows[kToolCount] = {
        {"C7Knight8", 1000, "C7ElfStore6", "Jobs"},
        {"C7Knight9", 5000, "C7ElfStore6", "Blacksmith"},
        {"C7Knight10", 7000, "C7ElfStore6", "Deco"},
        {"C7Knight11", 10000, "购买后转生保留所有骑士等级", nullptr},
        {"C7Knight12", 15000, "购买后转生金币不清零", nullptr},
        {"C7Knight13", 1000, "购买后开启骑士升阶功能", nullptr},
        {"C7Knight14", 20000, "购买后骑士位置上限+3", nullptr},
    };
    return kRows[std::clamp(int(type), 0, kToolCount - 1)];
}

bool KVSingleSpecialTool::isOwned(ToolType type) {
    const GDEPlayerData& p = *ZNDataManager::Instance().playerData;
    switch (type) {
        case ToolType::keepJob: return p.keepJob();
        case ToolType::keepForge: return p.keepForge();
        case ToolType::keepDeco: return p.keepDeco();
        case ToolType::keepKnightsLv: return p.keepKnightsLv();
        case ToolType::keepCoin: return p.keepCoin();
        case ToolType::upStarKey: return p.upStarKey();
        // The seat tool is counted, not flagged: after eight purchases it is still for sale, after
        // nine it is owned.
        case ToolType::addKnightNum: return p.addKnightNum() >= kMaxSeatPurchases;
    }
    return false;
}

int KVSingleSpecialTool::shownLevel(ToolType type) {
    // Three seat purchases show level 4; the other tools stay at 1, owned or not.
    return type == ToolType::addKnightNum ? ZNDataManager::Instance().playerData->addKnightNum() + 1 : 1;
}

std::string KVSingleSpecialTool::description() const {
    const Row& r = row(type);
    const std::string des = ZNGameManager::T(r.des);
    // A null place must not reach T, so such a description is returned unfilled.
    return r.place ? Utility::ReplaceAll(des, "{0}", ZNGameManager::T(r.place)) : des;
}

void KVSingleSpecialTool::initTool() {
    const Row& r = row(type);
    if (img && size_t(type) < iconSps.size()) img->sprite = iconSps[size_t(type)];
    if (nameText) nameText->text = ZNGameManager::T(r.name);
    buyPrice = Number(r.price);
    isSold = isOwned(type);
    if (buyPriceText) buyPriceText->text = isSold ? ZNGameManager::T("Sold") : buyPrice.ToString();
}

void KVSingleSpecialTool::BtnTapped() {
    if (KVElfItemDetail* d = elfstoneItemDetail.get()) d->showTool(*this);
}

void KVSingleSpecialTool::buyBtnTapped() {
    auto& dm = ZNDataManager::Instance();
    // An owned tool has no buy button; a stray tap must not charge for nothing.
    if (isOwned(type)) return;
    if (dm.getElfStoneNum() < buyPrice) {
        YWPopoutController::CreatePopoutMessage(ZNGameManager::T("ElfStoneNotEnough"), 901);
        return;
    }
    // The seat tool's price comes from its row and does not grow: each of its nine purchases costs
    // 20000.
    dm.subElfStoneNum(buyPrice);
    dm.setSpecialToolOwned(type);
    YWPopoutController::CreatePopoutMessage(ZNGameManager::T("PurchaseSuccess"), 901);
    initTool();
}
