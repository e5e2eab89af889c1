/*
 * Builds the ready-made tweens, each from a getter that reads the start value and a setter that
 * writes the blended one. Most go through make; number, shakePosition and to hand their own
 * closures to Tweens::add. The closures hold plain references to their target, and the life token
 * passed along lets the tick stop before calling them on a destroyed one. Positions pass through
 * localPositionOf and setLocalPosition, so interface nodes can be moved before their first layout.
 */
#include "platform/tween/tweens.h"

#include "platform/engine/engine.h"
#include "platform/ui/graphic.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_system.h"

#include <cmath>
#include <memory>

namespace platform {

Vec2 localPositionOf(Object& o) {
    Transform& t = o.transform;
    // A laid-out node whose localPosition differs from what the layout stored has been moved
    // since, so the moved value wins. Otherwise the position is worked out afresh from the anchors
    // and the parent's rectangle.
    if (!t.isRect || (t.laidOut && t.localPosition != t.laidOutLocalPosition)) return t.localPosition;
    Rect parent;
    if (Object* p = o.parent(); p && p->transform.isRect) parent = UiSystem::of(o.engine()).rectOf(*p);
    Vec2 pos;
    Rect local;
    rectPlacement(t, parent, pos, local);
    return pos;
}

void setLocalPosition(Object& o, Vec2 p) {
    Transform& t = o.transform;
    if (t.isRect && !t.laidOut) {
        // Not laid out yet: move the anchored position, which the first layout reads.
        Vec2 now = localPositionOf(o);
        // Shifts by the difference, so the anchors stay as they are: going from x 10 to 30 turns
        // an anchored x of 5 into 25.
        t.anchoredPosition = t.anchoredPosition + (p - now);
        t.laidOutLocalPosition = p;
        t.laidOut = true;
    }
    t.localPosition = p;
}

namespace tween {
namespace {
// Does not clamp t, so the overshoot of back curves carries through. Colours pick the overload
// below instead.
template <class V> V lerp(const V& a, const V& b, float t) {
    return a + (b - a) * t;
}
Color lerp(const Color& a, const Color& b, float t) {
    return Color::lerp(a, b, t);
}

template <class V, class Get, class Set>
Tween make(Engine& e, const void* target, const LifeToken& life, V to, float duration, Get get, Set set) {
    // Shared by both closures: begin fills it when the delay is over, and apply reads it on each
    // later step.
    auto from = std::make_shared<V>();
    return Tweens::of(e).add(
        target, &life, duration, [from, get] { *from = get(); },
        [from, to, set](float t) { set(lerp(*from, to, t)); });
}
} // namespace

Tween scale(Object& o, Vec2 to, float duration) {
    return make(
        o.engine(), &o, o.lifeToken(), to, duration, [&o] { return o.transform.localScale; },
        [&o](Vec2 v) { o.transform.localScale = v; });
}

Tween localMove(Object& o, Vec2 to, float duration) {
    return make(
        o.engine(), &o, o.lifeToken(), to, duration, [&o] { return localPositionOf(o); },
        [&o](Vec2 v) { setLocalPosition(o, v); });
}

Tween size(Object& o, Vec2 to, float duration) {
    return make(
        o.engine(), &o, o.lifeToken(), to, duration, [&o] { return o.transform.sizeDelta; },
        [&o](Vec2 v) { o.transform.sizeDelta = v; });
}

// Blends the plain numbers and does not look for the shorter way round: from 350 to 10 it turns
// back through 180.
Tween rotateZ(Object& o, float to, float duration) {
    return make(
        o.engine(), &o, o.lifeToken(), to, duration, [&o] { return o.transform.rotationZ; },
        [&o](float v) { o.transform.rotationZ = v; });
}

Tween alpha(CanvasGroup& g, float to, float duration) {
    return make(
        g.engine(), &g, g.lifeToken(), to, duration, [&g] { return g.alpha; },
        [&g](float v) { g.alpha = v; });
}

Tween alpha(Graphic& g, float to, float duration) {
    return make(
        g.engine(), &g, g.lifeToken(), to, duration, [&g] { return g.color.a; },
        [&g](float v) { g.color.a = v; });
}

// Writes the whole colour, alpha included. If an alpha tween runs on the same graphic, the one
// added later has the last word on alpha in each frame.
Tween color(Graphic& g, Color to, float duration) {
    return make(
        g.engine(), &g, g.lifeToken(), to, duration, [&g] { return g.color; },
        [&g](Color c) { g.color = c; });
}

Tween number(Text& t, long long from, long long to, float duration,
             std::function<std::string(long long)> format) {
    if (!format) format = [](long long v) { return std::to_string(v); };
    // The start is the given `from`, not whatever the text shows; begin writes it once the delay
    // is over.
    return Tweens::of(t.engine())
        .add(
            &t, &t.lifeToken(), duration, [&t, from, format] { t.text = format(from); },
            [&t, from, to, format](float k) {
                double v = double(from) + double(to - from) * double(k);
                // The end is written from the integer itself, since a double cannot hold every
                // large whole number. A curve that overshoots therefore stays at `to` rather than
                // counting past it.
                t.text = format(k >= 1 ? to : (long long)std::llround(v));
            });
}

Tween shakePosition(Object& o, float duration, Vec2 strength, int vibrato, float randomness, bool fadeOut) {
    Tweens& tw = Tweens::of(o.engine());
    // Vibrato 10 over 0.5 seconds gives 5: four offsets between two zero points, so five segments.
    // At least 2 guarantees one offset and keeps the fade's divisor above zero.
    int count = std::max(2, int(float(vibrato) * duration));
    auto points = std::make_shared<std::vector<Vec2>>();
    auto origin = std::make_shared<Vec2>();
    // A float holds 24 bits exactly, so the quotient runs from 0 to 1 with both ends possible.
    auto unit = [&tw] { return float(tw.nextRandom() & 0xFFFFFF) / float(0xFFFFFF); };
    float angle = unit() * 360;
    points->push_back({});
    for (int i = 1; i < count; ++i) {
        // With a count of 5 the strengths are 1, 0.75, 0.5 and 0.25.
        float k = fadeOut ? 1 - float(i - 1) / float(count - 1) : 1;
        // The half turn throws each offset to roughly the opposite side; the random part, up to
        // `randomness` degrees either way, keeps it off a straight line.
        angle += (unit() * 2 - 1) * randomness + 180;
        float r = angle * 3.14159265358979f / 180;
        points->push_back({std::cos(r) * strength.x * k, std::sin(r) * strength.y * k});
    }
    points->push_back({});
    Tween t = tw.add(
        &o, &o.lifeToken(), duration, [&o, origin] { *origin = localPositionOf(o); },
        [&o, origin, points](float k) {
            size_t segs = points->size() - 1;
            float at = k * float(segs);
            // With five segments, k = 0.5 falls at 2.5, halfway between points 2 and 3. At k = 1
            // the cap selects the last segment, whose end is the zero offset, so the object
            // returns to its origin.
            size_t i = std::min(segs - 1, size_t(at));
            Vec2 p = lerp((*points)[i], (*points)[i + 1], at - float(i));
            setLocalPosition(o, *origin + p);
        });
    // Linear gives every segment the same time; the default curve would rush the first shakes and
    // drag the last.
    t.ease(Ease::Linear);
    return t;
}

Tween to(const void* target, const LifeToken* life, std::function<float()> get,
         std::function<void(float)> set, float to, float duration) {
    auto from = std::make_shared<float>();
    // A bare pointer leads to no engine, so the current one is used and must be the right one at
    // the time of the call. With a null life, the getter and setter must stay usable until the
    // tween ends.
    return Tweens::of(Engine::current())
        .add(
            target, life, duration, [from, get] { *from = get(); },
            [from, to, set](float t) { set(*from + (to - *from) * t); });
}

// Matches by address alone, so killing an object's tweens leaves the alpha and colour tweens of
// its components running.
int kill(const Object& target, bool complete) {
    return Tweens::of(target.engine()).kill(&target, complete);
}
int kill(const Component& target, bool complete) {
    return Tweens::of(target.engine()).kill(&target, complete);
}

} // namespace tween
} // namespace platform
