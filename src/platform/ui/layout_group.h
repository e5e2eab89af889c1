#pragma once
// Layout groups place their active children; a content-size fitter sizes its node to
// what it holds. Children are placed from the parent's top-left corner.
#include "platform/engine/component.h"
#include "platform/ui/geometry.h"
#include "platform/ui/text_layout.h"

#include <vector>

namespace platform {

class Object;
class UiSystem;

struct Padding {
    float left = 0, right = 0, top = 0, bottom = 0;
};

class LayoutElement : public Component {
  public:
    float preferredWidth = -1, preferredHeight = -1; // < 0: not set
    bool ignoreLayout = false;
};

class LayoutGroup : public Component {
  public:
    Padding padding;
    TextAnchor childAlignment = TextAnchor::UpperLeft;

    virtual void arrange(Object& self, const Rect& rect, UiSystem& ui) = 0;
    virtual Vec2 preferredSize(Object& self, const Rect& rect, UiSystem& ui) = 0;
    // Where `arrange` would put `child`, written into `placed` (a copy of the child's
    // transform) instead of the child; false when the group sizes its children, whose
    // preferred sizes a layout would have to work out first.
    virtual bool planFor(Object& self, const Rect& rect, const Object& child, Transform& placed,
                         UiSystem& ui) = 0;

  protected:
    static std::vector<Object*> layoutChildren(Object& self);
    // Places a child with its top-left corner at (x, y below the top) and size (w, h).
    static void place(Transform& child, float x, float y, float w, float h);
};

class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
  public:
    float spacing = 0;
    bool childControlWidth = false, childControlHeight = false;
    bool childForceExpandWidth = false, childForceExpandHeight = false;

    void arrange(Object& self, const Rect& rect, UiSystem& ui) override;
    Vec2 preferredSize(Object& self, const Rect& rect, UiSystem& ui) override;
    bool planFor(Object& self, const Rect& rect, const Object& child, Transform& placed,
                 UiSystem& ui) override;

  protected:
    explicit HorizontalOrVerticalLayoutGroup(bool vertical) : vertical_(vertical) {}

  private:
    template <class Put> void arrangeWith(Object& self, const Rect& rect, UiSystem& ui, Put&& put);
    bool vertical_;
};

class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
  public:
    HorizontalLayoutGroup() : HorizontalOrVerticalLayoutGroup(false) {}
};
class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
  public:
    VerticalLayoutGroup() : HorizontalOrVerticalLayoutGroup(true) {}
};

class GridLayoutGroup : public LayoutGroup {
  public:
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };
    Vec2 cellSize{100, 100};
    Vec2 spacing;
    Constraint constraint = Constraint::Flexible;
    int constraintCount = 2;

    void arrange(Object& self, const Rect& rect, UiSystem& ui) override;
    Vec2 preferredSize(Object& self, const Rect& rect, UiSystem& ui) override;
    bool planFor(Object& self, const Rect& rect, const Object& child, Transform& placed,
                 UiSystem& ui) override;
    // Columns and rows for `count` children in a rect `width` wide.
    std::pair<int, int> gridShape(int count, float width) const;

  private:
    template <class Put> void arrangeWith(Object& self, const Rect& rect, Put&& put);
};

class ContentSizeFitter : public Component {
  public:
    enum class Fit { Unconstrained, PreferredSize };
    Fit horizontalFit = Fit::Unconstrained;
    Fit verticalFit = Fit::Unconstrained;
};

// The size a node asks for inside a layout group.
Vec2 preferredSizeOf(Object& node, UiSystem& ui);

} // namespace platform
