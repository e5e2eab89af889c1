#pragma once
// The opening steps the town's panels share: the scene's panel found (a missing one is
// logged), shown at full scale with the standard fade-in; and the cross-dimension tip
// of the panels whose progress a special tool keeps over a rebirth.
#include "platform/engine/engine.h"
#include "platform/engine/log.h"
#include "platform/engine/object.h"
#include "shell/popouts/UIEffectManager.h"

namespace platform {
class Text;
}

template <class Panel> Panel* showTownPanel(platform::Engine& engine, const char* what) {
    auto* panel = engine.findObjectOfType<Panel>(true);
    if (!panel) {
        platform::logWarning("the ", what, " is not in this scene");
        return nullptr;
    }
    panel->gameObject().transform.localScale = {1, 1};
    UIEffectManager::Instance().showAnimFadeIn(panel->gameObject());
    return panel;
}

// Hidden in the first dimension; else the tip says whether the tool keeps the panel's
// progress, and the button to the tools shows while it does not.
void showCrossInfoTip(platform::Text* tip, platform::Object* button, bool kept);
