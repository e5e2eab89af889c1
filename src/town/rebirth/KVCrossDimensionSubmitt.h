#pragma once
// At scene start: reports a reborn kingdom's dimension to the publisher edition's host,
// and hands the scene's loading panel to the back-key controller for its exit flow.
#include "platform/engine/component.h"
#include "platform/engine/ref.h"

namespace platform {
class Object;
}

class KVCrossDimensionSubmitt : public platform::Component {
  public:
    platform::Ref<platform::Object> loadingPanel;

    void Start() override;
    // Sent again at every start; nothing records that it went out.
    void crossDimensionSubmit();
};
