#pragma once
// The small lost-run panel: home, or the run again from its first level.
#include "platform/engine/component.h"

class ZNGameFail : public platform::Component {
public:
    void homeBtnTapped();
    // The replay starts a fresh run: this moment's coins and no drops, as the result
    // panel's replay does, so the next result counts only the new run.
    void replayBtnTapped();
};
