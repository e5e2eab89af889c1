/*
 * Fills one requirement cell in two ways: Init looks up a material by id, while SpecialInit takes
 * a ready name and Number amounts. Both write the counts, raise isFinish when the need is met and
 * set the mask from the present counts.
 */
#include "knights/careers/DressSingleMaterial.h"

#include "platform/engine/object.h"
#include "platform/ui/graphic.h"
#include "platform/ui/text.h"
#include "rules/ZNDataManager.h"
#include "shell/game/ZNGameManager.h"

void DressSingleMaterial::Init(int id, int haveCount, int needCount) {
    const ResourceTable rows = ZNDataManager::Instance().ReadFromCSV("material");
    // An unknown id leaves the picture and name untouched, but the counts and mask still update.
    if (const TableRow* row = rows.findRow("id", std::to_string(id))) {
        if (auto* img = icon_img.get()) img->sprite = "Sprites/Material_assets/material" + std::to_string(id);
        if (auto* t = nameText.get()) t->text = ZNGameManager::T(row->getString("name"));
    }
    if (auto* t = countText.get()) t->text = std::to_string(haveCount) + " /" + std::to_string(needCount);
    if (haveCount >= needCount) isFinish = true;
    if (auto* m = mask.get()) m->setActive(haveCount < needCount);
}

void DressSingleMaterial::SpecialInit(const std::string& name, const Number& have, const Number& need,
                                      bool bigNumbers) {
    if (auto* t = nameText.get()) t->text = name;
    // Plain counts print as integers; large amounts keep Number's own text.
    auto shown = [bigNumbers](const Number& n) { return bigNumbers ? n.ToString() : std::to_string(n.ConvertNumberToInt()); };
    if (auto* t = countText.get()) t->text = shown(have) + " /" + shown(need);
    if (have >= need) isFinish = true;
    if (auto* m = mask.get()) m->setActive(have < need);
}
