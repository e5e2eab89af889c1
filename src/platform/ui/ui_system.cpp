#include "platform/ui/ui_system.h"

#include "platform/engine/component_watch.h"
#include "platform/engine/engine.h"
#include "platform/engine/shortcuts.h"
#include "platform/ui/event_system.h"
#include "platform/ui/graphic.h"
#include "platform/ui/layout_group.h"
#include "platform/ui/text.h"
#include "platform/ui/world.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>

namespace platform {

namespace {
// Engine state holds the system; the hooks it installs live as long as the engine.
struct UiHolder {
    std::unique_ptr<UiSystem> system;
};

} // namespace

void rectPlacement(const Transform& t, const Rect& parent, Vec2& pivotPos, Rect& local) {
    float pw = parent.width(), ph = parent.height();
    Vec2 aMin{parent.xMin + t.anchorMin.x * pw, parent.yMin + t.anchorMin.y * ph};
    Vec2 aMax{parent.xMin + t.anchorMax.x * pw, parent.yMin + t.anchorMax.y * ph};
    float w = aMax.x - aMin.x + t.sizeDelta.x, h = aMax.y - aMin.y + t.sizeDelta.y;
    Vec2 ref{aMin.x + (aMax.x - aMin.x) * t.pivot.x, aMin.y + (aMax.y - aMin.y) * t.pivot.y};
    pivotPos = ref + t.anchoredPosition;
    local = {-t.pivot.x * w, -t.pivot.y * h, (1 - t.pivot.x) * w, (1 - t.pivot.y) * h};
}

namespace {

// Sizes `tr`, the node's transform or a copy of it, as the node's fitter asks.
void fitContent(Object& o, Transform& tr, ContentSizeFitter* fit, LayoutGroup* group, Text* text,
                const Rect& parentRect, UiSystem& ui) {
    if (!fit || !fit->enabled()) return;
    using F = ContentSizeFitter::Fit;
    if (fit->horizontalFit == F::Unconstrained && fit->verticalFit == F::Unconstrained) return;
    Vec2 pos;
    Rect local;
    rectPlacement(tr, parentRect, pos, local);
    Vec2 want;
    if (group && group->enabled())
        want = group->preferredSize(o, local, ui);
    else if (text) {
        want.x = text->preferredWidth();
        float width = fit->horizontalFit == F::PreferredSize ? want.x : local.width();
        want.y = preferredTextHeight(text->text, text->settings(), width, ui.metrics());
    } else
        return;
    // A stretched axis keeps its anchors; the size delta makes up the difference.
    if (fit->horizontalFit == F::PreferredSize)
        tr.sizeDelta.x = want.x - (tr.anchorMax.x - tr.anchorMin.x) * parentRect.width();
    if (fit->verticalFit == F::PreferredSize)
        tr.sizeDelta.y = want.y - (tr.anchorMax.y - tr.anchorMin.y) * parentRect.height();
}
} // namespace

namespace {
// An open-addressing table keyed by object, with linear probing: a layout looks up and
// fills it once per node, so it must cost no allocation once it has grown.
template <class V> class ObjectMap {
  public:
    V* find(const Object* key) {
        if (slots_.empty()) return nullptr;
        for (size_t i = home(key);; i = (i + 1) & mask()) {
            if (slots_[i].key == key) return &slots_[i].value;
            if (!slots_[i].key) return nullptr;
        }
    }
    V& put(const Object* key) {
        if ((count_ + 1) * 2 > slots_.size()) grow();
        size_t i = home(key);
        while (slots_[i].key && slots_[i].key != key)
            i = (i + 1) & mask();
        if (!slots_[i].key) {
            slots_[i].key = key;
            ++count_;
        }
        return slots_[i].value;
    }
    void erase(const Object* key) {
        if (slots_.empty()) return;
        size_t i = home(key);
        while (slots_[i].key != key) {
            if (!slots_[i].key) return;
            i = (i + 1) & mask();
        }
        // Moves back the entries after it that would no longer be found past the gap.
        for (size_t j = (i + 1) & mask(); slots_[j].key; j = (j + 1) & mask()) {
            const size_t h = home(slots_[j].key);
            const bool between = i <= j ? (i < h && h <= j) : (i < h || h <= j);
            if (between) continue;
            slots_[i] = std::move(slots_[j]);
            i = j;
        }
        slots_[i] = Slot{};
        --count_;
    }
    // Keeps the entries `keep` says yes to, in a table no larger than they need.
    template <class F> void keepOnly(F&& keep) {
        std::vector<Slot> old = std::move(slots_);
        slots_.clear();
        count_ = 0;
        bits_ = 0;
        for (Slot& s : old)
            if (s.key && keep(s.value)) put(s.key) = std::move(s.value);
    }

  private:
    struct Slot {
        const Object* key = nullptr;
        V value{};
    };
    size_t mask() const { return slots_.size() - 1; }
    size_t home(const Object* key) const {
        return size_t((uintptr_t(key) * 0x9E3779B97F4A7C15ull) >> (64 - bits_));
    }
    void grow() {
        std::vector<Slot> old = std::move(slots_);
        bits_ = bits_ == 0 ? 10 : bits_ + 1;
        slots_ = std::vector<Slot>(size_t(1) << bits_);
        count_ = 0;
        for (Slot& s : old)
            if (s.key) put(s.key) = std::move(s.value);
    }
    std::vector<Slot> slots_;
    size_t count_ = 0;
    int bits_ = 0;
};

// What a node's components are for: the index in the object's list of its first canvas,
// fitter and so on, and which are graphics. Found once and kept until the object's list of
// components changes (the engine's component watch says so) or the object goes.
struct Known {
    static constexpr uint8_t kNone = 0xff;
    uint32_t node = 0; // its node, when `pass` is the last layout's
    uint32_t pass = 0;
    bool found = false;
    uint8_t canvas = kNone, fitter = kNone, layoutGroup = kNone, text = kNone, group = kNone,
            sortingGroup = kNone, mask = kNone;
    uint64_t graphics = 0; // bit i: component i is a graphic
};

// An object with more components than a mask has bits is looked at each time.
constexpr size_t kKnownComponents = 64;

template <class T> uint8_t indexOf(const Object& o) {
    T* c = o.getComponent<T>();
    if (!c) return Known::kNone;
    const auto& list = o.components();
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i].get() == c) return uint8_t(i);
    return Known::kNone;
}

