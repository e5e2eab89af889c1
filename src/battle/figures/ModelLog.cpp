/*
 * Keeps the reported pairs of id and problem in the engine's state; only the first insertion of a
 * pair writes a warning.
 */
#include "battle/figures/ModelLog.h"

#include "platform/engine/engine.h"

#include <set>
#include <utility>

namespace {
struct Reported {
    std::set<std::pair<int, std::string>> seen;
};
}  // namespace

void ModelLog::once(platform::Engine& engine, int id, const std::string& problem) {
    if (!engine.state<Reported>().seen.emplace(id, problem).second) return;
    platform::logWarning("figure of id ", id, ": no ", problem);
}
