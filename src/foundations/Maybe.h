#pragma once
// An optional value; reading the value of an empty one is an error.
#include <stdexcept>
#include <utility>

template <class T> struct Maybe {
    bool hasValue = false;
    T value{};

    Maybe() = default;
    Maybe(T v) : hasValue(true), value(std::move(v)) {}  // implicit, as a plain T converts

    bool HasValue() const { return hasValue; }
    const T& Value() const {
        if (!hasValue) throw std::logic_error("Maybe has no value");
        return value;
    }
};
