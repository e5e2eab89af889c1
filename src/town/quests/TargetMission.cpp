/*
 * Reads a mission text of the form "kind,id,required" and answers for it: the name of what is
 * asked, the goal text, the live progress and the taking of delivered items. The kind decides the
 * meaning of id, which may be an item or a threshold. Scope narrows the kinds that are understood,
 * so the same text can have an answer for the main target and none for a list quest.
 */
#include "town/quests/TargetMission.h"

#include "foundations/Number.h"
#include "foundations/Utility.h"
#include "rules/ZNDataManager.h"
#include "rules/ZNOwnedLists.h"
#include "shell/game/ZNGameManager.h"

#include <charconv>

namespace {
// The whole text must be a number once outer spaces are removed: " 12 " gives 12, while "12x", an
// empty text or a value too big for int gives nothing.
std::optional<int> number(std::string_view s) {
    while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
    while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
    int v = 0;
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (s.empty() || ec != std::errc() || end != s.data() + s.size()) return std::nullopt;
    return v;
}

int ownedKnights(auto&& atLeast) {
    int n = 0;
    for (const auto& k : owned::heroes(*ZNDataManager::Instance().playerData))
        if (k && atLeast(*k)) ++n;
    return n;
}
} // namespace

// "potion,3,10" gives kind potion, id 3, required 10. A missing or bad number becomes 0 and clears
// numeric, which is how callers can tell it from a written 0. Text after a third comma stays in
// the last part, so "potion,3,10,5" has no valid required number.
TargetMission TargetMission::parse(std::string_view mission) {
    TargetMission m;
    const size_t a = mission.find(',');
    const size_t b = a == std::string_view::npos ? a : mission.find(',', a + 1);
    m.kind = std::string(mission.substr(0, a));
    std::optional<int> id, required;
    if (a != std::string_view::npos) id = number(mission.substr(a + 1, b == std::string_view::npos ? b : b - a - 1));
    if (b != std::string_view::npos) required = number(mission.substr(b + 1));
    m.id = id.value_or(0);
    m.required = required.value_or(0);
    m.numeric = id && required;
    return m;
}

std::string TargetMission::reqName(Scope scope) const {
    auto& dm = ZNDataManager::Instance();
    if (kind == "potion") return dm.getPotionNameById(id);
    if (kind == "material") return dm.getMaterialNameById(id);
    // Drops the first four characters and translates the rest; the match guarantees at least four.
    if (kind.find("hire") != std::string::npos) return ZNGameManager::T(std::string_view(kind).substr(4));
    if (kind.find("forge") != std::string::npos || kind == "killBoss") return std::to_string(id);
    // For these kinds id is the threshold itself, and only the main target names it.
    if (scope == Scope::Main && (kind == "ownKnightPower" || kind == "ownKnightLevel" || kind == "ownKnightStarNum"))
        return std::to_string(id);
    return {};
}

// Kind and id are all that the member version reads, so the rest stays at its defaults.
std::string TargetMission::reqName(int id, const std::string& kind, Scope scope) {
    TargetMission m;
    m.kind = kind;
    m.id = id;
    return m.reqName(scope);
}

std::string TargetMission::describe(std::string_view term, Scope scope) const {
    std::string text = Utility::ReplaceAll(ZNGameManager::T(term), "{0}", reqName(scope));
    return Utility::ReplaceAll(text, "{1}", std::to_string(required));
}

// The order of the returns is the rule: kinds above the Congress return work in every scope, those
// up to the List return for list and main, the rest for main only. An empty result means the kind
// has no live measure here, which differs from a progress of 0.
std::optional<int> TargetMission::liveProgress(Scope scope) const {
    auto& dm = ZNDataManager::Instance();
    if (kind == "material") return dm.getMaterialNum(id);
    if (kind == "potion") return dm.getPotionNum(id);
    if (kind == "castleLv") return dm.getMainCastleLevel();
    if (kind == "passLv") return dm.GetMaxPassLevel();
    if (kind == "upgradeWood") return dm.getWoodMineLv();
    if (scope == Scope::Congress) return std::nullopt;
    // A yes-or-no goal: progress is 1 or 0, so a required number above 1 could never be reached.
    if (kind == "unlockJobs" || kind == "unlockForge") return dm.playerData->kingdomLv() >= 1 ? 1 : 0;
    if (kind == "exchangeMaterial") return dm.settingData->ExchangeMaterialState();
    if (scope == Scope::List) return std::nullopt;
    // Here id is the threshold and required the number of knights: "ownKnightPower,5000,3" asks
    // for three knights of 5000 or more.
    if (kind == "ownKnightPower")
        return ownedKnights([&](const GDEHeroData& k) { return dm.getFightForceByHashcode(k.hashCode()) >= id; });
    if (kind == "ownKnightLevel")
        return ownedKnights([&](const GDEHeroData& k) { return dm.getLevelByExp(Number(k.n_exp())) >= id; });
    // Both numbers count together: lv 3 with 2 star upgrades meets a threshold of 5.
    if (kind == "ownKnightStarNum")
        return ownedKnights([&](const GDEHeroData& k) { return k.lv() + k.starNumUpgradeTimes() >= id; });
    return std::nullopt;
}

// Does not check the stock itself, so the caller must have compared progress with required first.
// Kinds other than material and potion take nothing.
void TargetMission::consumeItems() const {
    auto& dm = ZNDataManager::Instance();
    if (kind == "material") dm.consumeMaterial(id, required);
    if (kind == "potion") dm.consumePotion(id, required);
}
