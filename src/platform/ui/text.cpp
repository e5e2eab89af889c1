/*
 * Gathers the public fields into TextSettings, lays the text out through a one-entry cache and
 * turns the resulting runs into draw commands. Drawing uses the rectangle handed to it, while
 * geometry() first brings the screen layout up to date and uses the node's own rectangle; both
 * share the cache.
 */
#include "platform/ui/text.h"

#include "platform/engine/engine.h"
#include "platform/ui/ui_system.h"

#include <cmath>

namespace platform {
namespace {
// Part of the cache test in layoutIn(): a setting that affects layout must be compared here and
// copied in settings(), or changing it would keep showing the old layout.
bool sameSettings(const TextSettings& a, const TextSettings& b) {
    return a.font == b.font && a.fontSize == b.fontSize && a.alignment == b.alignment && a.wrap == b.wrap &&
           a.truncateVertical == b.truncateVertical && a.lineSpacing == b.lineSpacing &&
           a.bestFit == b.bestFit && a.minSize == b.minSize && a.maxSize == b.maxSize &&
           a.richText == b.richText;
}
} // namespace

TextSettings Text::settings() const {
    TextSettings s;
    s.font = font;
    s.fontSize = fontSize;
    s.alignment = alignment;
    s.wrap = wrap;
    s.truncateVertical = truncateVertical;
    s.lineSpacing = lineSpacing;
    s.bestFit = bestFit;
    s.minSize = minSize;
    s.maxSize = maxSize;
    s.richText = richText;
    return s;
}

float Text::preferredWidth() {
    return preferredTextWidth(text, settings(), UiSystem::of(engine()).metrics());
}

// Wrapping makes the height depend on the width, so the layout must be current first. A node not
// laid out falls back to its sizeDelta width.
float Text::preferredHeight() {
    auto& ui = UiSystem::of(engine());
    ui.layoutIfStale();
    const UiNode* n = ui.node(gameObject());
    float width = n ? n->rect.width() : gameObject().transform.sizeDelta.x;
    return preferredTextHeight(text, settings(), width, ui.metrics());
}

// The returned reference is to the cached layout, which a later call with another text, rectangle
// or setting overwrites. Colour and outline fields are not part of the test, as draw() applies
// them afterwards.
const TextLayout& Text::layoutIn(const Rect& rect, RenderMetrics& metrics) {
    TextSettings s = settings();
    if (cached_ && cachedRect_ == rect && cachedText_ == text && sameSettings(s, cachedSettings_))
        return layout_;
    layout_ = layoutText(text, s, rect, metrics);
    cachedText_ = text;
    cachedSettings_ = s;
    cachedRect_ = rect;
    cached_ = true;
    return layout_;
}

const TextLayout& Text::geometry() {
    auto& ui = UiSystem::of(engine());
    ui.layoutIfStale();
    const UiNode* n = ui.node(gameObject());
    return layoutIn(n ? n->rect : Rect{}, ui.metrics());
}

void Text::draw(DrawContext& ctx) {
    // The text's own alpha fades everything, so at zero even coloured runs and the shadow are
    // skipped.
    if (text.empty() || color.a <= 0) return;
    const TextLayout& l = layoutIn(ctx.rect, ctx.metrics);
    // The font's own line height; l.lineHeight also contains the line spacing, which would stretch
    // the boxes.
    float glyphHeight = ctx.metrics.lineHeight(font, l.fontSize);
    // `over`: one colour for every run (shadow, outline); null: the runs' own colours.
    auto emit = [&](const Color* over, Vec2 shift) {
        for (const TextRun& run : l.runs) {
            // A tag's colour keeps its own alpha times the text's: 0.5 and 0.5 draw at 0.25.
            Color k = over ? *over : run.color ? run.color->withAlpha(run.color->a * color.a) : color;
            if (k.a <= 0) continue;
            Rect box{run.x + shift.x, run.top - glyphHeight + shift.y, run.x + run.width + shift.x, run.top + shift.y};
            DrawCommand& cmd = ctx.box(DrawCommand::Kind::Text, box, k);
            cmd.text = run.text;
            cmd.font = font;
            cmd.fontPixels = l.fontSize * ctx.unitPixels;
            cmd.tintGlyphs = over != nullptr;
        }
    };
    // Under the glyphs: the shadow, then the outline as eight copies around them. Both
    // take the text's fade.
    if (shadowColor.a > 0) {
        Color shade = shadowColor.withAlpha(shadowColor.a * color.a);
        emit(&shade, shadowOffset);
    }
    if (outlineColor.a > 0 && outlineWidth > 0) {
        Color edge = outlineColor.withAlpha(outlineColor.a * color.a);
        for (int i = 0; i < 8; ++i) {
            // Steps of 45 degrees: a width of 2 shifts the diagonal copies by about 1.41 on both
            // axes.
            float a = float(i) * 3.14159265f / 4;
            emit(&edge, {outlineWidth * std::cos(a), outlineWidth * std::sin(a)});
        }
    }
    // Drawn last so the glyphs lie over the shadow and outline.
    emit(nullptr, {0, 0});
}

} // namespace platform
