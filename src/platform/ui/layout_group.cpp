/*
 * Works out where the children of a row, column or grid go and how much room the group asks for.
 * Each kind of group has one arrangeWith that computes the places and hands them to a callback:
 * arrange writes them into the children, while planFor catches one child's place in a separate
 * transform, so both share the same arithmetic. preferredSize measures without moving anything and
 * can descend into nested groups through preferredSizeOf. Positions run right and down from the
 * rect's top-left corner until place converts them.
 */
#include "platform/ui/layout_group.h"

#include "platform/engine/engine.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_system.h"

#include <cmath>

namespace platform {
namespace {
// The share of free space left before the content: none for index 0, half for 1, all of it for 2.
float alignFactor(int index) {
    return index == 0 ? 0.0f : index == 1 ? 0.5f : 1.0f;
}

// A child's current size: its anchors' share of the parent plus its size delta.
Vec2 currentSize(const Object& child, const Rect& parent) {
    const Transform& t = child.transform;
    // Anchors from 0 to 1 in a parent 400 wide with a size delta of -20 give a width of 380.
    return {(t.anchorMax.x - t.anchorMin.x) * parent.width() + t.sizeDelta.x,
            (t.anchorMax.y - t.anchorMin.y) * parent.height() + t.sizeDelta.y};
}
} // namespace

// Keeps child order. A child that is skipped here takes no slot and no spacing, and the pointers
// returned do not own the children.
std::vector<Object*> LayoutGroup::layoutChildren(Object& self) {
    std::vector<Object*> out;
    for (auto& ch : self.children()) {
        if (!ch->activeSelf() || ch->destroyed()) continue;
        if (auto* e = ch->getComponent<LayoutElement>(); e && e->ignoreLayout) continue;
        out.push_back(ch.get());
    }
    return out;
}

void LayoutGroup::place(Transform& t, float x, float y, float w, float h) {
    // With both anchors on the parent's top-left corner, the size delta is the full size.
    t.anchorMin = t.anchorMax = {0, 1};
    t.sizeDelta = {w, h};
    // Anchored positions refer to the pivot and grow upwards, hence the pivot share and the minus
    // sign. A 100 x 40 child at (10, 20) with a centred pivot gets (60, -40).
    t.anchoredPosition = {x + t.pivot.x * w, -(y + (1 - t.pivot.y) * h)};
}

// Starts from the size delta, lets an enabled layout group or else a text replace it, and applies
// LayoutElement last, so its values win on each axis they set.
Vec2 preferredSizeOf(Object& node, UiSystem& ui) {
    Vec2 out = node.transform.sizeDelta;
    if (auto* g = node.getComponent<LayoutGroup>(); g && g->enabled()) {
        const UiNode* n = ui.node(node);
        // A node the UI system has no entry for yet is measured in a rect made from its size
        // delta.
        Rect r = n ? n->rect : Rect::fromSize(0, 0, out.x, out.y);
        out = g->preferredSize(node, r, ui);
    } else if (auto* t = node.getComponent<Text>()) {
        out.x = t->preferredWidth();
        // The text's height is measured for a given width, so the width has to be settled first.
        out.y = preferredTextHeight(t->text, t->settings(), out.x, ui.metrics());
    }
    if (auto* e = node.getComponent<LayoutElement>()) {
        // Zero is a real override; only a negative value leaves the axis as measured.
        if (e->preferredWidth >= 0) out.x = e->preferredWidth;
        if (e->preferredHeight >= 0) out.y = e->preferredHeight;
    }
    return out;
}

namespace {
struct AxisSizes {
    std::vector<Vec2> sizes;
    float total = 0;
};
} // namespace

// Each child's place as arrange gives it, handed to `put` (the child, x, y, w, h).
template <class Put>
void HorizontalOrVerticalLayoutGroup::arrangeWith(Object& self, const Rect& rect, UiSystem& ui, Put&& put) {
    auto kids = layoutChildren(self);
    // Also protects the spacing sum below, where size() - 1 would wrap around for an empty list.
    if (kids.empty()) return;
    float innerW = std::max(0.0f, rect.width() - padding.left - padding.right);
    float innerH = std::max(0.0f, rect.height() - padding.top - padding.bottom);
    // Main is the axis the children follow one another on, cross the other one. From here on the
    // same steps serve rows and columns.
    float innerMain = vertical_ ? innerH : innerW, innerCross = vertical_ ? innerW : innerH;
    bool controlMain = vertical_ ? childControlHeight : childControlWidth;
    bool controlCross = vertical_ ? childControlWidth : childControlHeight;
    bool expandMain = vertical_ ? childForceExpandHeight : childForceExpandWidth;
    bool expandCross = vertical_ ? childForceExpandWidth : childForceExpandHeight;

    std::vector<float> mainSize, crossSize;
    float total = spacing * float(kids.size() - 1);
    for (Object* k : kids) {
        Vec2 cur = currentSize(*k, rect);
        Vec2 pref = (controlMain || controlCross) ? preferredSizeOf(*k, ui) : cur;
        float m = controlMain ? (vertical_ ? pref.y : pref.x) : (vertical_ ? cur.y : cur.x);
        // Expanding across fills the whole inner width or height, but only when the group controls
        // that axis; otherwise the child keeps its current size.
        float c = controlCross ? (expandCross ? innerCross : (vertical_ ? pref.x : pref.y))
                               : (vertical_ ? cur.x : cur.y);
        mainSize.push_back(std::max(0.0f, m));
        crossSize.push_back(std::max(0.0f, c));
        total += mainSize.back();
    }
    // Room left over is split equally, not in proportion to size. Two children of 100 with spacing
    // 20 in 300 total 220, so each gains 40 and becomes 140.
    if (controlMain && expandMain && total < innerMain) {
        float extra = (innerMain - total) / float(kids.size());
        for (float& m : mainSize)
            m += extra;
        // The space is now used up, so the main-axis alignment below adds no offset.
        total = innerMain;
    }
    // The alignment is read as a 3 x 3 table, row by row: 5 gives row 1 and column 2, the middle
    // right.
    int row = int(childAlignment) / 3, col = int(childAlignment) % 3;
    float mainAlign = vertical_ ? alignFactor(row) : alignFactor(col);
    float crossAlign = vertical_ ? alignFactor(col) : alignFactor(row);
    // Content larger than the group starts at the padding and runs past the far edge, whatever the
    // alignment.
    float pos = std::max(0.0f, innerMain - total) * mainAlign;
    for (size_t i = 0; i < kids.size(); ++i) {
        float cross = std::max(0.0f, innerCross - crossSize[i]) * crossAlign;
        if (vertical_)
            put(*kids[i], padding.left + cross, padding.top + pos, crossSize[i], mainSize[i]);
        else
            put(*kids[i], padding.left + pos, padding.top + cross, mainSize[i], crossSize[i]);
        pos += mainSize[i] + spacing;
    }
}

void HorizontalOrVerticalLayoutGroup::arrange(Object& self, const Rect& rect, UiSystem& ui) {
    arrangeWith(self, rect, ui,
                [](Object& k, float x, float y, float w, float h) { place(k.transform, x, y, w, h); });
}

bool HorizontalOrVerticalLayoutGroup::planFor(Object& self, const Rect& rect, const Object& child,
                                              Transform& placed, UiSystem& ui) {
    // Without controlled axes the current sizes are enough, so the plan needs no preferred sizes.
    if (childControlWidth || childControlHeight) return false;
    // Runs the whole arrangement, as a child's place depends on its siblings; `placed` stays
    // untouched if the child takes no part in the layout.
    arrangeWith(self, rect, ui, [&](Object& k, float x, float y, float w, float h) {
        if (&k == &child) place(placed, x, y, w, h);
    });
    return true;
}

Vec2 HorizontalOrVerticalLayoutGroup::preferredSize(Object& self, const Rect& rect, UiSystem& ui) {
    auto kids = layoutChildren(self);
    bool control = childControlWidth || childControlHeight;
    float main = 0, cross = 0;
    for (Object* k : kids) {
        Vec2 s = control ? preferredSizeOf(*k, ui) : currentSize(*k, rect);
        // Sizes add up along the main axis and the largest counts across it. A column of heights
        // 30 and 50 with spacing 10 and padding of 5 above and below asks for 100.
        main += vertical_ ? s.y : s.x;
        cross = std::max(cross, vertical_ ? s.x : s.y);
    }
    if (!kids.empty()) main += spacing * float(kids.size() - 1);
    float w = (vertical_ ? cross : main) + padding.left + padding.right;
    float h = (vertical_ ? main : cross) + padding.top + padding.bottom;
    return {w, h};
}

std::pair<int, int> GridLayoutGroup::gridShape(int count, float width) const {
    if (count <= 0) return {0, 0};
    int cols = 1;
    if (constraint == Constraint::FixedColumnCount)
        cols = std::max(1, constraintCount);
    else if (constraint == Constraint::FixedRowCount) {
        int rows = std::max(1, constraintCount);
        // Rounds up, so the rows used may be fewer than asked for: 4 children with 3 rows give 2
        // columns and then 2 rows.
        cols = (count + rows - 1) / rows;
    } else {
        // The last column needs no gap after it, so one spacing is added to the width before
        // dividing: width 320, cells of 100 and spacing 10 give 330 / 110 = 3 columns. The small
        // constant keeps rounding from losing a column that fits exactly.
        float step = cellSize.x + spacing.x;
        // Zero-size cells would fit without end: put them all in one row.
        cols = step > 0 ? std::max(1, int(std::floor((width + spacing.x + 0.001f) / step))) : count;
    }
    // Columns that would stay empty are dropped, so alignment works with the width really filled.
    cols = std::min(cols, count);
    return {cols, (count + cols - 1) / cols};
}

template <class Put> void GridLayoutGroup::arrangeWith(Object& self, const Rect& rect, Put&& put) {
    auto kids = layoutChildren(self);
    float innerW = std::max(0.0f, rect.width() - padding.left - padding.right);
    float innerH = std::max(0.0f, rect.height() - padding.top - padding.bottom);
    auto [cols, rows] = gridShape(int(kids.size()), innerW);
    if (cols == 0) return;
    float gridW = float(cols) * cellSize.x + float(cols - 1) * spacing.x;
    float gridH = float(rows) * cellSize.y + float(rows - 1) * spacing.y;
    int row = int(childAlignment) / 3, col = int(childAlignment) % 3;
    // The grid is aligned as one block, so a short last row still starts at the left column.
    float startX = padding.left + std::max(0.0f, innerW - gridW) * alignFactor(col);
    float startY = padding.top + std::max(0.0f, innerH - gridH) * alignFactor(row);
    for (size_t i = 0; i < kids.size(); ++i) {
        int c = int(i) % cols, r = int(i) / cols;
        put(*kids[i], startX + float(c) * (cellSize.x + spacing.x),
            startY + float(r) * (cellSize.y + spacing.y), cellSize.x, cellSize.y);
    }
}

void GridLayoutGroup::arrange(Object& self, const Rect& rect, UiSystem&) {
    arrangeWith(self, rect,
                [](Object& k, float x, float y, float w, float h) { place(k.transform, x, y, w, h); });
}

bool GridLayoutGroup::planFor(Object& self, const Rect& rect, const Object& child, Transform& placed,
                              UiSystem&) {
    arrangeWith(self, rect, [&](Object& k, float x, float y, float w, float h) {
        if (&k == &child) place(placed, x, y, w, h);
    });
    // Cells have a fixed size, so a plan is available whatever the children hold.
    return true;
}

Vec2 GridLayoutGroup::preferredSize(Object& self, const Rect& rect, UiSystem&) {
    auto kids = layoutChildren(self);
    float innerW = std::max(0.0f, rect.width() - padding.left - padding.right);
    // The height asked for depends on the rect's current width when the column count is flexible.
    auto [cols, rows] = gridShape(int(kids.size()), innerW);
    float w = cols ? float(cols) * cellSize.x + float(cols - 1) * spacing.x : 0;
    float h = rows ? float(rows) * cellSize.y + float(rows - 1) * spacing.y : 0;
    return {w + padding.left + padding.right, h + padding.top + padding.bottom};
}

} // namespace platform