void find(const Object& o, Known& k) {
    k.canvas = indexOf<Canvas>(o);
    k.fitter = indexOf<ContentSizeFitter>(o);
    k.layoutGroup = indexOf<LayoutGroup>(o);
    k.text = indexOf<Text>(o);
    k.group = indexOf<CanvasGroup>(o);
    k.sortingGroup = indexOf<SortingGroup>(o);
    k.mask = indexOf<RectMask>(o);
    k.graphics = 0;
    const auto& list = o.components();
    for (size_t i = 0; i < list.size(); ++i)
        if (dynamic_cast<Graphic*>(list[i].get())) k.graphics |= uint64_t(1) << i;
    k.found = true;
}

// The parts themselves, for one visit of the walk.
struct Parts {
    Canvas* canvas = nullptr;
    ContentSizeFitter* fitter = nullptr;
    LayoutGroup* layoutGroup = nullptr;
    Text* text = nullptr;
    CanvasGroup* group = nullptr;
    SortingGroup* sortingGroup = nullptr;
    RectMask* mask = nullptr;
    uint64_t graphics = 0;
    bool many = false; // graphics not in the mask: every component is cast

    template <class F> void eachGraphic(const Object& o, F&& f) const {
        const auto& list = o.components();
        if (many) {
            for (auto& c : list)
                if (auto* g = dynamic_cast<Graphic*>(c.get())) f(g);
            return;
        }
        for (uint64_t bits = graphics; bits; bits &= bits - 1)
            f(static_cast<Graphic*>(list[size_t(std::countr_zero(bits))].get()));
    }
};

