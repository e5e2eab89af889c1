// Values below 10^60 keep their groups inline: the arithmetic of a battle makes and drops
// thousands of them a frame.
#include "foundations/Number.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <new>
#include <string>

namespace {
int allocations = 0;
}  // namespace

void* operator new(std::size_t size) {
    ++allocations;
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) { return operator new(size); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }

TEST(NumberStorage, NoHeapBelowTenToTheSixty) {
    const std::string sixty(60, '9'), fiftyNine = "4" + std::string(58, '7');
    const Number a(sixty), b(fiftyNine);
    const int before = allocations;
    Number c{std::string_view(sixty)};
    c = a - b;
    Number d = c + b;
    d = d * 0.5f;
    d = d / 3.0f;
    const bool below = c < d || a == b;
    Number e(d);
    e.CopyNumber(a);
    Number f(std::move(e));
    const int made = allocations - before;
    EXPECT_EQ(made, 0);
    (void)below;
    // One past: 61 digits need a list on the heap.
    const Number g = a + 1;
    const int madeForLarge = allocations - before;
    EXPECT_GT(madeForLarge, 0);
    EXPECT_EQ(g.ConvertNumberToString(), "1" + std::string(60, '0'));
}
