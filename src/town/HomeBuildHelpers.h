#pragma once
// Small helpers the town's builder files share: a tap that calls a component's operation
// while the component lives, and a placed label.
#include "platform/engine/ref.h"
#include "platform/ui/builder.h"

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

} // namespace homebuild