template <class T> T* at(const Object& o, uint8_t i) {
    return i == Known::kNone ? nullptr : static_cast<T*>(o.components()[i].get());
}

Parts partsOf(const Object& o, const Known& k) {
    Parts p;
    p.canvas = at<Canvas>(o, k.canvas);
    p.fitter = at<ContentSizeFitter>(o, k.fitter);
    p.layoutGroup = at<LayoutGroup>(o, k.layoutGroup);
    p.text = at<Text>(o, k.text);
    p.group = at<CanvasGroup>(o, k.group);
    p.sortingGroup = at<SortingGroup>(o, k.sortingGroup);
    p.mask = at<RectMask>(o, k.mask);
    p.graphics = k.graphics;
    return p;
}

Parts partsOf(const Object& o) {
    Parts p;
    p.canvas = o.getComponent<Canvas>();
    p.fitter = o.getComponent<ContentSizeFitter>();
    p.layoutGroup = o.getComponent<LayoutGroup>();
    p.text = o.getComponent<Text>();
    p.group = o.getComponent<CanvasGroup>();
    p.sortingGroup = o.getComponent<SortingGroup>();
    p.mask = o.getComponent<RectMask>();
    p.many = true;
    return p;
}
} // namespace

struct UiSystem::Kept {
    ObjectMap<Known> known; // objects laid out since they last changed
    uint32_t pass = 0;      // layouts made
    // The passes of the last layout, their buffers kept for the same canvases in the
    // next one: handed to whichever canvas came first, every buffer would grow to the
    // largest canvas's size in time.
    std::vector<CanvasPass> spare;

    // Starts a layout; now and then forgets the objects the last one did not reach.
    void begin() {
        if (++pass % 256 == 0) known.keepOnly([last = pass - 1](const Known& k) { return k.pass == last; });
    }
    // The object's entry, made if it has none, and its parts; the entry stays where it is
    // until the next object is entered.
    Parts partsOf(const Object& o, Known*& entry) {
        Known& k = known.put(&o);
        entry = &k;
        if (o.components().size() > kKnownComponents) return platform::partsOf(o);
        if (!k.found) find(o, k);
        return platform::partsOf(o, k);
    }
    // A changed object keeps its node until the next layout; a gone one loses it, as its
    // memory may soon be another object's.
    void forget(const Object& o, bool going) {
        if (going)
            known.erase(&o);
        else if (Known* k = known.find(&o))
            k->found = false;
    }
    void laidOut(Known& k, size_t node) {
        k.node = uint32_t(node);
        k.pass = pass;
    }
    const Known* node(const Object& o) {
        const Known* k = known.find(&o);
        return k && k->pass == pass ? k : nullptr;
    }
};

struct UiSystem::Walk {
    float alpha = 1;
    bool interactable = true;
    bool blocks = true;
    bool clipped = false;
    Rect clip;
    float unitPixels = 1;
    int canvas = -1; // the pass being filled, by index: nested passes grow the list
    uint64_t seq = 0;
};

UiSystem& UiSystem::of(Engine& engine) {
    auto& holder = engine.state<UiHolder>();
    if (!holder.system) {
        holder.system = std::make_unique<UiSystem>();
        UiSystem& ui = *holder.system;
        ui.engine_ = &engine;
        ui.events_ = std::make_unique<EventSystem>(ui);
        engine.addFrameHook(FramePhase::Input, [&ui] { ui.events().processFrame(); });
        // Objects were destroyed just before drawing: a layout made earlier in the frame
        // may point at them, so the next look at the screen lays it out again.
        engine.addFrameHook(FramePhase::Draw, [&ui] { ui.everLaidOut_ = false; });
        auto& watch = engine.state<ComponentWatch>();
        watch.owner = &ui;
        watch.changed = [](void* owner, const Object& o, bool going) { static_cast<UiSystem*>(owner)->kept_->forget(o, going); };
    }
    return *holder.system;
}

