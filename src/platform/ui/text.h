#pragma once
// A text: font, size, colour, alignment, wrapping, best fit, line spacing and rich-text
// colour tags. Layout is cached, so an unchanged text costs nothing per frame.
#include "platform/ui/graphic.h"
#include "platform/ui/text_layout.h"

namespace platform {

class Text : public Graphic {
  public:
    std::string text;
    std::string font; // empty: the default font
    float fontSize = 36;
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool wrap = true;
    bool truncateVertical = false;
    float lineSpacing = 1;
    bool bestFit = false;
    float minSize = 10, maxSize = 40;
    bool richText = true;
    // For text over pictures: an edge of `outlineWidth` units and/or a copy moved by
    // `shadowOffset` (units, y up), drawn under the glyphs; a clear colour draws none.
    Color outlineColor = Color::clear();
    float outlineWidth = 2;
    Color shadowColor = Color::clear();
    Vec2 shadowOffset{3, -4};

    TextSettings settings() const;
    float preferredWidth();
    float preferredHeight();
    // The laid-out text in the node's current rect: runs, and four vertices per code point
    // of `text` (tags included) in the node's space.
    const TextLayout& geometry();
    size_t vertexCount() { return geometry().vertices.size(); }

    void draw(DrawContext& ctx) override;

  private:
    const TextLayout& layoutIn(const Rect& rect, RenderMetrics& metrics);
    std::string cachedText_;
    TextSettings cachedSettings_;
    Rect cachedRect_;
    bool cached_ = false;
    TextLayout layout_;
};

} // namespace platform
