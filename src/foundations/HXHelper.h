#pragma once
// Small helpers shared by every subsystem: table rows from split records, integer
// cells, the UTC second counts and timer texts; and transforms, the screen ratio,
// viewport conversions, one-shot sounds, particles, layer masks and bounds.
#include "foundations/Bounds.h"
#include "foundations/CsvReader.h"
#include "foundations/ResourceTable.h"
#include "platform/engine/transform.h"
#include "platform/ui/geometry.h"

#include "platform/engine/engine.h"
#include "platform/engine/object.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace platform {
class AudioSource;
class BoxCollider2D;
class Camera;
class Component;
class Graphic;
class Object;
class ParticleEmitter;
class SpriteRenderer;
struct AudioClip;
}  // namespace platform

class HXHelper {
public:
    // Rows keyed by the first record; see ResourceTable::fromRecords.
    static ResourceTable ConvertCsvListToDictWithAttributes(std::vector<CsvReader::Record> list);
    // The empty text and every text that is not a 32-bit integer give 0.
    static int ParseInt(std::string_view s);
    // Exactly "" or "0".
    static bool IsStringEmptyOr0(std::string_view s) { return s.empty() || s == "0"; }

    // Whole seconds from 1970-01-01 00:00:00 UTC to now, and to the start of today (UTC).
    static int64_t MyTime();
    static int64_t MyTimeWithoutTodaySeconds();
    // Minutes and seconds, each at least two digits: 125 gives "02m05s".
    static std::string ConvertTimeToStrMS(int t);

    // The object's component of kind T, added when it has none.
    template <class T> static T& AddOrGetComponent(platform::Object& obj) {
        if (auto* c = obj.getComponent<T>()) return *c;
        return obj.addComponent<T>();
    }
    // The object's own component first, then every one on it and below, so the own one
    // appears twice when present.
    template <class T> static std::vector<T*> GetComponentInSelfAndChildren(platform::Object& tf, bool includeInactive) {
        std::vector<T*> out;
        if (auto* own = tf.getComponent<T>()) out.push_back(own);
        for (T* c : tf.getComponentsInChildren<T>(includeInactive)) out.push_back(c);
        return out;
    }
    // A Fisher-Yates shuffled copy, drawn from the engine's generator.
    template <class T> static std::vector<T> Shuffle(const std::vector<T>& list) {
        std::vector<T> copy = list;
        auto& random = platform::Engine::current().random();
        for (int i = 0; i < int(copy.size()); ++i) std::swap(copy[size_t(i)], copy[size_t(random.Range(i, int(copy.size())))]);
        return copy;
    }
    // Moves one element so that it ends at toIndex; nothing when either index is outside.
    template <class T> static void ListPlaceIndexTo(std::vector<T>& self, int originalIndex, int toIndex) {
        int n = int(self.size());
        if (originalIndex < 0 || originalIndex >= n || toIndex < 0 || toIndex >= n) return;
        auto from = self.begin() + originalIndex, to = self.begin() + toIndex;
        if (originalIndex < toIndex) std::rotate(from, from + 1, to + 1);
        else std::rotate(to, from, from + 1);
    }
    // ---- transforms, screen and geometry ---------------------------------------------
    // The interface's design size; nothing reads it.
    static constexpr platform::Vec2 uiScreenSize{1242, 2280};
    // Screens wider than this (width / height) are fitted by the screen-ratio helpers.
    static constexpr float kScreenRatioThreshold = 0.56f;

    // One coordinate of the world position; the other stays.
    static void SetPositionX(platform::Object& self, float x);
    static void SetPositionY(platform::Object& self, float y);
    static void SetTransformPositionX(platform::Object& t, float v) { SetPositionX(t, v); }
    static void SetTransformPositionY(platform::Object& t, float v) { SetPositionY(t, v); }
    static float GetTransformPositionXAndAddValue(const platform::Object& t, float v);
    static float GetTransformPositionYAndAddValue(const platform::Object& t, float v);

