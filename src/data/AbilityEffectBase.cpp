/*
 * Holds the table from kind name to maker in the engine's state and writes effect values into
 * ability texts. Kinds must be registered before the asset is read, since an entry whose kind is
 * unknown is dropped.
 */
#include "data/AbilityEffectBase.h"

#include "data/AbilityItemData.h"
#include "foundations/Utility.h"
#include "platform/engine/engine.h"

#include <map>

namespace {
struct EffectKinds {
    std::map<std::string, AbilityEffectBase::Maker, std::less<>> makers;
};
}  // namespace

void AbilityEffectBase::registerKind(platform::Engine& engine, const std::string& name, Maker maker) {
    // Registering a name again replaces its maker.
    engine.state<EffectKinds>().makers[name] = std::move(maker);
}

std::unique_ptr<AbilityEffectBase> AbilityEffectBase::make(const std::string& name) {
    auto& makers = platform::Engine::current().state<EffectKinds>().makers;
    auto it = makers.find(name);
    return it == makers.end() ? nullptr : it->second();
}

std::string AbilityEffectBase::NumColor(const std::string& text) { return "<color=#ffcd1e>" + text + "</color>"; }

bool AbilityEffectBase::isDouble() const { return AbilityItemData && AbilityItemData->IsDouble; }

std::string AbilityEffectBase::withValue(const std::string& text, int v) {
    return Utility::ReplaceAll(text, "{0}", NumColor(std::to_string(v)));
}

// The caller chooses whether to double, so an offer can show 30 for a value of 15 before the entry
// itself is marked doubled.
std::string AbilityEffectBase::GetShortDescription(const std::string& text, bool doubled) {
    return withValue(text, doubled ? value() * 2 : value());
}

std::string AbilityEffectBase::GetDescription(const std::string& text) { return withValue(text, value()); }
