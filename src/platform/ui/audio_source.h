#pragma once
// A clip on a scene object. A looping source is the run's music (there is one music
// channel: the last looping source played has it); any other source plays its clip
// once. The listener's volume scales a source unless it ignores the listener.
#include "platform/engine/component.h"

#include <string>

namespace platform {

// A sound by path under assets/ ("Music/bgm/effect_btn_UI"); empty is no clip.
struct AudioClip {
    std::string path;
    AudioClip() = default;
    explicit AudioClip(std::string p) : path(std::move(p)) {}
    explicit AudioClip(const char* p) : path(p) {}
    bool empty() const { return path.empty(); }
    explicit operator bool() const { return !path.empty(); }
    bool operator==(const AudioClip&) const = default;
};

class AudioSource : public Component {
  public:
    AudioClip clip;
    bool loop = false;
    bool ignoreListenerVolume = false;

    float volume() const { return volume_; }
    void setVolume(float v); // a playing music source changes at once

    // From the beginning of the clip.
    void Play();
    void Stop();
    void Pause();
    void UnPause();
    // The music: while it holds the channel and is not paused; a one-shot: until its
    // clip's length has passed in real time.
    bool isPlaying() const;
    float length() const; // seconds; 0 when unknown

    void OnDestroy() override;

  private:
    bool holdsMusic() const;
    float volume_ = 1;
    bool music_ = false; // played as the music
    double oneShotEnd_ = -1;
};

} // namespace platform
