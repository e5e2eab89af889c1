/*
 * Takes materials from the player's stock and counts them towards a structure. A tap works out the
 * amount, Consume moves it into the record and redraws the cell, and the panel is then asked
 * whether the step is complete. The cells share one list in the record, each using the entry at
 * its index, so InitMaterial must run first.
 */
#include "knights/careers/KVSingleStructure.h"

#include "knights/careers/KVTamerPanel.h"
#include "platform/engine/object.h"
#include "platform/ui/graphic.h"
#include "platform/ui/selectable.h"
#include "platform/ui/text.h"
#include "rules/ZNDataManager.h"
#include "shell/popouts/YWPopoutController.h"
#include "shell/game/ZNGameManager.h"

#include <algorithm>

namespace {
// The record's list of handed-in counts, seeded with five zeros when missing or short.
GDEIntList& progress() {
    auto& p = *ZNDataManager::Instance().playerData;
    if (!p.tamerStructureProgress || p.tamerStructureProgress->size() != 5)
        p.tamerStructureProgress = std::make_shared<GDEIntList>(5, 0);
    return *p.tamerStructureProgress;
}
}  // namespace

int KVStructureMaterial::have() const { return progress()[size_t(index)]; }

void KVStructureMaterial::InitMaterial(int i) {
    // Clamped because the index goes unchecked into both tables and the record's list.
    index = std::clamp(i, 0, 4);
    const ResourceTable rows = ZNDataManager::Instance().ReadFromCSV("material");
    if (const TableRow* row = rows.findRow("id", std::to_string(id()))) {
        if (auto* img = iconImg.get()) img->sprite = "Sprites/Material_assets/material" + std::to_string(id());
        if (auto* t = nameText.get()) t->text = ZNGameManager::T(row->getString("name"));
    }
    UpdateCount();
}

void KVStructureMaterial::UpdateCount() {
    if (auto* t = countText.get()) t->text = std::to_string(need()) + "/" + std::to_string(have());
    isFinish = have() >= need();
    if (auto* m = _mask.get()) m->setActive(!isFinish);
    if (auto* b = button.get()) b->interactable = !isFinish;
}

void KVStructureMaterial::Consume(int n) {
    if (isFinish || n <= 0) return;
    ZNDataManager::Instance().consumeMaterial(id(), n);
    progress()[size_t(index)] = std::min(need(), have() + n);
    // The list was changed in place, so the record's setter is called separately.
    ZNDataManager::Instance().playerData->Set_tamerStructureProgress();
    UpdateCount();
}

void KVSingleStructure::InitStrcture(int index) {
    if (auto* m = material.get()) m->InitMaterial(index);
    RefreshState();
}

bool KVSingleStructure::built() const {
    auto* m = material.get();
    // Asks the record and not isFinish, so the answer does not depend on when the cell was last
    // drawn.
    return m && m->have() >= m->need();
}

void KVSingleStructure::RefreshState() {
    if (auto* c = CompleteImg.get()) c->setActive(built());
}

void KVSingleStructure::MaterialBtnClick() {
    auto* m = material.get();
    if (!m) return;
    const int held = ZNDataManager::Instance().getMaterialNum(m->id());
    if (held <= 0) return (void)YWPopoutController::CreatePopoutMessage(ZNGameManager::T("NoMaterial"), 901);
    // Takes what is missing or what is held, whichever is less: need 300, have 280 and 50 held
    // takes 20. Once built this is 0, which Consume ignores.
    m->Consume(std::min(m->need() - m->have(), held));
    RefreshState();
    if (auto* p = panel.get()) p->CheckStructureQuest();
}
