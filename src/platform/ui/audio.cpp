/*
 * Plays one music track and one-shot sounds through a replaceable backend, and keeps the state
 * that must outlive that backend: the current clip, its loop and pause flags, and the volumes.
 * Clip names pass through a cache of files and lengths for the current resource root, which
 * playback and length queries share. Callers come in by Audio::of, since it sets the engine
 * pointer that the cache reads.
 */
#include "platform/ui/audio.h"

#include "platform/engine/engine.h"

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <string_view>

namespace platform {
namespace {
struct AudioHolder {
    Audio audio;
};
// Seconds of PCM data in a RIFF WAVE file; 0 when the file is not one.
float wavSeconds(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    char riff[12];
    if (!in.read(riff, 12) || std::string_view(riff, 4) != "RIFF" || std::string_view(riff + 8, 4) != "WAVE")
        return 0;
    // Built byte by byte, so the result does not depend on the host's byte order.
    auto le32 = [](const unsigned char* p) {
        return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
    };
    uint32_t byteRate = 0;
    unsigned char head[8];
    while (in.read(reinterpret_cast<char*>(head), 8)) {
        uint32_t size = le32(head + 4);
        std::string_view id(reinterpret_cast<char*>(head), 4);
        if (id == "fmt ") {
            unsigned char fmt[16];
            if (size < 16 || !in.read(reinterpret_cast<char*>(fmt), 16)) return 0;
            // Bytes per second: at 176400, a data chunk of 352800 bytes lasts 2 seconds. A data
            // chunk met before this one gives 0.
            byteRate = le32(fmt + 8);
            // Sixteen bytes are already read, and an odd-sized chunk is followed by a pad byte
            // that its size leaves out.
            in.seekg(std::streamoff(size - 16 + (size & 1)), std::ios::cur);
        } else if (id == "data") {
            return byteRate ? float(double(size) / byteRate) : 0;
        } else {
            in.seekg(std::streamoff(size + (size & 1)), std::ios::cur);
        }
    }
    return 0;
}
} // namespace

Audio& Audio::of(Engine& engine) {
    Audio& a = engine.state<AudioHolder>().audio;
    a.engine_ = &engine;
    return a;
}

void Audio::setBackend(std::unique_ptr<AudioBackend> backend) {
    // Null becomes the silent backend, so backend_ is never null and the other methods call it
    // unchecked.
    backend_ = backend ? std::move(backend) : std::make_unique<SilentAudio>();
    for (auto& [clip, f] : found_)
        f.seconds = -1; // the new backend may know lengths the old one did not
    if (!music_.empty() && !paused_)
        if (auto f = locate(music_)) backend_->playMusic(*f, loop_, effectiveMusicVolume());
}

Audio::Found& Audio::find(const std::string& clip) {
    const std::filesystem::path& root = engine_->resources().root();
    // The cache belongs to one root; a change of root empties it and ends any reference find
    // returned before.
    if (foundUnder_.native() != root.native()) {
        found_.clear();
        foundUnder_ = root;
    }
    auto it = found_.find(clip);
    // Misses are stored too, so a missing clip is not searched for on disk again. Adding entries
    // leaves references to earlier ones valid.
    if (it == found_.end()) it = found_.emplace(clip, Found{locateUncached(clip)}).first;
    return it->second;
}

std::optional<std::filesystem::path> Audio::locate(const std::string& clip) {
    return find(clip).file;
}

std::optional<std::filesystem::path> Audio::locateUncached(const std::string& clip) {
    // Joining an absolute path would replace the root, and ".." could climb out of it. These names
    // return before the warning.
    if (clip.empty() || clip.front() == '/' || clip.find("..") != std::string::npos) return std::nullopt;
    std::filesystem::path base = engine_->resources().root() / clip;
    std::error_code ec;
    if (std::filesystem::is_regular_file(base, ec)) return base;
    for (const char* ext : {".ogg", ".wav", ".mp3"}) {
        auto p = base;
        // Appended rather than replaced, so "v1.2" becomes "v1.2.ogg" and not "v1.ogg".
        p += ext;
        if (std::filesystem::is_regular_file(p, ec)) return p;
    }
    if (reported_.insert(clip).second) logWarning("sound ", clip, " is missing");
    return std::nullopt;
}

void Audio::playMusic(const std::string& clip, bool loop) {
    if (clip == music_) {
        if (paused_) resumeMusic();
        return;
    }
    // The clip becomes current even when its file is missing; the old track is then stopped so
    // that it does not play on under the new name.
    music_ = clip;
    loop_ = loop;
    paused_ = false;
    if (auto f = locate(clip))
        backend_->playMusic(*f, loop, effectiveMusicVolume());
    else
        backend_->stopMusic();
}

void Audio::stopMusic() {
    music_.clear();
    paused_ = false;
    backend_->stopMusic();
}

void Audio::pauseMusic() {
    if (music_.empty() || paused_) return;
    paused_ = true;
    backend_->pauseMusic();
}

void Audio::resumeMusic() {
    if (!paused_) return;
    paused_ = false;
    backend_->resumeMusic();
}

void Audio::setMusicVolume(float v) {
    musicVolume_ = std::clamp(v, 0.0f, 1.0f);
    backend_->setMusicVolume(effectiveMusicVolume());
}

void Audio::setMusicIgnoresListener(bool ignore) {
    ignoreListener_ = ignore;
    backend_->setMusicVolume(effectiveMusicVolume());
}

void Audio::setVolume(float v) {
    volume_ = std::clamp(v, 0.0f, 1.0f);
    backend_->setMusicVolume(effectiveMusicVolume());
}

void Audio::playOneShot(const std::string& clip, float volume) {
    if (auto f = locate(clip)) backend_->playSound(*f, std::clamp(volume, 0.0f, 1.0f) * volume_);
}

float Audio::clipLength(const std::string& clip) {
    Found& f = find(clip);
    if (!f.file) return 0;
    if (f.seconds < 0) {
        const float seconds = backend_->clipLength(*f.file);
        // A length of 0 is stored as well, and the test above is for negatives, so an unknown
        // length is not read again until the backend changes.
        f.seconds = seconds > 0 ? seconds : wavSeconds(*f.file);
    }
    return f.seconds;
}

} // namespace platform
