/*
 * Draws coin flips and list entries under named positions, whose records sit in the current
 * engine's state along with its generator. The coin only reads its record, while a list draw also
 * updates the streak counts that steer the next draw at that position. Unknown positions are
 * logged and fall back, the coin to "default" and the list to a uniform pick.
 */
#include "foundations/RandomEx.h"

#include "platform/engine/engine.h"

namespace {

struct Positions {
    RandomEx::CoinTable coins;
    RandomEx::ListTable lists;
    Positions() {
        coins.emplace("default", RandomEx::RandomTrueOrFalseFormRangeData(1, 3));
        lists.emplace("default", RandomEx::RandomValueFormListData());
        lists.emplace("UpgadeEquip", RandomEx::RandomValueFormListData(2, {3, 3}, {6, 3}));
        lists.emplace("oldGod", RandomEx::RandomValueFormListData(2, {3, 3}, {6, 3}));
    }
};

Positions& positions() { return platform::Engine::current().state<Positions>(); }
platform::Random& generator() { return platform::Engine::current().random(); }

// The list must not be empty; the integer Range excludes its upper bound, so the index stays
// valid.
int uniformPick(const std::vector<int>& list) { return list[size_t(generator().Range(0, int(list.size())))]; }

}  // namespace

// Hands out the live table, so a caller's changes affect the following draws.
RandomEx::CoinTable& RandomEx::RandomTrueOrFalseFormRangeDataList() { return positions().coins; }
RandomEx::ListTable& RandomEx::RandomValueFormListDataList() { return positions().lists; }
float RandomEx::uniform(float a, float b) { return generator().Range(a, b); }

bool RandomEx::RandomTrueOrFalseFormRange(int min, int max, int value, std::string_view pos) {
    auto& coins = positions().coins;
    auto it = coins.find(pos);
    if (it == coins.end()) {
        platform::logWarning("RandomEx: no coin position \"", pos, "\"; using \"default\"");
        it = coins.find("default");
    }
    // "default" can be missing too, as callers can edit the table; the built-in record then stands
    // in.
    const RandomTrueOrFalseFormRangeData record = it != coins.end() ? it->second : RandomTrueOrFalseFormRangeData(1, 3);
    // At the cap the answer is false without advancing the generator.
    if (record.RandomCount >= record.MaxRandomCount) return false;
    const int r = generator().Range(min, max);
    // Each count halves the value: with range 0 to 100, value 50 and a count of 1, 25 must exceed
    // r, which holds for 25 of the 100 possible draws.
    return std::pow(0.5f, float(record.RandomCount)) * float(value) > float(r);
}

int RandomEx::GetRandomValueFormList(const std::vector<int>& list, std::string_view pos) {
    if (list.empty()) {
        platform::logWarning("RandomEx.GetRandomValueFormList: empty list for \"", pos, "\"; using 0");
        return 0;
    }
    auto& lists = positions().lists;
    auto it = lists.find(pos);
    if (it == lists.end()) {
        platform::logWarning("RandomEx.GetRandomValueFormList: no position \"", pos, "\"; picking uniformly");
        return uniformPick(list);
    }
    // A reference, so that the counts updated below persist until the next call.
    RandomValueFormListData& d = it->second;
    const size_t n = list.size();
    if (d.RandomCounts.size() != n || d.NotRandomCounts.size() != n || d.MaxRandomCounts.size() != n ||
        d.MaxNotRandomCounts.size() != n) {
        // A position registered for another list: a fair pick beats no pick at all.
        platform::logWarning("RandomEx.GetRandomValueFormList: list size error(", n, ":", d.RandomCounts.size(),
                             ") at \"", pos, "\"; picking uniformly");
        return uniformPick(list);
    }

    // n is no valid index and marks that nothing is chosen yet.
    size_t chosen = n;
    // An entry passed over too often wins without a draw. The scan runs from the back, so when
    // several are due the highest index wins and the others stay due for later calls.
    for (size_t i = n; i-- > 0;)
        if (d.NotRandomCounts[i] >= d.MaxNotRandomCounts[i]) {
            chosen = i;
            break;
        }
    if (chosen == n) {
        bool anyAllowed = false;
        for (size_t i = 0; i < n; ++i) anyAllowed = anyAllowed || d.RandomCounts[i] < d.MaxRandomCounts[i];
        if (!anyAllowed) {  // limits that forbid every entry would redraw for ever
            platform::logWarning("RandomEx.GetRandomValueFormList: every entry of \"", pos, "\" is at its limit");
            chosen = size_t(generator().Range(0, int(n)));
        } else {
            // Redraws until an entry below its streak limit comes up; the check above ensures
            // there is one. With limits {3, 3} and counts {3, 0}, only index 1 can be accepted.
            do chosen = size_t(generator().Range(0, int(n)));
            while (d.RandomCounts[chosen] >= d.MaxRandomCounts[chosen]);
        }
    }
    // Forced and random picks both count. The chosen entry's streak grows and its misses reset,
    // the reverse for the others: streaks {3, 0} become {0, 1} after index 1 is picked.
    for (size_t i = 0; i < n; ++i) {
        d.RandomCounts[i] = i == chosen ? d.RandomCounts[i] + 1 : 0;
        d.NotRandomCounts[i] = i == chosen ? 0 : d.NotRandomCounts[i] + 1;
    }
    return list[chosen];
}
