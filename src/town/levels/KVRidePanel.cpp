/*
 * Opens and closes the ride panel and fills it from saved progress: rideBtnTapped starts the slide
 * in, then initRidePanel refreshes the ride cells and the level line.
 */
#include "town/levels/KVRidePanel.h"

#include "platform/engine/engine.h"
#include "platform/engine/object.h"
#include "platform/ui/text.h"
#include "rules/ZNDataManager.h"
#include "shell/popouts/UIEffectManager.h"
#include "shell/game/ZNGameManager.h"
#include "town/rebirth/KVSingleRide.h"

KVRidePanelHooks& KVRidePanelHooks::of(platform::Engine& engine) { return engine.state<KVRidePanelHooks>(); }

std::string KVRidePanel::rangeLine(int maxPass, int best) {
    // Integer division finds the current ten: 57 passed gives 51-60, while 60 passed already gives
    // 61-70, the block of the next level.
    const int first = maxPass / 10 * 10 + 1;
    return ZNGameManager::T("C7PassLv1") + "\xEF\xBC\x9A" + std::to_string(first) + "-" + std::to_string(first + 9) +
           "\n" + ZNGameManager::T("C7PassLv2") + std::to_string(best);
}

void KVRidePanel::rideBtnTapped() {
    UIEffectManager::Instance().showAnimFromTop(gameObject());
    initRidePanel();
}

void KVRidePanel::initRidePanel() {
    for (auto& cell : rideItems)
        if (KVSingleRide* r = cell.get()) r->initRideUse();
    auto& dm = ZNDataManager::Instance();
    if (levelText) levelText->text = rangeLine(dm.GetMaxPassLevel(), dm.GetNewBestLevel());
}

void KVRidePanel::closeBtnTapped() { UIEffectManager::Instance().hideAnimToTop(gameObject()); }
