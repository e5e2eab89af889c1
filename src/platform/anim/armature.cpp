#include "platform/anim/armature.h"

#include "platform/engine/engine.h"
#include "platform/tween/tweens.h"
#include "platform/ui/world.h"

#include <nlohmann/json.hpp>

namespace platform {

void ArmatureSlot::setDisplay(Object* display) {
    if (auto* old = display_.get(); old && old != display) old->setActive(false);
    display_ = Ref<Object>(display);
    if (auto* r = renderer()) r->setEnabled(display == nullptr);
    if (!display) return;
    if (display->parent() != &gameObject()) display->setParent(&gameObject());
    display->transform.localPosition = {};
    display->transform.anchoredPosition = {};
    display->transform.laidOut = false;
    display->setActive(true);
}

Object* ArmatureSlot::display() const {
    return display_ ? display_.get() : &gameObject();
}

void Armature::build(const ArmatureData& data) {
    settlePose(); // onto the old parts, which may live on to the end of the frame
    for (auto& s : slots_)
        if (s) engine().destroy(*s);
    slots_.clear();
    forgetParts(); // the old parts may live on to the end of the frame
    setup_ = data.slots;
    Engine::BuildScope scope(engine());
    if (!gameObject().getComponent<SortingGroup>()) gameObject().addComponent<SortingGroup>();
    for (const auto& sd : data.slots) {
        Object* parent = &gameObject();
        if (!sd.parent.empty())
            if (auto* p = slot(sd.parent)) parent = &p->gameObject();
        Object& o = engine().createObject(sd.name, parent);
        o.transform.isRect = false;
        o.transform.localPosition = sd.position;
        o.transform.rotationZ = sd.rotation;
        o.addComponent<ArmatureSlot>();
        auto& r = o.addComponent<SpriteRenderer>();
        r.sprite = sd.picture;
        r.size = sd.size;
        r.color = sd.color;
        r.shape = sd.shape;
        r.inheritSorting = true;
        slots_.push_back(Ref<Object>(o));
    }
    for (const auto& clip : data.animations)
        addClip(clip);
}

void Armature::addClip(AnimationClip clip) {
    // A slot an animation does not key holds its set-up pose, so every animation is a
    // whole pose and a cross-fade brings untouched slots home too. Which slot and property
    // the clip keys is marked once: a figure is built for every action bar marker and
    // enemy, so this runs often.
    using P = AnimationTrack::Property;
    constexpr P padded[] = {P::X, P::Y, P::Rotation, P::ScaleX, P::ScaleY};
    constexpr size_t kPadded = std::size(padded);
    // Slots of one name share their marks (the first of them pads it, as a track of the name).
    std::vector<size_t> first(setup_.size());
    for (size_t s = 0; s < setup_.size(); ++s) {
        first[s] = s;
        for (size_t e = 0; e < s; ++e)
            if (setup_[e].name == setup_[s].name) {
                first[s] = first[e];
                break;
            }
    }
    std::vector<uint8_t> keyed(setup_.size() * kPadded, 0);
    clip.tracks.reserve(clip.tracks.size() + keyed.size());
    for (const auto& t : clip.tracks) {
        if (size_t(t.property) >= kPadded) continue; // alpha and shown are never padded
        for (size_t s = 0; s < setup_.size(); ++s)
            if (setup_[s].name == t.path) {
                keyed[first[s] * kPadded + size_t(t.property)] = 1;
                break;
            }
    }
    for (size_t s = 0; s < setup_.size(); ++s)
        for (size_t pi = 0; pi < kPadded; ++pi) {
            const ArmatureSlotData& sd = setup_[s];
            const P p = padded[pi];
            uint8_t& done = keyed[first[s] * kPadded + pi];
            if (done) continue;
            done = 1;
            float v = p == P::X          ? sd.position.x
                      : p == P::Y        ? sd.position.y
                      : p == P::Rotation ? sd.rotation
                                         : 1;
            clip.tracks.push_back({sd.name, p, {{0, v}}});
        }
    Animator::addClip(std::move(clip));
}

ArmatureSlot* Armature::slot(const std::string& name) const {
    for (auto& s : slots_)
        if (s && s->name() == name) return s->getComponent<ArmatureSlot>();
    return nullptr;
}

std::vector<std::string> Armature::slotNames() const {
    std::vector<std::string> out;
    for (auto& s : slots_)
        if (s) out.push_back(s->name());
    return out;
}

bool Armature::playAnimation(const std::string& name, int playTimes) {
    playTimes_ = playTimes;
    return play(name);
}

bool Armature::fadeIn(const std::string& name, float fadeSeconds, int playTimes) {
    playTimes_ = playTimes;
    return crossFade(name, fadeSeconds);
}

void Armature::gotoAndStopByProgress(const std::string& name, float progress) {
    const AnimationClip* c = clip(name);
    if (!c) {
        logWarning(gameObject().name(), " has no animation ", name);
        return;
    }
    enterState(name, *c);
    time_ = double(std::clamp(progress, 0.0f, 1.0f)) * c->duration;
    fade_ = fadeTotal_ = 0;
    applyPose(*c, float(time_), 1);
    playing_ = false;
}

void Armature::stopAll() {
    playing_ = false;
}

void Armature::Update() {
    const Time& t = engine().time();
    advance((realTime ? t.unscaledDeltaTime() : t.deltaTime()) * speed * timeScale);
}

Object* Armature::partAt(const std::string& slotName) {
    if (auto* s = slot(slotName)) return &s->gameObject();
    return Animator::partAt(slotName);
}

// Its slots are made and moved by the figure alone; a display shown in a slot is not.
bool Armature::posesWait(const Object& part) const {
    for (const auto& s : slots_)
        if (s.get() == &part) return true;
    return false;
}

void Armature::onPlayEnded() {
    if (keepLastPose_) return;
    settlePose(); // whatever it left waiting goes before the set-up pose
    resetToSetupPose();
}

void Armature::resetToSetupPose() {
    for (size_t i = 0; i < slots_.size() && i < setup_.size(); ++i)
        if (Object* o = slots_[i].get()) {
            o->transform.localPosition = setup_[i].position;
            o->transform.rotationZ = setup_[i].rotation;
            o->transform.localScale = {1, 1};
            if (auto* r = o->getComponent<SpriteRenderer>()) r->color.a = setup_[i].color.a;
        }
}

} // namespace platform
