#pragma once
// The game's sound: one looping music track chosen by name, and short effects chosen by
// an index from 0 to 21. It lives on the sound holder "Music/bgm", a child of the game
// manager, and everyone reaches it as ZNGameManager::audioManager.
#include "platform/engine/component.h"
#include "platform/engine/ref.h"
#include "platform/ui/audio_source.h"

#include <string_view>

namespace platform {
class Engine;
}

class YWSoundManager : public platform::Component {
  public:
    static constexpr int kEffectCount = 22;
    static constexpr int kAlertSound = 13;
    static constexpr int kMessageSound = 14;
    static constexpr const char* kHolderTemplate = "Music/bgm";

    // The music source: looping, deaf to the listener's volume (set by the game manager).
    platform::Ref<platform::AudioSource> audioSource;

    platform::AudioClip musicHomeScene, musicMapScene, musicGameScene1, musicGameScene2, musicGameScene3,
        musicGameScene4, bossMusic;
    platform::AudioClip effect_btn_UI, effect_btn_Close, effect_btn_TargetOrAchieveReward, effect_btn_fail,
        effect_btn_upload, effect_btn_download, effect_btn_upgrade, effect_btn_gameResult, effect_btn_success,
        effect_btn_reborn, effect_btn_coinShort, effect_btn_coinLong, effect_btn_forge, effect_btn_popWindow,
        effect_btn_msg, effect_btn_recoverMp, effect_btn_recoverHp, effect_btn_revive, effect_btn_slash,
        effect_btn_magic, effect_btn_poison, effect_btn_boom;

    // The last sound manager made; null when there is none.
    static YWSoundManager* Instance();
    // PlayInGameEffect plays only while this is set (it starts set).
    static bool& playingInGameEffects();

    // A name of the music table; any other name is logged and changes nothing.
    void ChangeMusicTo(std::string_view name);
    // Starts the clip from the beginning unless the music already plays it.
    void ChangeMusicTo(const platform::AudioClip& clip);
    void StopMusic();
    void ResumeMusic();

    // Effect `index` once at the manager's position; outside 1 to 21 the default tap.
    void PlayButtonSound(int index);
    const platform::AudioClip& effectClip(int index) const;

    static void PlayInGameEffect(const platform::AudioClip& clip, float volume);
    static void PlayGameEffect(const platform::AudioClip& clip);
    void playBossCominEffect();
    void playStartButtonEffect();

    void Awake() override;
    void Start() override;

    // The sound holder template: a music source and every clip under "Music/bgm/".
    static void registerHolder(platform::Engine& engine);
};
