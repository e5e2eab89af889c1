/*
 * Decides from the maximum pass level and the tutorial setting whether the rebirth door shows, and
 * opens the rebirth panel on a tap.
 */
#include "town/rebirth/ZNReactiveDoor.h"

#include "platform/engine/object.h"
#include "platform/ui/graphic.h"
#include "platform/ui/selectable.h"
#include "rules/ZNDataManager.h"
#include "shell/popouts/UIEffectManager.h"
#include "town/rebirth/KVRelicPanel.h"

void ZNReactiveDoor::initReactiveDoor() {
    auto& dm = ZNDataManager::Instance();
    // With no chapter unlocked the door needs level 100, with one 600, with two 1100; the exact
    // level is enough.
    isDoorActive = dm.GetMaxPassLevel() >= doorLevel(dm.playerData->unlockedChapter());
    if (dm.GetDimension() == 0 && dm.settingData->tut_reborn() == 0) isDoorActive = false;
    refreshDoorState();
}

void ZNReactiveDoor::refreshDoorState() {
    platform::Image* picture = door.get();
    if (!isDoorActive) {
        if (picture) picture->gameObject().setActive(false);
        return;
    }
    if (auto* sign = activeSign.get()) sign->setActive(true);
    if (picture) {
        picture->color = platform::Color::white();
        picture->gameObject().setActive(true);
    }
    if (auto* btn = activeBtn.get()) btn->interactable = true;
}

void ZNReactiveDoor::activeBtnTapped() {
    KVRelicPanel* panel = relicPanel.get();
    if (!panel) return;
    panel->gameObject().transform.localScale = {1, 1};
    panel->InitRelicPanel();
    // The panel is filled before it fades in, so no old numbers show.
    UIEffectManager::Instance().showAnimFadeIn(panel->gameObject());
}
