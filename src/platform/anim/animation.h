#pragma once
// Named animations and the component that plays them. A clip has a duration, a loop
// flag, events at times, and key tracks that move parts of the animated node (found by
// relative path): position, rotation, scale, alpha, shown. The normalised time of a
// once-played clip goes on growing past 1 after its end, as screens test it.
#include "platform/engine/component.h"
#include "platform/engine/ref.h"

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace platform {

class Object;

struct AnimationKey {
    float time = 0;
    float value = 0;
};

struct AnimationTrack {
    enum class Property { X, Y, Rotation, ScaleX, ScaleY, Alpha, Active };
    std::string path; // relative to the animated node; "" is the node itself
    Property property = Property::X;
    std::vector<AnimationKey> keys; // by time; values between are linear
    float valueAt(float time) const;
};

struct AnimationEvent {
    float time = 0;
    std::string name;
};

struct AnimationClip {
    std::string name;
    float duration = 1;
    bool loop = false;
    std::vector<AnimationTrack> tracks;
    std::vector<AnimationEvent> events;
};

class Animator : public Component {
  public:
    float speed = 1;
    bool realTime = false; // ignore the time scale

    virtual void addClip(AnimationClip clip);
    const AnimationClip* clip(const std::string& name) const;
    bool hasClip(const std::string& name) const { return clip(name) != nullptr; }

    // Plays from a normalised time; an unknown name is logged and changes nothing.
    bool play(const std::string& name, float normalizedTime = 0);
    bool crossFade(const std::string& name, float fadeSeconds);
    void stop();

    const std::string& currentState() const { return state_; }
    bool isInState(const std::string& name) const { return !state_.empty() && state_ == name; }
    // Whole plays done plus the part of the current one: past 1 once a single play ended.
    float normalizedTime() const;
    bool isPlaying() const { return playing_; }

    // Events and ends: (event name) for events, "complete" when a play ends.
    std::function<void(const std::string&)> onEvent;

    void Update() override;
    // Moves the animation by `seconds` at once (tests, jumps).
    void advance(float seconds);
    // Writes the pose a headless frame left waiting (see posesWait); a no-op when none is.
    void settlePose();

  protected:
    virtual void onClipEvent(const std::string& name);
    virtual void onPlayEnded() {}
    void applyPose(const AnimationClip& c, float time, float weight);
    void snapshotFor(const AnimationClip& c);
    int playTimes_ = -1; // -1: the clip's own (loop or once); 0: forever; n: n plays
    double time_ = 0;    // seconds since the play began; double, so plays end on their frame
    bool playing_ = false;
    bool keepLastPose_ = true;
    std::string state_;
    const AnimationClip* stateClip_ = nullptr; // the clip of state_, held: a frame asks for it by no name
    void enterState(const std::string& name, const AnimationClip& c);
    float fade_ = 0, fadeTotal_ = 0;

    // The node a track moves.
    virtual Object* partAt(const std::string& path);
    // A part nobody but this animator moves, whose pose a headless engine may write only
    // when something reads it (the layout, a draw, a cross-fade's snapshot).
    virtual bool posesWait(const Object&) const { return false; }
    // The nodes found for the posed clip's tracks are forgotten; a figure rebuilt with
    // new parts calls this so the next pose finds them again.
    void forgetParts();

  private:
    float read(Object& o, AnimationTrack::Property p);
    void write(Object& o, AnimationTrack::Property p, float v);
    std::map<std::string, AnimationClip> clips_;
    std::map<std::string, Ref<Object>> parts_;
    std::map<std::pair<std::string, int>, float> snapshot_;
    // The parts the last posed clip moves, each once, and the part of each of its tracks,
    // so a frame's pose finds no part by name. A track whose part is missing or gone looks
    // for it again, as it may have come since.
    static constexpr uint32_t kNoPart = ~0u;
    void resolveParts(const AnimationClip& c);
    const AnimationClip* posedClip_ = nullptr;
    std::vector<Ref<Object>> posedParts_;
    std::vector<uint32_t> trackParts_;
    std::vector<uint8_t> partWaits_; // per posed part: posesWait said yes
    // The posed clip's tracks by index, split as a headless frame writes them: those
    // written at once and those left waiting, so a frame walks only its own kind.
    std::vector<uint32_t> nowTracks_, waitingTracks_;
    bool anyPartWaits_ = false;
    // The pose of the waiting tracks, written by settlePose; the others were written at once.
    struct Waiting {
        const AnimationClip* clip = nullptr;
        float time = 0, weight = 1;
    } waiting_;
    bool queued_ = false; // in the engine's list of waiting poses
    enum class Tracks { All, Now, Waiting };
    void writePose(const AnimationClip& c, float time, float weight, Tracks which);
    void writeTracks(const AnimationClip& c, size_t from, float time, float weight, Tracks which);
    void writeValue(const AnimationTrack& tr, Object& o, float time, float weight);
    bool waits(const AnimationClip& c, size_t track) const;
    static void settleQueued(Component& c);
};

} // namespace platform
