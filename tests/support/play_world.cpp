/*
 * Builds and drives a headless game for tests. The constructor starts an engine, gives it a
 * recording sound backend, registers the game and runs one frame; the other methods send input,
 * step frames or look up objects and scenes on that engine. With keepRecords off, the log sink is
 * not added, and the sound backend and fake analytics are told to keep nothing.
 */
#include "support/play_world.h"

#include "game_registry.h"
#include "platform/engine/shortcuts.h"
#include "platform/ui/event_system.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_system.h"
#include "shell/tutorial/KVTutsController.h"
#include "rules/ZNDataManager.h"
#include "shell/game/ZNGameManager.h"

#include <gtest/gtest.h>

// Keeps the bare name, so music/town.ogg is remembered as town. A new start also ends a pause, and
// musicStarts counts a restart of the same clip too.
void RecordingAudio::playMusic(const std::filesystem::path& file, bool, float volume) {
    music = file.stem().string();
    musicVolume = volume;
    musicPaused = false;
    ++musicStarts;
}

// Clears only the name; the volume, the pause flag and the start count keep their last values.
void RecordingAudio::stopMusic() {
    music.clear();
}

void RecordingAudio::playSound(const std::filesystem::path& file, float volume) {
    if (keepSounds) sounds.push_back({file.stem().string(), volume});
}

int RecordingAudio::played(std::string_view clip) const {
    int n = 0;
    for (auto& s : sounds)
        n += s.clip == clip;
    return n;
}

// dir_ is declared before dataDir_, so its path exists when this initialiser reads it. A folder
// given by the caller can outlive this world and serve a second one.
PlayWorld::PlayWorld(Options options) : dataDir_(options.dataDir.empty() ? dir_.path() : options.dataDir) {
    // Added before the engine is made, so that lines logged during its start are caught.
    if (options.keepRecords)
        sink_ = platform::addLogSink([this](platform::LogLevel, std::string_view t) {
            std::lock_guard lock(logMutex_);
            log_.emplace_back(t);
        });
    platform::EngineOptions o;
    o.dataDir = dataDir_;
    o.seed = options.seed;
    o.edition = std::move(options.edition);
    if (options.makeServices) o.makeServices = std::move(options.makeServices);
    engine_ = std::make_unique<platform::Engine>(o);
    engine_->state<platform::Shortcuts>().on = options.shortcuts;
    auto audio = std::make_unique<RecordingAudio>();
    // The backend is moved into the engine's audio below, so this plain pointer is taken first. It
    // is good only while the engine holds that backend.
    audio_ = audio.get();
    audio_->keepSounds = options.keepRecords;
    platform::Audio::of(*engine_).setBackend(std::move(audio));
    if (auto analytics = std::dynamic_pointer_cast<platform::FakeAnalytics>(engine_->services().analytics))
        analytics->keepEntries(options.keepRecords);
    registerGame(*engine_);
    // Set before the manager is created and the first frame runs, so that nothing starts with the
    // default stages.
    KVTutsHooks::of(*engine_).firstRunStages = options.firstRunTutorial;
    KVTutsHooks::of(*engine_).progressStages = options.firstRunTutorial;
    ZNGameManager::Instance();
    engine_->step(); // the manager is shown: its sound holder exists
}

PlayWorld::~PlayWorld() {
    // The engine goes first so that its last log lines still find the sink. The sink goes before
    // the members do, because it writes to log_ and logMutex_.
    engine_.reset();
    if (sink_) platform::removeLogSink(sink_);
}

void PlayWorld::tap(std::string_view path) {
    for (int frame = 0;; ++frame) {
        try {
            platform::ui::tap(*engine_, path);
            return;
        } catch (const platform::UiTestError&) {
            // Tries at frames 0 to 60, with 60 steps between them, make one second. The last error
            // is then passed on unchanged.
            if (frame >= 60) throw;
        }
        engine_->step();
    }
}

void PlayWorld::advance(float seconds) {
    engine_->advance(seconds);
}

platform::Object& PlayWorld::object(std::string_view path) {
    return platform::ui::require(*engine_, path);
}

std::string PlayWorld::text(std::string_view path) {
    platform::Object& o = object(path);
    auto* t = o.getComponentInChildren<platform::Text>(true);
    if (!t) throw platform::UiTestError("'" + std::string(path) + "' shows no text");
    return t->text;
}

// Leaves the key held: backUp() must follow before the next press.
void PlayWorld::backDown() {
    platform::UiSystem::of(*engine_).input().queue(platform::InputEvent::keyDown(platform::Key::Escape));
    engine_->step();
}

void PlayWorld::backUp() {
    platform::UiSystem::of(*engine_).input().queue(platform::InputEvent::keyUp(platform::Key::Escape));
    engine_->step();
}

void PlayWorld::pressBack() {
    backDown();
    backUp();
}

void PlayWorld::standInScene(const std::string& name) {
    if (engine_->scenes().hasScene(name)) return;
    // The name is captured by value because the scene is built later, when it is loaded.
    engine_->scenes().registerScene(name, [name](platform::Engine& e) { e.createObject(name); });
}

void PlayWorld::reach(const std::string& scene, float seconds) {
    // The default 12 seconds allow 720 steps. A scene that is already active takes none.
    for (int i = 0; i < int(seconds * 60) && activeScene() != scene; ++i) engine_->step();
    // An EXPECT, so the test carries on after a miss.
    EXPECT_EQ(activeScene(), scene);
}

void PlayWorld::load(const std::string& name) {
    engine_->scenes().loadScene(name);
    engine_->step();
}

std::string PlayWorld::activeScene() {
    auto* s = engine_->scenes().activeScene();
    return s ? s->name() : std::string();
}

bool PlayWorld::logged(std::string_view part) const {
    std::lock_guard lock(logMutex_);
    for (const auto& l : log_)
        if (l.find(part) != std::string::npos) return true;
    return false;
}

void ownBattleTeam(std::string_view tag, std::initializer_list<int> ids) {
    ZNDataManager& dm = ZNDataManager::Instance();
    // Six slots, filled from the front; unused ones stay 0. Pass at most six ids.
    auto team = std::make_shared<std::vector<int>>(6, 0);
    size_t slot = 0;
    for (int id : ids) {
        // The tag and id form the key: tag duel with id 3 gives duel/3.
        const int hash = dm.getKnightUniqHashcode(std::string(tag) + "/" + std::to_string(id));
        dm.setHeroOwned(id, 1, Number(0), hash, "knight", Number(0), 0);
        (*team)[slot++] = hash;
    }
    // Set_heroesTeam() takes no argument, so the field must hold the finished team before the
    // call.
    dm.playerData->heroesTeam = team;
    dm.playerData->Set_heroesTeam();
}
