#pragma once
// The rebirth door on the town map. It lights up once the maximum pass level reaches
// the end of the current chapter range (unlockedChapter × 500 + 100) and opens the
// rebirth panel; before the very first rebirth only the tutorial may light it.
#include "platform/engine/component.h"
#include "platform/engine/ref.h"

namespace platform {
class Button;
class Image;
class Object;
} // namespace platform
class KVRelicPanel;

class ZNReactiveDoor : public platform::Component {
  public:
    bool isDoorActive = false;
    platform::Ref<platform::Object> activeSign;
    platform::Ref<platform::Image> door;
    platform::Ref<platform::Button> activeBtn;
    platform::Ref<KVRelicPanel> relicPanel;

    // The level at which a kingdom with that many great chapters unlocked may be reborn.
    static int doorLevel(int unlockedChapter) { return unlockedChapter * 500 + 100; }

    void Start() override { initReactiveDoor(); }
    void initReactiveDoor();
    void refreshDoorState();
    void activeBtnTapped();
};
