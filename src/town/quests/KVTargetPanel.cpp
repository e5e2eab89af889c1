/*
 * Turns the player's saved quest list into cells and keeps the count line in step with it. open
 * shows the panel, rebuilds it and then scrolls to the top; the cells call back into
 * initTargetPanel after a completion and into refreshTargetNum after an abandonment.
 */
#include "town/quests/KVTargetPanel.h"

#include "platform/engine/engine.h"
#include "platform/engine/log.h"
#include "platform/engine/object.h"
#include "platform/ui/scroll_rect.h"
#include "platform/ui/text.h"
#include "rules/ZNDataManager.h"
#include "rules/ZNOwnedLists.h"
#include "shell/badges/KVBasicRedDotController.h"
#include "shell/popouts/UIEffectManager.h"
#include "town/quests/KVCongressPanel.h"
#include "town/quests/KVSingleTarget.h"
#include "town/scene/TownPanels.h"
#include "town/scene/ZNHomeScene.h"

KVTargetPanel* KVTargetPanel::find(platform::Engine& engine) { return engine.findObjectOfType<KVTargetPanel>(true); }

void KVTargetPanel::open(platform::Engine& engine) {
    auto* panel = showTownPanel<KVTargetPanel>(engine, "target list");
    if (!panel) return;
    panel->initTargetPanel();
    panel->resetScollViewPosition();
}

// Starts from nothing each time: old cells are destroyed, then one is made per entry.
void KVTargetPanel::initTargetPanel() {
    for (auto& c : cells)
        if (auto* cell = c.get()) engine().destroy(cell->gameObject());
    cells.clear();
    const auto& targets = owned::view(ZNDataManager::Instance().playerData->targets);
    refreshTargetNum();
    platform::Object* parent = targetParent.get();
    if (parent && makeCell) {
        for (const auto& t : targets) {
            if (!t) continue;
            // Named by the number of cells made so far, so skipped null entries leave no gap in
            // the names.
            KVSingleTarget& cell = makeCell(*parent, "Target" + std::to_string(cells.size()));
            cell.gameObject().transform.localPosition = {0, 0};
            cell.gameObject().transform.localScale = {1, 1};
            cell.targetPanel = *this;
            // The ids must be in place before initTarget, which finds the row by id and the saved
            // progress by npcId.
            cell.id = t->id();
            cell.targetId = t->targetID();
            cell.npcId = t->NPCID();
            cell.initTarget();
            cells.emplace_back(cell);
        }
    }
    if (auto* hint = emptyHintText.get()) hint->gameObject().setActive(targets.empty());
}

void KVTargetPanel::resetScollViewPosition() {
    if (auto* s = scrollRect.get()) UIEffectManager::Instance().ScrollToTop(*s);
}

// Three quests read "3/6"; the 6 is fixed text and limits nothing here.
void KVTargetPanel::refreshTargetNum() {
    const size_t n = owned::view(ZNDataManager::Instance().playerData->targets).size();
    if (auto* t = targetNumText.get()) t->text = std::string(kHeader) + std::to_string(n) + "/6";
}

// Quests may have changed while the list was open, so the red dot, congress and guide sign are
// refreshed.
void KVTargetPanel::closeBtnTapped() {
    if (auto* d = redDotController.get()) d->CheckRedDot();
    UIEffectManager::Instance().hideAnimFadeOut(gameObject());
    if (auto* congress = congressPanel.get()) congress->initCongressPanel();
    if (auto* home = homeScene.get()) home->checkGuideActiveSignState();
}
