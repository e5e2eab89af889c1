#pragma once
// Small helpers so a panel reads as code: a canvas, panels, texts, buttons, lists and
// scroll views, each placed with chained calls; and Elements, which resolves a panel's
// named parts once, when the panel is built, failing there with the panel's and the
// element's names.
#include "platform/engine/object.h"
#include "platform/ui/graphic.h"
#include "platform/ui/input_field.h"
#include "platform/ui/layout_group.h"
#include "platform/ui/scroll_rect.h"
#include "platform/ui/selectable.h"
#include "platform/ui/text.h"

#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace platform::ui {

class Node {
  public:
    explicit Node(Object& o) : o_(&o) {}
    Object& object() const { return *o_; }
    operator Object&() const { return *o_; }
    Transform& transform() const { return o_->transform; }

    Node& size(float w, float h);
    Node& at(float x, float y);     // anchored position
    Node& anchor(float x, float y); // both anchors at one point of the parent
    Node& anchors(Vec2 min, Vec2 max);
    Node& pivot(float x, float y);
    Node& stretch(Padding inset = {}); // fill the parent, less an inset
    Node& scale(float s);
    Node& active(bool a);
    Node child(std::string name) const;
    template <class T, class... A> T& add(A&&... a) const {
        return o_->addComponent<T>(std::forward<A>(a)...);
    }
    Image& image(std::string sprite = {}, Color color = Color::white()) const;

  private:
    Object* o_;
};

Node node(Object& parent, std::string name);
Node canvas(Engine& engine, std::string name, int sortingOrder = 0);
// A panel: a box (picture or plain colour) with a canvas group for fades. Without a
// colour or picture it is dressed as the theme's panel.
Node panel(Object& parent, std::string name, Vec2 size, std::optional<Color> color = std::nullopt,
           std::string sprite = {});
Text& text(Object& parent, std::string name, std::string content, float fontSize = 36,
           TextAnchor alignment = TextAnchor::MiddleCenter, Color color = Color::white(),
           Vec2 size = {600, 80});
// Without a colour the button is dressed as the theme's secondary button.
Button& button(Object& parent, std::string name, std::string label, std::function<void()> onClick = {},
               Vec2 size = {320, 110}, std::optional<Color> color = std::nullopt);
Toggle& toggle(Object& parent, std::string name, std::string label, bool on = false, Vec2 size = {320, 80});
Slider& slider(Object& parent, std::string name, float value = 0, Vec2 size = {500, 40});
InputField& inputField(Object& parent, std::string name, std::string placeholder = {}, Vec2 size = {600, 90});
// A list: children placed one after another (vertical or horizontal), sized to them.
HorizontalOrVerticalLayoutGroup& list(Object& parent, std::string name, bool vertical = true,
                                      float spacing = 10, Vec2 size = {600, 600});
GridLayoutGroup& grid(Object& parent, std::string name, Vec2 cellSize, Vec2 spacing = {10, 10},
                      Vec2 size = {600, 600});
// A masked scroll view whose "Content" child grows with what is put in it.
ScrollRect& scrollList(Object& parent, std::string name, Vec2 size, bool vertical = true, float spacing = 10);

struct BuildError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

class Elements {
  public:
    Elements(Object& root, std::string panelName) : root_(root), panel_(std::move(panelName)) {}
    Object& object(std::string_view path) const;
    template <class T> T& get(std::string_view path) const {
        Object& o = object(path);
        if (auto* c = o.getComponent<T>()) return *c;
        fail(path, typeid(T).name());
    }

  private:
    [[noreturn]] void fail(std::string_view path, const char* missingType) const;
    Object& root_;
    std::string panel_;
};

} // namespace platform::ui
