#pragma once
// The town's dialogue layer: faded in before every story or tutorial dialogue of the
// scene and out in the dialogue's end callback. One per scene; the last one started is
// `Instance()`. A scene without a dialogue layer makes both operations do nothing.
#include "platform/engine/component.h"
#include "platform/engine/ref.h"

namespace platform {
class CanvasGroup;
}

class KVHomeUIController : public platform::Component {
  public:
    static constexpr float kShowSeconds = 1.0f;
    static constexpr float kHideSeconds = 0.3f;

    platform::Ref<platform::CanvasGroup> dialogLayer;

    static KVHomeUIController* Instance();
    void Awake() override;
    void OnDestroy() override;

    void ShowDialogLayer();
    void HideDialogLayer();
};
