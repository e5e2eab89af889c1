// The bag's tabs. Item tabs use the first 100 cells; the material and key tabs 108.
#include "shell/pages/KVPageController.h"

#include "platform/engine/engine.h"
#include "platform/engine/log.h"
#include "platform/engine/object.h"
#include "rules/ZNDataManager.h"
#include "shell/pages/KVSingleBagGroup.h"
#include "shell/pages/KVSingleBagItem.h"
#include "shell/game/ZNGameManager.h"

namespace {
constexpr int kItemCells = ZNConstants::bagMaxNumPerPage;
constexpr int kMaterialCells = ZNConstants::materialTypeNum;
// Larger than any cell index, so showUnlockItem finds no row to offer and none past the limit:
// every row loses its unlock display and keeps its background.
constexpr int kNoUnlock = 999; // an unlocked count no row starts at

// Climbs from the cell's parent to the nearest ancestor that is a row; null when there is none.
KVSingleBagGroup* rowOf(KVSingleBagItem& cell) {
    for (platform::Object* o = cell.gameObject().parent(); o; o = o->parent())
        if (auto* row = o->getComponent<KVSingleBagGroup>()) return row;
    return nullptr;
}
} // namespace

// Null both past the end of items and for an empty reference, so callers must test it. Only the
// upper bound is checked: i must not be negative.
KVSingleBagItem* KVPageController::cell(int i) const {
    return i < int(items.size()) ? items[size_t(i)].get() : nullptr;
}

// A type without a case leaves the cells as they were.
void KVPageController::ItemsInit() {
    using B = ZNConstants::BagItemsType;
    switch (type) {
    case B::Armor: return showArmorsUnequiped();
    case B::Handheld: return showHandheldsUnequiped();
    case B::Stone: return showStonesUnequiped();
    case B::Prop: return showProps();
    case B::Material: return showMaterials();
    case B::Keys: return showKeys();
    default: return;
    }
}

// Walks the cells rather than the list, so cells left over from a fuller tab are emptied. Entries
// past the last item cell are not shown, and a null entry gives an empty cell. Each cell is
// activated first because showDropMaterials may have hidden it.
template <class Stack, class Fill>
void KVPageController::equipmentTab(const std::vector<std::shared_ptr<Stack>>& list, Fill fill, int unlocked,
                                    ZNConstants::UnlockItemType unlockType) {
    for (int i = 0; i < kItemCells; ++i) {
        KVSingleBagItem* c = cell(i);
        if (!c) continue;
        c->gameObject().setActive(true);
        if (size_t(i) >= list.size() || !list[size_t(i)]) {
            c->InitEmpty();
            continue;
        }
        fill(*c, *list[size_t(i)]);
    }
    showUnlockItem(unlocked, unlockType);
}

namespace {
// The shown level includes the upgrades: lv 3 with upLv 2 gives itemLevel 5 and itemUpLv 2.
template <class Stack> void stackCounts(KVSingleBagItem& c, const Stack& s) {
    c.itemLevel = s.lv() + s.upLv();
    c.itemUpLv = s.upLv();
    c.itemNum = s.num();
}
} // namespace

// The counts are set on the cell before InitArmor, which is handed only the id. The handheld and
// stone tabs follow the same order.
void KVPageController::showArmorsUnequiped() {
    auto& dm = ZNDataManager::Instance();
    equipmentTab(dm.GetAllUnequipArmors(true), [](KVSingleBagItem& c, const GDEArmorData& s) {
        stackCounts(c, s);
        c.InitArmor(s.id());
    }, dm.getArmorUnlockedNum(), ZNConstants::UnlockItemType::Armor);
}

void KVPageController::showHandheldsUnequiped() {
    auto& dm = ZNDataManager::Instance();
    equipmentTab(dm.GetAllUnequipHandheld(true), [](KVSingleBagItem& c, const GDEHandheldData& s) {
        stackCounts(c, s);
        c.InitHandheld(s.id());
    }, dm.getHandheldUnlockedNum(), ZNConstants::UnlockItemType::Handheld);
}

void KVPageController::showStonesUnequiped() {
    auto& dm = ZNDataManager::Instance();
    equipmentTab(dm.GetAllUnequipStones(true), [](KVSingleBagItem& c, const GDEStoneData& s) {
        stackCounts(c, s);
        c.InitStone(s.id());
    }, dm.getStoneUnlockedNum(), ZNConstants::UnlockItemType::Stone);
}

// During a level only the potions usable there are listed, elsewhere all of them. With no potion
// list the vector stays empty, so the tab shows empty cells but still marks its unlock row.
void KVPageController::showProps() {
    auto& dm = ZNDataManager::Instance();
    std::vector<std::shared_ptr<GDEPotionData>> potions;
    if (ZNGameManager::Instance().isGaming)
        potions = dm.getPotionsCanUseInGame();
    else if (dm.getPotions())
        potions = *dm.getPotions();
    equipmentTab(potions, [](KVSingleBagItem& c, const GDEPotionData& p) {
        // Potions carry no level of their own, so the cell gets fixed values in place of
        // stackCounts.
        c.itemLevel = 1;
        c.itemUpLv = 0;
        c.itemNum = p.num();
        c.InitProps(p.id());
    }, dm.getPotionUnlockedNum(), ZNConstants::UnlockItemType::Potion);
}

