/*
 * Plays one music track and short one-shot effects. registerHolder teaches the engine to build the
 * "bgm" object with its audio source, this manager and the clips; Awake then records the manager
 * as the current instance and Start moves it to the world origin. Music goes through audioSource,
 * while effects go through HXHelper::PlayClipAtPoint at the manager's position. The two tables
 * pair a name with a clip field, and both the loading and the lookups read them.
 */
#include "shell/game/YWSoundManager.h"

#include "foundations/HXHelper.h"
#include "platform/engine/engine.h"
#include "platform/ui/world.h"

#include <array>

using platform::AudioClip;

namespace {
// Kept in the engine's state rather than in globals, so each engine begins with no instance and
// with in-game effects on.
struct SoundStatics {
    platform::Ref<YWSoundManager> instance;
    bool playingInGameEffects = true;
};

SoundStatics& soundManagerStatics() {
    return platform::Engine::current().state<SoundStatics>();
}

using ClipField = AudioClip YWSoundManager::*;

// By effect index; the names are also the clip files under "Music/bgm/".
constexpr std::array<std::pair<const char*, ClipField>, YWSoundManager::kEffectCount> kEffects{{
    {"effect_btn_UI", &YWSoundManager::effect_btn_UI},
    {"effect_btn_Close", &YWSoundManager::effect_btn_Close},
    {"effect_btn_TargetOrAchieveReward", &YWSoundManager::effect_btn_TargetOrAchieveReward},
    {"effect_btn_fail", &YWSoundManager::effect_btn_fail},
    {"effect_btn_upload", &YWSoundManager::effect_btn_upload},
    {"effect_btn_download", &YWSoundManager::effect_btn_download},
    {"effect_btn_upgrade", &YWSoundManager::effect_btn_upgrade},
    {"effect_btn_gameResult", &YWSoundManager::effect_btn_gameResult},
    {"effect_btn_success", &YWSoundManager::effect_btn_success},
    {"effect_btn_reborn", &YWSoundManager::effect_btn_reborn},
    {"effect_btn_coinShort", &YWSoundManager::effect_btn_coinShort},
    {"effect_btn_coinLong", &YWSoundManager::effect_btn_coinLong},
    {"effect_btn_forge", &YWSoundManager::effect_btn_forge},
    {"effect_btn_popWindow", &YWSoundManager::effect_btn_popWindow},
    {"effect_btn_msg", &YWSoundManager::effect_btn_msg},
    {"effect_btn_recoverMp", &YWSoundManager::effect_btn_recoverMp},
    {"effect_btn_recoverHp", &YWSoundManager::effect_btn_recoverHp},
    {"effect_btn_revive", &YWSoundManager::effect_btn_revive},
    {"effect_btn_slash", &YWSoundManager::effect_btn_slash},
    {"effect_btn_magic", &YWSoundManager::effect_btn_magic},
    {"effect_btn_poison", &YWSoundManager::effect_btn_poison},
    {"effect_btn_boom", &YWSoundManager::effect_btn_boom},
}};

// Each name is both the key that ChangeMusicTo compares and the file name, so renaming an entry
// means changing its callers and the file too.
constexpr std::array<std::pair<const char*, ClipField>, 7> kMusic{{
    {"musicHomeScene", &YWSoundManager::musicHomeScene},
    {"musicMapScene", &YWSoundManager::musicMapScene},
    {"musicGameScene1", &YWSoundManager::musicGameScene1},
    {"musicGameScene2", &YWSoundManager::musicGameScene2},
    {"musicGameScene3", &YWSoundManager::musicGameScene3},
    {"musicGameScene4", &YWSoundManager::musicGameScene4},
    {"bossMusic", &YWSoundManager::bossMusic},
}};

// Lets the static play methods work without a manager, by falling back to a default position.
platform::Vec2 positionOf(const YWSoundManager* m) {
    return m ? platform::worldPositionOf(m->gameObject()) : platform::Vec2{};
}
} // namespace

YWSoundManager* YWSoundManager::Instance() {
    return soundManagerStatics().instance.get();
}
bool& YWSoundManager::playingInGameEffects() {
    return soundManagerStatics().playingInGameEffects;
}

