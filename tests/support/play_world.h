#pragma once
// A whole game on a headless engine, for screen tests: a fresh Engine over a temporary
// data folder, the real assets, the fake services and the game's scenes and templates,
// with the game manager already shown. A test taps objects by path, steps the clock and
// reads texts, as a player would see them.
#include "platform/engine/engine.h"
#include "platform/services/fake_services.h"
#include "platform/ui/audio.h"
#include "support/temp_dir.h"

#include <functional>
#include <initializer_list>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace platform {
class Object;
}

// Remembers what the game asked the sound device to play.
class RecordingAudio : public platform::AudioBackend {
  public:
    struct Sound {
        std::string clip; // file name without folder and extension
        float volume;
    };
    std::string music; // "" when stopped
    float musicVolume = 0;
    bool musicPaused = false;
    int musicStarts = 0;
    std::vector<Sound> sounds;
    bool keepSounds = true; // off: nothing is remembered

    void playMusic(const std::filesystem::path& file, bool loop, float volume) override;
    void stopMusic() override;
    void setMusicVolume(float volume) override { musicVolume = volume; }
    void playSound(const std::filesystem::path& file, float volume) override;
    void pauseMusic() override { musicPaused = true; }
    void resumeMusic() override { musicPaused = false; }
    int played(std::string_view clip) const;
};

// Owns one knight of each kind id (one star, level 1) and makes them the battle team in
// that order; `tag` keeps their hash codes apart from other tests' knights.
void ownBattleTeam(std::string_view tag, std::initializer_list<int> ids);

class PlayWorld {
  public:
    struct Options {
        std::string edition;
        std::filesystem::path dataDir; // empty: a fresh temporary folder
        // Empty: the fakes. Other services leave fakes() unusable.
        std::function<std::shared_ptr<platform::Services>(platform::Engine&)> makeServices;
        // The town's tutorials: the first-run stages on entry and the one-time feature
        // tutorials; off, a fresh save finds the town with no dialogue over it. Off also
        // leaves out the milestones of progress (KVTutsHooks::progressStages), which a run of
        // the whole road turns on again.
        bool firstRunTutorial = false;
        // Every log line, sound and analytics event is kept for the test to read. A long run keeps none, so
        // that its memory is the game's alone.
        bool keepRecords = true;
        // The run's seed, as --seed gives it: the generator starts from it and the battles
        // of two seeds differ.
        uint32_t seed = 1;
        // The headless shortcuts (platform/engine/shortcuts.h); off, every pose is written
        // at once, as a window would (VANTORELS_SHORTCUTS=off turns them off everywhere).
        bool shortcuts = true;
    };
    explicit PlayWorld(std::string edition = {}) : PlayWorld(Options{std::move(edition), {}, {}}) {}
    explicit PlayWorld(Options options);
    ~PlayWorld();
    PlayWorld(const PlayWorld&) = delete;
    PlayWorld& operator=(const PlayWorld&) = delete;

    platform::Engine& engine() { return *engine_; }
    const std::filesystem::path& dataDir() const { return dataDir_; }
    platform::FakeServices fakes() { return platform::fakesOf(engine_->services()); }
    RecordingAudio& audio() { return *audio_; }

    // Taps the object at the path once it can be tapped: a window that is still growing
    // in is waited for, frame by frame, for up to a second; then the tap fails naming
    // what is wrong.
    void tap(std::string_view path);
    // Real seconds at 60 frames a second.
    void advance(float seconds);
    void frames(int n) { engine_->runFrames(n); }
    // The text on the object at the path, or on its first text below.
    std::string text(std::string_view path);
    bool shows(std::string_view path) { return engine_->find(path) != nullptr; }
    // The object at the path when it is shown (active down from the root), or null.
    platform::Object* shown(std::string_view path) {
        platform::Object* o = engine_->find(path);
        return o && o->activeInHierarchy() ? o : nullptr;
    }
    platform::Object& object(std::string_view path);

    // The back key goes down in the next frame and comes up in the one after.
    void pressBack();
    void backDown();
    void backUp();

    // An empty scene under that name, for a change of scene to land in, unless the
    // game has its own; it holds one object named after the scene.
    void standInScene(const std::string& name);
    // Loads the scene at once and runs one frame.
    void load(const std::string& name);
    // Runs frame by frame until the scene is the active one, for up to `seconds`; a test
    // failure when it is not.
    void reach(const std::string& scene, float seconds = 12);
    std::string activeScene();

    bool logged(std::string_view part) const; // always false without keepRecords

  private:
    TempDir dir_;
    std::filesystem::path dataDir_;
    std::unique_ptr<platform::Engine> engine_;
    RecordingAudio* audio_ = nullptr;
    int sink_ = 0;
    // Services log from their own threads too.
    mutable std::mutex logMutex_;
    std::vector<std::string> log_;
};