void KVPageController::showMaterials() {
    const auto& materials = ZNDataManager::Instance().getMaterials();
    // A missing list counts as zero materials, which empties every cell instead of failing.
    const size_t count = materials ? materials->size() : 0;
    for (int i = 0; i < kMaterialCells; ++i) {
        KVSingleBagItem* c = cell(i);
        if (!c) continue;
        c->gameObject().setActive(true);
        if (size_t(i) >= count || !(*materials)[size_t(i)]) {
            c->InitEmpty();
            continue;
        }
        const auto& m = *(*materials)[size_t(i)];
        c->itemLevel = 1;
        c->itemUpLv = 0;
        c->itemNum = m.num();
        c->InitMaterial(m.id());
        platform::logInfo("bag material ", i, ": ", m.id(), " x", m.num());
    }
    showUnlockItem(kNoUnlock, ZNConstants::UnlockItemType::Material);
}

void KVPageController::showKeys() {
    // A key list shorter than seven counts the missing keys as not owned.
    const auto& keys = ZNDataManager::Instance().playerData->bossKeys;
    for (int i = 0; i < kMaterialCells; ++i) {
        KVSingleBagItem* c = cell(i);
        if (!c) continue;
        c->gameObject().setActive(true);
        // The cell index is also the key index, and any nonzero entry means owned. The bounds are
        // tested before the element is read, and cells from kBossKeys on are always empty.
        const bool owned = i < kBossKeys && keys && size_t(i) < keys->size() && (*keys)[size_t(i)] != 0;
        owned ? c->InitKey(i) : c->InitEmpty();
    }
    showUnlockItem(kNoUnlock, ZNConstants::UnlockItemType::Material);
}

// A row is four cells, found through its first one. With num 8, rows 0 and 4 only hide their
// unlock display, row 8 shows it, and rows from 12 on lose their background as well. num must be a
// multiple of 4 for a row to match: with 6, none offers the unlock.
void KVPageController::showUnlockItem(int num, ZNConstants::UnlockItemType unlockType) {
    for (int i = 0; i < kItemCells; i += 4) {
        KVSingleBagItem* c = cell(i);
        KVSingleBagGroup* row = c ? rowOf(*c) : nullptr;
        if (!row) continue;
        row->type = unlockType;
        if (i == num) {
            row->showUnlockItems(num);
            continue;
        }
        row->hideUnlockItems();
        if (i >= num + 4) row->hideBgImage();
    }
}

// A weighted draw: each potion goes into the pool as many times as its weight, then one entry is
// picked evenly. With weights of 3 and 1, the first would come up 3 times in 4. At least one
// weight must be positive, or the pool is empty.
int KVPageController::getMountainDropItemId() {
    std::vector<int> pool;
    for (int k = 0; k < 12; ++k)
        for (int n = 0; n < kMountainWeights[k]; ++n) pool.push_back(kFirstMountainPotion + k);
    return pool[size_t(engine().random().Range(0, int(pool.size())))];
}

bool KVPageController::showDropMaterials() {
    const std::vector<int>& drops = ZNGameManager::Instance().dropMaterials;
    bool shown = false;
    for (int i = 0; i < kMaterialCells; ++i) {
        KVSingleBagItem* c = cell(i);
        if (!c) continue;
        c->gameObject().setActive(true);
        const int n = size_t(i) < drops.size() ? drops[size_t(i)] : 0;
        // A material that did not drop has its cell hidden, not emptied as in the bag tabs.
        if (n <= 0) {
            c->gameObject().setActive(false);
            continue;
        }
        // The position in dropMaterials gives the id: 5 pieces at index 2 show as material 10003
        // with a count of 5.
        c->InitDropMaterial(10001 + i, n);
        shown = true;
    }
    // With nothing to show the whole parent is switched off, and nothing here switches it on
    // again. The result tells the caller which case it was.
    if (!shown)
        if (platform::Object* parent = gameObject().parent()) parent->setActive(false);
    return shown;
}

// Every potion is granted; past 100 of them the first ones go unshown, so no cell index
// falls below 0.
void KVPageController::showDropProps() {
    const int n = mountainPotionCount(ZNGameManager::Instance().currentLevel);
    ZNDataManager& dm = ZNDataManager::Instance();
    for (int k = 0; k < n; ++k) {
        const int id = getMountainDropItemId();
        // Granted before the cell is looked up, so a missing cell costs only the display. Each
        // call adds potions again, so it should run once per result.
        dm.addPotion(id, false, 1);
        // Fills the last n item cells: 3 potions go to cells 97, 98 and 99. With 102, the first
        // two get -2 and -1 and are skipped, and the third lands in cell 0.
        const int i = kItemCells - n + k;
        KVSingleBagItem* c = i >= 0 ? cell(i) : nullptr;
        if (!c) continue;
        c->gameObject().setActive(true);
        c->itemNum = 1;
        c->InitProps(id);
    }
}
