#pragma once
// The draws behind the daily store and the free-equipment advert: candidates of a
// resource table by rarity, level window and the kind's filters, one picked uniformly
// from the shared generator. A row without a column the store reads is logged and passed
// over; no candidate at all is an answer (0), never a draw from an empty list.
#include <functional>
#include <string>

class TableRow;

namespace StoreGoodsDraw {

struct Window {
    int from, to;  // level window, both ends included
};

// The store's window around the forge level (level - 1 to level + 2, within 1 to 10)
// and the free equipment's (level to level + 2).
Window storeWindow(int forgeLevel);
Window bonusWindow(int forgeLevel);

struct Pick {
    int id = 0;  // 0: no candidate
    int level = 0;
    int rarity = 0;
};

// Candidates: rows whose rarity text is `rarity`, whose level lies in the window (when
// given) and that pass `keep`, in table order; one drawn uniformly.
Pick pick(const std::string& table, int rarity, const Window* window,
          const std::function<bool(const TableRow&)>& keep = {});
// As `pick`, trying the windows of the neighbouring forge levels, nearest first, when the
// forge level's own window has no candidate.
Pick pickNearWindow(const std::string& table, int rarity, int forgeLevel, Window (*windowOf)(int));
int countCandidates(const std::string& table, int rarity, const Window& window);

}  // namespace StoreGoodsDraw
