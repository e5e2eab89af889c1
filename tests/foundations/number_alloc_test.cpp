// Values up to the last unit name keep their digits inline: the arithmetic of a battle
// makes and drops thousands of them a frame.
#include "foundations/Number.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <string>
#include <thread>

// The replacements below are a matching set over malloc and free; GCC's check of
// new against free cannot see that through them.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

namespace {
std::atomic<int> allocations = 0, frees = 0;
bool failNext = false;  // the next allocation throws, as when memory runs out
}  // namespace

void* operator new(std::size_t size) {
    if (failNext) {
        failNext = false;
        throw std::bad_alloc();
    }
    ++allocations;
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) { return operator new(size); }
void operator delete(void* p) noexcept {
    if (p) ++frees;
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept { operator delete(p); }
void operator delete[](void* p) noexcept { operator delete(p); }
void operator delete[](void* p, std::size_t) noexcept { operator delete(p); }

// Every value up to the last unit name (168 digits), and the sums of two of them.
TEST(NumberStorage, NoHeapUpToTheLastUnit) {
    for (const int length : {60, 61, 168}) {
        const std::string top(size_t(length), '9'), lower = "4" + std::string(size_t(length) - 2, '7');
        const Number a(top), b(lower);
        const int before = allocations;
        Number c{std::string_view(top)};
        c = a - b;
        Number d = c + b;
        d += a;  // carries past the top digit
        d -= b;
        d = d * 0.5f;
        d = d / 3.0f;
        const bool below = c < d || a == b;
        Number e(d);
        e.CopyNumber(a);
        Number f(std::move(e));
        f = a + a;
        Number g("1.5 BZ");
        g += Number("999 BZ");
        const int made = allocations - before;
        EXPECT_EQ(made, 0) << length << " digits";
        (void)below;
    }
    // Past the inline room: 181 digits need a list on the heap.
    const Number big(std::string(180, '9'));
    Number::releaseSpareLimbs();
    const int before = allocations;
    const Number past = big + 1;
    EXPECT_GT(allocations - before, 0);
    EXPECT_EQ(past.ConvertNumberToString(), "1" + std::string(180, '0'));
}

// A fresh result past the inline room gets its room once, carry limb included: one
// allocation, never one and then a larger one.
TEST(NumberStorage, AFreshResultPastTheInlineRoomAllocatesOnce) {
    for (const int length : {181, 300, 306}) {
        const Number nines(std::string(size_t(length), '9')), lower("5" + std::string(size_t(length) - 1, '3'));
        for (const Number* b : {&nines, &lower}) {
            Number::releaseSpareLimbs();
            int before = allocations;
            const Number sum = nines + *b;
            EXPECT_EQ(allocations - before, 1) << length << " digits, sum";
            Number::releaseSpareLimbs();
            before = allocations;
            const Number difference = nines - *b;
            EXPECT_EQ(allocations - before, 1) << length << " digits, difference";
            EXPECT_EQ(Number::compare(difference + *b, nines), 0);
            EXPECT_EQ(sum - *b, nines);
        }
    }
}

// A fresh result that cannot get its room throws bad_alloc and leaves nothing half made
// for the unwinding to free; the same operation then succeeds.
TEST(NumberStorage, AFreshResultWithoutRoomThrowsAndLeavesNothingBehind) {
    const std::string digits(300, '9');
    const Number nines(digits), lower("5" + std::string(299, '3'));
    Number untidy(digits);
    untidy.AddUnits(7);  // a group above the top: the sum works on a tidied copy
    const struct {
        const char* form;
        Number (*make)(const Number&, const Number&, const Number&);
        std::string expected;
    } cases[] = {
        {"a + b", [](const Number& a, const Number& b, const Number&) { return a + b; },
         "15" + std::string(298, '3') + "2"},
        {"a - b", [](const Number& a, const Number& b, const Number&) { return a - b; },
         "4" + std::string(299, '6')},
        {"untidy + b", [](const Number& a, const Number&, const Number& u) { return u + a; },
         "1" + std::string(299, '9') + "8"},
        {"untidy - b", [](const Number& a, const Number&, const Number& u) { return u - a; }, "0"},
    };
    for (const auto& c : cases) {
        Number::releaseSpareLimbs();  // a spare list would be taken without asking the heap
        failNext = true;
        EXPECT_THROW((void)c.make(nines, lower, untidy), std::bad_alloc) << c.form;
        failNext = false;
        EXPECT_EQ(c.make(nines, lower, untidy).ConvertNumberToString(), c.expected) << c.form;
    }
}

// A list a value past the inline room drops is kept for the next value of its size on the
// same thread, which then takes nothing from the heap; a thread's spare lists go back to
// the heap when it ends, and releaseSpareLimbs gives them back at once.
TEST(NumberStorage, DroppedListsServeTheNextValueOfTheirSize) {
    const std::string digits(300, '9');
    const Number nines(digits), one(1);
    const std::string expected = "1" + std::string(300, '0');
    Number::releaseSpareLimbs();
    { const Number warm = nines + one; }  // leaves its list as a spare
    const Number expectedSum(expected);
    int before = allocations;
    bool right = true;
    for (int round = 0; round < 20; ++round) {
        const Number sum = nines + one;
        Number copy(sum);  // takes a second list while the first is held
        copy += one;
        right = right && sum == expectedSum && copy - one == expectedSum;
    }
    // Three values are alive at once in a round (sum, copy, copy - one): one list each, once.
    EXPECT_LE(allocations - before, 3) << "each round should reuse the lists of the one before";
    EXPECT_TRUE(right);

    // Lists of other sizes do not mix: a 1,000-digit value's list is never a 300-digit one's.
    const Number wide(std::string(1000, '7'));
    EXPECT_EQ((wide + nines).ConvertNumberToString().size(), 1000u);

    int freedBefore = frees;
    Number::releaseSpareLimbs();
    EXPECT_GT(frees - freedBefore, 0);

    std::thread([&] {
        { const Number sum = nines + one; }
        freedBefore = frees;
    }).join();
    EXPECT_GT(frees - freedBefore, 0) << "the thread's spare list goes back when it ends";
}
