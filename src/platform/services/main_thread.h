#pragma once
// How a service hands a completion to the main thread: through an engine's inbox.
#include <functional>

namespace platform {

class Engine;

using PostToMain = std::function<void(std::function<void()>)>;

PostToMain postTo(Engine& engine);
// Posts to whichever engine is current at the moment of posting (the fakes: tests make
// a fresh engine each).
PostToMain postToCurrentEngine();

}  // namespace platform
