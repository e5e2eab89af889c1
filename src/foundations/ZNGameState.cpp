/*
 * Keeps the translation table and the game state per engine and prepares each on first use.
 * ZNGameState::T and the engine's own lookup both end in Translations::lookup, which loads and
 * indexes the table when first asked. The edition is read on the first call to current().
 */
#include "foundations/ZNGameState.h"

#include "foundations/ResourceTable.h"
#include "platform/engine/engine.h"
#include "platform/engine/log.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <functional>
#include <string_view>
#include <unordered_map>

namespace {
// The translation table of one engine: term, then one column per language.
struct Translations {
    // Separate from loaded: installTerms sets up the engine's hook without reading the table.
    bool installed = false;
    bool loaded = false;
    ResourceTable table;
    // Looked up by a view of the term: texts are asked for every frame, with no copy of the key.
    struct TermHash {
        using is_transparent = void;
        size_t operator()(std::string_view term) const { return std::hash<std::string_view>{}(term); }
    };
    // Points at rows owned by table, so table must not be replaced or resized once this is filled.
    std::unordered_map<std::string, const TableRow*, TermHash, std::equal_to<>> byTerm;

    void load() {
        // Set before reading, so a load that throws is not tried again by later lookups.
        loaded = true;
        table = ResourceTable::load("Localization");
        for (const auto& row : table) {
            std::string term(row["term"]);
            if (!byTerm.emplace(term, &row).second)
                platform::logWarning(table.name(), ":", row.line(), ": term \"", term,
                                     "\" appears again; the first is kept");
        }
    }

    std::string lookup(std::string_view term, const std::string& language) {
        if (!loaded) load();
        auto it = byTerm.find(term);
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
        // Fetches the state on each call and captures only the engine, which must outlive the
        // hook.
        e.localization().setLookup([&e](std::string_view term, const std::string& language) {
            return e.state<Translations>().lookup(term, language);
        });
    }
    return t;
}

// The position is the ChannelType integer, so the order must follow the enumeration: "GP" is at 3.
// Names are in capitals because only the input is converted.
constexpr std::array<std::string_view, 6> kChannelNames = {"IOS", "OFFICIAL", "TAPTAP",
                                                           "GP",  "ADSONLY",  "TORVEN"};
} // namespace

ZNGameState& ZNGameState::current() {
    platform::Engine& e = platform::Engine::current();
    auto& s = e.state<ZNGameState>();
    if (!s.editionRead_) {
        // Set before parsing, so an unknown name is logged once and not at every call. A failed
        // parse leaves channelType alone, which keeps its default, GP.
        s.editionRead_ = true;
        const std::string& edition = e.options().edition;
        if (!edition.empty() && !parseChannelType(edition, s.channelType))
            platform::logWarning("unknown edition \"", edition, "\"; running as GP");
    }
    return s;
}

std::string ZNGameState::T(std::string_view term) {
    platform::Engine& e = platform::Engine::current();
    return translations(e).lookup(term, e.localization().currentLanguage());
}

void ZNGameState::installTerms(platform::Engine& engine) { translations(engine); }

bool ZNGameState::parseChannelType(std::string_view name, ZNConstants::ChannelType& out) {
    for (size_t i = 0; i < kChannelNames.size(); ++i) {
        std::string_view n = kChannelNames[i];
        bool same =
            n.size() == name.size() && std::equal(n.begin(), n.end(), name.begin(), [](char a, char b) {
                // The cast matters: toupper is undefined for negative char values.
                return a == std::toupper(static_cast<unsigned char>(b));
            });
        if (same) {
            out = ZNConstants::ChannelType(i);
            return true;
        }
    }
    return false;
}