UiSystem::UiSystem() : metrics_(std::make_shared<StubMetrics>()), kept_(std::make_unique<Kept>()) {}
UiSystem::~UiSystem() = default;

void UiSystem::setScreenSize(Vec2 size) {
    screen_ = {std::max(1.0f, size.x), std::max(1.0f, size.y)};
    everLaidOut_ = false;
}

void UiSystem::setMetrics(std::shared_ptr<RenderMetrics> metrics) {
    metrics_ = metrics ? std::move(metrics) : std::make_shared<StubMetrics>();
}

void UiSystem::layoutIfStale() {
    if (!everLaidOut_ || laidOutFrame_ != engine_->frameCount()) layout();
}

void UiSystem::layout() {
    settlePoses(*engine_); // figures' poses left waiting by a headless frame: the walk reads them
    nodes_.clear();
    kept_->begin();
    world_.clear();
    // In reverse walk order, so that an unchanged screen finds each pass at the back.
    std::sort(canvases_.begin(), canvases_.end(),
              [](const CanvasPass& a, const CanvasPass& b) { return a.walked > b.walked; });
    kept_->spare.clear();
    for (CanvasPass& c : canvases_) {
        c.entries.clear();
        kept_->spare.push_back(std::move(c));
    }
    canvases_.clear();
    canvases_.reserve(16);
    laidOutFrame_ = engine_->frameCount();
    everLaidOut_ = true;

    Affine world = worldToScreenOf(*engine_);
    Walk w;
    w.unitPixels = std::fabs(world.d);
    std::vector<Scene*> scenes = engine_->scenes().loadedScenes();
    scenes.push_back(&engine_->scenes().survivors());
    for (Scene* s : scenes)
        for (Object* root : s->rootObjects())
            walk(*root, world, {}, false, w, 0, 0, false);

    std::stable_sort(world_.begin(), world_.end(), [](const Entry& a, const Entry& b) {
        return a.layer != b.layer ? a.layer < b.layer : a.order < b.order;
    });
    std::stable_sort(canvases_.begin(), canvases_.end(), [](const CanvasPass& a, const CanvasPass& b) {
        return a.sortingOrder < b.sortingOrder;
    });
}

// As an engine's canvas scaler matches width or height: the blend is taken in log
// space, so a match of 0.5 is the geometric mean of the two scales.
float UiSystem::canvasScale(const Canvas& canvas, Vec2 screen) {
    const float sx = screen.x / canvas.referenceSize.x, sy = screen.y / canvas.referenceSize.y;
    float s = std::min(sx, sy);
    if (canvas.matchWidthOrHeight && sx > 0 && sy > 0) {
        const float t = std::clamp(*canvas.matchWidthOrHeight, 0.0f, 1.0f);
        s = std::exp2(std::log2(sx) * (1 - t) + std::log2(sy) * t);
    }
    return s > 0 ? s : 1;
}

