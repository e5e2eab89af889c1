#pragma once
// An object that looks different in the TORVEN edition: hidden there, or given another
// picture, and a companion object shown only there. Acts once, when the object starts.
#include "platform/engine/component.h"
#include "platform/engine/ref.h"

#include <string>

namespace platform {
class Object;
}

class KVTorVenHelper : public platform::Component {
  public:
    bool isHideObj = false;
    std::string replaceSp; // empty: the picture stays
    platform::Ref<platform::Object> objTorVenShow;

    void Start() override;
};
