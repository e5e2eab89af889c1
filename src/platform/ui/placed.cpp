/*
 * Makes labels and buttons with the general builders, then moves them to the given position.
 */
#include "platform/ui/placed.h"

#include "platform/engine/object.h"
#include "platform/ui/selectable.h"
#include "platform/ui/text.h"

namespace platform::ui {

Text& labelAt(Object& parent, std::string name, float x, float y, float size, float w) {
    // The label starts without text, in a box 50 high.
    auto& t = text(parent, std::move(name), "", size, TextAnchor::MiddleCenter, Color::white(), {w, 50});
    t.gameObject().transform.anchoredPosition = {x, y};
    return t;
}

Button& buttonAt(Object& parent, std::string name, std::string label, float x, float y, std::function<void()> onTap,
                 Vec2 size) {
    // The strings and the handler arrive by value and are moved on.
    auto& b = button(parent, std::move(name), std::move(label), std::move(onTap), size);
    Node(b.gameObject()).at(x, y);
    return b;
}

}  // namespace platform::ui
