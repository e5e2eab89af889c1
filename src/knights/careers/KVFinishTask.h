#pragma once
// The finish mark a quest step shows once it is done, made from its template the
// first time it is placed; without a template it logs once and stays hidden.
#include "platform/engine/component.h"
#include "platform/engine/ref.h"

#include <string>

namespace platform {
class Engine;
class Object;
}  // namespace platform

class KVFinishTask : public platform::Component {
public:
    static constexpr const char* kTemplate = "Prefabs/FinishTask";
    std::string loadPath = kTemplate;
    platform::Ref<platform::Object> display_Go;
    bool isFinish = false;
    bool initialization = false;

    void Init(bool finish);
    void SwitchState(bool finish);

    // Puts a mark on `holder` (once) and shows it exactly when `finish`.
    static void SetFinishDisplay(platform::Object& holder, bool finish);
    // The mark's template: a check picture over its holder.
    static void registerTemplate(platform::Engine& engine);
};
