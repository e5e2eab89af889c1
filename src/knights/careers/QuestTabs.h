#pragma once
// The tab row the career quest panels share: one page per step, a lock on each step not
// yet reached, the chosen tab's button drawn "on".
#include "platform/engine/ref.h"

#include <string>
#include <vector>

namespace platform {
class Object;
}

namespace questtabs {
using Objects = std::vector<platform::Ref<platform::Object>>;

// Shows the lock of every tab past `step`.
void showLocks(const Objects& locks, int step);
// Shows page `id` alone and draws its button with `on`, the others with `off`.
void select(const Objects& buttons, const Objects& pages, const std::string& on, const std::string& off, int id);
}  // namespace questtabs
