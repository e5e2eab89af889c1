/*
 * Plays clips of keyed tracks on an object and its parts, with cross-fades, repeats and events.
 * play and advance work out a time and a weight and pass them to applyPose, which writes the
 * tracks to the parts. Tracks of parts whose pose may wait are held back in waiting_ and written
 * later by settlePose, which must run before another clip is posed or the parts are read. The
 * resolved parts belong to one clip, named by posedClip_, and are worked out again when that
 * changes.
 */
#include "platform/anim/animation.h"

#include "platform/engine/engine.h"
#include "platform/engine/shortcuts.h"
#include "platform/tween/tweens.h"
#include "platform/ui/graphic.h"

#include <cmath>

namespace platform {

// Keys must be in rising time. Before the first key and after the last the end values hold;
// without keys the value is 0.
float AnimationTrack::valueAt(float t) const {
    if (keys.empty()) return 0;
    if (t <= keys.front().time) return keys.front().value;
    for (size_t i = 1; i < keys.size(); ++i)
        if (t <= keys[i].time) {
            const auto &a = keys[i - 1], &b = keys[i];
            float span = b.time - a.time;
            // Straight-line blend between two keys: from 10 at 0 s to 20 at 0.5 s, a time of 0.2
            // gives 10 + 10 * 0.2 / 0.5 = 14.
            return span > 0 ? a.value + (b.value - a.value) * (t - a.time) / span : b.value;
        }
    return keys.back().value;
}

void Animator::addClip(AnimationClip clip) {
    // normalizedTime and advance divide by the duration, so zero must not get in.
    if (clip.duration <= 0) clip.duration = 1.0f / 60; // a clip of no length still has one frame
    std::string name = clip.name;
    forgetParts(); // a clip replaced under the same name keeps its address (its waiting pose is written first)
    clips_[name] = std::move(clip);
}

const AnimationClip* Animator::clip(const std::string& name) const {
    auto it = clips_.find(name);
    return it == clips_.end() ? nullptr : &it->second;
}

bool Animator::play(const std::string& name, float normalizedTime) {
    const AnimationClip* c = clip(name);
    if (!c) {
        logWarning(gameObject().name(), " has no animation ", name);
        return false;
    }
    enterState(name, *c);
    // The start is a share of the clip: 0.5 of a 2-second clip begins at 1 second. Negative values
    // begin at 0.
    time_ = double(std::max(0.0f, normalizedTime)) * c->duration;
    playing_ = true;
    fade_ = fadeTotal_ = 0;
    applyPose(*c, float(time_), 1);
    // advance fires only events later than its starting time, so one at time 0 would be missed on
    // the first cycle. It is fired here, unless play began further into the clip.
    for (const auto& e : c->events)
        if (e.time <= 0 && time_ <= 0) onClipEvent(e.name);
    return true;
}

bool Animator::crossFade(const std::string& name, float fadeSeconds) {
    const AnimationClip* c = clip(name);
    if (!c) return play(name);
    // The snapshot must come before play, which writes the new clip at full weight and resets the
    // fade.
    snapshotFor(*c);
    bool ok = play(name);
    fadeTotal_ = std::max(0.0f, fadeSeconds);
    // Weight 0 puts the snapshot values back, so the fade begins at the old pose and not at the
    // new clip's first frame.
    if (fadeTotal_ > 0) applyPose(*c, 0, 0);
    return ok;
}

void Animator::enterState(const std::string& name, const AnimationClip& c) {
    state_ = name;
    stateClip_ = &c; // clips are replaced in place and never dropped, so this stays good
}

// Keeps the time and the pose. advance goes on counting time for a stopped clip but writes nothing
// and fires no events.
void Animator::stop() {
    playing_ = false;
}

float Animator::normalizedTime() const {
    const AnimationClip* c = stateClip_;
    return c ? float(time_ / c->duration) : 0;
}

void Animator::Update() {
    const Time& t = engine().time();
    advance((realTime ? t.unscaledDeltaTime() : t.deltaTime()) * speed);
}

void Animator::advance(float seconds) {
    const AnimationClip* c = stateClip_;
    if (!c || seconds <= 0) return;
    double d = c->duration;
    // A negative playTimes_ leaves the choice to the clip: endless if it loops, otherwise once.
    // Zero plays also means endless, and a positive count sets the end, so 2 plays of 1.5 seconds
    // end at 3.
    int plays = playTimes_ < 0 ? (c->loop ? 0 : 1) : playTimes_;
    double end = plays > 0 ? double(plays) * d : INFINITY;
    double before = time_;
    time_ += seconds;
    if (fadeTotal_ > 0) fade_ += seconds;
    if (!playing_) return; // a finished play only counts time on

    // Events whose time is crossed, cycle by cycle.
    double to = std::min(time_, end);
    // One long step can cross several cycles. With a 1-second clip and a step from 0.9 to 2.2,
    // cycles 0 to 2 are looked at, and an event at 0.1 fires twice, at 1.1 and 2.1.
    long first = long(std::floor(before / d)), last = long(std::floor(to / d));
    for (long k = first; k <= last; ++k)
        for (const auto& e : c->events) {
            double at = double(k) * d + e.time;
            // The lower bound is exclusive and the upper inclusive, so an event that falls exactly
            // on a step's end is not fired again by the next step.
            if (at > before && at <= to && at < end + 1e-9) onClipEvent(e.name);
        }
    // At the end fmod would wrap to 0 and show the first frame, so a finished play is posed at the
    // full duration.
    float poseTime = time_ >= end ? float(d) : float(std::fmod(time_, d));
    float weight = fadeTotal_ > 0 ? std::min(1.0f, fade_ / fadeTotal_) : 1;
    applyPose(*c, poseTime, weight);
    if (time_ >= end) {
        // Cleared before the two calls, so a handler that starts another play is not undone here.
        playing_ = false;
        onPlayEnded();
        onClipEvent("complete");
    }
}

void Animator::onClipEvent(const std::string& name) {
    if (onEvent) onEvent(name);
}

// An empty path means the animator's own object. Found parts are remembered by path, and a Ref
// that has become empty is looked up again.
Object* Animator::partAt(const std::string& path) {
    if (path.empty()) return &gameObject();
    auto& ref = parts_[path];
    if (!ref) ref = Ref<Object>(gameObject().find(path));
    return ref.get();
}

float Animator::read(Object& o, AnimationTrack::Property p) {
    using P = AnimationTrack::Property;
    switch (p) {
    case P::X:
        return localPositionOf(o).x;
    case P::Y:
        return localPositionOf(o).y;
    case P::Rotation:
        return o.transform.rotationZ;
    case P::ScaleX:
        return o.transform.localScale.x;
    case P::ScaleY:
        return o.transform.localScale.y;
    case P::Alpha:
        // A CanvasGroup takes precedence over a Graphic, here and in write. A part with neither
        // reads as 1 and ignores writes.
        if (auto* g = o.getComponent<CanvasGroup>()) return g->alpha;
        if (auto* g = o.getComponent<Graphic>()) return g->color.a;
        return 1;
    case P::Active:
        return o.activeSelf() ? 1.0f : 0.0f;
    }
    return 0;
}

void Animator::write(Object& o, AnimationTrack::Property p, float v) {
    using P = AnimationTrack::Property;
    switch (p) {
    case P::X:
        if (!o.transform.isRect) o.transform.localPosition.x = v; // a figure's part: no layout to keep
        else setLocalPosition(o, {v, localPositionOf(o).y});
        break;
    case P::Y:
        if (!o.transform.isRect) o.transform.localPosition.y = v;
        else setLocalPosition(o, {localPositionOf(o).x, v});
        break;
    case P::Rotation:
        o.transform.rotationZ = v;
        break;
    case P::ScaleX:
        o.transform.localScale.x = v;
        break;
    case P::ScaleY:
        o.transform.localScale.y = v;
        break;
    case P::Alpha:
        if (auto* g = o.getComponent<CanvasGroup>())
            g->alpha = v;
        else if (auto* g = o.getComponent<Graphic>())
            g->color.a = v;
        break;
    case P::Active:
        // Active has no in-between: a blended value above 0.5 shows the part, and 0.5 or less
        // hides it.
        o.setActive(v > 0.5f);
        break;
    }
}

void Animator::snapshotFor(const AnimationClip& c) {
    settlePose(); // the fade starts from the pose as it would stand now
    snapshot_.clear();
    // Values are stored by path and property, the same key writeValue uses. A part that is not
    // found gets no entry.
    for (const auto& tr : c.tracks)
        if (Object* o = partAt(tr.path)) snapshot_[{tr.path, int(tr.property)}] = read(*o, tr.property);
}

// The waiting pose is written while the old tracks still exist; after that the lists built from
// them are dropped, so the next pose resolves the parts afresh.
void Animator::forgetParts() {
    settlePose();
    posedClip_ = nullptr;
    posedParts_.clear();
    trackParts_.clear();
}

// Finds the part of each track and stores every distinct object once, so tracks of the same part
// share one index. A track whose part is missing keeps kNoPart and is looked up again when
// written.
void Animator::resolveParts(const AnimationClip& c) {
    posedClip_ = &c;
    posedParts_.clear();
    partWaits_.clear();
    anyPartWaits_ = false;
    trackParts_.assign(c.tracks.size(), kNoPart);
    for (size_t i = 0; i < c.tracks.size(); ++i) {
        Object* o = partAt(c.tracks[i].path);
        if (!o) continue;
        size_t k = 0;
        while (k < posedParts_.size() && posedParts_[k].get() != o)
            ++k;
        if (k == posedParts_.size()) {
            posedParts_.push_back(Ref<Object>(o));
            // The animator's own object never waits; only other parts are asked.
            const bool waits = o != &gameObject() && posesWait(*o);
            partWaits_.push_back(waits);
            anyPartWaits_ = anyPartWaits_ || waits;
        }
        trackParts_[i] = uint32_t(k);
    }
    nowTracks_.clear();
    waitingTracks_.clear();
    for (size_t i = 0; i < c.tracks.size(); ++i)
        (waits(c, i) ? waitingTracks_ : nowTracks_).push_back(uint32_t(i));
}

// Shown or hidden is never left waiting: it wakes and puts to sleep what the part holds.
bool Animator::waits(const AnimationClip& c, size_t track) const {
    const bool resolved = posedClip_ == &c && trackParts_[track] != kNoPart;
    return resolved && partWaits_[trackParts_[track]] && c.tracks[track].property != AnimationTrack::Property::Active;
}

void Animator::applyPose(const AnimationClip& c, float time, float weight) {
    // Another clip's waiting tracks are written first: this clip may not key them all.
    if (waiting_.clip && waiting_.clip != &c) settlePose();
    if (posedClip_ != &c) resolveParts(c);
    // With no part that can wait, or with shortcuts off, the whole clip is written now.
    if (!anyPartWaits_ || !shortcutsOn(engine())) {
        waiting_.clip = nullptr; // every track of this clip is written now
        writePose(c, time, weight, Tracks::All);
        return;
    }
    // Set before the writes: a part shown by an Active track may pose this animator again.
    waiting_ = {&c, time, weight};
    // The flag keeps the animator in the list once, however often it is posed before the list is
    // settled. A later pose just replaces the time and weight in waiting_.
    if (!queued_) {
        auto& list = engine().state<WaitingPoses>();
        list.settle = &Animator::settleQueued;
        list.add(*this);
        queued_ = true;
    }
    writePose(c, time, weight, Tracks::Now);
}

void Animator::settleQueued(Component& c) {
    auto& a = static_cast<Animator&>(c);
    // Cleared first, so a pose set during the settling can queue the animator again.
    a.queued_ = false;
    a.settlePose();
}

void Animator::settlePose() {
    if (!waiting_.clip) return;
    // Copied and cleared before writing: a nested call then finds nothing to settle, and a new
    // waiting pose set during the writes is not wiped out.
    const Waiting w = waiting_;
    waiting_.clip = nullptr;
    if (posedClip_ != w.clip) resolveParts(*w.clip);
    writePose(*w.clip, w.time, w.weight, Tracks::Waiting);
}

void Animator::writePose(const AnimationClip& c, float time, float weight, Tracks which) {
    if (which == Tracks::All) {
        writeTracks(c, 0, time, weight, which);
        return;
    }
    // Only the tracks of this kind, split when the clip was posed.
    const std::vector<uint32_t>& list = which == Tracks::Now ? nowTracks_ : waitingTracks_;
    size_t next = 0; // the track after the last one written
    for (size_t j = 0;; ++j) {
        // A part shown by an earlier track may have posed another clip from its OnEnable
        // (which splits that clip's tracks into these lists): the rest of this clip is
        // sorted track by track again.
        if (posedClip_ != &c) {
            writeTracks(c, next, time, weight, which);
            return;
        }
        // The exit stands after the clip check, so a switch caused by the last listed track is
        // still noticed and the tracks after it are sorted again.
        if (j >= list.size()) return;
        const uint32_t i = list[j];
        next = i + 1;
        const uint32_t k = trackParts_[i];
        Object* o = k != kNoPart ? posedParts_[k].get() : nullptr;
        // The stored part may have gone since the clip was resolved, so the path is tried once
        // more before the track is skipped.
        if (!o) o = partAt(c.tracks[i].path);
        if (o) writeValue(c.tracks[i], *o, time, weight);
    }
}

void Animator::writeTracks(const AnimationClip& c, size_t from, float time, float weight, Tracks which) {
    for (size_t i = from; i < c.tracks.size(); ++i) {
        const AnimationTrack& tr = c.tracks[i];
        const bool resolved = posedClip_ == &c && trackParts_[i] != kNoPart;
        // Under All no track is skipped. Otherwise a track is written only when its waiting state
        // matches the kind asked for.
        if (which != Tracks::All && waits(c, i) != (which == Tracks::Waiting)) continue;
        Object* o = resolved ? posedParts_[trackParts_[i]].get() : nullptr;
        if (!o) o = partAt(tr.path);
        if (o) writeValue(tr, *o, time, weight);
    }
}

void Animator::writeValue(const AnimationTrack& tr, Object& o, float time, float weight) {
    float v = tr.valueAt(time);
    if (weight < 1) {
        auto it = snapshot_.find({tr.path, int(tr.property)});
        // During a fade the value moves from the snapshot to the clip: from 10 towards 20 at
        // weight 0.25 gives 12.5. A track without a snapshot entry takes the clip's value at once.
        if (it != snapshot_.end()) v = it->second + (v - it->second) * weight;
    }
    write(o, tr.property, v);
}

} // namespace platform
