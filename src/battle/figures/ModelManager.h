#pragma once
// The process-wide holder of the figure templates: one per model kind and, for kinds
// 0 to 24, a bottom-aligned one whose feet stand on its node. Each template is an
// interface template made with Resources::instantiate; registerModelTemplates builds
// them from our own armatures, so a battle is readable before any art exists.
#include "foundations/ZNConstants.h"
#include "platform/engine/singleton.h"

#include <array>
#include <string>

namespace platform {
class Engine;
}

class ModelManager : public platform::Singleton<ModelManager> {
public:
    static constexpr int kModelKinds = 32;
    static constexpr int kFirstRegularOnlyKind = 25;  // 25 to 31 have no bottom-aligned form

    // Template paths by kind: "Models/model_soldier", ... ; bottom "Models/model_bottom_soldier".
    // An empty entry has no template.
    std::array<std::string, kModelKinds> models;
    std::array<std::string, kModelKinds> bottomModels;

    ModelManager();

    // The template of a kind: bottom-aligned when asked and the kind has one; "" outside 0 to 31.
    const std::string& templateOf(int kind, bool alignBottom) const;
    // The bare template name of a kind ("model_soldier"), "" outside 0 to 31.
    static std::string templateName(int kind, bool alignBottom);

    // Registers the 57 templates under "Models/".
    static void registerModelTemplates(platform::Engine& engine);
};
