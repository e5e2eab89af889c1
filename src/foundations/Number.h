#pragma once
// A non-negative big integer: groups of three decimal digits, least significant first,
// and the index of the top group. Coins, experience, HP and every other quantity that
// grows without bound is one. Values behave as values: each operation returns a new
// Number with its own groups. Up to 20 groups (every value below 10^60) live inline.
#include "foundations/NumberUnits.h"

#include <cstdint>
#include <string>
#include <string_view>

class Number {
public:
    static constexpr uint32_t kInlineGroups = 20;
    // Made once, before any other code runs; operations whose result is zero return it.
    static const Number Zero;

    constexpr Number() noexcept : inline_{} {}
    // Plain digits ("1234567") or the unit form ("1.5 K"); "-" signs are dropped. A
    // text of neither form is logged and gives zero.
    explicit Number(std::string_view num);
    explicit Number(const std::string& num) : Number(std::string_view(num)) {}
    explicit Number(const char* num);  // null counts as "0"
    explicit Number(int numInt);       // the sign is dropped: -5 gives 5
    Number(long) = delete;             // no silent narrowing of wider integers
    Number(long long) = delete;
    Number(double) = delete;

    Number(const Number& other);
    Number(Number&& other) noexcept;
    Number& operator=(const Number& other);
    Number& operator=(Number&& other) noexcept;
    ~Number() {
        if (heap_) delete[] heap_;
    }

    void CopyNumber(const Number& num) { *this = num; }
    // Appends one group at the top of the list; `units` stays.
    void AddUnits(uint16_t num);

    NumberUnits units() const { return units_; }
    int topIndex() const { return int(units_); }
    size_t groupCount() const { return size_; }
    // One group; an index outside the list throws std::out_of_range.
    uint16_t& operator[](int index);
    uint16_t operator[](int index) const;
    uint16_t& operator[](NumberUnits index) { return (*this)[int(index)]; }
    uint16_t operator[](NumberUnits index) const { return (*this)[int(index)]; }

    friend Number operator+(const Number& a, const Number& b);
    friend Number operator+(int a, const Number& b) { return Number(a) + b; }
    friend Number operator+(const Number& a, int b) { return a + Number(b); }
    // Floored at zero: a smaller first operand gives Number::Zero.
    friend Number operator-(const Number& a, const Number& b);
    friend Number operator-(int a, const Number& b) { return Number(a) - b; }
    friend Number operator-(const Number& a, int b) { return a - Number(b); }
    // Through a double: rounded halves up, exact to 15 significant digits.
    friend Number operator*(const Number& a, float f);
    // Times the single-precision reciprocal of f.
    friend Number operator/(const Number& a, float f);

    static int compare(const Number& a, const Number& b);
    friend bool operator==(const Number& a, const Number& b) { return compare(a, b) == 0; }
    friend bool operator<(const Number& a, const Number& b) { return compare(a, b) < 0; }
    friend bool operator<=(const Number& a, const Number& b) { return compare(a, b) <= 0; }
    friend bool operator>(const Number& a, const Number& b) { return compare(a, b) > 0; }
    friend bool operator>=(const Number& a, const Number& b) { return compare(a, b) >= 0; }
    friend bool operator==(const Number& a, int b) { return a == Number(b); }
    friend bool operator<(const Number& a, int b) { return a < Number(b); }
    friend bool operator<=(const Number& a, int b) { return a <= Number(b); }
    friend bool operator>(const Number& a, int b) { return a > Number(b); }
    friend bool operator>=(const Number& a, int b) { return a >= Number(b); }
    friend bool operator==(int a, const Number& b) { return Number(a) == b; }
    friend bool operator<(int a, const Number& b) { return Number(a) < b; }
    friend bool operator<=(int a, const Number& b) { return Number(a) <= b; }
    friend bool operator>(int a, const Number& b) { return Number(a) > b; }
    friend bool operator>=(int a, const Number& b) { return Number(a) >= b; }

    // How many times S fits in L past the first two (L the larger): ceil(L / S) - 2,
    // never below 0 nor above max.
    static int DivTowNumber(const Number& a, const Number& b, int max);
    // The fill of a bar showing a out of b.
    static float ModTwoNumber(const Number& a, const Number& b);

    // All digits, the form the records store.
    std::string ConvertNumberToString() const;
    static std::string ConvertNumberToString(const Number& num) { return num.ConvertNumberToString(); }
    // Values beyond the type's range give its largest value and one log line.
    int ConvertNumberToInt() const;
    static int ConvertNumberToInt(const Number& num) { return num.ConvertNumberToInt(); }
    int64_t ConvertNumberToLong() const;
    static int64_t ConvertNumberToLong(const Number& num) { return num.ConvertNumberToLong(); }
    float ConvertNumberToFloat() const;
    static float ConvertNumberToFloat(const Number& num) { return num.ConvertNumberToFloat(); }
    double ConvertNumberToDouble() const;
    static double ConvertNumberToDouble(const Number& num) { return num.ConvertNumberToDouble(); }
    // The display text in the current language: "12.3K", "1.234B", "1.5万亿".
    std::string ToString() const;

private:
    struct Uninitialised {};
    // `count` groups whose values the caller writes; `units` 0.
    Number(Uninitialised, uint32_t count) : size_(count) {
        if (count > kInlineGroups) allocate(count);
    }
    void allocate(uint32_t count);

    uint16_t* data() { return heap_ ? heap_ : inline_; }
    const uint16_t* data() const { return heap_ ? heap_ : inline_; }
    void reserve(uint32_t capacity);
    void parseText(std::string_view text);
    void parseDigits(const char* digits, size_t length);
    bool parseUnitForm(std::string_view text);
    // Writes the storage form into `out` (room for storageLength() chars); returns its length.
    size_t storageLength() const;
    size_t writeStorage(char* out) const;
    bool isZero() const { return units_ == NumberUnits::N && data()[0] == 0; }
    static Number fromRoundedDouble(double p, int extraZeros);

    NumberUnits units_ = NumberUnits::N;
    uint32_t size_ = 1;  // always at least units_ + 1
    uint32_t capacity_ = kInlineGroups;
    bool inRange_ = true;  // every group is 0 to 999, so sums may take the block path
    uint16_t* heap_ = nullptr;
    uint16_t inline_[kInlineGroups];
};
