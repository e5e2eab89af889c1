#include "foundations/Number.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <stdexcept>

constinit const Number Number::Zero{};

// Heap lists hold whole blocks of eight groups, so sums can read and write them by blocks.
namespace {
uint32_t blockCapacity(uint32_t count) { return (count + 7) & ~7u; }
}  // namespace

void Number::allocate(uint32_t count) {
    capacity_ = blockCapacity(count);
    heap_ = new uint16_t[capacity_];
}

Number::Number(int numInt) {
    uint32_t v = numInt < 0 ? uint32_t(0) - uint32_t(numInt) : uint32_t(numInt);
    uint16_t* d = inline_;
    uint32_t n = 0;
    do {
        d[n++] = uint16_t(v % 1000);
        v /= 1000;
    } while (v != 0);
    size_ = n;
    units_ = NumberUnits(n - 1);
}

// Inline groups are copied whole: a fixed size copies quicker than the exact count.
Number::Number(const Number& other) : units_(other.units_), size_(other.size_), inRange_(other.inRange_) {
    if (size_ > kInlineGroups) {
        capacity_ = blockCapacity(size_);
        heap_ = new uint16_t[capacity_];
        std::memcpy(heap_, other.data(), size_ * sizeof(uint16_t));
    } else {
        std::memcpy(inline_, other.data(), sizeof inline_);
    }
}

Number::Number(Number&& other) noexcept : units_(other.units_), size_(other.size_), inRange_(other.inRange_) {
    if (other.heap_) {
        heap_ = other.heap_;
        capacity_ = other.capacity_;
        other.heap_ = nullptr;
        other.capacity_ = kInlineGroups;
        other.size_ = 1;
        other.units_ = NumberUnits::N;
        other.inRange_ = true;
        other.inline_[0] = 0;
    } else {
        std::memcpy(inline_, other.inline_, sizeof inline_);
    }
}

Number& Number::operator=(const Number& other) {
    if (this == &other) return *this;
    if (other.size_ > capacity_) reserve(other.size_);
    size_ = other.size_;
    units_ = other.units_;
    inRange_ = other.inRange_;
    if (heap_) std::memcpy(heap_, other.data(), size_ * sizeof(uint16_t));
    else std::memcpy(inline_, other.data(), sizeof inline_);
    return *this;
}

Number& Number::operator=(Number&& other) noexcept {
    if (this == &other) return *this;
    if (other.heap_) {
        delete[] heap_;
        heap_ = other.heap_;
        capacity_ = other.capacity_;
        size_ = other.size_;
        units_ = other.units_;
        inRange_ = other.inRange_;
        other.heap_ = nullptr;
        other.capacity_ = kInlineGroups;
        other.size_ = 1;
        other.units_ = NumberUnits::N;
        other.inRange_ = true;
        other.inline_[0] = 0;
    } else {
        *this = static_cast<const Number&>(other);
    }
    return *this;
}

void Number::reserve(uint32_t capacity) {
    if (capacity <= capacity_) return;
    capacity = blockCapacity(std::max(capacity, capacity_ * 2));
    auto* grown = new uint16_t[capacity];
    std::memcpy(grown, data(), size_ * sizeof(uint16_t));
    delete[] heap_;
    heap_ = grown;
    capacity_ = capacity;
}

void Number::AddUnits(uint16_t num) {
    inRange_ = inRange_ && num <= 999;
    if (size_ == capacity_) reserve(size_ + 1);
    data()[size_++] = num;
}

uint16_t& Number::operator[](int index) {
    if (index < 0 || uint32_t(index) >= size_)
        throw std::out_of_range("Number: group " + std::to_string(index) + " of " + std::to_string(size_));
    inRange_ = false;  // the caller may write any value
    return data()[index];
}

uint16_t Number::operator[](int index) const {
    if (index < 0 || uint32_t(index) >= size_)
        throw std::out_of_range("Number: group " + std::to_string(index) + " of " + std::to_string(size_));
    return data()[index];
}

int Number::compare(const Number& a, const Number& b) {
    if (a.units_ != b.units_) return a.units_ < b.units_ ? -1 : 1;
    const uint16_t* x = a.data();
    const uint16_t* y = b.data();
    int k = int(a.units_) + 1;
    if constexpr (std::endian::native == std::endian::little) {
        // Four groups read as one word keep their order: the top group is the high part.
        for (; k >= 4; k -= 4) {
            uint64_t wx, wy;
            std::memcpy(&wx, x + k - 4, sizeof wx);
            std::memcpy(&wy, y + k - 4, sizeof wy);
            if (wx != wy) return wx < wy ? -1 : 1;
        }
    }
    while (k-- > 0)
        if (x[k] != y[k]) return x[k] < y[k] ? -1 : 1;
    return 0;
}
