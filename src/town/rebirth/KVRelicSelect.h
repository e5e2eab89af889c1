#pragma once
// The older rebirth panel: the same reward, compensation, sequence and reset as the
// rebirth panel, its breakdown in one text, and no count for the fighting tavern.
// Nothing in the town opens it any more.
#include "town/rebirth/KVRelicPanel.h"

class KVRelicSelect : public KVRelicPanel {
  public:
    platform::Ref<platform::Text> infoText;

    void UpdateStone() override;

  protected:
    void countTavernRebirth() override {}
};
