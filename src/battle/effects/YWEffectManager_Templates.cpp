// The effect templates: short particle bursts, each effect its own colour and motion, so
// hits, heals and states read apart before any art exists.
#include "battle/effects/YWEffectManager.h"
#include "platform/anim/particles.h"
#include "platform/engine/engine.h"
#include "platform/engine/object.h"
#include "platform/engine/resources.h"

using platform::Color;
using platform::Object;
using platform::ParticleEmitter;

namespace {

// Chosen per effect in the table of lookOf and turned into emitter values by shape. Fall also
// changes the object tree, since buildEffect then adds a child to carry the emitter.
enum class Motion {
    Burst,  // every way at once
    Rise,   // slowly up, a glow
    Fall,   // from above, as rain or bolts
    Slash,  // one quick streak to the side
    Cloud,  // big, slow, lingering
    Ring,   // a wide ring that fades
};

// A particle goes from the colour from to the colour to. Each to in the table has alpha 0 and each
// from is opaque, so the particles fade out rather than vanish at the end of their life.
struct EffectLook {
    std::string_view name;
    Motion motion;
    Color from, to;
};

Color rgb(int r, int g, int b, int a = 255) { return Color::rgba8(r, g, b, a); }

// Linear search by exact name, without the "commonEffect" prefix. The table is static and built on
// the first call, so the returned pointer stays valid afterwards. An unknown name gives nullptr,
// which buildEffect must handle.
const EffectLook* lookOf(std::string_view name) {
    static const EffectLook looks[] = {
        {"NormalAttack", Motion::Slash, rgb(255, 255, 255), rgb(200, 200, 200, 0)},
        {"Lightning", Motion::Fall, rgb(255, 255, 120), rgb(120, 160, 255, 0)},
        {"LocalLightning", Motion::Burst, rgb(250, 250, 150), rgb(90, 120, 255, 0)},
        {"CriticalAttack", Motion::Slash, rgb(255, 60, 40), rgb(255, 200, 0, 0)},
        {"Heal", Motion::Rise, rgb(120, 255, 120), rgb(240, 255, 200, 0)},
        {"LocalHeal", Motion::Ring, rgb(90, 230, 90), rgb(200, 255, 200, 0)},
        {"LocalAddMp", Motion::Rise, rgb(80, 140, 255), rgb(180, 220, 255, 0)},
        {"Sleep", Motion::Cloud, rgb(180, 160, 255), rgb(90, 80, 160, 0)},
        {"Blind", Motion::Cloud, rgb(40, 40, 50), rgb(10, 10, 10, 0)},
        {"Poison", Motion::Cloud, rgb(130, 220, 40), rgb(60, 120, 20, 0)},
        {"Burn", Motion::Rise, rgb(255, 140, 0), rgb(200, 30, 0, 0)},
        {"Hurt", Motion::Burst, rgb(230, 20, 20), rgb(120, 0, 0, 0)},
        {"Storm", Motion::Fall, rgb(170, 200, 255), rgb(60, 80, 140, 0)},
        {"Bless", Motion::Rise, rgb(255, 240, 150), rgb(255, 255, 255, 0)},
        {"LocalBless", Motion::Ring, rgb(255, 230, 120), rgb(255, 255, 220, 0)},
        {"Purify", Motion::Rise, rgb(220, 255, 255), rgb(120, 220, 255, 0)},
        {"AOEArrow", Motion::Fall, rgb(190, 150, 90), rgb(120, 90, 50, 0)},
        {"FireArrow", Motion::Fall, rgb(255, 110, 30), rgb(255, 220, 60, 0)},
        {"Block", Motion::Ring, rgb(170, 170, 190), rgb(90, 90, 110, 0)},
        {"LocalBlock", Motion::Ring, rgb(200, 200, 215), rgb(120, 120, 140, 0)},
        {"LocalTaunt", Motion::Burst, rgb(255, 90, 0), rgb(255, 40, 40, 0)},
        {"Shield", Motion::Ring, rgb(100, 200, 255), rgb(40, 120, 255, 0)},
        {"LocalShield", Motion::Ring, rgb(130, 220, 255), rgb(60, 150, 255, 0)},
        {"Hide", Motion::Cloud, rgb(110, 110, 130), rgb(60, 60, 80, 0)},
        {"LocalHide", Motion::Cloud, rgb(150, 150, 170), rgb(80, 80, 100, 0)},
        {"Revive", Motion::Rise, rgb(255, 255, 220), rgb(255, 210, 90, 0)},
        {"Protect", Motion::Ring, rgb(255, 215, 0), rgb(255, 160, 0, 0)},
        {"BossLightning", Motion::Fall, rgb(200, 60, 255), rgb(80, 0, 160, 0)},
        {"Cast", Motion::Ring, rgb(160, 100, 255), rgb(80, 200, 255, 0)},
        {"Sneak", Motion::Slash, rgb(70, 70, 90), rgb(20, 20, 30, 0)},
        {"Slash", Motion::Slash, rgb(220, 240, 255), rgb(120, 180, 255, 0)},
        {"Assassin", Motion::Slash, rgb(150, 0, 30), rgb(30, 0, 0, 0)},
        {"GoBallistic", Motion::Burst, rgb(255, 30, 0), rgb(255, 150, 0, 0)},
        {"Encore", Motion::Rise, rgb(255, 120, 220), rgb(255, 220, 250, 0)},
        {"BadgerGame", Motion::Burst, rgb(200, 150, 60), rgb(100, 60, 20, 0)},
        {"EsotericDance", Motion::Ring, rgb(240, 80, 255), rgb(120, 255, 220, 0)},
        {"Guardian", Motion::Rise, rgb(90, 255, 210), rgb(20, 140, 120, 0)},
    };
    for (const EffectLook& l : looks)
        if (l.name == name) return &l;
    return nullptr;
}

// Sets just the values that make a motion differ; whatever a case leaves out, such as direction
// for Rise or the sizes for Slash, keeps the emitter's default.
void shape(ParticleEmitter& p, Motion m) {
    p.loop = false;
    // The pool starts the emitter itself with clear and play at each hand-out, so waking must not
    // start it as well.
    p.playOnAwake = false;
    switch (m) {
    // With rate 0 the whole effect is the opening burst. Reach is roughly speed times lifetime,
    // here 3 * 0.5 = 1.5.
    case Motion::Burst: p.burst = 30, p.rate = 0, p.speed = 3, p.spread = 180, p.lifetime = 0.5f; break;
    case Motion::Rise:
        p.burst = 8, p.rate = 30, p.duration = 0.6f, p.speed = 1.2f, p.spread = 25, p.lifetime = 0.9f;
        break;
    case Motion::Fall:
        // 6 * 0.4 gives a path of about 2.4, just short of the 2.5 by which buildEffect lifts the
        // source, so the streaks end near the unit. Change speed, lifetime and that height
        // together.
        p.burst = 12, p.rate = 40, p.duration = 0.4f, p.speed = 6, p.direction = -90, p.spread = 8;
        p.lifetime = 0.4f;
        break;
    case Motion::Slash:
        p.burst = 24, p.rate = 0, p.speed = 7, p.direction = 20, p.spread = 6, p.lifetime = 0.25f;
        break;
    case Motion::Cloud:
        // The drift is small, about 0.4 * 1.2 = 0.48, so the cloud hangs in place and spreads
        // mainly by growing from 0.5 to 0.8.
        p.burst = 16, p.rate = 10, p.duration = 0.8f, p.speed = 0.4f, p.spread = 180, p.lifetime = 1.2f;
        p.startSize = 0.5f, p.endSize = 0.8f;
        break;
    case Motion::Ring:
        p.burst = 40, p.rate = 0, p.speed = 2, p.spread = 180, p.lifetime = 0.6f, p.endSize = 0.2f;
        break;
    }
}

// Builds one instance under parent and returns its root, the object the pool places and switches
// on and off. An effect without a look still works: it becomes a Burst in the emitter's default
// colours.
Object& buildEffect(platform::Engine& e, Object* parent, const YWEffectManager::EffectInfo& info, int index) {
    Object& root = e.createObject("commonEffect" + std::string(info.name), parent);
    // YWObjectPool::Instantiate overwrites the root's rotation at each hand-out, so in a pooled
    // copy the slant survives only if the caller passes this same constant.
    if (info.name == "Assassin") root.transform.rotationZ = YWEffectManager::kAssassinRotation;
    const EffectLook* look = lookOf(info.name);
    const Motion motion = look ? look->motion : Motion::Burst;
    // What falls starts above the unit it strikes.
    Object& source = motion == Motion::Fall ? e.createObject("Fall", &root) : root;
    // The height sits on the child because the pool overwrites the root's position each time; an
    // offset on the root would be lost.
    if (&source != &root) source.transform.localPosition = {0, 2.5f};
    auto& p = source.addComponent<ParticleEmitter>();
    shape(p, motion);
    if (look) p.startColor = look->from, p.endColor = look->to;
    // Index 0 gives seed 1000 and index 36 gives 1036, so reordering effects() changes how the
    // bursts scatter.
    p.seed = 1000u + uint32_t(index);  // each effect its own, fixed, scatter
    return root;
}

}  // namespace

// Registers builders only; buildEffect runs when a template's builder is called. The paths come
// from templateOf, so they must match the ones the pools ask for.
void YWEffectManager::registerEffectTemplates(platform::Engine& engine) {
    int index = 0;
    for (const EffectInfo& info : effects()) {
        engine.resources().registerTemplate(templateOf(info.name),
                                            [info, index](platform::Engine& e, Object* parent) -> Object& {
                                                // info and index are captured by value because both
                                                // loop variables are gone by the time this runs. The
                                                // copied name is still a view, so its text must
                                                // outlive the registration.
                                                return buildEffect(e, parent, info, index);
                                            });
        ++index;
    }
}
