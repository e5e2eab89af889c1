/*
 * Brings up the game's shared services and keeps their sound and time state. SingletonAwake
 * installs the translation terms; Start then creates the sound holder and the advert module as
 * children, applies the saved sound settings and zeroes the run time that Update advances.
 * SetupMusicSource must come before UpdateMusicAndSoundState, which reaches the music source
 * through audioManager.
 */
#include "shell/game/ZNGameManager.h"

#include "foundations/GameClock.h"
#include "platform/engine/engine.h"
#include "platform/services/services.h"
#include "platform/ui/audio.h"
#include "platform/ui/audio_source.h"
#include "rules/ZNDataManager.h"
#include "shell/game/KVPushManager.h"
#include "shell/game/YWSoundManager.h"



void ZNGameManager::SingletonAwake() { ZNGameState::installTerms(engine()); }

void ZNGameManager::Start() {
    SetupMusicSource();
    SetupAdsSource();
    KVPushManager::Instance();  // picks the next local notice whenever the game is paused
    UpdateMusicAndSoundState();
    engine().services().device->setKeepAwake(true);
    deviceStartTime = GameClock::now();
    deviceUseTime = 0;
    runTime = 0;
}

void ZNGameManager::Update() {
    // The fractions add up in runTime and only the copy is cut to whole seconds: 59.9 gives 59.
    runTime += engine().time().deltaTime();
    deviceUseTime = int(runTime);
}

void ZNGameManager::SetupMusicSource() {
    platform::Object* holder =
        engine().resources().instantiate(YWSoundManager::kHolderTemplate, &gameObject());
    auto* sound = holder ? holder->getComponent<YWSoundManager>() : nullptr;
    if (!sound) return;
    audioManager = platform::Ref<YWSoundManager>(sound);
    if (auto* source = sound->audioSource.get()) {
        // The listener's volume carries the effects switch, so without this turning effects off
        // would silence the music too.
        source->ignoreListenerVolume = true;
        source->loop = true;
    }
}

void ZNGameManager::SetupAdsSource() {
    // The advertising module registers this template; a build without it has no
    // adverts, which is no fault worth a line.
    if (!engine().resources().hasTemplate(kAdsModuleTemplate)) return;
    platform::Object* module = engine().resources().instantiate(kAdsModuleTemplate, &gameObject());
    if (!module) return;
    module->setName(kAdsModuleName);
    // The module's first component is taken as the advert SDK, so the order of components in the
    // template matters.
    if (!module->components().empty())
        androidAdSdk = platform::Ref<platform::Component>(module->components().front().get());
}

// Missing settings count as both switches off. Music is muted by volume and not stopped, so
// switching it back on does not restart the track.
void ZNGameManager::UpdateMusicAndSoundState() {
    auto& settings = ZNDataManager::Instance().settingData;
    bool music = settings && settings->isMusicOn();
    bool effects = settings && settings->isSoundEffectOn();
    if (auto* sound = audioManager.get())
        if (auto* source = sound->audioSource.get()) source->setVolume(music ? 1.0f : 0.0f);
    platform::Audio::of(engine()).setVolume(effects ? 1.0f : 0.0f);
}

const std::string& ZNGameManager::getDefaultFont() {
    // The first extension found wins. A miss is not remembered, so the next call searches again.
    if (defaultFont.empty())
        for (const char* ext : {".ttf", ".ttc", ".otf"}) {
            std::string path = std::string(kDefaultFontPath) + ext;
            if (auto file = engine().resources().locate(path)) {
                defaultFont = file->string();
                break;
            }
        }
    return defaultFont;
}
