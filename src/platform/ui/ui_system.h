#pragma once
// The toolkit's per-run state: screen size, metrics, input, and the layout pass that
// places every node of every canvas and of the world, from which the draw list and the
// tap targets are made.
#include "platform/ui/draw_list.h"
#include "platform/ui/input.h"
#include "platform/ui/metrics.h"

#include <memory>
#include <unordered_map>
#include <vector>

namespace platform {

class Engine;
class Object;
class Graphic;
class EventSystem;
class Canvas;

struct UiNode {
    Object* object = nullptr;
    Affine toScreen; // the node's space to screen pixels
    Rect rect;       // in the node's space; empty for plain nodes
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool clipped = false;
    Rect clip; // screen pixels, y down, when clipped
    float unitPixels = 1;
    bool inCanvas = false;
};

// Where a rect node's pivot sits in its parent's rect, and the node's own rect.
void rectPlacement(const Transform& t, const Rect& parent, Vec2& pivotPos, Rect& local);

class UiSystem {
  public:
    static UiSystem& of(Engine& engine);
    UiSystem();
    ~UiSystem();
    UiSystem(const UiSystem&) = delete;
    UiSystem& operator=(const UiSystem&) = delete;

    Engine& engine() const { return *engine_; }
    Input& input() { return input_; }
    EventSystem& events() { return *events_; }
    Vec2 screenSize() const { return screen_; }
    void setScreenSize(Vec2 size);
    RenderMetrics& metrics() { return *metrics_; }
    void setMetrics(std::shared_ptr<RenderMetrics> metrics);

    // Lays everything out now; layoutIfStale() does it at most once a frame.
    void layout();
    void layoutIfStale();
    const UiNode* node(const Object& object) const;
    // A rect node's rect in its own space: from the last layout, or worked out from its
    // ancestors when it has not been laid out yet.
    Rect rectOf(const Object& object);
    // The rect the next layout would give a node whose way up from its root canvas
    // nothing fits, arranges or moves, worked out without laying out; false when that
    // cannot be said so cheaply (the caller then lays out).
    bool plainRectOf(const Object& object, Rect& rect) const;
    // The size delta the next layout would leave a node placed in `parent` with, worked
    // out from the transforms alone; false when code moved the node, its parent's group
    // arranges it, or it is fitted to a text or to rows its group sizes.
    bool plainSizeDelta(Object& object, const Rect& parent, Vec2& sizeDelta);
    // The screen rect a layout made now would give a node, worked out along its way down
    // from its root canvas on copies of the transforms, writing nothing; false when a
    // node on the way is sized by a text or by a group that sizes its rows, is not a rect
    // node, or holds a figure (the caller then lays out).
    bool plainScreenRectOf(const Object& object, Rect& screenRect);
    // Whether a layout was made this frame and still stands.
    bool laidOutThisFrame() const;

    DrawList buildDrawList();
    // Tap targets under a screen point, topmost first.
    std::vector<Graphic*> targetsAt(Vec2 screen);
    Graphic* topTargetAt(Vec2 screen);

    Vec2 screenToLocal(const Object& object, Vec2 screen);
    Vec2 localToScreen(const Object& object, Vec2 local);
    Rect screenRectOf(const Object& object); // bounds in screen pixels, y down
    // Entries the layout's buffers have room for, all canvases together.
    size_t heldEntries() const;

    // Pixels per reference unit of a root canvas on a screen of that size.
    static float canvasScale(const Canvas& canvas, Vec2 screen);

  private:
    struct Entry {
        enum class Kind { Draw, PushClip, PopClip } kind;
        Graphic* graphic;
        size_t node;
        int layer = 0, order = 0;
    };
    struct CanvasPass {
        int sortingOrder;
        std::vector<Entry> entries;
        const Object* canvas = nullptr; // whose pass it is (compared, never read)
        size_t walked = 0;              // its place in the walk
    };
    struct Walk;
    void walk(Object& o, const Affine& parentM, const Rect& parentRect, bool parentIsRect, Walk& w, int layer,
              int order, bool grouped);
    void emit(const Entry& e, DrawList& out);
    void addPass(int sortingOrder, const Object& canvas);

    Engine* engine_ = nullptr;
    Input input_;
    std::unique_ptr<EventSystem> events_;
    Vec2 screen_{1242, 2280};
    std::shared_ptr<RenderMetrics> metrics_;
    std::vector<UiNode> nodes_;
    std::vector<Entry> world_;
    std::vector<CanvasPass> canvases_;
    // The node index of the last layout, what each object's components are for, and the
    // buffers a layout fills, kept between layouts (ui_system.cpp).
    struct Kept;
    std::unique_ptr<Kept> kept_;
    uint64_t laidOutFrame_ = ~uint64_t(0);
    bool everLaidOut_ = false;
};

} // namespace platform
