#pragma once
// Sound: one looping music source and one-shot sounds, under a global volume. Clips are
// found by path under assets/ ("Music/bgm/musicHomeScene" + .ogg, .wav or .mp3). The
// default backend is silent; the desktop sets the SDL2_mixer one when a device opens.
// AudioSource puts a clip on a scene object: a looping source is the music.
#include <filesystem>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <unordered_map>

namespace platform {

class Engine;

class AudioBackend {
  public:
    virtual ~AudioBackend() = default;
    virtual void playMusic(const std::filesystem::path& file, bool loop, float volume) = 0;
    virtual void stopMusic() = 0;
    virtual void setMusicVolume(float volume) = 0;
    virtual void playSound(const std::filesystem::path& file, float volume) = 0;
    virtual void pauseMusic() {}
    virtual void resumeMusic() {}
    // Seconds; 0 when unknown.
    virtual float clipLength(const std::filesystem::path&) { return 0; }
};

class SilentAudio : public AudioBackend {
  public:
    void playMusic(const std::filesystem::path&, bool, float) override {}
    void stopMusic() override {}
    void setMusicVolume(float) override {}
    void playSound(const std::filesystem::path&, float) override { ++soundsPlayed; }
    int soundsPlayed = 0;
};

class Audio {
  public:
    static Audio& of(Engine& engine);
    void setBackend(std::unique_ptr<AudioBackend> backend);
    AudioBackend& backend() { return *backend_; }

    // Changing to the clip that already plays does not restart it.
    void playMusic(const std::string& clip, bool loop = true);
    void stopMusic();
    void pauseMusic();
    void resumeMusic();
    const std::string& currentMusic() const { return music_; }
    bool musicPlaying() const { return !music_.empty() && !paused_; }
    bool musicPaused() const { return paused_; }
    float musicVolume() const { return musicVolume_; }
    void setMusicVolume(float v);
    // While set, the listener's volume leaves the music alone.
    void setMusicIgnoresListener(bool ignore);
    bool musicIgnoresListener() const { return ignoreListener_; }

    void playOneShot(const std::string& clip, float volume = 1);
    // The listener's volume: scales music and every sound.
    float volume() const { return volume_; }
    void setVolume(float v);
    // From the backend, else from the header of a WAV file (so a silent run knows it too).
    float clipLength(const std::string& clip);
    std::optional<std::filesystem::path> locate(const std::string& clip);

  private:
    float effectiveMusicVolume() const { return musicVolume_ * (ignoreListener_ ? 1 : volume_); }
    Engine* engine_ = nullptr;
    std::unique_ptr<AudioBackend> backend_ = std::make_unique<SilentAudio>();
    std::string music_;
    bool loop_ = true;
    bool paused_ = false;
    bool ignoreListener_ = false;
    float musicVolume_ = 1, volume_ = 1;
    std::set<std::string> reported_;
    // A battle plays the same few sounds hundreds of times: each is looked for, and its
    // length read from its file, once. The files under assets/ do not change during a run.
    struct Found {
        std::optional<std::filesystem::path> file;
        float seconds = -1; // not read yet
    };
    std::unordered_map<std::string, Found> found_;
    std::filesystem::path foundUnder_;
    Found& find(const std::string& clip);
    std::optional<std::filesystem::path> locateUncached(const std::string& clip);
};

} // namespace platform
