/*
 * Implements the scene side of the helpers: positions, boxes, viewport conversions, screen
 * fitting, sounds, particles and text fades. Position setters read a world position, change it and
 * store it back through the parent's inverse matrix. Box transforms share one corner-mapping
 * routine, and the viewport helpers share one conversion that falls back from the given camera to
 * the main one and then to the bare screen. The screen-fitting helpers compare one width / height
 * ratio with the threshold.
 */
#include "foundations/HXHelper.h"

#include "platform/anim/particles.h"
#include "platform/anim/sprite_renderer.h"
#include "platform/engine/engine.h"
#include "platform/tween/tweens.h"
#include "platform/ui/audio_source.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_system.h"
#include "platform/ui/world.h"

using platform::Affine;
using platform::Object;
using platform::Vec2;

namespace {
// Sets a node's world position, keeping it where its parent puts it.
void setWorldPosition(Object& o, Vec2 world) {
    // Without a parent, local and world are the same; otherwise the parent's inverse matrix turns
    // the world point into the local one that gets stored.
    Vec2 local = world;
    if (Object* p = o.parent()) local = platform::worldMatrixOf(*p).inverse().apply(world);
    platform::setLocalPosition(o, local);
}

Vec2 viewportToWorld(platform::Camera* cam, Vec2 v) {
    platform::Engine& e = platform::Engine::current();
    if (!cam) cam = platform::Camera::main(e);
    if (cam) return cam->viewportToWorldPoint(v);
    Vec2 s = platform::UiSystem::of(e).screenSize();
    // With no camera at all, the viewport point is scaled to pixels. Viewport y grows upward and
    // screen y downward, hence 1 - v.y: the viewport's top, y = 1, is screen row 0.
    return platform::screenToWorld(e, {v.x * s.x, (1 - v.y) * s.y});
}

Vector3 mapped(const Affine& m, Vector3 p) {
    Vec2 q = m.apply({p.x, p.y});
    return {q.x, q.y, p.z};
}

Bounds boundsOfCorners(const Affine& m, const Bounds& b) {
    // Starts as a point at the mapped centre and grows over the eight mapped corners, so the box
    // stays axis-aligned under rotation: a 2 by 2 square turned 45 degrees needs about 2.83 by
    // 2.83. Depth passes through unchanged.
    Bounds out(mapped(m, b.center), {});
    for (Vector3 c : HXHelper::GetCorners(b, true))
        out.encapsulate(mapped(m, c));
    return out;
}

float screenRatio() {
    Vec2 s = platform::UiSystem::of(platform::Engine::current()).screenSize();
    // A screen without height gives 0, which is below the threshold, so the fitting helpers then
    // change nothing.
    return s.y > 0 ? s.x / s.y : 0;
}
} // namespace

void HXHelper::SetPositionX(Object& self, float x) {
    Vec2 w = platform::worldPositionOf(self);
    setWorldPosition(self, {x, w.y});
}

void HXHelper::SetPositionY(Object& self, float y) {
    Vec2 w = platform::worldPositionOf(self);
    setWorldPosition(self, {w.x, y});
}

float HXHelper::GetTransformPositionXAndAddValue(const Object& t, float v) {
    return platform::worldPositionOf(t).x + v;
}
float HXHelper::GetTransformPositionYAndAddValue(const Object& t, float v) {
    return platform::worldPositionOf(t).y + v;
}

void HXHelper::SetAlpha(platform::SpriteRenderer& renderer, float a) {
    renderer.color.a = a;
}
void HXHelper::SetGraphicAlpha(platform::Graphic& graphic, float a) {
    graphic.color.a = a;
}

Vector3 HXHelper::ExtendPoint1Point2By(Vector3 A, Vector3 B, float length) {
    // A and B must differ, because the direction is divided by its own length. From (0, 0, 0)
    // through (3, 4, 0), a length of 5 gives (6, 8, 0).
    return B + (B - A) / (B - A).magnitude() * length;
}

platform::Rect HXHelper::Rect(const Bounds& b) {
    return platform::Rect::fromSize(b.center.x - b.size.x / 2, b.center.y - b.size.y / 2, b.size.x, b.size.y);
}

bool HXHelper::Intersets2D(const Bounds& a, const Bounds& b) {
    // Boxes that merely share an edge count as intersecting; z plays no part.
    return a.min().x <= b.max().x && b.min().x <= a.max().x && a.min().y <= b.max().y &&
           b.min().y <= a.max().y;
}

std::array<Vector3, 8> HXHelper::GetCorners(const Bounds& box, bool includePosition) {
    // Without the position, the corners are offsets around the origin.
    Vector3 c = includePosition ? box.center : Vector3{};
    Vector3 e = box.extents();
    std::array<Vector3, 8> out;
    int i = 0;
    for (float sx : {-1.0f, 1.0f})
        for (float sy : {-1.0f, 1.0f})
            for (float sz : {-1.0f, 1.0f})
                out[i++] = c + Vector3{sx * e.x, sy * e.y, sz * e.z};
    return out;
}

Bounds HXHelper::TransformBounds(const Object& self, const Bounds& bounds) {
    return boundsOfCorners(platform::worldMatrixOf(self), bounds);
}

