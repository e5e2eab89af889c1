#pragma once
// Headless shortcuts: work whose result nobody looks at is left for later, and done the
// moment something looks. A headless run with them plays the very same game as one
// without, only faster. VANTORELS_SHORTCUTS=off (or 0) turns them off for a whole process,
// so a run can be compared with and without. An engine takes them only when its maker says
// so (`Shortcuts::on`: the headless game, the scripted player's worlds, the benchmarks): a
// unit test that reads a part straight after moving it sees it moved.
#include "platform/engine/engine.h"
#include "platform/engine/ref.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace platform {

struct Shortcuts {
    bool on = false;
    static bool allowedByEnvironment() {
        static const bool allowed = [] {
            const char* v = std::getenv("VANTORELS_SHORTCUTS");
            return !v || (std::strcmp(v, "off") != 0 && std::strcmp(v, "0") != 0);
        }();
        return allowed;
    }
};

// Only a headless engine takes them: a window draws every frame anyway.
inline bool shortcutsOn(Engine& engine) {
    return engine.options().headless && engine.state<Shortcuts>().on && Shortcuts::allowedByEnvironment();
}

// Figures whose pose is left unwritten until something reads their parts (the layout,
// and so every draw, tap and screen position, settles them first).
struct WaitingPoses {
    std::vector<Ref<Component>> waiting;
    void (*settle)(Component&) = nullptr;
    size_t compactAt = 256;

    void add(Component& c) {
        if (waiting.size() >= compactAt) {
            std::erase_if(waiting, [](const Ref<Component>& r) { return !r; });
            compactAt = std::max<size_t>(256, waiting.size() * 2);
        }
        waiting.emplace_back(&c);
    }
};

inline void settlePoses(Engine& engine) {
    auto& w = engine.state<WaitingPoses>();
    if (w.waiting.empty()) return;
    std::vector<Ref<Component>> list;
    list.swap(w.waiting);
    for (auto& r : list)
        if (Component* c = r.get()) w.settle(*c);
    list.clear();
    if (w.waiting.empty()) w.waiting.swap(list); // keeps the buffer
}

} // namespace platform
