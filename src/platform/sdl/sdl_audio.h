#pragma once
// Sound through SDL2_mixer. When no sound device opens the game carries on silent and
// says so once.
#include "platform/ui/audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <map>
#include <memory>
#include <string>

namespace platform::sdl {

class MixerAudio : public AudioBackend {
  public:
    // Null (and one log line) when there is no sound device.
    static std::unique_ptr<MixerAudio> open();
    ~MixerAudio() override;

    void playMusic(const std::filesystem::path& file, bool loop, float volume) override;
    void stopMusic() override;
    void setMusicVolume(float volume) override;
    void playSound(const std::filesystem::path& file, float volume) override;
    void pauseMusic() override { Mix_PauseMusic(); }
    void resumeMusic() override { Mix_ResumeMusic(); }
    float clipLength(const std::filesystem::path& file) override;

  private:
    MixerAudio() = default;
    Mix_Chunk* chunk(const std::filesystem::path& file);
    std::map<std::string, Mix_Chunk*> chunks_;
    std::map<std::string, Mix_Music*> music_;
    int frequency_ = 44100, channels_ = 2;
    Uint16 format_ = AUDIO_S16SYS;
};

} // namespace platform::sdl
