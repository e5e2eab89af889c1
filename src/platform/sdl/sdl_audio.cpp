/*
 * Plays music and one-shot sounds through SDL2_mixer. An object exists only once open() has the
 * device, so the other methods can count on an open mixer. Files are loaded on first use and kept
 * by path until the destructor; playSound and clipLength share one cache of chunks.
 */
#include "platform/sdl/sdl_audio.h"

#include "platform/engine/log.h"

#include <algorithm>
#include <cstdio>

#include <fcntl.h>
#include <unistd.h>

namespace platform::sdl {
namespace {
// The sound libraries below SDL (ALSA among them) write their own error lines to
// stderr when no device answers; while the device is opened they go nowhere, and the
// game says it in one line of its own.
class QuietStderr {
public:
    QuietStderr() {
        std::fflush(stderr);
        saved_ = ::dup(STDERR_FILENO);
        int null = ::open("/dev/null", O_WRONLY);
        // Without a saved copy stderr could not be restored, so it is then left alone.
        if (saved_ >= 0 && null >= 0) ::dup2(null, STDERR_FILENO);
        if (null >= 0) ::close(null);
    }
    ~QuietStderr() {
        std::fflush(stderr);
        if (saved_ < 0) return;
        ::dup2(saved_, STDERR_FILENO);
        ::close(saved_);
    }
    QuietStderr(const QuietStderr&) = delete;
    QuietStderr& operator=(const QuietStderr&) = delete;

private:
    int saved_ = -1;
};

bool openDevice() {
    // Lives until the result is known, so the caller's log line finds stderr restored.
    QuietStderr quiet;
    return SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 && Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) == 0;
}
}  // namespace

std::unique_ptr<MixerAudio> MixerAudio::open() {
    if (!openDevice()) {
        logInfo("no sound device (", SDL_GetError(), "): the game runs silent");
        return nullptr;
    }
    Mix_Init(MIX_INIT_OGG | MIX_INIT_MP3);
    Mix_AllocateChannels(24); // one-shots overlap freely
    std::unique_ptr<MixerAudio> a(new MixerAudio());
    // The device may differ from what was asked for; clipLength needs its real format.
    Mix_QuerySpec(&a->frequency_, &a->format_, &a->channels_);
    return a;
}

MixerAudio::~MixerAudio() {
    // Playback stops first, since the channels still read the chunks freed below.
    Mix_HaltMusic();
    Mix_HaltChannel(-1);
    for (auto& [k, m] : music_)
        if (m) Mix_FreeMusic(m);
    for (auto& [k, c] : chunks_)
        if (c) Mix_FreeChunk(c);
    Mix_CloseAudio();
    Mix_Quit();
}

void MixerAudio::playMusic(const std::filesystem::path& file, bool loop, float volume) {
    // A failed load leaves a null entry: the next call tries again, and the destructor skips it.
    auto& m = music_[file.string()];
    if (!m && !(m = Mix_LoadMUS(file.c_str()))) {
        logWarning("music ", file.string(), " cannot be played: ", Mix_GetError());
        return;
    }
    Mix_VolumeMusic(int(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
    Mix_PlayMusic(m, loop ? -1 : 1);
}

void MixerAudio::stopMusic() {
    Mix_HaltMusic();
}

void MixerAudio::setMusicVolume(float volume) {
    Mix_VolumeMusic(int(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

Mix_Chunk* MixerAudio::chunk(const std::filesystem::path& file) {
    auto& c = chunks_[file.string()];
    if (!c && !(c = Mix_LoadWAV(file.c_str())))
        logWarning("sound ", file.string(), " cannot be played: ", Mix_GetError());
    return c;
}

void MixerAudio::playSound(const std::filesystem::path& file, float volume) {
    Mix_Chunk* c = chunk(file);
    if (!c) return;
    int ch = Mix_PlayChannel(-1, c, 0);
    // A channel keeps its last volume, so it is set for each sound; with all 24 busy, ch is -1 and
    // the sound is dropped.
    if (ch >= 0) Mix_Volume(ch, int(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

float MixerAudio::clipLength(const std::filesystem::path& file) {
    Mix_Chunk* c = chunk(file);
    int bytes = SDL_AUDIO_BITSIZE(format_) / 8;
    if (!c || frequency_ <= 0 || channels_ <= 0 || bytes <= 0) return 0;
    // Chunks are held in the device's format: at 44100 Hz, 2 channels and 2 bytes, 352800 bytes
    // last 2 seconds.
    return float(c->alen) / float(frequency_ * channels_ * bytes);
}

} // namespace platform::sdl
