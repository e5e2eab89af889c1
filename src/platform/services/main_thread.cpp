/*
 * Wraps an engine's inbox as a function to which services post their completions.
 */
#include "platform/services/main_thread.h"

#include "platform/engine/engine.h"

namespace platform {

PostToMain postTo(Engine& engine) {
    // The engine is held by reference, so it must outlive the returned function.
    return [&engine](std::function<void()> task) { engine.inbox().post(std::move(task)); };
}

PostToMain postToCurrentEngine() {
    return [](std::function<void()> task) {
        if (auto* e = Engine::currentOrNull()) e->inbox().post(std::move(task));
        else logWarning("services: no engine to hand a completion to; dropped");
    };
}

}  // namespace platform