// A later manager simply replaces the earlier one.
void YWSoundManager::Awake() {
    soundManagerStatics().instance = platform::Ref<YWSoundManager>(this);
}

void YWSoundManager::Start() {
    // Every one-shot plays at the world origin.
    platform::Vec2 parentAt =
        gameObject().parent() ? platform::worldPositionOf(*gameObject().parent()) : platform::Vec2{};
    // Cancels the parent's offset: a parent at (300, -50) gives a local position of (-300, 50). It
    // is worked out once, so a parent that moves later takes the manager along.
    gameObject().transform.localPosition = parentAt * -1;
}

void YWSoundManager::ChangeMusicTo(std::string_view name) {
    // The name must match exactly; the call then goes on to the overload that takes a clip.
    for (const auto& [musicName, field] : kMusic)
        if (name == musicName) return ChangeMusicTo(this->*field);
    platform::logInfo("do nothing...");
}

void YWSoundManager::ChangeMusicTo(const AudioClip& clip) {
    auto* source = audioSource.get();
    // Asking for the current track again does not restart it. It does not wake a paused track
    // either; that takes ResumeMusic.
    if (!source || source->clip == clip) return;
    source->clip = clip;
    source->Play();
}

// Pauses instead of stopping, so that ResumeMusic can carry on from the same place.
void YWSoundManager::StopMusic() {
    if (auto* s = audioSource.get(); s && s->clip) s->Pause();
}

void YWSoundManager::ResumeMusic() {
    if (auto* s = audioSource.get(); s && s->clip) s->UnPause();
}

// The index is a position in kEffects: 13 gives effect_btn_popWindow and 21 effect_btn_boom.
// Values such as -3 or 22 fall back to entry 0, effect_btn_UI, so the table is not read out of
// range.
const AudioClip& YWSoundManager::effectClip(int index) const {
    if (index < 1 || index >= kEffectCount) index = 0;
    return this->*kEffects[size_t(index)].second;
}

// Does not look at playingInGameEffects, so button sounds go on while in-game effects are switched
// off.
void YWSoundManager::PlayButtonSound(int index) {
    HXHelper::PlayClipAtPoint(effectClip(index), positionOf(this), 1);
}

// Being static, it takes its position from Instance(). An empty clip is skipped.
void YWSoundManager::PlayInGameEffect(const AudioClip& clip, float volume) {
    if (playingInGameEffects() && clip) HXHelper::PlayClipAtPoint(clip, positionOf(Instance()), volume);
}

// Like PlayInGameEffect, but at full volume and whatever the switch says.
void YWSoundManager::PlayGameEffect(const AudioClip& clip) {
    if (clip) HXHelper::PlayClipAtPoint(clip, positionOf(Instance()), 1);
}

// Plays the boss clip once on top of the current track; audioSource keeps its own clip.
void YWSoundManager::playBossCominEffect() {
    HXHelper::PlayClipAtPoint(bossMusic, positionOf(this), 1);
}

// Borrows a music clip as a one-shot, again without touching audioSource.
void YWSoundManager::playStartButtonEffect() {
    HXHelper::PlayClipAtPoint(musicGameScene4, positionOf(this), 1);
}

// Has to run before the game manager's SetupMusicSource, which instantiates this template.
void YWSoundManager::registerHolder(platform::Engine& engine) {
    engine.resources().registerTemplate(
        kHolderTemplate, [](platform::Engine& e, platform::Object* parent) -> platform::Object& {
            platform::Object& o = e.createObject("bgm", parent);
            auto& source = o.addComponent<platform::AudioSource>();
            // Awake needs neither the source nor the clips, so they can be filled in after the
            // component is added.
            auto& m = o.addComponent<YWSoundManager>();
            m.audioSource = platform::Ref<platform::AudioSource>(source);
            std::string folder = std::string(kHolderTemplate) + "/";
            // A path is the folder plus the table name, such as "Music/bgm/bossMusic". A new clip
            // therefore needs a field and a table row, but no change here.
            for (const auto& [name, field] : kMusic)
                m.*field = AudioClip(folder + name);
            for (const auto& [name, field] : kEffects)
                m.*field = AudioClip(folder + name);
            return o;
        });
}
