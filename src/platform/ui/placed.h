#pragma once
// Builders that place what they make at (x, y) from the parent's centre, and a tap
// handler bound to a component that may be gone by the time of the tap.
#include "platform/engine/ref.h"
#include "platform/ui/builder.h"

#include <functional>
#include <string>

namespace platform::ui {

// Calls `fn` on the target while it still exists; a tap after it is gone does nothing.
template <class T, class F> std::function<void()> call(T& target, F fn) {
    Ref<T> self(target);
    return [self, fn] {
        if (auto* t = self.get()) fn(*t);
    };
}

// A white, centred label `w` wide.
Text& labelAt(Object& parent, std::string name, float x, float y, float size = 30, float w = 400);
Button& buttonAt(Object& parent, std::string name, std::string label, float x, float y, std::function<void()> onTap,
                 Vec2 size = {260, 100});

}  // namespace platform::ui
