#pragma once
// The relic screen of the home relic button: empty for now; it can only be closed.
#include "platform/engine/component.h"

class ZNRelicUpgrade : public platform::Component {
  public:
    void closeRelicUpgrade();
};
