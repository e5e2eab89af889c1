/*
 * Opens the jobs panel and keeps its jobs, red dot and dimension tip up to date. Opening fades the
 * panel in, sets up the jobs and scrolls the list to the top; anyStoreFull can be asked separately
 * and sets up the jobs itself first.
 */
#include "town/KVJobsPanel.h"

#include "platform/engine/engine.h"
#include "platform/engine/log.h"
#include "platform/engine/object.h"
#include "platform/ui/text.h"
#include "rules/ZNDataManager.h"
#include "shell/KVBasicRedDotController.h"
#include "shell/UIEffectManager.h"
#include "shell/ZNGameManager.h"
#include "town/KVSingleJob.h"

KVJobsPanel* KVJobsPanel::find(platform::Engine& engine) { return engine.findObjectOfType<KVJobsPanel>(true); }

void KVJobsPanel::open(platform::Engine& engine) {
    auto* panel = find(engine);
    if (!panel) {
        platform::logWarning("the jobs panel is not in this scene");
        return;
    }
    panel->gameObject().transform.localScale = {1, 1};
    UIEffectManager::Instance().showAnimFadeIn(panel->gameObject());
    panel->initJobsPanel();
    panel->resetScollViewPosition();
}

void KVJobsPanel::initJobsPanel() {
    ShowCrossInfoTip();
    if (auto* d = redDot.get()) d->hideRedDot();
    for (auto& j : jobs)
        if (auto* job = j.get()) job->initJob();
}

bool KVJobsPanel::anyStoreFull() {
    bool full = false;
    for (auto& j : jobs)
        if (auto* job = j.get()) {
            // Set up before isFull is asked, so the answer rests on fresh state. The loop goes on
            // after a full job is found, so the remaining jobs are set up too.
            job->initJob();
            full = full || job->isFull();
        }
    return full;
}

void KVJobsPanel::ShowCrossInfoTip() {
    auto& player = *ZNDataManager::Instance().playerData;
    auto* tip = CrossInfo.get();
    auto* btn = CrossInfoButton.get();
    // Below dimension 1 there is no crossing to tell about, so both tip and button are hidden.
    if (player.dimension() < 1) {
        if (tip) tip->gameObject().setActive(false);
        if (btn) btn->setActive(false);
        return;
    }
    const bool keep = player.keepJob();
    if (tip) {
        tip->gameObject().setActive(true);
        tip->text = ZNGameManager::T(keep ? "cross_keep" : "cross_not_keep");
        tip->color = keep ? platform::Color{0.4f, 0.76f, 0.42f, 1} : platform::Color{0.78f, 0.78f, 0.78f, 1};
    }
    // The button is offered only while the jobs are not kept; once keepJob is true, the tip alone
    // remains.
    if (btn) btn->setActive(!keep);
}

void KVJobsPanel::resetScollViewPosition() {
    if (auto* s = scrollView.get()) UIEffectManager::Instance().ScrollToTop(*s);
}

void KVJobsPanel::closeBtnTapped() { UIEffectManager::Instance().hideAnimFadeOut(gameObject()); }
