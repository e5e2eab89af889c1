/*
 * Maps sources on scene objects onto the engine's one Audio: a looping source takes the music
 * channel, any other fires a one-shot and remembers when it ends. Engine state names the last
 * looping source played, and a source displaced from there can no longer pause, stop or re-volume
 * the music.
 */
#include "platform/ui/audio_source.h"

#include "platform/engine/engine.h"
#include "platform/ui/audio.h"

#include <algorithm>

namespace platform {
namespace {
// Which source holds the music channel.
struct MusicHolder {
    Ref<Component> source;
};
} // namespace

bool AudioSource::holdsMusic() const {
    return music_ && engine().state<MusicHolder>().source.get() == this;
}

void AudioSource::setVolume(float v) {
    volume_ = std::clamp(v, 0.0f, 1.0f);
    if (holdsMusic()) Audio::of(engine()).setMusicVolume(volume_);
}

void AudioSource::Play() {
    Audio& audio = Audio::of(engine());
    if (clip.empty()) return;
    if (loop) {
        // Without the stop, playMusic would see the same clip name and leave it running.
        if (holdsMusic()) audio.stopMusic(); // Play starts the clip over
        engine().state<MusicHolder>().source = Ref<Component>(this);
        music_ = true;
        // Both settings come before playMusic, which starts the track at the volume they produce.
        audio.setMusicIgnoresListener(ignoreListenerVolume);
        audio.setMusicVolume(volume_);
        audio.playMusic(clip.path, true);
        return;
    }
    music_ = false;
    audio.playOneShot(clip.path, volume_);
    // Started at 10.0 with a length of 1.5, the source reads as playing until 11.5; an unknown
    // length of 0 ends it at once.
    oneShotEnd_ = engine().time().unscaledTimeExact() + audio.clipLength(clip.path);
}

void AudioSource::Stop() {
    if (holdsMusic()) {
        Audio::of(engine()).stopMusic();
        engine().state<MusicHolder>().source.reset();
    }
    music_ = false;
    oneShotEnd_ = -1;
}

void AudioSource::Pause() {
    if (holdsMusic()) Audio::of(engine()).pauseMusic();
}

void AudioSource::UnPause() {
    if (holdsMusic()) Audio::of(engine()).resumeMusic();
}

bool AudioSource::isPlaying() const {
    if (music_) return holdsMusic() && Audio::of(engine()).musicPlaying();
    return engine().time().unscaledTimeExact() < oneShotEnd_;
}

float AudioSource::length() const {
    return clip.empty() ? 0 : Audio::of(engine()).clipLength(clip.path);
}

void AudioSource::OnDestroy() {
    Stop();
}

} // namespace platform