    static void SetAlpha(platform::SpriteRenderer& renderer, float a);
    static void SetGraphicAlpha(platform::Graphic& graphic, float a);

    static Vector3 GetRatioPositionBetweenPointAPointB(Vector3 pA, Vector3 pB, float ratio) {
        return pA + (pB - pA) * ratio;
    }
    static Vector3 Times(Vector3 v, Vector3 o) { return {v.x * o.x, v.y * o.y, v.z * o.z}; }
    static platform::Vec2 ToVector2(Vector3 v) { return {v.x, v.y}; }
    // B pushed further from A by `length`.
    static Vector3 ExtendPoint1Point2By(Vector3 A, Vector3 B, float length);
    // The x-y projection of a box (y up).
    static platform::Rect Rect(const Bounds& bounds);
    static bool Intersets2D(const Bounds& a, const Bounds& b);
    // The eight corners: x minus before plus, then y, then z innermost.
    static std::array<Vector3, 8> GetCorners(const Bounds& box, bool includePosition);
    // The axis-aligned box around a local box carried into world space, and back.
    static Bounds TransformBounds(const platform::Object& self, const Bounds& bounds);
    static Bounds InverseTransformBounds(const platform::Object& self, const Bounds& bounds);
    static bool PositionIsAboveBoundsPercentage(Vector3 v, const Bounds& b, float per) {
        return v.y > b.min().y - 2 * b.extents().y * per;
    }
    static bool IsLayerInLayerMask(int layer, int mask) { return mask == (mask | (1 << layer)); }
    static bool FloatsNearValue(float current, float target, float dis) {
        return std::fabs(current - target) < dis;
    }
    // One step of an angle (degrees) toward another by at most `step`, the short way round.
    static float tweenToRotation(float p1, float p2, float step);
    static platform::Transform& GetRectTransform(platform::Component& mo);

    // Viewport conversions through a camera (null: the main one).
    static Bounds ViewPortInCamWorldBounds(platform::Camera* cam = nullptr);
    static platform::Rect ViewPortInCamWorldRect(platform::Camera* cam = nullptr, float zPos = 0);
    static Vector3 ViewPortToWorldPosInCam(float x, float y, platform::Camera* cam = nullptr);
    static Vector3 ViewPortToWorldPosInCam(platform::Vec2 pos, platform::Camera* cam = nullptr) {
        return ViewPortToWorldPosInCam(pos.x, pos.y, cam);
    }
    static Vector3 ViewPortToCanvasPos(float x, float y, platform::Camera* cam = nullptr) {
        return ViewPortToWorldPosInCam(x, y, cam);
    }

    // Moves the collider's object so that the anchor point of its box ((0, 0) lower left,
    // (1, 1) upper right) lies on `pos`.
    static void Set2DWorldPositionByCollider2DWithAnchor(platform::BoxCollider2D& box, platform::Vec2 pos,
                                                         platform::Vec2 anchor);
    static void Set2DWorldPositionByCollider2D(platform::BoxCollider2D& box, platform::Vec2 pos) {
        Set2DWorldPositionByCollider2DWithAnchor(box, pos, {0.5f, 0.5f});
    }

    // On screens wider than the threshold: the anchored y, or the scale, times 0.56 / ratio.
    static void PlaceByScreenRatio(platform::Object& t);
    static void ScaleByScreenRatio(platform::Object& t);
    static platform::Vec2 GetScaleByScreenRatio(const platform::Object& t);

    // Plays a clip once on a new object "TempAudio" at the position, which goes when the
    // clip has played.
    static platform::AudioSource& PlayClipAtPoint(const platform::AudioClip& clip, platform::Vec2 pos,
                                                  float volume);
    // The emitter and every emitter on its object and below, cleared and started again.
    static void ReplayAll(platform::ParticleEmitter& self);
    // Fades every text on the object and below to `toValue` over `time` seconds.
    static void FadeAllTextMeshesChildren(platform::Object& t, float toValue, float time);
};
