// The equipment lists of the equipment choice: the spare stacks a career may wear, less
// the stack identical to what the knight being equipped already wears in the slot.
#include "platform/engine/object.h"
#include "rules/ZNDataManager.h"
#include "shell/game/ZNGameManager.h"
#include "shell/pages/ZNPageController.h"

#include <algorithm>

// The list comes by value, so taking out the worn stack changes this copy and not the caller's.
// The template is defined in this source file, so calls to it belong here, beside the three below.
template <class Stack>
void ZNPageController::equipmentList(std::vector<std::shared_ptr<Stack>> list, ZNConstants::ItemsType kind) {
    using I = ZNConstants::ItemsType;
    auto& dm = ZNDataManager::Instance();
    const int hash = equipHeroHashcode != 0
                         ? equipHeroHashcode
                         : dm.GetHeroHashcodeByTeamIndex(ZNGameManager::Instance().currentHeroTeamIndex);
    std::shared_ptr<GDEEquipmentData> worn;
    if (kind == I::Armor)
        worn = dm.GetHeroEquipArmor(hash);
    else if (kind == I::Stone)
        worn = dm.GetHeroEquipStone(hash, isSecondStone);
    else
        worn = isMasterHand ? dm.GetHeroEquipMasterHand(hash) : dm.GetHeroEquipSlaveHand(hash);
    // An equipId of 0 means the slot is empty and nothing is taken out.
    if (worn && worn->equipId() != 0) {
        auto same = std::find_if(list.begin(), list.end(), [&](const auto& s) {
            return s && s->id() == worn->equipId() && s->lv() == worn->equipLv();
        });
        if (same != list.end()) list.erase(same);
    }
    itemsCount = int(list.size());
    // Told after the removal, so a list that held only the worn stack counts as empty.
    if (refeshEmptyEquipPanel) refeshEmptyEquipPanel(list.empty());
    for (int i = 0; i < ZNConstants::equipNumPerPage; ++i) {
        ZNSingleItem* c = i < int(items.size()) ? items[size_t(i)].get() : nullptr;
        if (!c) continue;
        // Index into the whole list: with 100 cells a page, cell 5 of page 1 shows entry 105. A
        // negative page is read as page 0.
        const size_t n = size_t(i) + size_t(ZNConstants::equipNumPerPage) * size_t(std::max(0, pageIndex));
        c->gameObject().setActive(n < list.size());
        if (n >= list.size()) continue;
        const Stack& s = *list[n];
        // Level and count must be set before the Init call, because the cell's fill reads both
        // fields to write its texts.
        c->itemLevel = s.lv() + s.upLv();
        c->itemNum = s.num();
        if (kind == I::Armor)
            c->InitArmor(s.id(), s.upLv());
        else if (kind == I::Stone)
            c->InitStone(s.id(), s.upLv());
        else
            c->InitSword(s.id(), s.upLv());
    }
    // The height follows the whole list, not just the entries of this page.
    setHeight(singleEquipHeight, itemsCount);
}

void ZNPageController::showArmorsUnequiped() {
    equipmentList(ZNDataManager::Instance().GetAllUnequipArmorsByCareerType(careerType, true),
                  ZNConstants::ItemsType::Armor);
}

void ZNPageController::showHandheldsUnequiped() {
    equipmentList(ZNDataManager::Instance().GetAllUnequipHandheldsByCareerType(careerType, true),
                  ZNConstants::ItemsType::Sword);
}

void ZNPageController::showStonesUnequiped() {
    equipmentList(ZNDataManager::Instance().GetAllUnequipStonesByCareerType(careerType, true),
                  ZNConstants::ItemsType::Stone);
}
