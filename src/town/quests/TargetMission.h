#pragma once
// The "mission" cell that congress quests, the target list and the main targets share:
// a requirement kind, a requirement id and the required count, joined by ",". The
// helpers name the requirement, measure it on the live game state and take delivered
// items, so the three screens agree on what a quest asks for.
#include <optional>
#include <string>
#include <string_view>

struct TargetMission {
    // Which screen asks: each measures and names a different set of kinds.
    enum class Scope { Congress, List, Main };

    std::string kind;
    int id = 0;
    int required = 0;
    // False when the id or the count is missing or not a number (both then read 0).
    bool numeric = false;

    static TargetMission parse(std::string_view mission);

    // The text for "{0}".
    std::string reqName(Scope scope) const;
    static std::string reqName(int id, const std::string& kind, Scope scope);
    // The description term translated, "{0}" the requirement's name, "{1}" the count.
    std::string describe(std::string_view term, Scope scope) const;
    // Progress of an "items" quest read from the live state; nothing for a kind the
    // scope does not measure (the congress counts such kinds as 0, the others keep the
    // progress they had).
    std::optional<int> liveProgress(Scope scope) const;
    // Delivery quests hand their items over: "material" and "potion" only.
    bool deliversItems() const { return kind == "material" || kind == "potion"; }
    void consumeItems() const;
};
