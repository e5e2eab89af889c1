#pragma once
// Shows a closed knight panel with the fade-in; an open one stays as it is.
#include "platform/engine/object.h"
#include "shell/popouts/UIEffectManager.h"

inline void showKnightPanel(platform::Object& panel) {
    if (panel.activeSelf()) return;
    panel.setActive(true);
    UIEffectManager::Instance().showAnimFadeIn(panel);
}
