#include "foundations/Number.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>

constinit const Number Number::Zero{};

Number::Number(Uninitialised, uint32_t count) : size_(count) {
    if (count > kInlineGroups) {
        capacity_ = count;
        heap_ = new uint16_t[count];
    }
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

Number::Number(const Number& other) : units_(other.units_), size_(other.size_) {
    if (size_ > kInlineGroups) {
        capacity_ = size_;
        heap_ = new uint16_t[capacity_];
    }
    std::memcpy(data(), other.data(), size_ * sizeof(uint16_t));
}

Number::Number(Number&& other) noexcept : units_(other.units_), size_(other.size_) {
    if (other.heap_) {
        heap_ = other.heap_;
        capacity_ = other.capacity_;
        other.heap_ = nullptr;
        other.capacity_ = kInlineGroups;
        other.size_ = 1;
        other.units_ = NumberUnits::N;
        other.inline_[0] = 0;
    } else {
        std::memcpy(inline_, other.inline_, size_ * sizeof(uint16_t));
    }
}

Number& Number::operator=(const Number& other) {
    if (this == &other) return *this;
    if (other.size_ > capacity_) reserve(other.size_);
    size_ = other.size_;
    units_ = other.units_;
    std::memcpy(data(), other.data(), size_ * sizeof(uint16_t));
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
        other.heap_ = nullptr;
        other.capacity_ = kInlineGroups;
        other.size_ = 1;
        other.units_ = NumberUnits::N;
        other.inline_[0] = 0;
    } else {
        *this = static_cast<const Number&>(other);
    }
    return *this;
}

void Number::reserve(uint32_t capacity) {
    if (capacity <= capacity_) return;
    capacity = std::max(capacity, capacity_ * 2);
    auto* grown = new uint16_t[capacity];
    std::memcpy(grown, data(), size_ * sizeof(uint16_t));
    delete[] heap_;
    heap_ = grown;
    capacity_ = capacity;
}

void Number::AddUnits(uint16_t num) {
    if (size_ == capacity_) reserve(size_ + 1);
    data()[size_++] = num;
}

uint16_t& Number::operator[](int index) {
    if (index < 0 || uint32_t(index) >= size_)
        throw std::out_of_range("Number: group " + std::to_string(index) + " of " + std::to_string(size_));
    return data()[index];
}

uint16_t Number::operator[](int index) const {
    if (index < 0 || uint32_t(index) >= size_)
        throw std::out_of_range("Number: group " + std::to_string(index) + " of " + std::to_string(size_));
    return data()[index];
}

Number operator+(const Number& a, const Number& b) {
    const uint32_t top = uint32_t(std::max(a.units_, b.units_));
    Number r(Number::Uninitialised{}, top + 1);
    const uint16_t* x = a.data();
    const uint16_t* y = b.data();
    uint16_t* out = r.data();
    uint32_t carry = 0;
    for (uint32_t k = 0; k <= top; ++k) {
        uint32_t sum = carry + (k < a.size_ ? x[k] : 0u) + (k < b.size_ ? y[k] : 0u);
        if (sum < 1000) {
            carry = 0;
        } else if (sum < 2000) {
            carry = 1;
            sum -= 1000;
        } else {  // only groups written by hand above 999 get here
            carry = sum / 1000;
            sum %= 1000;
        }
        out[k] = uint16_t(sum);
    }
    r.units_ = NumberUnits(top);
    if (carry != 0) {
        r.AddUnits(uint16_t(carry));
        r.units_ = NumberUnits(top + 1);
    }
    return r;
}

Number operator-(const Number& a, const Number& b) {
    if (a < b) return Number::Zero;
    const uint32_t top = uint32_t(a.units_);
    Number r(Number::Uninitialised{}, top + 1);
    const uint16_t* x = a.data();
    const uint16_t* y = b.data();
    uint16_t* out = r.data();
    int borrow = 0;
    uint32_t highest = 0;
    for (uint32_t k = 0; k <= top; ++k) {
        const int ga = x[k];
        const int gb = k < b.size_ ? y[k] : 0;
        const int next = ga - borrow < gb ? 1 : 0;
        const int g = ga + 1000 * next - borrow - gb;
        out[k] = uint16_t(g);
        if (g != 0) highest = k;
        borrow = next;
    }
    // A leftover borrow means b was larger after all, which only values with groups
    // written by hand above 999 can cause: floored at zero like any other shortfall.
    if (borrow != 0 || (highest == 0 && out[0] == 0)) return Number::Zero;
    r.units_ = NumberUnits(highest);
    return r;
}

int Number::compare(const Number& a, const Number& b) {
    if (a.units_ != b.units_) return a.units_ < b.units_ ? -1 : 1;
    const uint16_t* x = a.data();
    const uint16_t* y = b.data();
    for (int k = int(a.units_); k >= 0; --k)
        if (x[k] != y[k]) return x[k] < y[k] ? -1 : 1;
    return 0;
}
