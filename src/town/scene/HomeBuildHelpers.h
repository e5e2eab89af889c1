#pragma once
// Small helpers the town's builder files share: a tap that calls a component's operation
// while the component lives, a placed label and a placed button.
#include "platform/engine/ref.h"
#include "platform/ui/builder.h"
#include "platform/ui/placed.h"

#include <functional>

#include <string>

namespace homebuild {

template <class C> auto tapOn(C& c, void (C::*op)()) {
    return [self = platform::Ref<C>(c), op] {
        if (auto* p = self.get()) (p->*op)();
    };
}

inline platform::Text& label(platform::ui::Node parent, const char* name, std::string content, float x, float y,
                             float size = 36, platform::TextAnchor align = platform::TextAnchor::MiddleLeft,
                             platform::Vec2 box = {560, 60}) {
    auto& t = platform::ui::text(parent, name, std::move(content), size, align, platform::Color::white(), box);
    t.gameObject().transform.anchoredPosition = {x, y};
    return t;
}

// A button of `size` at (x, y) from the parent's centre.
inline platform::Button& placedButton(platform::ui::Node parent, const char* name, std::string text,
                                      std::function<void()> tap, platform::Vec2 size, float x, float y) {
    return platform::ui::buttonAt(parent.object(), name, std::move(text), x, y, std::move(tap), size);
}

} // namespace homebuild
