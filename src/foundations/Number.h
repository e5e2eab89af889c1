#pragma once
// A non-negative big integer: groups of three decimal digits, least significant first,
// and the index of the top group. Coins, experience, HP and every other quantity that
// grows without bound is one. Values behave as values: each operation returns a new
// Number with its own groups; += and -= change an accumulator in place.
//
// The groups are kept six to a limb of eighteen decimal digits (a limb is worth 10^18
// times the one below), so a sum walks a sixth of the words a group list would, and
// the digits still read and write straight from and to text. Ten limbs live inline:
// every value up to the last unit name, and the carry of a sum of two of them.
#include "foundations/NumberUnits.h"

#include <cstdint>
#include <string>
#include <string_view>

class Number {
public:
    static constexpr uint32_t kGroupsPerLimb = 6;
    static constexpr uint64_t kLimbBase = 1000000000000000000ull;
    static constexpr uint32_t kInlineLimbs = 10;
    // Made once, before any other code runs; operations whose result is zero return it.
    static const Number Zero;

    constexpr Number() noexcept : units_(0), groups_(1), capacity_(kInlineLimbs), tidy_(true), inline_{} {}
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
        if (onHeap()) giveLimbs(heap_, capacity_);
    }
    // Values past the inline room keep the lists they drop, a few of each size, for the next
    // value of that size on the same thread; this gives those of the calling thread back to
    // the heap (a thread's are given back when it ends).
    static void releaseSpareLimbs() noexcept;

    // One group of the list, read or written in place. A value above 999 counts at its
    // weight: its thousands carry into the groups above.
    class Group {
    public:
        operator uint16_t() const { return n_.group(k_); }
        Group& operator=(uint16_t v) {
            n_.setGroup(k_, v);
            return *this;
        }
        Group& operator=(const Group& other) { return *this = uint16_t(other); }

    private:
        friend class Number;
        Group(Number& n, uint32_t k) : n_(n), k_(k) {}
        Number& n_;
        uint32_t k_;
    };

    void CopyNumber(const Number& num) { *this = num; }
    // Appends one group at the top of the list; `units` stays.
    void AddUnits(uint16_t num);

    NumberUnits units() const { return NumberUnits(units_); }
    int topIndex() const { return units_; }
    size_t groupCount() const { return groups_; }
    // One group; an index outside the list throws std::out_of_range.
    Group operator[](int index);
    uint16_t operator[](int index) const;
    Group operator[](NumberUnits index) { return (*this)[int(index)]; }
    uint16_t operator[](NumberUnits index) const { return (*this)[int(index)]; }

    friend Number operator+(const Number& a, const Number& b) {
        Number r(Unwritten{});
        sumInto(r, a, b);
        return r;
    }
    friend Number operator+(int a, const Number& b) { return Number(a) + b; }
    friend Number operator+(const Number& a, int b) { return a + Number(b); }
    // Floored at zero: a smaller first operand gives Number::Zero.
    friend Number operator-(const Number& a, const Number& b) {
        Number r(Unwritten{});
        differenceInto(r, a, b);
        return r;
    }
    friend Number operator-(int a, const Number& b) { return Number(a) - b; }
    friend Number operator-(const Number& a, int b) { return a - Number(b); }
    Number& operator+=(const Number& b);
    Number& operator+=(int b) { return *this += Number(b); }
    Number& operator-=(const Number& b);
    Number& operator-=(int b) { return *this -= Number(b); }
    // Through a double: rounded halves up, exact to 15 significant digits.
    friend Number operator*(const Number& a, float f);
    // Times the single-precision reciprocal of f.
    friend Number operator/(const Number& a, float f);

    // Values of other units, and values of one limb each, most comparisons of a game, need
    // no call.
    static int compare(const Number& a, const Number& b) {
        if (a.units_ != b.units_) return a.units_ < b.units_ ? -1 : 1;
        if (a.units_ < int32_t(kGroupsPerLimb) && a.tidy_ && b.tidy_) {
            const uint64_t x = a.limbs()[0], y = b.limbs()[0];
            return int(x > y) - int(x < y); // no branch on which is larger
        }
        return compareSameUnits(a, b);
    }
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
    static int compareSameUnits(const Number& a, const Number& b);  // values of one unit, the long way
    struct Uninitialised {};
    // Room for `limbs` limbs whose values the caller writes, and the fields it sets.
    Number(Uninitialised, uint32_t limbs) : units_(0), groups_(1), capacity_(kInlineLimbs), tidy_(true) {
        if (limbs > kInlineLimbs) {
            heap_ = takeLimbs(limbs);
            capacity_ = limbs;
        }
    }
    // A list of room for at least `count` limbs (count past the inline room), which comes
    // back as the room it has: a spare one of this thread's, or one from the heap.
    static uint64_t* takeLimbs(uint32_t& count);
    // A list of room for `count` limbs no value holds any more: kept as a spare, or freed.
    static void giveLimbs(uint64_t* limbs, uint32_t count) noexcept;
    // Nothing written at all: the caller sets every field and the limbs of the list
    // (capacity_ before anything reads the limbs or may throw), so a result made in the
    // caller's place writes its fields once, with their final values.
    struct Unwritten {};
    explicit Number(Unwritten) noexcept {}
    // The fields of an inline value that holds no group above its top.
    void setInline(uint32_t units, uint32_t groups) {
        units_ = int32_t(units);
        groups_ = groups;
        capacity_ = kInlineLimbs;
        tidy_ = true;
    }

    bool onHeap() const { return capacity_ > kInlineLimbs; }
    uint64_t* limbs() { return onHeap() ? heap_ : inline_; }
    const uint64_t* limbs() const { return onHeap() ? heap_ : inline_; }
    // Limbs of the whole list, and limbs up to the top group.
    uint32_t listLimbs() const { return (groups_ + kGroupsPerLimb - 1) / kGroupsPerLimb; }
    uint32_t valueLimbs() const { return uint32_t(units_) / kGroupsPerLimb + 1; }
    // Copy assignment from a value of more limbs than this one has room for.
    [[gnu::noinline]] Number& assignGrown(const Number& other);
    // Room for `count` limbs; with `keep`, the limbs of the list stay.
    void reserve(uint32_t count, bool keep);
    void setZero() noexcept;
    uint16_t group(uint32_t k) const;
    void setGroup(uint32_t k, uint32_t v);
    void writeGroup(uint32_t k, uint32_t v);  // v at most 999
    // The value alone: no group above the top one.
    static Number tidied(const Number& a);
    // The sums and differences of values of three limbs or more.
    struct Long;
    static void add(Number& r, const Number& a, const Number& b);
    static void subtract(Number& r, const Number& a, const Number& b);
    // a + b and a - b made in r, the caller's place, which holds nothing yet: every field
    // is written once, with its final value, and the long paths are tail calls from here.
    static void sumInto(Number& r, const Number& a, const Number& b);
    static void differenceInto(Number& r, const Number& a, const Number& b);

    void parseText(std::string_view text);
    void parseDigits(const char* digits, size_t length);
    bool parseUnitForm(std::string_view text);
    // Writes the storage form into `out` (room for storageLength() chars); returns its length.
    size_t storageLength() const;
    size_t writeStorage(char* out) const;
    bool isZero() const { return units_ == 0 && (tidy_ ? limbs()[0] == 0 : limbs()[0] % 1000 == 0); }
    static Number fromRoundedDouble(double p, int extraZeros);

    // Set by every constructor (none by the one that writes nothing).
    int32_t units_;
    uint32_t groups_;  // the list's length, always at least units_ + 1
    uint32_t capacity_;
    // No group above units_ holds a digit, so the limbs up to the top one are the value.
    // Only groups written by hand above the top clear it.
    bool tidy_;
    // Limbs past the list's are never read; within the top one, digits past the list are 0.
    union {
        uint64_t inline_[kInlineLimbs];
        uint64_t* heap_;
    };
};
