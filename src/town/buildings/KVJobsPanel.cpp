/*
 * Fills the jobs panel by handing the work to its KVSingleJob cells. Each initJob call reloads a
 * job from its record, settles its earnings and redraws it, so opening the panel and asking about
 * full stores both bring the records up to date. Empty references are skipped.
 */
#include "town/buildings/KVJobsPanel.h"

#include "platform/engine/engine.h"
#include "platform/engine/log.h"
#include "platform/engine/object.h"
#include "platform/ui/text.h"
#include "rules/ZNDataManager.h"
#include "shell/badges/KVBasicRedDotController.h"
#include "shell/popouts/UIEffectManager.h"
#include "shell/game/ZNGameManager.h"
#include "town/buildings/KVSingleJob.h"
#include "town/scene/TownPanels.h"

KVJobsPanel* KVJobsPanel::find(platform::Engine& engine) { return engine.findObjectOfType<KVJobsPanel>(true); }

void KVJobsPanel::open(platform::Engine& engine) {
    auto* panel = showTownPanel<KVJobsPanel>(engine, "jobs panel");
    if (!panel) return;
    panel->initJobsPanel();
    panel->resetScollViewPosition();
}

void KVJobsPanel::initJobsPanel() {
    ShowCrossInfoTip();
    if (auto* d = redDot.get()) d->hideRedDot();
    for (auto& j : jobs)
        if (auto* job = j.get()) job->initJob();
}

// A query with side effects: the jobs are settled first, because isFull only compares amounts the
// cell has already loaded.
bool KVJobsPanel::anyStoreFull() {
    bool full = false;
    for (auto& j : jobs)
        if (auto* job = j.get()) {
            job->initJob();
            // There is no early return on the first full store, so the jobs after it are still
            // settled.
            full = full || job->isFull();
        }
    return full;
}

void KVJobsPanel::ShowCrossInfoTip() {
    showCrossInfoTip(CrossInfo.get(), CrossInfoButton.get(), ZNDataManager::Instance().playerData->keepJob());
}

void KVJobsPanel::resetScollViewPosition() {
    if (auto* s = scrollView.get()) UIEffectManager::Instance().ScrollToTop(*s);
}

void KVJobsPanel::closeBtnTapped() { UIEffectManager::Instance().hideAnimFadeOut(gameObject()); }
