/*
 * Fills or clears one slot of the upgrade panel and passes its button taps to that panel, which
 * decides what a tap does. The item's name and picture are read again from the table of the
 * panel's current type, so that type must be set before a slot is filled.
 */
#include "items/KVSingEquipUp.h"

#include "items/KVEquipUpPanel.h"
#include "platform/ui/graphic.h"
#include "platform/ui/text.h"
#include "rules/ZNDataManager.h"
#include "shell/badges/KVEquipUpTimes.h"
#include "shell/game/ZNGameManager.h"

void KVSingEquipUp::initEmpty(bool mainEquip) {
    // The id 0 written below is what empty() tests, so it is the id that frees the slot, not the
    // cleared texts.
    isMainEquip = mainEquip;
    itemId = itemLevel = itemUpLv = 0;
    if (auto* b = equipUpTimes.get()) b->initequipUpNum(0);
    if (auto* img = itemImg.get()) img->sprite = addSp;
    if (auto* t = levelText.get()) t->text.clear();
    if (auto* t = nameText.get()) t->text = ZNGameManager::T(mainEquip ? "C7ForgeText6" : "C7ForgeText7");
}

void KVSingEquipUp::initEquip(int itemId1, int itemLevel1, int itemUpLv1) {
    // The three numbers are stored before the early returns, so with no panel or no matching row
    // the slot counts as filled while its old picture and texts stay.
    itemId = itemId1;
    itemLevel = itemLevel1;
    itemUpLv = itemUpLv1;
    const auto* panel = equipUpPanel.get();
    if (!panel) return;
    const ResourceTable table = ZNDataManager::Instance().ReadFromCSV(KVEquipUpPanel::tableOf(panel->type));
    const TableRow* row = table.findRow("id", std::to_string(itemId));
    if (!row) return;
    if (auto* img = itemImg.get()) img->sprite = "Sprites/EquipImage/" + row->getString("image");
    if (auto* t = levelText.get()) t->text = "LV." + std::to_string(itemLevel);
    if (auto* t = nameText.get()) t->text = ZNDataManager::getEquipNameTranslation((*row)["name"]);
    if (auto* b = equipUpTimes.get()) b->initequipUpNum(itemUpLv);
}

void KVSingEquipUp::EquipSelectBtnTapped() {
    if (auto* panel = equipUpPanel.get()) panel->slotTapped(*this);
}

void KVSingEquipUp::EquipSelectAutoBtnTapped() {
    if (auto* panel = equipUpPanel.get()) panel->autoAddBtnTapped();
}
