#pragma once
// One tier of the old god's list: a full mark when unlocked, a mark without its image
// when it is the next tier, nothing for later tiers.
#include "platform/engine/component.h"
#include "platform/engine/ref.h"

namespace platform {
class Image;
class Object;
} // namespace platform

class OldGodItem : public platform::Component {
  public:
    platform::Ref<platform::Object> Unlock;
    platform::Ref<platform::Image> UnlockImage;
    bool _lock = false;

    void InitItem(bool isLock, bool isSelect);
};