void UiSystem::walk(Object& o, const Affine& parentM, const Rect& parentRect, bool parentIsRect, Walk& w,
                    int layer, int order, bool grouped) {
    if (!o.activeInHierarchy() || o.destroyed()) return;
    Walk saved = w;
    Transform& t = o.transform;
    Affine m;
    Rect local;
    Known* known = nullptr;
    const Parts parts = kept_->partsOf(o, known);
    auto* canvas = parts.canvas;
    bool nested = canvas && w.canvas >= 0;
    // A canvas inside a world object (a unit's bars, say) lives in the world: it is laid
    // out as a node of its parent and drawn after the world's sprites, by its own order.
    const bool inWorld = canvas && !nested && !parentIsRect && o.parent();
    if (inWorld) t.isRect = true;
    if ((nested && canvas->overrideSorting) || inWorld) {
        // A canvas inside another keeps its place but sorts by its own order.
        addPass(canvas->sortingOrder, o);
        w.canvas = int(canvases_.size()) - 1;
        canvas->scale_ = w.unitPixels;
    }
    if (canvas && !nested && !inWorld) {
        float s = canvasScale(*canvas, screen_);
        canvas->scale_ = s;
        m = Affine::translate({screen_.x / 2, screen_.y / 2}) * Affine::scale({s, -s});
        local = {-screen_.x / (2 * s), -screen_.y / (2 * s), screen_.x / (2 * s), screen_.y / (2 * s)};
        t.isRect = true;
        addPass(canvas->sortingOrder, o);
        w.canvas = int(canvases_.size()) - 1;
        w.unitPixels = s;
        w.clipped = false;
    } else if (t.isRect) {
        Rect parent = parentIsRect ? parentRect : Rect{};
        fitContent(o, t, parts.fitter, parts.layoutGroup, parts.text, parent, *this);
        Vec2 pos;
        if (t.laidOut ? t.localPosition != t.laidOutLocalPosition : t.localPosition != Vec2{}) {
            rectPlacement(t, parent, pos, local); // code moved the node: follow it
            t.anchoredPosition = t.anchoredPosition + (t.localPosition - pos);
        }
        rectPlacement(t, parent, pos, local);
        t.localPosition = t.laidOutLocalPosition = pos;
        t.laidOut = true;
        m = parentM * Affine::ofNode(pos, t);
    } else {
        m = parentM * Affine::ofNode(t.localPosition, t);
    }
    if (inWorld) {
        // Its reference units are the world's units times its own scale.
        w.unitPixels = std::fabs(m.d);
        canvas->scale_ = w.unitPixels;
    }

    if (auto* g = parts.group; g && g->enabled()) {
        w.alpha = (g->ignoreParentGroups ? 1 : w.alpha) * g->alpha;
        w.interactable = w.interactable && g->interactable;
        w.blocks = w.blocks && g->blocksRaycasts;
    }
    size_t idx = nodes_.size();
    nodes_.push_back(
        {&o, m, local, w.alpha, w.interactable, w.blocks, w.clipped, w.clip, w.unitPixels, w.canvas >= 0});
    kept_->laidOut(*known, idx); // no object was entered or forgotten since partsOf

    if (t.isRect)
        if (auto* lg = parts.layoutGroup; lg && lg->enabled()) lg->arrange(o, local, *this);

    if (auto* sg = parts.sortingGroup; sg && sg->enabled() && w.canvas < 0) {
        layer = sortingLayers::index(*engine_, sg->sortingLayer);
        order = sg->sortingOrder;
        grouped = true;
    }
    parts.eachGraphic(o, [&](Graphic* g) {
        if (!g->enabled() || g->destroyed()) return;
        if (w.canvas < 0 && !grouped && !g->inheritSorting) {
            layer = sortingLayers::index(*engine_, g->sortingLayer);
            order = g->sortingOrder;
        }
        Entry e{Entry::Kind::Draw, g, idx, layer, order};
        (w.canvas >= 0 ? canvases_[size_t(w.canvas)].entries : world_).push_back(e);
    });
    auto* mask = w.canvas >= 0 ? parts.mask : nullptr;
    if (mask && mask->enabled()) {
        Rect b = transformBounds(m, local);
        w.clip = w.clipped ? w.clip.intersect(b) : b;
        w.clipped = true;
        canvases_[size_t(w.canvas)].entries.push_back({Entry::Kind::PushClip, nullptr, idx});
        nodes_[idx].clip = w.clip;
    }
    int pass = w.canvas;
    for (size_t i = 0; i < o.childCount(); ++i)
        walk(o.child(i), m, local, t.isRect, w, layer, order, grouped);
    if (mask && mask->enabled())
        canvases_[size_t(pass)].entries.push_back({Entry::Kind::PopClip, nullptr, idx});
    w = saved;
}

