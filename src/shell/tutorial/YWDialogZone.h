#pragma once
// A place in a scene that carries a dialogue and an id; the id defaults to one made of
// the zone's position, so two zones never share it by accident.
#include "platform/engine/component.h"
#include "shell/tutorial/YWSceneDialog_Dialog.h"

#include <string>

class YWDialogZone : public platform::Component {
  public:
    YWDialogList dialogs;
    bool skippable = true;
    std::string dialogID;

    void Start() override;
    void Trigger() {}
};
