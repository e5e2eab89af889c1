/*
 * Makes a short-lived copy of a template for each toast, places it at the anchor, writes the text
 * into it and schedules its removal. The template has to be registered under its name before a
 * toast can be made from it. A small component for taking the keyboard focus lives here too.
 */
#include "shell/popouts/Toast.h"

#include "platform/engine/engine.h"
#include "platform/engine/object.h"
#include "platform/engine/resources.h"
#include "platform/ui/builder.h"
#include "platform/ui/ui_system.h"

#include <functional>

namespace {
// Searches depth first: the object itself, then each child's whole subtree in order. Null means
// there is no text anywhere below.
platform::Text* firstText(platform::Object& o) {
    if (auto* t = o.getComponent<platform::Text>()) return t;
    for (const auto& child : o.children())
        if (platform::Text* t = firstText(*child)) return t;
    return nullptr;
}
} // namespace

platform::Object* Toast::ShowToastUI(const std::string& text, platform::Object& parent) {
    platform::Object* copy = engine().resources().instantiate(toast, &parent);
    if (!copy) return nullptr;
    const platform::Object& at = anchor ? *anchor : gameObject();
    copy->transform.localScale = {1, 1};
    copy->transform.rotationZ = 0;
    copy->transform.anchoredPosition = at.transform.anchoredPosition;
    if (platform::Text* t = firstText(*copy)) t->text = text;
    copy->setActive(true);
    // The removal is scheduled at once, so a caller should not keep the returned pointer beyond
    // kSeconds.
    engine().destroy(*copy, kSeconds);
    return copy;
}

void Toast::registerTemplate(platform::Engine& engine) {
    engine.resources().registerTemplate(kTemplate, [](platform::Engine&, platform::Object* parent) -> platform::Object& {
        namespace ui = platform::ui;
        ui::Node box = ui::panel(*parent, "Toast", {600, 100}, platform::Color::rgba8(0, 0, 0, 200));
        // The empty text is what firstText finds later and ShowToastUI fills in.
        ui::text(box, "Text", "", 36);
        return box.object();
    });
}

void GetFocusOnEnable::OnEnable() {
    // The object's input field takes the keys; an object without one is still selected.
    platform::Component* target = gameObject().getComponent<platform::InputField>();
    platform::UiSystem::of(engine()).events().setFocus(target ? target : this);
}