const UiNode* UiSystem::node(const Object& object) const {
    const Known* k = kept_->node(object);
    return k ? &nodes_[k->node] : nullptr;
}

void UiSystem::addPass(int sortingOrder, const Object& canvas) {
    auto& spare = kept_->spare;
    auto own = std::find_if(spare.rbegin(), spare.rend(), [&](const CanvasPass& p) { return p.canvas == &canvas; });
    if (own == spare.rend()) {
        canvases_.push_back({sortingOrder, {}, &canvas, canvases_.size()});
        return;
    }
    canvases_.push_back(std::move(*own));
    spare.erase(std::next(own).base());
    canvases_.back().sortingOrder = sortingOrder;
    canvases_.back().walked = canvases_.size() - 1;
}

size_t UiSystem::heldEntries() const {
    size_t n = world_.capacity();
    for (const CanvasPass& c : canvases_) n += c.entries.capacity();
    for (const CanvasPass& c : kept_->spare) n += c.entries.capacity();
    return n;
}

Rect UiSystem::rectOf(const Object& o) {
    if (const UiNode* n = node(o)) return n->rect;
    if (auto* c = o.getComponent<Canvas>()) {
        float s = std::min(screen_.x / c->referenceSize.x, screen_.y / c->referenceSize.y);
        if (!(s > 0)) s = 1;
        return {-screen_.x / (2 * s), -screen_.y / (2 * s), screen_.x / (2 * s), screen_.y / (2 * s)};
    }
    if (!o.transform.isRect) return {};
    Rect parent = o.parent() && o.parent()->transform.isRect ? rectOf(*o.parent()) : Rect{};
    Vec2 pos;
    Rect local;
    rectPlacement(o.transform, parent, pos, local);
    return local;
}

namespace {
// Whether a layout would leave this rect node's transform as it is: nothing fits it, no
// group of its parent arranges it, and code has not moved it since it was laid out.
bool settledByLayout(const Object& o) {
    const Transform& t = o.transform;
    if (!t.isRect || !t.laidOut || t.localPosition != t.laidOutLocalPosition) return false;
    if (auto* fit = o.getComponent<ContentSizeFitter>(); fit && fit->enabled()) return false;
    if (const Object* p = o.parent())
        if (auto* g = p->getComponent<LayoutGroup>(); g && g->enabled()) return false;
    return true;
}
} // namespace

bool UiSystem::plainSizeDelta(Object& o, const Rect& parent, Vec2& sizeDelta) {
    const Transform& t = o.transform;
    if (!o.activeInHierarchy() || o.destroyed()) return false;
    if (!t.isRect || !t.laidOut || t.localPosition != t.laidOutLocalPosition) return false;
    if (const Object* p = o.parent())
        if (auto* g = p->getComponent<LayoutGroup>(); g && g->enabled()) return false;
    sizeDelta = t.sizeDelta;
    auto* fit = o.getComponent<ContentSizeFitter>();
    using F = ContentSizeFitter::Fit;
    if (!fit || !fit->enabled() || (fit->horizontalFit == F::Unconstrained && fit->verticalFit == F::Unconstrained))
        return true;
    // As fitContent, for a group whose preferred size is read from its rows' transforms:
    // one that sizes its rows asks each row, and a row's text or group, for its own.
    auto* group = o.getComponent<LayoutGroup>();
    if (!group || !group->enabled()) return !o.getComponent<Text>();
    if (auto* line = dynamic_cast<HorizontalOrVerticalLayoutGroup*>(group)) {
        if (line->childControlWidth || line->childControlHeight) return false;
    } else if (!dynamic_cast<GridLayoutGroup*>(group)) {
        return false;
    }
    // A row fitted to what it holds gets its size later in the same walk, so the rows'
    // sizes are only final when none of them is.
    for (const auto& row : o.children()) {
        if (!row->activeSelf() || row->destroyed()) continue;
        if (auto* f = row->getComponent<ContentSizeFitter>();
            f && f->enabled() && (f->horizontalFit != F::Unconstrained || f->verticalFit != F::Unconstrained))
            return false;
    }
    Vec2 pos;
    Rect local;
    rectPlacement(t, parent, pos, local);
    const Vec2 want = group->preferredSize(o, local, *this);
    if (fit->horizontalFit == F::PreferredSize)
        sizeDelta.x = want.x - (t.anchorMax.x - t.anchorMin.x) * parent.width();
    if (fit->verticalFit == F::PreferredSize)
        sizeDelta.y = want.y - (t.anchorMax.y - t.anchorMin.y) * parent.height();
    return true;
}

