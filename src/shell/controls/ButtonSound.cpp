/*
 * Adds a listener to the Button on the same object; soundType is read at each click, so a later
 * change takes effect.
 */
#include "shell/controls/ButtonSound.h"

#include "platform/engine/object.h"
#include "platform/ui/selectable.h"
#include "shell/game/YWSoundManager.h"
#include "shell/game/ZNGameManager.h"

void ButtonSound::Awake() {
    auto* b = gameObject().getComponent<platform::Button>();
    if (!b) return;
    button = platform::Ref<platform::Button>(b);
    b->onClick.addListener([this] {
        if (auto* sound = ZNGameManager::Instance().audioManager.get()) sound->PlayButtonSound(soundType);
    });
}
