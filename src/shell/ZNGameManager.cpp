/*
 * Holds what the whole game shares: translated texts, the edition's channel, the music and advert
 * objects, the volumes, the running time and the default font. SingletonAwake installs the
 * translation lookup and reads the edition; Start then creates the music source and applies the
 * settings to it. T and the engine's own texts go through one table per engine, loaded at the
 * first lookup.
 */
#include "shell/ZNGameManager.h"

#include "foundations/GameClock.h"
#include "foundations/ResourceTable.h"
#include "platform/engine/engine.h"
#include "platform/services/services.h"
#include "platform/ui/audio.h"
#include "platform/ui/audio_source.h"
#include "rules/ZNDataManager.h"
#include "shell/YWSoundManager.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <unordered_map>

namespace {
// The translation table of one engine: term, then one column per language.
struct Translations {
    bool installed = false;
    bool loaded = false;
    ResourceTable table;
    // The pointers lead into table's rows, so the table must not be reloaded or changed without
    // rebuilding this map.
    std::unordered_map<std::string, const TableRow*> byTerm;

    void load() {
        // Set before the work, so that a table without rows isn't loaded again at each lookup.
        loaded = true;
        table = ResourceTable::load("Localization");
        for (const auto& row : table) {
            std::string term(row["term"]);
            if (!byTerm.emplace(term, &row).second)
                platform::logWarning(table.name(), ":", row.line(), ": term \"", term,
                                     "\" appears again; the first is kept");
        }
    }

    // Falls back to the term itself when the term is unknown, the language has no column or the
    // cell is empty: "ac_login" then shows as "ac_login", not as a blank.
    std::string lookup(std::string_view term, const std::string& language) {
        if (!loaded) load();
        auto it = byTerm.find(std::string(term));
        if (it == byTerm.end()) return std::string(term);
        const std::string_view* text = it->second->find(language);
        return std::string(text && !text->empty() ? *text : term);
    }
};

Translations& translations(platform::Engine& e) {
    auto& t = e.state<Translations>();
    if (!t.installed) {
        // The engine's lookup goes through the same table, for texts the engine shows.
        t.installed = true;
        e.localization().setLookup([&e](std::string_view term, const std::string& language) {
            return e.state<Translations>().lookup(term, language);
        });
    }
    return t;
}

// The position is cast to ZNConstants::ChannelType, so the order must match that enum. The names
// must be upper case, because only the other side of the comparison is converted.
constexpr std::array<std::string_view, 6> kChannelNames = {"IOS", "OFFICIAL", "TAPTAP",
                                                           "GP",  "ADSONLY",  "TORVEN"};
} // namespace

std::string ZNGameManager::T(std::string_view term) {
    platform::Engine& e = platform::Engine::current();
    return translations(e).lookup(term, e.localization().currentLanguage());
}

// Matches the whole name without regard to case: "TapTap" gives index 2. On failure out is left
// alone, so SingletonAwake keeps the channel it had.
bool ZNGameManager::parseChannelType(std::string_view name, ZNConstants::ChannelType& out) {
    for (size_t i = 0; i < kChannelNames.size(); ++i) {
        std::string_view n = kChannelNames[i];
        bool same =
            n.size() == name.size() && std::equal(n.begin(), n.end(), name.begin(), [](char a, char b) {
                return a == std::toupper(static_cast<unsigned char>(b));
            });
        if (same) {
            out = ZNConstants::ChannelType(i);
            return true;
        }
    }
    return false;
}

void ZNGameManager::SingletonAwake() {
    translations(engine());
    const std::string& edition = engine().options().edition;
    if (!edition.empty() && !parseChannelType(edition, channelType))
        platform::logWarning("unknown edition \"", edition, "\"; running as GP");
}

void ZNGameManager::Start() {
    // Has to come before UpdateMusicAndSoundState, which sets the volume on the source created
    // here.
    SetupMusicSource();
    SetupAdsSource();
    UpdateMusicAndSoundState();
    engine().services().device->setKeepAwake(true);
    deviceStartTime = GameClock::now();
    deviceUseTime = 0;
    runTime = 0;
}

void ZNGameManager::Update() {
    runTime += engine().time().deltaTime();
    // The fraction stays in runTime; adding each frame to the whole number directly would lose it.
    // 59.9 seconds count as 59.
    deviceUseTime = int(runTime);
}

void ZNGameManager::SetupMusicSource() {
    platform::Object* holder =
        engine().resources().instantiate(YWSoundManager::kHolderTemplate, &gameObject());
    auto* sound = holder ? holder->getComponent<YWSoundManager>() : nullptr;
    if (!sound) return;
    audioManager = platform::Ref<YWSoundManager>(sound);
    if (auto* source = sound->audioSource.get()) {
        // The effects switch changes the overall volume in UpdateMusicAndSoundState; without this
        // flag, turning effects off would silence the music too.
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
    if (!module->components().empty())
        androidAdSdk = platform::Ref<platform::Component>(module->components().front().get());
}

// Music is set on its own source and effects on the shared audio volume. Without settings both are
// silent.
void ZNGameManager::UpdateMusicAndSoundState() {
    auto& settings = ZNDataManager::Instance().settingData;
    bool music = settings && settings->isMusicOn();
    bool effects = settings && settings->isSoundEffectOn();
    if (auto* sound = audioManager.get())
        if (auto* source = sound->audioSource.get()) source->setVolume(music ? 1.0f : 0.0f);
    platform::Audio::of(engine()).setVolume(effects ? 1.0f : 0.0f);
}

// Tries the endings in order and keeps the first file found. If none exists the result is empty,
// and the next call searches again.
const std::string& ZNGameManager::getDefaultFont() {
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
