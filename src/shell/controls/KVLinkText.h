#pragma once
// A link written as underlined text: the child text `underline` gets as many
// underscores as fit under the link (at least one), and a tap opens the terms of use
// (`type` 0) or the privacy policy (any other type).
#include "platform/engine/component.h"
#include "platform/engine/ref.h"

#include <string>

namespace platform {
class Engine;
class Text;
} // namespace platform

class KVLinkText : public platform::Component {
  public:
    static constexpr const char* kTermsKey = "shell.termsOfUseUrl";
    static constexpr const char* kPrivacyKey = "shell.privacyPolicyUrl";

    int type = 0;
    platform::Ref<platform::Text> linkText, underline;

    void Awake() override;
    void Start() override { buildLink(); }
    void buildLink();
    void linkTapped();
    // Underscores under a link of that width: the nearest whole number, halves to even,
    // and never fewer than one.
    static int underscoreCount(float linkWidth, float underscoreWidth);
    // The address of the terms of use or of the privacy policy (settings, with defaults).
    static std::string pageUrl(platform::Engine& engine, bool termsOfUse);
};
