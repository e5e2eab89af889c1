/*
 * Pins down the exact results of small helpers for lists, optional values, colours, texts,
 * shuffling and components. The list and text tests work on plain values, while the shuffle and
 * component tests first build an EngineWorld, whose engine is seeded with 1 unless told otherwise.
 * Several tests also compare the input afterwards, because those helpers must leave it unchanged.
 */
#include "engine_world.h"
#include "foundations/HXHelper.h"
#include "foundations/ListExtensions.h"
#include "foundations/Maybe.h"
#include "foundations/Pair.h"
#include "foundations/Utility.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <set>

TEST(ListHelpers, FoldsTakeElementThenAccumulator) {
    std::vector<int> v{1, 2, 3};
    auto minus = [](int x, int acc) { return x - acc; };
    auto digits = [](int x, int acc) { return 10 * acc + x; };
    // Both directions happen to give 2 with minus: from the left 1-0=1, 2-1=1, 3-1=2; from the
    // right 3-0=3, 2-3=-1, 1+1=2. The digits fold is what tells the directions apart.
    EXPECT_EQ(ListExtensions::FoldL(v, minus, 0), 2);
    EXPECT_EQ(ListExtensions::FoldR(v, minus, 0), 2);
    EXPECT_EQ(ListExtensions::FoldL(v, digits, 0), 123);
    EXPECT_EQ(ListExtensions::FoldR(v, digits, 0), 321);
    EXPECT_EQ(v, (std::vector<int>{1, 2, 3}));
}

TEST(ListHelpers, MapAndFilterAreLazyAndRestart) {
    std::vector<int> v{1, 2, 3, 4};
    int calls = 0;
    auto doubled = ListExtensions::Map(v, [&](int x) { ++calls; return 2 * x; });
    auto even = ListExtensions::Filter(v, [](int x) { return x % 2 == 0; });
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(std::vector<int>(doubled.begin(), doubled.end()), (std::vector<int>{2, 4, 6, 8}));
    EXPECT_EQ(calls, 4);
    // A new loop starts again at the first element and computes only what it visits, so the count
    // rises by one.
    for (int x : doubled) { (void)x; break; }
    EXPECT_EQ(calls, 5);
    EXPECT_EQ(std::vector<int>(even.begin(), even.end()), (std::vector<int>{2, 4}));
}

TEST(ListHelpers, MaybeAndPair) {
    Maybe<int> none;
    Maybe<int> some = 7;
    EXPECT_FALSE(none.HasValue());
    EXPECT_THROW(none.Value(), std::logic_error);
    EXPECT_EQ(some.Value(), 7);
    Pair<int, std::string> p(1, "a");
    p.Second = "b";
    EXPECT_EQ(p.First, 1);
    EXPECT_EQ(p.Second, "b");
}

// The leading # is optional and fewer than six digits give white. Alpha comes from the eight-digit
// form, where hex 80 is 128/255; the texts with seven and ten digits get alpha 1.
TEST(Utilities, ColourRangeReverseStringify) {
    struct Case { const char* text; platform::Color want; };
    for (auto c : {Case{"#FF000080", {1, 0, 0, 128 / 255.0f}}, Case{"FF0000", {1, 0, 0, 1}},
                   Case{"12345", platform::Color::white()}, Case{"#00FF00A", {0, 1, 0, 1}},
                   Case{"0000FF80FF", {0, 0, 1, 1}}}) {
        EXPECT_EQ(Utility::Colour(c.text), c.want) << c.text;
    }
    EXPECT_THROW(Utility::Colour("GG0000"), std::invalid_argument);
    EXPECT_TRUE(Utility::Range(3, 3).empty());
    EXPECT_EQ(Utility::Range(-2, 1), (std::vector<int>{-2, -1, 0}));
    EXPECT_EQ(Utility::Reverse("abc"), "cba");
    // Reversal goes by character: turning round the single bytes would break the multi-byte UTF-8
    // ones.
    EXPECT_EQ(Utility::Reverse("威廉x"), "x廉威");
    EXPECT_EQ(Utility::Stringify(std::vector<int>{1, 2, 3}), "1 2 3 ");
    EXPECT_EQ(Utility::Stringify(std::vector<int>{}), "");
    try {
        Utility::Assert(false, "boom");
        FAIL();
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "Assertion failure: boom");
    }
}

TEST(Utilities, ShuffleIsAPermutationAndDrawsReachEveryElement) {
    EngineWorld w;
    std::vector<int> v{1, 2, 3, 4, 5, 6, 7, 8};
    std::set<std::vector<int>> orders;
    std::set<int> picked;
    for (int i = 0; i < 200; ++i) {
        auto s = HXHelper::Shuffle(v);
        // Stored before the sort below, which would make every order the same.
        orders.insert(s);
        std::sort(s.begin(), s.end());
        ASSERT_EQ(s, v);
        picked.insert(Utility::AnyOf({10, 20, 30}));
    }
    // Eight elements have 40320 orders, so 200 shuffles rarely repeat one and the bound leaves
    // ample room.
    EXPECT_GT(orders.size(), 150u);
    EXPECT_EQ(picked, (std::set<int>{10, 20, 30}));
    EXPECT_EQ(v, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}));
}

// The element ends up at index `to` and the ones between shift by one. If either index is outside
// the list, nothing moves: 5 is already too large for five elements.
TEST(Utilities, ListPlaceIndexToMovesOneElement) {
    struct Case { int from, to; std::vector<int> want; };
    for (auto c : {Case{0, 3, {2, 3, 4, 1, 5}}, Case{4, 1, {1, 5, 2, 3, 4}}, Case{2, 2, {1, 2, 3, 4, 5}},
                   Case{-1, 2, {1, 2, 3, 4, 5}}, Case{1, 5, {1, 2, 3, 4, 5}}}) {
        std::vector<int> v{1, 2, 3, 4, 5};
        HXHelper::ListPlaceIndexTo(v, c.from, c.to);
        EXPECT_EQ(v, c.want) << c.from << " -> " << c.to;
    }
}

namespace {
struct Marker : platform::Component {};
}  // namespace

TEST(Utilities, ComponentHelpers) {
    EngineWorld w;
    auto& root = w.engine->createObject("Root");
    auto& kid = w.engine->createObject("Kid", &root);
    auto& hidden = w.engine->createObject("Hidden", &root);
    hidden.setActive(false);
    Marker& own = HXHelper::AddOrGetComponent<Marker>(root);
    EXPECT_EQ(&HXHelper::AddOrGetComponent<Marker>(root), &own);
    kid.addComponent<Marker>();
    hidden.addComponent<Marker>();
    // The root's marker, the same one again, and the kid's make three; the inactive object's
    // marker joins only when the flag is true.
    EXPECT_EQ(HXHelper::GetComponentInSelfAndChildren<Marker>(root, false).size(), 3u);  // own twice
    EXPECT_EQ(HXHelper::GetComponentInSelfAndChildren<Marker>(root, true).size(), 4u);
    EXPECT_EQ(HXHelper::GetComponentInSelfAndChildren<Marker>(root, true).front(), &own);
}
