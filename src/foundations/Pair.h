#pragma once
// A mutable pair of two values.
#include <utility>

template <class T1, class T2> class Pair {
public:
    Pair() = default;
    Pair(T1 first, T2 second) : First(std::move(first)), Second(std::move(second)) {}
    T1 First{};
    T2 Second{};
};
