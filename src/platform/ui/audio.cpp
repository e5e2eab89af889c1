#include "platform/ui/audio.h"

#include "platform/engine/engine.h"

#include <algorithm>

namespace platform {
namespace {
struct AudioHolder {
    Audio audio;
};
} // namespace

Audio& Audio::of(Engine& engine) {
    Audio& a = engine.state<AudioHolder>().audio;
    a.engine_ = &engine;
    return a;
}

void Audio::setBackend(std::unique_ptr<AudioBackend> backend) {
    backend_ = backend ? std::move(backend) : std::make_unique<SilentAudio>();
    if (!music_.empty())
        if (auto f = locate(music_)) backend_->playMusic(*f, loop_, musicVolume_ * volume_);
}

std::optional<std::filesystem::path> Audio::locate(const std::string& clip) {
    if (clip.empty() || clip.front() == '/' || clip.find("..") != std::string::npos) return std::nullopt;
    std::filesystem::path base = engine_->resources().root() / clip;
    std::error_code ec;
    if (std::filesystem::is_regular_file(base, ec)) return base;
    for (const char* ext : {".ogg", ".wav", ".mp3"}) {
        auto p = base;
        p += ext;
        if (std::filesystem::is_regular_file(p, ec)) return p;
    }
    if (reported_.insert(clip).second) logWarning("sound ", clip, " is missing");
    return std::nullopt;
}

void Audio::playMusic(const std::string& clip, bool loop) {
    if (clip == music_) return;
    music_ = clip;
    loop_ = loop;
    if (auto f = locate(clip))
        backend_->playMusic(*f, loop, musicVolume_ * volume_);
    else
        backend_->stopMusic();
}

void Audio::stopMusic() {
    music_.clear();
    backend_->stopMusic();
}

void Audio::setMusicVolume(float v) {
    musicVolume_ = std::clamp(v, 0.0f, 1.0f);
    backend_->setMusicVolume(musicVolume_ * volume_);
}

void Audio::setVolume(float v) {
    volume_ = std::clamp(v, 0.0f, 1.0f);
    backend_->setMusicVolume(musicVolume_ * volume_);
}

void Audio::playOneShot(const std::string& clip, float volume) {
    if (auto f = locate(clip)) backend_->playSound(*f, std::clamp(volume, 0.0f, 1.0f) * volume_);
}

float Audio::clipLength(const std::string& clip) {
    auto f = locate(clip);
    return f ? backend_->clipLength(*f) : 0;
}

} // namespace platform