namespace {
// The way up from a node to its root, the node first, when the layout reaches the node:
// every node on it is active and the root is a canvas of a loaded scene. Null otherwise.
constexpr size_t kDeepestWay = 16;
const Canvas* wayUp(const Object& object, const Object* (&way)[kDeepestWay], size_t& n) {
    n = 0;
    for (const Object* p = &object; p; p = p->parent()) {
        if (n == kDeepestWay || !p->activeInHierarchy() || p->destroyed()) return nullptr;
        way[n++] = p;
    }
    const Object& root = *way[n - 1];
    const Canvas* canvas = root.getComponent<Canvas>();
    return canvas && root.scene() && root.scene()->isLoaded() ? canvas : nullptr;
}
} // namespace

bool UiSystem::plainRectOf(const Object& object, Rect& rect) const {
    const Object* way[kDeepestWay];
    size_t n = 0;
    const Canvas* canvas = wayUp(object, way, n);
    if (!canvas) return false;
    // As the walk: the root canvas fills the screen, every node below is placed in its
    // parent's rect (a canvas inside another as well).
    const float s = canvasScale(*canvas, screen_);
    Rect r{-screen_.x / (2 * s), -screen_.y / (2 * s), screen_.x / (2 * s), screen_.y / (2 * s)};
    for (size_t i = n - 1; i-- > 0;) {
        if (!settledByLayout(*way[i])) return false;
        Vec2 pos;
        Rect local;
        rectPlacement(way[i]->transform, r, pos, local);
        r = local;
    }
    rect = r;
    return true;
}

bool UiSystem::laidOutThisFrame() const {
    return everLaidOut_ && laidOutFrame_ == engine_->frameCount();
}

bool UiSystem::plainScreenRectOf(const Object& object, Rect& screenRect) {
    const Object* way[kDeepestWay];
    size_t n = 0;
    const Canvas* canvas = wayUp(object, way, n);
    if (!canvas) return false;
    const Object& root = *way[n - 1];
    // A figure on the way may owe its parts a pose, which only a layout writes.
    for (const auto& ref : engine_->state<WaitingPoses>().waiting)
        if (const Component* c = ref.get(); c && std::find(way, way + n, &c->gameObject()) != way + n)
            return false;
    auto partsNow = [this](const Object& o) {
        const Known* k = kept_->known.find(&o);
        return k && k->found ? platform::partsOf(o, *k) : platform::partsOf(o);
    };
    // As the walk, on copies: the root canvas fills the screen; below it each node is
    // placed by its parent's group, fitted, followed where code moved it and placed in
    // its parent's rect, in that order.
    const float s = canvasScale(*canvas, screen_);
    Affine m = Affine::translate({screen_.x / 2, screen_.y / 2}) * Affine::scale({s, -s});
    Rect r{-screen_.x / (2 * s), -screen_.y / (2 * s), screen_.x / (2 * s), screen_.y / (2 * s)};
    Parts above = partsNow(root);
    for (size_t i = n - 1; i-- > 0;) {
        const Object& o = *way[i];
        Transform t = o.transform;
        if (!t.isRect) return false; // what lies below a plain node the walk places apart
        Object& parent = const_cast<Object&>(*way[i + 1]); // read only: planFor writes into `t`
        if (LayoutGroup* g = above.layoutGroup; g && g->enabled() && !g->planFor(parent, r, o, t, *this))
            return false;
        const Parts parts = partsNow(o);
        if (ContentSizeFitter* fit = parts.fitter; fit && fit->enabled()) {
            LayoutGroup* own =
                parts.layoutGroup && parts.layoutGroup->enabled() ? parts.layoutGroup : nullptr;
            if (!own && parts.text) return false; // a text's size needs its glyphs
            if (auto* line = dynamic_cast<HorizontalOrVerticalLayoutGroup*>(own);
                line && (line->childControlWidth || line->childControlHeight))
                return false; // its rows' preferred sizes would need a layout
            fitContent(const_cast<Object&>(o), t, fit, own, nullptr, r, *this);
        }
        Vec2 pos;
        Rect local;
        if (t.laidOut ? t.localPosition != t.laidOutLocalPosition : t.localPosition != Vec2{}) {
            rectPlacement(t, r, pos, local);
            t.anchoredPosition = t.anchoredPosition + (t.localPosition - pos);
        }
        rectPlacement(t, r, pos, local);
        m = m * Affine::ofNode(pos, t);
        r = local;
        above = parts;
    }
    screenRect = transformBounds(m, r);
    return true;
}

