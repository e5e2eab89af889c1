#pragma once
// One lock icon on the town map: shown while the kingdom level is below its feature's
// level, then a "new" badge until the feature is first opened.
#include "platform/engine/component.h"
#include "platform/engine/ref.h"

#include <array>

namespace platform {
class Object;
}

class KVSingleLock : public platform::Component {
  public:
    // Required shown kingdom level by lock index.
    static constexpr std::array<int, 19> kLockLevels = {2, 2, 3, 4, 5, 7, 8, 9, 12, 17,
                                                        22, 22, 32, 102, 102, 5, 22, 3, 5};

    int index = 0; // position in the town's lock list
    int reqUnlockLv = 0;
    platform::Ref<platform::Object> lockImg, newImg;
    bool state = true; // locked

    void initLock();
};
