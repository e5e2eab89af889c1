/*
 * Builds interface objects out of nodes and components, and looks up the parts of a finished
 * panel. Each builder makes a rect child of the given parent, sizes it, adds its components and
 * returns the one callers go on to configure; compound widgets build their children by the same
 * helpers and then link them by reference. A Node only points at its object, so copying one is
 * cheap and does not copy the object. Failed lookups throw instead of returning null.
 */
#include "platform/ui/builder.h"

#include "platform/engine/engine.h"
#include "platform/ui/theme.h"

#include <cxxabi.h>
#include <memory>

namespace platform::ui {

Node& Node::size(float w, float h) {
    // This is the full size only while both anchors meet at a point; between spread anchors it is
    // added to the span, which is why stretch sets negative values.
    o_->transform.sizeDelta = {w, h};
    return *this;
}
Node& Node::at(float x, float y) {
    o_->transform.anchoredPosition = {x, y};
    return *this;
}
Node& Node::anchor(float x, float y) {
    o_->transform.anchorMin = o_->transform.anchorMax = {x, y};
    return *this;
}
Node& Node::anchors(Vec2 min, Vec2 max) {
    o_->transform.anchorMin = min;
    o_->transform.anchorMax = max;
    return *this;
}
Node& Node::pivot(float x, float y) {
    o_->transform.pivot = {x, y};
    return *this;
}
Node& Node::stretch(Padding in) {
    Transform& t = o_->transform;
    t.anchorMin = {0, 0};
    t.anchorMax = {1, 1};
    t.pivot = {0.5f, 0.5f};
    // An inset of 96 on the left alone makes the box 96 narrower and moves its centre 48 to the
    // right, so the left edge comes in by 96 and the right edge stays. Vertically, y points up, so
    // a larger bottom inset raises the centre.
    t.sizeDelta = {-(in.left + in.right), -(in.top + in.bottom)};
    t.anchoredPosition = {(in.left - in.right) / 2, (in.bottom - in.top) / 2};
    return *this;
}
Node& Node::scale(float s) {
    o_->transform.localScale = {s, s};
    return *this;
}
Node& Node::active(bool a) {
    o_->setActive(a);
    return *this;
}
Node Node::child(std::string name) const {
    return node(*o_, std::move(name));
}
Image& Node::image(std::string sprite, Color color) const {
    auto& img = o_->addComponent<Image>();
    img.sprite = std::move(sprite);
    img.color = color;
    return img;
}

Node node(Object& parent, std::string name) {
    Object& o = parent.engine().createObject(std::move(name), &parent);
    // Marked as a rect here, so the anchors and sizes set through Node apply to every object the
    // builders make.
    o.transform.isRect = true;
    return Node(o);
}

Node canvas(Engine& engine, std::string name, int sortingOrder) {
    Object& o = engine.createObject(std::move(name));
    o.transform.isRect = true;
    o.layer = 5; // "UI"
    o.addComponent<Canvas>().sortingOrder = sortingOrder;
    return Node(o);
}

Node panel(Object& parent, std::string name, Vec2 size, std::optional<Color> color, std::string sprite) {
    Node n = node(parent, std::move(name));
    n.size(size.x, size.y);
    // Worked out before the sprite is moved from below. Giving either a colour or a picture opts
    // out of the theme.
    bool themed = !color && sprite.empty();
    Image& img = n.image(std::move(sprite), color.value_or(Color::white()));
    if (themed) Theme::of(parent.engine()).dressPanel(img);
    n.add<CanvasGroup>();
    return n;
}

Text& text(Object& parent, std::string name, std::string content, float fontSize, TextAnchor alignment,
           Color color, Vec2 size) {
    Node n = node(parent, std::move(name));
    n.size(size.x, size.y);
    auto& t = n.add<Text>();
    t.text = std::move(content);
    t.fontSize = fontSize;
    t.alignment = alignment;
    t.color = color;
    // Text does not catch the pointer, so a label leaves clicks to the button or field it lies on.
    t.raycastTarget = false;
    return t;
}

Button& button(Object& parent, std::string name, std::string label, std::function<void()> onClick, Vec2 size,
               std::optional<Color> color) {
    Node n = node(parent, std::move(name));
    n.size(size.x, size.y);
    Image& img = n.image({}, color.value_or(Color::white()));
    const Theme& theme = Theme::of(parent.engine());
    // A colour given by the caller turns off the theme for the label below as well as for the box.
    if (!color) theme.dressButton(img);
    auto& b = n.add<Button>();
    // An empty function is not registered, because calling one would throw.
    if (onClick) b.onClick.addListener(std::move(onClick));
    // With an empty label there is no "Text" child at all, so a lookup of that name fails.
    if (!label.empty()) {
        auto& t = text(n, "Text", std::move(label), 40);
        if (!color) theme.dressTitle(t);
        // Replaces the default text size with the whole area of the button.
        Node(t.gameObject()).stretch();
    }
    return b;
}

Toggle& toggle(Object& parent, std::string name, std::string label, bool on, Vec2 size) {
    Node n = node(parent, std::move(name));
    n.size(size.x, size.y);
    n.image({}, Color::clear());
    // A square as high as the row, held at the middle of its left edge. The chain returns a
    // reference to a temporary Node, so the result must be copied, as here, and not bound to a
    // reference.
    Node box = n.child("Background").anchor(0, 0.5f).pivot(0, 0.5f).size(size.y, size.y);
    box.image({}, Color::rgba8(230, 230, 230));
    Node mark = box.child("Checkmark").stretch({12, 12, 12, 12});
    mark.image({}, Color::rgba8(60, 170, 90)).raycastTarget = false;
    auto& label_ = text(n, "Label", std::move(label), 36, TextAnchor::MiddleLeft);
    // The label starts 16 units past the square: at the default height of 80 the left inset is 96.
    Node(label_.gameObject()).stretch({size.y + 16, 0, 0, 0});
    auto& t = n.add<Toggle>();
    t.graphic = Ref<Object>(mark.object());
    t.setIsOnWithoutNotify(on);
    return t;
}

Slider& slider(Object& parent, std::string name, float value, Vec2 size) {
    Node n = node(parent, std::move(name));
    n.size(size.x, size.y);
    n.image({}, Color::rgba8(60, 60, 70));
    Node fill = n.child("Fill");
    fill.image({}, Color::rgba8(90, 160, 240)).raycastTarget = false;
    // The handle stands a little proud of the bar across it, whichever way the bar runs: a
    // size taken from the long side would cover the screen around a standing bar.
    const float thick = std::min(size.x, size.y);
    // A 500 by 40 bar gets a knob 48 wide and 64 high; a 40 by 500 bar gets 64 by 48. A square
    // counts as lying.
    const Vec2 knob = size.x >= size.y ? Vec2{thick * 1.2f, thick * 1.6f} : Vec2{thick * 1.6f, thick * 1.2f};
    Node handle = n.child("Handle").size(knob.x, knob.y);
    handle.image({}, Color::rgba8(240, 240, 240)).raycastTarget = false;
    auto& s = n.add<Slider>();
    s.fillRect = Ref<Object>(fill.object());
    s.handleRect = Ref<Object>(handle.object());
    s.setValueWithoutNotify(value);
    return s;
}

InputField& inputField(Object& parent, std::string name, std::string placeholder, Vec2 size) {
    Node n = node(parent, std::move(name));
    n.size(size.x, size.y);
    n.image({}, Color::rgba8(250, 250, 250));
    auto& hint = text(n, "Placeholder", std::move(placeholder), 36, TextAnchor::MiddleLeft,
                      Color::rgba8(150, 150, 150));
    Node(hint.gameObject()).stretch({16, 16, 0, 0});
    auto& value = text(n, "Text", {}, 36, TextAnchor::MiddleLeft, Color::rgba8(20, 20, 20));
    // The same inset as the placeholder, so typed text begins where the hint did.
    Node(value.gameObject()).stretch({16, 16, 0, 0});
    // Markup typed by the user is shown as typed and not interpreted, and the value stays on one
    // line.
    value.richText = false;
    value.wrap = false;
    auto& f = n.add<InputField>();
    f.textComponent = Ref<Text>(value);
    f.placeholder = Ref<Object>(hint.gameObject());
    return f;
}

HorizontalOrVerticalLayoutGroup& list(Object& parent, std::string name, bool vertical, float spacing,
                                      Vec2 size) {
    Node n = node(parent, std::move(name));
    n.size(size.x, size.y);
    // The two groups are sibling types with no common pointer type of their own, so one branch is
    // cast to the base for the conditional to compile.
    HorizontalOrVerticalLayoutGroup* g =
        vertical ? static_cast<HorizontalOrVerticalLayoutGroup*>(&n.add<VerticalLayoutGroup>())
                 : &n.add<HorizontalLayoutGroup>();
    g->spacing = spacing;
    return *g;
}

GridLayoutGroup& grid(Object& parent, std::string name, Vec2 cellSize, Vec2 spacing, Vec2 size) {
    Node n = node(parent, std::move(name));
    n.size(size.x, size.y);
    auto& g = n.add<GridLayoutGroup>();
    g.cellSize = cellSize;
    g.spacing = spacing;
    return g;
}

ScrollRect& scrollList(Object& parent, std::string name, Vec2 size, bool vertical, float spacing) {
    Node view = node(parent, std::move(name));
    view.size(size.x, size.y);
    view.image({}, Color::rgba8(0, 0, 0, 60));
    view.add<RectMask>();
    Node content = view.child("Content");
    // A vertical list hangs from the top edge and takes the view's width, so added rows extend it
    // downwards; a horizontal one starts at the left edge, takes the view's height and extends to
    // the right.
    if (vertical)
        content.anchors({0, 1}, {1, 1}).pivot(0.5f, 1).size(0, 0);
    else
        content.anchors({0, 0}, {0, 1}).pivot(0, 0.5f).size(0, 0);
    HorizontalOrVerticalLayoutGroup* g =
        vertical ? static_cast<HorizontalOrVerticalLayoutGroup*>(&content.add<VerticalLayoutGroup>())
                 : &content.add<HorizontalLayoutGroup>();
    g->spacing = spacing;
    g->childAlignment = vertical ? TextAnchor::UpperCenter : TextAnchor::MiddleLeft;
    // Fitted along the scrolling axis only; the other axis follows the anchors set above.
    auto& fit = content.add<ContentSizeFitter>();
    (vertical ? fit.verticalFit : fit.horizontalFit) = ContentSizeFitter::Fit::PreferredSize;
    auto& s = view.add<ScrollRect>();
    s.content = Ref<Object>(content.object());
    s.vertical = vertical;
    s.horizontal = !vertical;
    return s;
}

// Gives a reference that is never null: a path that matches nothing throws with the panel's name
// and the path.
Object& Elements::object(std::string_view path) const {
    if (Object* o = root_.find(path)) return *o;
    throw BuildError("panel '" + panel_ + "' has no element '" + std::string(path) + "'");
}

void Elements::fail(std::string_view path, const char* missingType) const {
    int status = 0;
    // The demangler allocates its result with malloc, so it is released with free. On failure the
    // raw type name goes into the message instead.
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(missingType, nullptr, nullptr, &status),
                                                std::free);
    std::string type = status == 0 && name ? name.get() : missingType;
    throw BuildError("panel '" + panel_ + "': element '" + std::string(path) + "' has no " + type);
}

} // namespace platform::ui
