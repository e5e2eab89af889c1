/*
 * Produces the plain data that Armature::build turns into a figure, either parsed from JSON or
 * written out in code. Both ways give slots in drawing order and clips whose tracks name their
 * slot by string, so a renamed slot must be renamed in its tracks too. Key values are absolute and
 * replace the slot's set-up value; they are not offsets from it. Nothing here touches the engine
 * beyond logging.
 */
#include "platform/anim/armature.h"

#include "platform/engine/log.h"

#include <nlohmann/json.hpp>

namespace platform {
namespace {
using P = AnimationTrack::Property;

// The match is exact and case-sensitive: "scaleX" is found, "scalex" gives nullopt, and fromJson
// then drops the whole track.
std::optional<P> propertyNamed(const std::string& s) {
    static const std::pair<const char*, P> names[] = {
        {"x", P::X},           {"y", P::Y},         {"rotation", P::Rotation}, {"scaleX", P::ScaleX},
        {"scaleY", P::ScaleY}, {"alpha", P::Alpha}, {"active", P::Active}};
    for (auto& [n, p] : names)
        if (s == n) return p;
    return std::nullopt;
}

AnimationTrack track(std::string slot, P p, std::vector<AnimationKey> keys) {
    return {std::move(slot), p, std::move(keys)};
}
} // namespace

// Only a root that is not an object fails the load; nameless slots, nameless animations and tracks
// of unknown property are dropped one by one. A missing list reads as an empty array, so its loop
// does not run.
std::optional<ArmatureData> ArmatureData::fromJson(const nlohmann::json& j, std::string_view source) {
    if (!j.is_object()) {
        logError(source, ": an armature must be a JSON object");
        return std::nullopt;
    }
    ArmatureData d;
    d.name = j.value("name", std::string(source));
    for (const auto& s : j.value("slots", nlohmann::json::array())) {
        // The order of the tests matters: indexing a const object by an absent key is undefined in
        // this library, so contains() has to come before s["name"].
        if (!s.is_object() || !s.contains("name") || !s["name"].is_string()) {
            logWarning(source, ": a slot without a name is skipped");
            continue;
        }
        ArmatureSlotData sd;
        sd.name = s["name"];
        // Armature::build looks for the parent among the slots it has already made, so a parent
        // must be listed before its children; otherwise the child hangs on the armature itself.
        sd.parent = s.value("parent", "");
        sd.position = {s.value("x", 0.0f), s.value("y", 0.0f)};
        sd.rotation = s.value("rotation", 0.0f);
        sd.size = {s.value("width", 1.0f), s.value("height", 1.0f)};
        // A missing colour parses as white, and one that fails to parse leaves the default white,
        // so the slot is kept either way.
        if (auto c = Color::parse(s.value("color", "#FFFFFF")))
            sd.color = *c;
        else
            logWarning(source, ": slot ", sd.name, " has a colour that is not #RRGGBB");
        sd.shape = s.value("shape", "rect") == "ellipse" ? SpriteShape::Ellipse : SpriteShape::Rect;
        sd.picture = s.value("picture", "");
        d.slots.push_back(std::move(sd));
    }
    for (const auto& a : j.value("animations", nlohmann::json::array())) {
        if (!a.is_object() || !a.contains("name") || !a["name"].is_string()) {
            logWarning(source, ": an animation without a name is skipped");
            continue;
        }
        AnimationClip c;
        c.name = a["name"];
        c.duration = a.value("duration", 1.0f);
        c.loop = a.value("loop", false);
        for (const auto& e : a.value("events", nlohmann::json::array()))
            if (e.is_object()) c.events.push_back({e.value("time", 0.0f), e.value("name", "")});
        for (const auto& t : a.value("tracks", nlohmann::json::array())) {
            // value() throws on anything but an object, so a track of another type becomes nullopt
            // first and is skipped with the same warning.
            auto p = t.is_object() ? propertyNamed(t.value("property", "")) : std::nullopt;
            if (!p) {
                logWarning(source, ": animation ", c.name, " has a track of an unknown property");
                continue;
            }
            AnimationTrack tr{t.value("slot", ""), *p, {}};
            // Malformed keys are dropped without a warning and the rest keep file order, unsorted,
            // so the file must list them by time.
            for (const auto& k : t.value("keys", nlohmann::json::array()))
                if (k.is_array() && k.size() == 2 && k[0].is_number() && k[1].is_number())
                    tr.keys.push_back({k[0].get<float>(), k[1].get<float>()});
            c.tracks.push_back(std::move(tr));
        }
        d.animations.push_back(std::move(c));
    }
    return d;
}

ArmatureData ArmatureData::figure(Color tint) {
    ArmatureData d;
    d.name = "figure";
    Color skin = Color::rgba8(240, 200, 160), dark = Color::rgba8(60, 50, 50),
          steel = Color::rgba8(200, 205, 215);
    auto E = SpriteShape::Ellipse, R = SpriteShape::Rect;
    d.slots = {
        {"leftFoot", "", {-0.18f, 0.08f}, 0, {0.24f, 0.16f}, dark, E, ""},
        {"rightFoot", "", {0.18f, 0.08f}, 0, {0.24f, 0.16f}, dark, E, ""},
        {"leftHand", "", {-0.42f, 0.6f}, 0, {0.18f, 0.18f}, skin, E, ""},
        {"leftEquip", "", {-0.5f, 0.6f}, 0, {0.3f, 0.46f}, Color::rgba8(150, 110, 70), R, ""},
        {"body", "", {0, 0.55f}, 0, {0.6f, 0.7f}, tint, R, ""},
        {"head", "", {0, 1.15f}, 0, {0.5f, 0.5f}, skin, E, ""},
        {"rightHand", "", {0.42f, 0.6f}, 0, {0.18f, 0.18f}, skin, E, ""},
        {"rightEquip", "", {0.55f, 0.95f}, 0, {0.1f, 0.8f}, steel, R, ""},
    };
    // Rises by `by` at half of `len` and returns to y, so a loop joins without a jump: the idle
    // body goes 0.55, 0.58 at 0.5 s, 0.55 at 1 s. Here y must equal the slot's set-up y, and len
    // the clip's duration.
    auto bob = [](const char* slot, float y, float by, float len) {
        return track(slot, P::Y, {{0, y}, {len / 2, y + by}, {len, y}});
    };
    d.animations.push_back(
        {"idle", 1.0f, true, {bob("body", 0.55f, 0.03f, 1), bob("head", 1.15f, 0.04f, 1)}, {}});
    d.animations.push_back({"walk",
                            0.6f,
                            true,
                            {track("leftFoot", P::X, {{0, -0.18f}, {0.3f, 0.0f}, {0.6f, -0.18f}}),
                             track("rightFoot", P::X, {{0, 0.18f}, {0.3f, 0.0f}, {0.6f, 0.18f}}),
                             bob("body", 0.55f, 0.05f, 0.6f), bob("head", 1.15f, 0.05f, 0.6f)},
                            {}});
    AnimationClip jump{"jump", 0.5f, false, {}, {}};
    // Every slot gets the same rise of 0.4, which keeps the figure whole in the air: at 0.25 s the
    // body is at 0.95 and the head at 1.55.
    for (auto& s : d.slots)
        jump.tracks.push_back(bob(s.name.c_str(), s.position.y, 0.4f, 0.5f));
    d.animations.push_back(jump);
    // The "hit" event shares its time, 0.25, with the middle keys, so it falls at the full reach
    // of the swing; move them together.
    AnimationClip attack{"attack01",
                         0.5f,
                         false,
                         {track("rightEquip", P::Rotation, {{0, 0}, {0.25f, -100}, {0.5f, 0}}),
                          track("rightEquip", P::X, {{0, 0.55f}, {0.25f, 0.8f}, {0.5f, 0.55f}}),
                          track("rightHand", P::X, {{0, 0.42f}, {0.25f, 0.62f}, {0.5f, 0.42f}})},
                         {{0.25f, "hit"}}};
    d.animations.push_back(attack);
    // push_back stored a copy, so renaming the local leaves "attack01" as it was and adds the same
    // clip under a second name.
    attack.name = "attack";
    d.animations.push_back(attack);
    d.animations.push_back({"cast",
                            0.6f,
                            false,
                            {bob("leftHand", 0.6f, 0.45f, 0.6f), bob("rightHand", 0.6f, 0.45f, 0.6f),
                             bob("rightEquip", 0.95f, 0.45f, 0.6f)},
                            {{0.3f, "cast"}}});
    // Alpha has to return to 1 within this clip, as Armature::addClip pads position, rotation and
    // scale for unkeyed slots but never alpha.
    d.animations.push_back({"hurt",
                            0.4f,
                            false,
                            {track("body", P::Rotation, {{0, 0}, {0.1f, 12}, {0.4f, 0}}),
                             track("head", P::X, {{0, 0}, {0.1f, -0.08f}, {0.4f, 0}}),
                             track("body", P::Alpha, {{0, 1}, {0.1f, 0.5f}, {0.4f, 1}})},
                            {}});
    // The last keys differ from the set-up pose, so the figure stays down while the armature keeps
    // its last pose, which is the default.
    AnimationClip die{"die", 0.8f, false, {}, {}};
    die.tracks = {
        track("body", P::Rotation, {{0, 0}, {0.8f, -85}}), track("body", P::Y, {{0, 0.55f}, {0.8f, 0.25f}}),
        track("head", P::Y, {{0, 1.15f}, {0.8f, 0.3f}}), track("head", P::X, {{0, 0}, {0.8f, -0.6f}}),
        track("rightEquip", P::Rotation, {{0, 0}, {0.8f, -90}})};
    d.animations.push_back(die);
    return d;
}

} // namespace platform
