/*
 * Offers the spare equipment that may fill one slot of the upgrade and reports the pick to the
 * panel. show takes the stacks of the current type, filters them against the panel's slots, writes
 * them into cells built beforehand and hides the rest. The type must therefore be set before any
 * of the public show methods, which all run the same code whatever their names say.
 */
#include "items/EquipUpSelect.h"

#include "items/KVEquipUpPanel.h"
#include "platform/engine/object.h"
#include "platform/ui/scroll_rect.h"
#include "rules/ZNDataManager.h"
#include "shell/popouts/UIEffectManager.h"

namespace {
// The braces follow the field order of Stack: id, level, up-level, count.
template <class Records> std::vector<EquipUpSelect::Stack> stacksOf(const Records& records) {
    std::vector<EquipUpSelect::Stack> out;
    out.reserve(records.size());
    for (const auto& r : records) out.push_back({r->id(), r->lv(), r->upLv(), r->num()});
    return out;
}
} // namespace

std::vector<EquipUpSelect::Stack> EquipUpSelect::spareStacks(ZNConstants::ForgeType kind) {
    auto& dm = ZNDataManager::Instance();
    switch (kind) {
    case ZNConstants::ForgeType::Armor: return stacksOf(dm.GetAllUnequipArmors(false));
    case ZNConstants::ForgeType::Handheld: return stacksOf(dm.GetAllUnequipHandheld(false));
    case ZNConstants::ForgeType::Stone: return stacksOf(dm.GetAllUnequipStones(false));
    default: return {};
    }
}

std::vector<EquipUpSelect::Stack> EquipUpSelect::eligible(const std::vector<Stack>& stacks, const Slots& slots,
                                                          int fillingIndex) {
    std::vector<Stack> out;
    for (const Stack& s : stacks) {
        if (s.id % 5 != 0 || s.upLv == kMaxUpLv) continue;
        bool inSlot = false;
        // Only the pair counts, not the number owned: a stack of 3 is left out once one of it sits
        // in a slot, while the same id at another up-level stays.
        for (size_t i = 0; i < 3; ++i) inSlot |= slots.ids[i] == s.id && slots.upLvs[i] == s.upLv;
        if (inSlot) continue;
        // With a main item of effective level 15, a stack of level 12 and up-level 3 fits, and one
        // of level 12 and up-level 2 does not.
        if (fillingIndex != 0 && s.effectiveLevel() != slots.levels[0]) continue;
        out.push_back(s);
    }
    return out;
}

void EquipUpSelect::initEquipSelect() { show(); }

void EquipUpSelect::show() {
    const auto* panel = equipUpPanel.get();
    if (!panel) return;
    const auto kept = eligible(spareStacks(type), panel->slots(), panel->currSelectEquipIndex);
    itemsCount = int(kept.size());
    refeshEmptyEquipPanel(itemsCount == 0);
    for (size_t i = 0; i < items.size(); ++i) {
        auto* cell = items[i].get();
        if (!cell) continue;
        const bool shown = i < kept.size() && i < size_t(ZNConstants::equipNumPerPage);
        cell->gameObject().setActive(shown);
        if (!shown) continue;
        const Stack& s = kept[i];
        // The Init calls below take only id and up-level, so level and count are put on the cell
        // first.
        cell->itemLevel = s.effectiveLevel();
        cell->itemUpLv = s.upLv;
        cell->itemNum = s.num;
        switch (type) {
        case ZNConstants::ForgeType::Armor: cell->InitArmor(s.id, s.upLv); break;
        case ZNConstants::ForgeType::Handheld: cell->InitSword(s.id, s.upLv); break;
        default: cell->InitStone(s.id, s.upLv); break;
        }
    }
    // Integer division: 7 stacks give 250 × (2 + 1) = 750, and an empty list still keeps 250.
    if (auto* view = scrollRect.get())
        if (auto* content = view->content.get())
            content->transform.sizeDelta.y = singleEquipHeight * float(itemsCount / 3 + 1);
}

void EquipUpSelect::refeshEmptyEquipPanel(bool state) {
    if (auto* hint = emptyEquipPanel.get()) hint->setActive(state);
}

void EquipUpSelect::closeBtnTapped() { UIEffectManager::Instance().hideAnimFadeOut(gameObject()); }

// The item type passed in is ignored; the list's own type tells the panel which kind was picked.
void EquipUpSelect::equipChosen(int itemId, int itemLevel, int itemUpLv, ZNConstants::ItemsType) {
    if (auto* panel = equipUpPanel.get()) panel->chooseAnEquip(itemId, itemLevel, itemUpLv, int(type));
}
