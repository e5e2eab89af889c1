#pragma once
// Small helpers shared by every subsystem: table rows from split records, integer
// cells, and the UTC second counts and timer texts.
#include "foundations/CsvReader.h"
#include "foundations/ResourceTable.h"

#include "platform/engine/engine.h"
#include "platform/engine/object.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class HXHelper {
public:
    // Rows keyed by the first record; see ResourceTable::fromRecords.
    static ResourceTable ConvertCsvListToDictWithAttributes(std::vector<CsvReader::Record> list);
    // The empty text and every text that is not a 32-bit integer give 0.
    static int ParseInt(std::string_view s);
    // Exactly "" or "0".
    static bool IsStringEmptyOr0(std::string_view s) { return s.empty() || s == "0"; }

    // Whole seconds from 1970-01-01 00:00:00 UTC to now, and to the start of today (UTC).
    static int64_t MyTime();
    static int64_t MyTimeWithoutTodaySeconds();
    // Minutes and seconds, each at least two digits: 125 gives "02m05s".
    static std::string ConvertTimeToStrMS(int t);

    // The object's component of kind T, added when it has none.
    template <class T> static T& AddOrGetComponent(platform::Object& obj) {
        if (auto* c = obj.getComponent<T>()) return *c;
        return obj.addComponent<T>();
    }
    // The object's own component first, then every one on it and below, so the own one
    // appears twice when present.
    template <class T> static std::vector<T*> GetComponentInSelfAndChildren(platform::Object& tf, bool includeInactive) {
        std::vector<T*> out;
        if (auto* own = tf.getComponent<T>()) out.push_back(own);
        for (T* c : tf.getComponentsInChildren<T>(includeInactive)) out.push_back(c);
        return out;
    }
    // A Fisher-Yates shuffled copy, drawn from the engine's generator.
    template <class T> static std::vector<T> Shuffle(const std::vector<T>& list) {
        std::vector<T> copy = list;
        auto& random = platform::Engine::current().random();
        for (int i = 0; i < int(copy.size()); ++i) std::swap(copy[size_t(i)], copy[size_t(random.Range(i, int(copy.size())))]);
        return copy;
    }
    // Moves one element so that it ends at toIndex; nothing when either index is outside.
    template <class T> static void ListPlaceIndexTo(std::vector<T>& self, int originalIndex, int toIndex) {
        int n = int(self.size());
        if (originalIndex < 0 || originalIndex >= n || toIndex < 0 || toIndex >= n) return;
        auto from = self.begin() + originalIndex, to = self.begin() + toIndex;
        if (originalIndex < toIndex) std::rotate(from, from + 1, to + 1);
        else std::rotate(to, from, from + 1);
    }
};
