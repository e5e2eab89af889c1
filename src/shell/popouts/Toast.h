#pragma once
// A short text shown where the anchor stands, gone once it has been read.
#include "platform/engine/component.h"
#include "platform/engine/ref.h"

#include <string>

namespace platform {
class Engine;
}

class Toast : public platform::Component {
  public:
    static constexpr const char* kTemplate = "Windows/Toast";
    static constexpr float kSeconds = 2.5f;

    platform::Ref<platform::Object> anchor; // where a toast appears; the toast's own object when unset
    std::string toast = kTemplate;          // the template of one toast: an object with a text below

    // Shows the text under `parent`; returns the toast, or null without a template.
    platform::Object* ShowToastUI(const std::string& text, platform::Object& parent);
    platform::Object* ShowToast(const std::string& text) { return ShowToastUI(text, gameObject()); }

    static void registerTemplate(platform::Engine& engine);
};

// Gives the keyboard focus to its object whenever the object becomes active.
class GetFocusOnEnable : public platform::Component {
  public:
    void OnEnable() override;
};