Bounds HXHelper::InverseTransformBounds(const Object& self, const Bounds& bounds) {
    return boundsOfCorners(platform::worldMatrixOf(self).inverse(), bounds);
}

// Shifts p1 by one full turn when the direct way is longer than half a turn. From 350 toward 10 by
// 5, p1 becomes -10 and the result is -5, so results may lie outside 0 to 360. One shift is enough
// only while the angles differ by at most 540.
float HXHelper::tweenToRotation(float p1, float p2, float step) {
    if (p2 - p1 > 180)
        p1 += 360;
    else if (p2 - p1 < -180)
        p1 -= 360;
    if (std::fabs(p1 - p2) <= step) return p2;
    return p1 < p2 ? p1 + step : p1 - step;
}

platform::Transform& HXHelper::GetRectTransform(platform::Component& mo) {
    return mo.gameObject().transform;
}

Bounds HXHelper::ViewPortInCamWorldBounds(platform::Camera* cam) {
    Vec2 c = viewportToWorld(cam, {0.5f, 0.5f});
    // The size is the difference of two opposite corners; the box is flat, at depth 0.5.
    Vec2 size = viewportToWorld(cam, {1, 1}) - viewportToWorld(cam, {0, 0});
    return Bounds({c.x, c.y, 0.5f}, {size.x, size.y, 0});
}

platform::Rect HXHelper::ViewPortInCamWorldRect(platform::Camera* cam, float /*zPos*/) {
    // The view is orthographic: every depth sees the same rectangle.
    Vec2 p1 = viewportToWorld(cam, {1, 0});
    // The lower right and upper left corners together hold all four edges: left and top come from
    // p2, right and bottom from p1.
    Vec2 p2 = viewportToWorld(cam, {0, 1});
    return platform::Rect::fromSize(p2.x, p1.y, p1.x - p2.x, p2.y - p1.y);
}

Vector3 HXHelper::ViewPortToWorldPosInCam(float x, float y, platform::Camera* cam) {
    Vec2 w = viewportToWorld(cam, {x, y});
    return {w.x, w.y, 0.5f};
}

void HXHelper::Set2DWorldPositionByCollider2DWithAnchor(platform::BoxCollider2D& box, Vec2 pos, Vec2 anchor) {
    Object& o = box.gameObject();
    Affine m = platform::worldMatrixOf(o);
    // The lengths of the matrix's two axis vectors give the world scale whatever the rotation, but
    // without its sign.
    Vec2 scale{std::hypot(m.a, m.b), std::hypot(m.c, m.d)};
    Vec2 offset{box.offset.x * scale.x, box.offset.y * scale.y};
    Vec2 extents{std::fabs(box.size.x) * scale.x / 2, std::fabs(box.size.y) * scale.y / 2};
    // Solves for the object position that puts the anchor on `pos`. With a 2 by 2 box, scale 1, no
    // offset and anchor (0, 0), a pos.x of 10 gives 11, so the left edge lies at 10.
    setWorldPosition(o, {pos.x - offset.x + extents.x - anchor.x * 2 * extents.x,
                         pos.y - offset.y + extents.y - anchor.y * 2 * extents.y});
}

void HXHelper::PlaceByScreenRatio(Object& t) {
    float ratio = screenRatio();
    // At a ratio of 0.7 the factor is 0.8, so a y of 100 becomes 80. The value is changed in
    // place: a second call would shrink it again.
    if (ratio > kScreenRatioThreshold) t.transform.anchoredPosition.y *= kScreenRatioThreshold / ratio;
}

void HXHelper::ScaleByScreenRatio(Object& t) {
    float ratio = screenRatio();
    if (ratio > kScreenRatioThreshold)
        t.transform.localScale = t.transform.localScale * (kScreenRatioThreshold / ratio);
}

Vec2 HXHelper::GetScaleByScreenRatio(const Object& t) {
    float ratio = screenRatio();
    if (ratio <= kScreenRatioThreshold) return {1, 1};
    return t.transform.localScale * (kScreenRatioThreshold / ratio);
}

platform::AudioSource& HXHelper::PlayClipAtPoint(const platform::AudioClip& clip, Vec2 pos, float volume) {
    platform::Engine& e = platform::Engine::current();
    Object& o = e.createObject("TempAudio");
    o.transform.localPosition = pos;
    auto& source = o.addComponent<platform::AudioSource>();
    source.clip = clip;
    source.setVolume(volume);
    source.Play();
    // The length is asked for once the clip is set. The returned source belongs to this object, so
    // callers must not keep the reference past the clip's end.
    e.destroy(o, source.length());
    return source;
}

void HXHelper::ReplayAll(platform::ParticleEmitter& self) {
    std::vector<platform::ParticleEmitter*> all{&self};
    // The search covers the emitter's own object too, inactive ones included, so `self` is cleared
    // and started twice.
    for (auto* p : self.gameObject().getComponentsInChildren<platform::ParticleEmitter>(true))
        all.push_back(p);
    for (auto* p : all) {
        p->clear();
        p->play();
    }
}

void HXHelper::FadeAllTextMeshesChildren(Object& t, float toValue, float time) {
    for (auto* text : t.getComponentsInChildren<platform::Text>(true))
        platform::tween::alpha(*text, toValue, time);
}
