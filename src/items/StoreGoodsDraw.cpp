/*
 * Picks table rows at random for the store and the free equipment. A pick filters the rows by
 * rarity, by an optional level window and by an optional test from the caller, then takes one of
 * the rest with equal chance. An id of 0 in the result means nothing was found, and callers have
 * to check for it. pickNearWindow repeats the pick around other forge levels until one succeeds.
 */
#include "items/StoreGoodsDraw.h"

#include "foundations/ResourceTable.h"
#include "platform/engine/engine.h"
#include "platform/engine/log.h"
#include "rules/ZNDataManager.h"

#include <algorithm>
#include <vector>

namespace StoreGoodsDraw {
namespace {
constexpr int kMinLevel = 1, kMaxLevel = 10;

// A row lacking a needed cell is logged and left out instead of being read as a number. The level
// cell is required only when a window will compare it.
bool readable(const std::string& table, const TableRow& row, bool needsLevel) {
    for (const char* column : {"id", "rarity", "level"}) {
        if (!needsLevel && std::string_view(column) == "level") continue;
        const std::string_view* cell = row.find(column);
        if (!cell || cell->empty()) {
            platform::logWarning(table, ".csv:", row.line(), ": no \"", column, "\"; not offered in the store");
            return false;
        }
    }
    return true;
}

// The result points into `rows`, so the table must outlive it; both callers keep it in a local
// variable. Rarity is compared as text, so a cell "3" matches rarity 3 and "03" does not.
std::vector<const TableRow*> candidates(const ResourceTable& rows, const std::string& table, int rarity,
                                        const Window* window, const std::function<bool(const TableRow&)>& keep) {
    const std::string wanted = std::to_string(rarity);
    std::vector<const TableRow*> out;
    for (const TableRow& row : rows) {
        if (!readable(table, row, window != nullptr)) continue;
        if (row["rarity"] != wanted) continue;
        if (window) {
            const int level = ZNDataManager::getInteger(row["level"]);
            // Both ends belong to the window: 4 to 7 accepts levels 4, 5, 6 and 7.
            if (level < window->from || level > window->to) continue;
        }
        if (keep && !keep(row)) continue;
        out.push_back(&row);
    }
    return out;
}
}  // namespace

// One level below the forge level to two above, cut to 1 to 10: level 5 gives 4 to 7, level 1
// gives 1 to 3 and level 10 gives 9 to 10.
Window storeWindow(int forgeLevel) { return {std::max(forgeLevel - 1, kMinLevel), std::min(forgeLevel + 2, kMaxLevel)}; }
// Never reaches below the forge level: level 5 gives 5 to 7, and level 10 gives just 10.
Window bonusWindow(int forgeLevel) { return {std::max(forgeLevel, kMinLevel), std::min(forgeLevel + 2, kMaxLevel)}; }

Pick pick(const std::string& table, int rarity, const Window* window, const std::function<bool(const TableRow&)>& keep) {
    const ResourceTable rows = ZNDataManager::Instance().ReadFromCSV(table);
    const auto list = candidates(rows, table, rarity, window, keep);
    // Returns before the generator is used, so a failed attempt leaves its sequence unchanged.
    if (list.empty()) return {};
    const TableRow& row = *list[size_t(platform::Engine::current().random().Range(0, int(list.size())))];
    // Copies the numbers out because the table, and the row with it, ends with this function.
    return {ZNDataManager::getInteger(row["id"]), ZNDataManager::getInteger(row["level"]),
            ZNDataManager::getInteger(row["rarity"])};
}

int countCandidates(const std::string& table, int rarity, const Window& window) {
    const ResourceTable rows = ZNDataManager::Instance().ReadFromCSV(table);
    return int(candidates(rows, table, rarity, &window, {}).size());
}

Pick pickNearWindow(const std::string& table, int rarity, int forgeLevel, Window (*windowOf)(int)) {
    const auto keep = [](const TableRow& row) { return row["id"] != "9999"; };
    Window own = windowOf(forgeLevel);
    if (Pick p = pick(table, rarity, &own, keep); p.id) return p;
    // Widens step by step, the lower level first: from forge level 5 it tries the windows of 4, 6,
    // 3, 7 and so on. Nine steps are enough to get from one end of the range to the other, such as
    // from 10 down to 1.
    for (int d = 1; d < kMaxLevel; ++d) {
        for (int level : {forgeLevel - d, forgeLevel + d}) {
            if (level < kMinLevel || level > kMaxLevel) continue;
            Window w = windowOf(level);
            if (Pick p = pick(table, rarity, &w, keep); p.id) {
                platform::logWarning("store: no ", table, " of rarity ", rarity, " for forge level ", forgeLevel,
                                     "; took one of the window ", w.from, " to ", w.to);
                return p;
            }
        }
    }
    platform::logWarning("store: no ", table, " of rarity ", rarity, " at any level");
    return {};
}

}  // namespace StoreGoodsDraw
