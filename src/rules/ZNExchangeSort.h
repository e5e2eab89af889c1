#pragma once
// The game's one ordering of knights and items: for each position, every later entry
// whose value is larger swaps in. Equal values end in whatever order these swaps leave
// them, which lists on screen and the automatic choices rely on.
#include <cstddef>
#include <utility>
#include <vector>

template <class T, class V> void exchangeSortDescending(std::vector<T>& items, std::vector<V>& values) {
    for (size_t j = 0; j + 1 < items.size(); ++j)
        for (size_t k = j + 1; k < items.size(); ++k)
            if (values[j] < values[k]) {
                std::swap(values[j], values[k]);
                std::swap(items[j], items[k]);
            }
}
