#pragma once
// The settings panel. Its screen comes with the settings and language work; the game
// manager opens the edition's panel through this operation.
#include "platform/engine/component.h"

class KVSettingPanel : public platform::Component {
  public:
    // Refreshes the panel's switches and texts from the settings.
    virtual void initSettingPanel() = 0;
};
