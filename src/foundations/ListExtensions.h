#pragma once
// Lazy mapping and filtering over any range, and left and right folds whose operation
// takes the element first and the accumulator second.
#include <functional>
#include <iterator>
#include <ranges>
#include <utility>
#include <vector>

class ListExtensions {
public:
    ListExtensions() = delete;

    // Nothing runs until the result is enumerated; each enumeration starts over and calls
    // `f` once per element reached.
    template <std::ranges::viewable_range R, class F> static auto Map(R&& source, F f) {
        return std::views::all(std::forward<R>(source)) | std::views::transform(std::move(f));
    }
    template <std::ranges::viewable_range R, class P> static auto Filter(R&& source, P pred) {
        return std::views::all(std::forward<R>(source)) | std::views::filter(std::move(pred));
    }

    template <std::ranges::input_range R, class Op, class Acc> static Acc FoldL(R&& source, Op op, Acc initial) {
        for (auto&& x : source) initial = op(x, std::move(initial));
        return initial;
    }
    // The source is copied, never reversed in place.
    template <std::ranges::input_range R, class Op, class Acc> static Acc FoldR(R&& source, Op op, Acc initial) {
        std::vector<std::ranges::range_value_t<R>> copy(std::ranges::begin(source), std::ranges::end(source));
        for (auto it = copy.rbegin(); it != copy.rend(); ++it) initial = op(*it, std::move(initial));
        return initial;
    }
};
