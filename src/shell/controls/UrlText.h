#pragma once
// A text with inline links, each written as <a href=NAME>label</a>. The shown text
// colours every label; a click inside a label's boxes (one per line it covers) opens
// the address that `Urls` holds for its name.
#include "platform/engine/component.h"
#include "platform/engine/ref.h"
#include "platform/ui/event_system.h"
#include "platform/ui/geometry.h"

#include <map>
#include <string>
#include <vector>

namespace platform {
class Text;
}

class UrlText : public platform::Component, public platform::PointerClickHandler {
  public:
    static constexpr const char* kLinkColor = "#5A9DFF";
    using Box = platform::Rect; // in the text's space
    struct Link {
        int startIndex = 0, endIndex = 0; // vertex indexes, four per shown character
        std::string urlName;
        std::vector<Box> boxes;
    };

    platform::Ref<platform::Text> text;
    std::map<std::string, std::string> Urls;
    std::vector<Link> links;

    void Awake() override;
    // Writes the shown text for a source text holding anchor tags.
    void setSource(const std::string& source);
    // The boxes of every link from the text's current geometry.
    void buildBoxes();
    // The link under a point in the text's own space, or null.
    const Link* linkAt(platform::Vec2 local) const;
    void onPointerClick(platform::PointerEvent& e) override;
    // Opens the link at a point in the text's space; false when the point is on no link.
    bool clickAt(platform::Vec2 local);

    // The output text and its links for a source, without geometry.
    static std::string outputOf(const std::string& source, std::vector<Link>& links);
};
