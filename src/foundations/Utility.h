#pragma once
// Assorted small utilities.
#include "platform/engine/engine.h"
#include "platform/ui/color.h"

#include <initializer_list>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

class Utility {
public:
    // Minutes as they are, then ":" and two-digit seconds: 65 gives "1:05".
    static std::string TimeFormat(int secs);

    // Throws with "Assertion failure: " and the message when the condition fails.
    static void Assert(bool condition, std::string_view message);
    // startInclusive .. endExclusive - 1; empty when the start is not below the end.
    static std::vector<int> Range(int startInclusive, int endExclusive);
    // "#RRGGBB" or "#RRGGBBAA", the "#" optional; under six characters gives white, and
    // alpha is read only from a text of exactly eight.
    static platform::Color Colour(std::string_view str);
    // Every `from` in the text replaced by `to`, left to right.
    static std::string ReplaceAll(std::string text, std::string_view from, std::string_view to);
    // Reversed by characters, so a Chinese text stays readable character by character.
    static std::string Reverse(std::string_view s);

    // One of the elements, uniformly, from the engine's generator. At least one is needed.
    template <class T> static T AnyOf(std::initializer_list<T> stuff) {
        Assert(stuff.size() > 0, "AnyOf needs at least one element");
        int i = platform::Engine::current().random().Range(0, int(stuff.size()));
        return *(stuff.begin() + i);
    }
    // Each element's text followed by one blank: "1 2 3 ".
    template <class R> static std::string Stringify(const R& source) {
        std::ostringstream out;
        for (const auto& x : source) out << x << ' ';
        return out.str();
    }
};