void UiSystem::emit(const Entry& e, DrawList& out) {
    const UiNode& n = nodes_[e.node];
    if (e.kind == Entry::Kind::PushClip) {
        DrawCommand c;
        c.kind = DrawCommand::Kind::PushClip;
        c.clip = n.clip;
        out.commands.push_back(c);
        return;
    }
    if (e.kind == Entry::Kind::PopClip) {
        DrawCommand c;
        c.kind = DrawCommand::Kind::PopClip;
        out.commands.push_back(c);
        return;
    }
    if (n.alpha <= 0) return;
    DrawContext ctx{out, *metrics_, n.toScreen, n.rect, n.alpha, n.unitPixels};
    e.graphic->draw(ctx);
}

DrawList UiSystem::buildDrawList() {
    layout();
    DrawList out;
    out.width = int(screen_.x);
    out.height = int(screen_.y);
    out.commands.reserve(nodes_.size() + 16);
    for (const Entry& e : world_)
        emit(e, out);
    for (const CanvasPass& c : canvases_)
        for (const Entry& e : c.entries)
            emit(e, out);
    return out;
}

std::vector<Graphic*> UiSystem::targetsAt(Vec2 screen) {
    layoutIfStale();
    std::vector<Graphic*> out;
    for (auto c = canvases_.rbegin(); c != canvases_.rend(); ++c)
        for (auto e = c->entries.rbegin(); e != c->entries.rend(); ++e) {
            if (e->kind != Entry::Kind::Draw || !e->graphic->raycastTarget) continue;
            const UiNode& n = nodes_[e->node];
            if (!n.blocksRaycasts || (n.clipped && !n.clip.contains(screen))) continue;
            if (!n.toScreen.invertible()) continue;
            if (e->graphic->hitTest(n.toScreen.inverse().apply(screen), n.rect)) out.push_back(e->graphic);
        }
    return out;
}

Graphic* UiSystem::topTargetAt(Vec2 screen) {
    auto all = targetsAt(screen);
    return all.empty() ? nullptr : all.front();
}

Vec2 UiSystem::screenToLocal(const Object& object, Vec2 screen) {
    layoutIfStale();
    const UiNode* n = node(object);
    return n ? n->toScreen.inverse().apply(screen) : Vec2{};
}

Vec2 UiSystem::localToScreen(const Object& object, Vec2 local) {
    layoutIfStale();
    const UiNode* n = node(object);
    return n ? n->toScreen.apply(local) : Vec2{};
}

Rect UiSystem::screenRectOf(const Object& object) {
    layoutIfStale();
    const UiNode* n = node(object);
    return n ? transformBounds(n->toScreen, n->rect) : Rect{};
}

} // namespace platform
