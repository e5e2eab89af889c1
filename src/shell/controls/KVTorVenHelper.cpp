/*
 * Compares the game's channel with TORVEN once at start and adjusts this object and its companion
 * to the result.
 */
#include "shell/controls/KVTorVenHelper.h"

#include "platform/engine/object.h"
#include "platform/ui/graphic.h"
#include "shell/game/ZNGameManager.h"

void KVTorVenHelper::Start() {
    const bool torven = ZNGameManager::Instance().channelType == ZNConstants::ChannelType::TORVEN;
    if (torven) {
        if (isHideObj) gameObject().setActive(false);
        if (auto* img = gameObject().getComponent<platform::Image>(); img && !replaceSp.empty()) img->sprite = replaceSp;
    }
    // Set in both cases, so outside that edition the companion is switched off.
    if (platform::Object* o = objTorVenShow.get()) o->setActive(torven);
}
