/*
 * Pins the behaviour of Number, a value of zero or more held in groups of three digits, lowest
 * group first: parsing, storage, arithmetic, comparison, scaling, ratios and conversion to machine
 * types. Tables of worked cases fix the rules, while seeded random values are checked against
 * 128-bit integers and against digit-by-digit sums written here. Digits and top index are compared
 * separately, because a value such as 0.5 K keeps top index 1 over a top group of 0. Where a call
 * should report trouble, a LogCounter built just before it counts the lines.
 */
#include "foundations/Number.h"

#include "platform/engine/log.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <climits>
#include <functional>
#include <limits>
#include <random>
#include <string>
#include <vector>

// GoogleTest finds this printer by argument-dependent lookup, so it has to stay outside the
// unnamed namespace below. It prints the top index too, since two values with the same digits can
// differ in it.
void PrintTo(const Number& n, std::ostream* os) { *os << n.ConvertNumberToString() << " (units " << n.topIndex() << ")"; }

namespace {

// Walks groupCount rather than topIndex, so zero groups left above the top show up in the
// comparison. 12345 comes back as {345, 12}.
std::vector<int> groupsOf(const Number& n) {
    std::vector<int> out;
    for (size_t k = 0; k < n.groupCount(); ++k) out.push_back(n[int(k)]);
    return out;
}

// Counts warning lines while it lives.
class LogCounter {
public:
    // The sink captures this, so it must be removed before the object goes away, which the
    // destructor does. It ignores the level it is handed: each line that reaches it counts.
    LogCounter() : id_(platform::addLogSink([this](platform::LogLevel, std::string_view) { ++lines; })) {}
    ~LogCounter() { platform::removeLogSink(id_); }
    int lines = 0;

private:
    // Declared after lines on purpose of order: members are initialised as declared, so the
    // counter is already 0 when the sink is registered.
    int id_;
};

std::string repeat(std::string_view s, int times) {
    std::string out;
    for (int i = 0; i < times; ++i) out += s;
    return out;
}

// One row of the parse table: units is the expected top index, groups runs from the lowest group
// up, and logged is given only by rows whose text must be refused.
struct ParseCase {
    const char* text;
    int units;
    std::vector<int> groups;
    bool logged = false;
};

}  // namespace

TEST(NumberParse, PlainDigitsAndUnitForm) {
    // Decimals fill the group below the unit and anything past three is cut, so 1.2345 M gives {0,
    // 234, 1}. A whole part over 999 spills upwards: 1500 K becomes {0, 500, 1} with top index 2.
    // Refused text yields 0 and a log line, while empty text yields 0 silently.
    const std::vector<ParseCase> cases = {
        {"", 0, {0}},
        {"0", 0, {0}},
        {"000", 0, {0}},
        {"007", 0, {7}},
        {"-5", 0, {5}},
        {"1000", 1, {0, 1}},
        {"12345", 1, {345, 12}},
        {"123456789", 2, {789, 456, 123}},
        {"1.5 K", 1, {500, 1}},
        {"2.75 M", 2, {0, 750, 2}},
        {"1.2345 M", 2, {0, 234, 1}},
        {"1.9 K", 1, {900, 1}},  // decimals are read as written, not through binary
        {"12 N", 0, {12}},
        {"3.7 N", 0, {3}},
        {"0 N", 0, {0}},
        {"-1.5 K", 1, {500, 1}},
        {"0.5 K", 1, {500, 0}},  // the top group stays 0
        {"1500 K", 2, {0, 500, 1}},
        {"1.5K", 0, {0}, true},  // the display text is not a parse form
        {"12a", 0, {0}, true},
        {"1,000", 0, {0}, true},
        {"1.5 XX", 0, {0}, true},
        {"1.5  K", 0, {0}, true},
        {". K", 0, {0}, true},
    };
    for (const auto& c : cases) {
        // Built before the Number and anew for each row, so it sees the lines of this one parse
        // and nothing from earlier rows.
        LogCounter log;
        Number n{std::string_view(c.text)};
        EXPECT_EQ(n.topIndex(), c.units) << c.text;
        EXPECT_EQ(groupsOf(n), c.groups) << c.text;
        EXPECT_EQ(log.lines > 0, c.logged) << c.text;
    }
}

TEST(NumberParse, NamesWithAnNKeepNoFractionAndBeSharesBd) {
    // With a unit whose name ends in N the .5 is dropped, so the group of AM below it stays 0
    // instead of becoming 500.
    Number an("1.5 AN");
    EXPECT_EQ(an.units(), NumberUnits::AN);
    EXPECT_EQ(an[NumberUnits::AN], 1);
    EXPECT_EQ(an[NumberUnits::AM], 0);
    EXPECT_EQ(Number("2.5 BE").units(), NumberUnits::BD);
    // BE lands on the index of BD, 34, so the half sits in group 33. The shared index also pulls
    // later names down by one: counting on from AA at 5, BZ would be 56 but is 55.
    EXPECT_EQ(Number("2.5 BE")[33], 500);
    EXPECT_EQ(Number("1 BZ").topIndex(), 55);
}

TEST(NumberParse, MissingTextAndIntsLoseTheirSign) {
    // The cast picks the const char* constructor; a null text reads as zero.
    EXPECT_EQ(Number(static_cast<const char*>(nullptr)), Number::Zero);
    EXPECT_EQ(groupsOf(Number(-5)), std::vector<int>{5});
    // The size of INT_MIN, 2147483648, does not fit an int, so dropping the sign by negating
    // within int would overflow. The groups must still spell out the full number.
    EXPECT_EQ(groupsOf(Number(INT_MIN)), (std::vector<int>{648, 483, 147, 2}));
    EXPECT_EQ(groupsOf(Number(0)), std::vector<int>{0});
    EXPECT_EQ(groupsOf(Number(1000)), (std::vector<int>{0, 1}));
}

TEST(NumberStorage, DigitsReadBackAsTheyWereStored) {
    const std::string sixty = "123456789012345678901234567890123456789012345678901234567890";
    const std::string hundred = "9" + repeat("0", 99);
    // Unit forms are stored as the digits they stand for and leading zeros vanish, so the text
    // read back is the plain value and not the input.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"0", "0"},          {"000", "0"},    {"007", "7"},       {"1000000", "1000000"},
        {sixty, sixty},      {hundred, hundred}, {"0.5 K", "500"}, {"1.5 AA", "1500000000000000"},
        {"-42", "42"},       {"1 N", "1"},
    };
    for (const auto& [text, stored] : cases) EXPECT_EQ(Number(text).ConvertNumberToString(), stored) << text;
    // Zero groups left above the top by a subtraction become leading zeros, then vanish.
    const Number left = Number("1000000") - Number("999999");
    // The three groups of 1000000 are kept although the result is 1. Only the top index falls to
    // 0, so the group count must not be taken for the length of the value.
    EXPECT_EQ(left.groupCount(), 3u);
    EXPECT_EQ(left.topIndex(), 0);
    EXPECT_EQ(left.ConvertNumberToString(), "1");
}

TEST(NumberGroups, OutOfRangeIndexIsACheckedError) {
    // Two groups, 0 and 1, so index 2 is the first one past the end. The cast further down reaches
    // the const operator, which has to check its range as well.
    Number n("1000");
    EXPECT_THROW(n[2], std::out_of_range);
    EXPECT_THROW(n[-1], std::out_of_range);
    EXPECT_THROW(static_cast<const Number&>(n)[NumberUnits::M], std::out_of_range);
    // The non-const index hands back a reference into the number: writing 7 to the upper group
    // turns 1000 into 7000.
    n[1] = 7;
    EXPECT_EQ(n.ConvertNumberToString(), "7000");
    n.AddUnits(3);
    EXPECT_EQ(n.groupCount(), 3u);
    EXPECT_EQ(n.topIndex(), 1);  // AddUnits leaves the top index alone
    Number copy;
    // The copy owns its groups. Writing 9 into it must leave group 0 of n at 0.
    copy.CopyNumber(n);
    copy[0] = 9;
    EXPECT_EQ(n[0], 0);
}

TEST(NumberArithmetic, SumsAndDifferencesInEveryOperandForm) {
    struct Case {
        Number result;
        std::string expected;
        int units;
    };
    const std::string nines(60, '9');
    // A difference below zero is floored at 0, and ints lose their sign before the operation, so
    // -10 less -3 is 10 - 3 = 7. Adding 0 to 0.5 K keeps top index 1 although the sum is only 500.
    // Sixty nines plus 1 has 61 digits, which is 21 groups and top index 20.
    const std::vector<Case> cases = {
        {Number(999) + Number(1), "1000", 1},
        {Number(999999) + 1, "1000000", 2},
        {1 + Number(999999), "1000000", 2},
        {Number(nines) + 1, "1" + std::string(60, '0'), 20},
        {Number("0.5 K") + Number(0), "500", 1},
        {Number(5) - Number(7), "0", 0},
        {Number(1000) - 1, "999", 0},
        {Number(1000) - Number(1000), "0", 0},
        {Number(10) - 3, "7", 0},
        {10 - Number(3), "7", 0},
        {3 - Number(10), "0", 0},
        {Number(-10) - -3, "7", 0},
        {Number(nines) - Number(nines.substr(1)), "9" + std::string(59, '0'), 19},
    };
    for (size_t i = 0; i < cases.size(); ++i) {
        EXPECT_EQ(cases[i].result.ConvertNumberToString(), cases[i].expected) << "case " << i;
        EXPECT_EQ(cases[i].result.topIndex(), cases[i].units) << "case " << i;
    }
}

// A list as long as the inline room (180 digits, ten limbs) that carries out of its top:
// the sum moves to the heap with every digit, fresh or in place, either operand longer.
TEST(NumberArithmetic, CarriesOutOfAFullInlineListKeepEveryDigit) {
    const std::string full(180, '9'), one = "1" + std::string(180, '0');
    // Takes acc by value, so += works on an accumulator of its own and the result is returned from
    // it.
    auto inPlace = [](Number acc, const Number& b) { return acc += b; };
    struct Case {
        Number result;
        std::string expected;
    };
    // Twice 180 nines is 2 * 10^180 - 2, a 1, then 179 nines, then an 8: 181 digits, one more than
    // ten limbs hold. The last row is the contrast: 179 nines plus 1 has 180 digits and still
    // fits.
    const std::vector<Case> cases = {
        {Number(full) + Number(full), "1" + std::string(179, '9') + "8"},
        {Number(full) + 1, one},
        {1 + Number(full), one},
        {inPlace(Number(full), Number(full)), "1" + std::string(179, '9') + "8"},
        {inPlace(Number(full), Number(1)), one},
        {inPlace(Number(1), Number(full)), one},
        {inPlace(Number(full.substr(1)), Number(1)), "1" + std::string(179, '0')},
    };
    for (size_t i = 0; i < cases.size(); ++i) {
        EXPECT_EQ(cases[i].result.ConvertNumberToString(), cases[i].expected) << "case " << i;
        EXPECT_EQ(cases[i].result.topIndex(), int(cases[i].expected.size() + 2) / 3 - 1) << "case " << i;
    }
}

// Against 128-bit integers on random values of up to 38 digits.
TEST(NumberArithmetic, AgreesWithMachineIntegersOnRandomValues) {
    // The fixed seed makes a failing round come back on the next run.
    std::mt19937_64 gen(20260101);
    // The do-while writes one digit even for 0, matching the "0" that Number gives.
    auto toText = [](unsigned __int128 v) {
        std::string s;
        do {
            s.insert(s.begin(), char('0' + int(v % 10)));
            v /= 10;
        } while (v != 0);
        return s;
    };
    for (int i = 0; i < 3000; ++i) {
        // At 38 digits each operand is below 10^38, so the sum stays below 2 * 10^38 and fits in
        // 128 bits, whose limit is about 3.4 * 10^38. One more digit could overflow the reference
        // value.
        const int digitsA = int(gen() % 38) + 1, digitsB = int(gen() % 38) + 1;
        unsigned __int128 a = 0, b = 0;
        for (int d = 0; d < digitsA; ++d) a = a * 10 + gen() % 10;
        for (int d = 0; d < digitsB; ++d) b = b * 10 + gen() % 10;
        // Random pairs are hardly ever equal, so each seventh round forces it and reaches the
        // equality and zero-difference cases.
        if (i % 7 == 0) b = a;
        const Number na(toText(a)), nb(toText(b));
        ASSERT_EQ((na + nb).ConvertNumberToString(), toText(a + b));
        ASSERT_EQ((na - nb).ConvertNumberToString(), toText(a >= b ? a - b : 0));
        ASSERT_EQ(na < nb, a < b);
        ASSERT_EQ(na == nb, a == b);
        ASSERT_EQ(na >= nb, a >= b);
    }
}

// Schoolbook sums on digit texts of up to 130 digits: lists past the inline room and
// every length of the last block of groups.
TEST(NumberArithmetic, AgreesWithSchoolbookDigitsOnLongValues) {
    std::mt19937 gen(77);
    // Drops leading zeros but keeps a single 0 for a text of zeros only. less depends on this
    // form, and so does comparing with the text that Number returns.
    auto strip = [](std::string s) {
        const size_t nz = s.find_first_not_of('0');
        return nz == std::string::npos ? std::string("0") : s.substr(nz);
    };
    auto add = [&](const std::string& a, const std::string& b) {
        std::string r;
        int carry = 0;
        // Runs on while a carry is left, past the end of both texts, so 99 + 1 gets its third
        // digit.
        for (size_t i = 0; i < std::max(a.size(), b.size()) || carry; ++i) {
            const int d = carry + (i < a.size() ? a[a.size() - 1 - i] - '0' : 0) + (i < b.size() ? b[b.size() - 1 - i] - '0' : 0);
            r.insert(r.begin(), char('0' + d % 10));
            carry = d / 10;
        }
        return strip(r);
    };
    // Needs a >= b, since a borrow left at the end is discarded; the caller asks less first. For
    // 12 - 5 the low place gives -3, written as 7 with a borrow, the next gives 0, and strip turns
    // 07 into 7.
    auto sub = [&](const std::string& a, const std::string& b) {  // a >= b
        std::string r;
        int borrow = 0;
        for (size_t i = 0; i < a.size(); ++i) {
            int d = a[a.size() - 1 - i] - '0' - borrow - (i < b.size() ? b[b.size() - 1 - i] - '0' : 0);
            borrow = d < 0;
            r.insert(r.begin(), char('0' + d + 10 * borrow));
        }
        return strip(r);
    };
    // Comparing lengths first is right only for stripped texts; at equal length, text order is
    // number order.
    auto less = [](const std::string& a, const std::string& b) { return a.size() != b.size() ? a.size() < b.size() : a < b; };
    for (int i = 0; i < 1500; ++i) {
        std::string a(size_t(gen() % 130 + 1), '0'), b(size_t(gen() % 130 + 1), '0');
        for (auto* s : {&a, &b})
            for (auto& c : *s) c = char('0' + (i % 5 == 0 ? 9 : int(gen() % 10)));  // all nines: carries run the whole way
        a = strip(a);
        b = strip(b);
        const Number na(a), nb(b);
        ASSERT_EQ((na + nb).ConvertNumberToString(), add(a, b)) << a << " + " << b;
        ASSERT_EQ((na - nb).ConvertNumberToString(), less(a, b) ? "0" : sub(a, b)) << a << " - " << b;
        ASSERT_EQ(na < nb, less(a, b));
    }
}

// x = base; x += bonus, the accumulator reused from value to value of every length:
// copies into the room it has, into more room, onto itself, and each sum carried across
// the limbs ("999…9" + 1); and Number x = base; x += bonus, a copy made fresh.
TEST(NumberArithmetic, ACopiedAccumulatorAddsAndSubtractsInPlace) {
    Number acc;
    // One accumulator goes through all the lengths. The final 30 and 1 come after 300, so short
    // values are also copied into an accumulator that has just held a long one.
    for (const size_t length : {1u, 6u, 18u, 19u, 30u, 60u, 72u, 120u, 168u, 169u, 300u, 30u, 1u}) {
        SCOPED_TRACE(length);
        const std::string nines(length, '9');
        const Number base(nines), bonus(1);
        acc = base;
        // A second name for acc, so the next line assigns it to itself; the digits must survive
        // that.
        const Number& same = acc;
        acc = same;
        EXPECT_EQ(acc, base);
        acc += bonus;
        EXPECT_EQ(acc.ConvertNumberToString(), "1" + std::string(length, '0'));
        EXPECT_EQ(acc, base + bonus);
        acc -= bonus;
        EXPECT_EQ(acc.ConvertNumberToString(), nines);
        // Starting again from zero makes the left operand the shorter one, so the sum has to grow
        // to the length of base.
        acc = Number::Zero;
        acc += base;
        EXPECT_EQ(acc, base);
        Number made = base;
        EXPECT_EQ(made.ConvertNumberToString(), nines);
        made += bonus;
        EXPECT_EQ(made.ConvertNumberToString(), "1" + std::string(length, '0'));
    }
}

TEST(NumberArithmetic, GroupsWrittenByHandCountAtTheirWeight) {
    Number n("1000");
    // A group may hold more than 999 when written directly. Arithmetic counts it in full, 1000 +
    // 1500, and the results come out as ordinary digits.
    n[0] = 1500;  // worth 1,000 + 1,500
    EXPECT_EQ((n + 1).ConvertNumberToString(), "2501");
    EXPECT_EQ((n - 1).ConvertNumberToString(), "2499");
    EXPECT_EQ((n + n).ConvertNumberToString(), "5000");
    EXPECT_EQ(n - Number(2600), Number::Zero);  // compares below 2,600 group by group
    Number top("5");
    // The sum is put back into groups under 1000: 65535 + 1 becomes 536 and 65, so the top index
    // rises from 0 to 1.
    top[0] = 65535;
    EXPECT_EQ((top + 1).ConvertNumberToString(), "65536");
    EXPECT_EQ((top + 1).topIndex(), 1);
}

// Groups appended above the top (AddUnits) are not part of the value: the value forms
// leave them out, on the short path and the long one, either side of the operator.
TEST(NumberArithmetic, GroupsAboveTheTopStayOutOfValueForms) {
    Number few("5000");
    few.AddUnits(7);
    Number many(std::string(60, '9'));
    many.AddUnits(7);
    // One digit shorter than many, so the operands differ in length. Their sum is 10^60 + 10^59 -
    // 2, which is 10, then 58 nines, then an 8.
    const Number lower(std::string(59, '9'));
    const struct {
        Number result;
        std::string expected;
    } cases[] = {
        {few + 1, "5001"},
        {1 + few, "5001"},
        {few + few, "10000"},
        {few - 1, "4999"},
        {Number(6000) - few, "1000"},
        {Number(4000) - few, "0"},
        {many + 1, "1" + std::string(60, '0')},
        {lower + many, "10" + std::string(58, '9') + "8"},
        {many - lower, "9" + std::string(59, '0')},
        {lower - many, "0"},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        EXPECT_EQ(cases[i].result.ConvertNumberToString(), cases[i].expected) << "case " << i;
        EXPECT_EQ(cases[i].result.topIndex(), int((cases[i].expected.size() + 2) / 3) - 1) << "case " << i;
    }
}

TEST(NumberCompare, TheTopIndexDecidesFirst) {
    // 0.5 K is worth 500, yet it ranks above 999 because its top index is 1. Code that orders
    // values must expect this for a top group of 0.
    EXPECT_GT(Number("0.5 K"), Number(999));  // units 1 against units 0
    EXPECT_GT(Number("0.5 K"), 999);
    EXPECT_LT(999, Number("0.5 K"));
    EXPECT_EQ(Number("1.5 K"), 1500);
    EXPECT_EQ(1500, Number("1500"));
    EXPECT_NE(Number(1500), 1501);
    EXPECT_LE(Number(7), 7);
    EXPECT_GE(7, Number(7));
    EXPECT_FALSE(Number(7) < 7);
    EXPECT_FALSE(Number(7) > 7);
    EXPECT_EQ(Number(-7), 7);
}

// Values of the same length that differ in one digit only, at every place of every limb
// count up to past the inline room: the walk from the top finds that digit, whichever
// of a pair of limbs it lies in, and equal values are equal.
TEST(NumberCompare, TwinsDifferingInOneDigitAnywhere) {
    // Each length up to 40 is tried, then steps of 17 keep the run short while still reaching
    // lists well past ten limbs.
    for (size_t length = 1; length <= 330; length += length < 40 ? 1 : 17) {
        std::string x(length, '0');
        // The digits run from 1 to 9 and are never 0, so lowering any of them by one below leaves
        // a valid digit. The first is 1, so lowering that one gives a leading zero and a shorter
        // value, or plain 0 at length 1.
        for (size_t i = 0; i < length; ++i) x[i] = char('1' + (i * 7) % 9);
        const Number a(x);
        EXPECT_EQ(Number::compare(a, Number(x)), 0) << x;
        for (size_t at = 0; at < length; ++at) {
            std::string y = x;
            y[at] = char(y[at] - 1);
            const Number b(y);
            ASSERT_EQ(Number::compare(a, b), 1) << x << " against " << y;
            ASSERT_EQ(Number::compare(b, a), -1) << y << " against " << x;
            ASSERT_TRUE(b < a && a > b && a != b);
        }
    }
    // A value whose limbs moved to the heap and shrank back compares by its value alone.
    const Number big(std::string(200, '9')), one(1);
    Number shrunk = big;
    // Takes away all but forty sevens, leaving a short value in an accumulator that held 200
    // digits. It must equal the same value built fresh.
    shrunk -= big - Number(std::string(40, '7'));
    EXPECT_EQ(shrunk, Number(std::string(40, '7')));
    EXPECT_LT(shrunk, Number(std::string(39, '7') + "8"));
    EXPECT_EQ(Number::compare(Number::Zero, big - big), 0);
    EXPECT_EQ(Number::compare(one, Number::Zero), 1);
}

TEST(NumberScale, RoundedHalvesUpToFifteenDigits) {
    struct Case {
        const char* value;
        float factor;
        const char* expected;
    };
    // The product is rounded once, to fifteen digits, after multiplying. Even a factor of 1
    // rounds, so ...345678 ends in ...346000. In the sixty-digit row 123456789012345.678 * 2 gives
    // ...691; rounding the operand first would have given ...692. Negative factors yield 0.
    const std::vector<Case> cases = {
        {"7", 0.5f, "4"},
        {"3", 0.5f, "2"},
        {"1", 0.5f, "1"},
        {"1", 0.4f, "0"},
        {"5", 0.1f, "1"},  // 0.1f is a little above 0.1
        {"1", 0.49999997f, "0"},
        {"12345", -1.0f, "0"},
        {"0", 2.0f, "0"},
        {"100", 1.5f, "150"},
        {"123456789012345678", 1.0f, "123456789012346000"},
        {"100000000000000000000", 1.5f, "150000000000000000000"},
        {"123456789012345678901234567890123456789012345678901234567890", 2.0f,
         "246913578024691000000000000000000000000000000000000000000000"},
    };
    for (const auto& c : cases) EXPECT_EQ((Number(c.value) * c.factor).ConvertNumberToString(), c.expected) << c.value << " * " << c.factor;
    const std::string huge = "1" + std::string(400, '0');  // past the range of a double
    // A double ends near 1.8 * 10^308, so the 401-digit value cannot pass through one whole; the
    // scale has to be kept apart from the leading digits.
    EXPECT_EQ((Number(huge) * 2.0f).ConvertNumberToString(), "2" + std::string(400, '0'));
    EXPECT_EQ(Number(7) * std::numeric_limits<float>::quiet_NaN(), Number::Zero);
}

TEST(NumberScale, DivisionGoesThroughTheSinglePrecisionReciprocal) {
    // The quotient is rounded to the nearest whole, halves up: 2 / 3 gives 1, 10 / 3 gives 3 and
    // 10 / 4, which is 2.5, gives 3.
    EXPECT_EQ(Number(2) / 3.0f, 1);
    EXPECT_EQ(Number(10) / 3.0f, 3);
    EXPECT_EQ(Number(10) / 4.0f, 3);
    EXPECT_EQ(Number(5000) / 100.0f, 50);
    EXPECT_EQ(Number(10) / -2.0f, Number::Zero);
    // Placed after the other divisions, so the single line it expects belongs to the division by
    // zero, which returns 0.
    LogCounter log;
    EXPECT_EQ(Number(10) / 0.0f, Number::Zero);
    EXPECT_EQ(log.lines, 1);
}

TEST(NumberRatio, DivTowNumberMatchesRepeatedSubtraction) {
    // Counts how often the smaller value can be taken from the larger while more than the smaller
    // remains, whatever the order of the arguments. For 10 and 3: 7, then 4, then 1, which stops
    // it, so 2. An exact multiple stops one earlier than division suggests: 9 and 3 give 1.
    EXPECT_EQ(Number::DivTowNumber(Number(10), Number(3), 100), 2);
    EXPECT_EQ(Number::DivTowNumber(Number(3), Number(10), 100), 2);
    EXPECT_EQ(Number::DivTowNumber(Number(9), Number(3), 100), 1);
    EXPECT_EQ(Number::DivTowNumber(Number(7), Number(3), 100), 1);
    EXPECT_EQ(Number::DivTowNumber(Number(6), Number(3), 100), 0);
    EXPECT_EQ(Number::DivTowNumber(Number(5), Number(5), 100), 0);
    EXPECT_EQ(Number::DivTowNumber(Number(10), Number(3), 0), 0);
    EXPECT_EQ(Number::DivTowNumber(Number(1000), Number(3), 1000), 332);
    // The cap is the answer here. Subtracting one by one would take over two billion steps.
    EXPECT_EQ(Number::DivTowNumber(Number(std::string(30, '9')), Number(1), INT_MAX), INT_MAX);
    // The plain loop, on every small case.
    for (int a = 0; a <= 40; ++a)
        for (int b = 0; b <= 40; ++b)
            for (int max = -1; max <= 12; ++max) {
                // The reference loop. With a smaller value of 0 and a larger one above 0, nothing
                // shrinks and the count runs to max; with both 0, or max at 0 or below, it stays
                // 0.
                int large = std::max(a, b), small = std::min(a, b), count = 0;
                while (count < max) {
                    const int rest = std::max(large - small, 0);
                    if (rest <= small) break;
                    ++count;
                    large = rest;
                }
                ASSERT_EQ(Number::DivTowNumber(Number(a), Number(b), max), count) << a << " " << b << " " << max;
            }
}

TEST(NumberRatio, ModTwoNumberFillsBars) {
    struct Case {
        const char* a;
        const char* b;
        float fill;
    };
    // Not a plain quotient: 5 / 5000 is lifted to 0.01, as is 0 / 5000, while 0 / 500 stays 0.
    // 2000 / 999, where the first value has the higher top index, gives 1, yet 900 / 300 gives the
    // full 3. A zero divisor gives 0.
    const std::vector<Case> cases = {
        {"0", "5000", 0.01f},  {"0", "500", 0.0f},   {"5", "5000", 0.01f},  {"2000", "999", 1.0f},
        {"900", "300", 3.0f},  {"250", "1000", 0.25f}, {"60", "5000", 0.012f}, {"500", "0", 0.0f},
        {"1000000000000", "2000000000000", 0.5f}, {"1", "3", 1.0f / 3.0f},
    };
    for (const auto& c : cases) EXPECT_FLOAT_EQ(Number::ModTwoNumber(Number(c.a), Number(c.b)), c.fill) << c.a << " / " << c.b;
}

TEST(NumberConvert, MachineTypesSaturateWithOneLogLine) {
    EXPECT_EQ(Number("2147483647").ConvertNumberToInt(), INT_MAX);
    EXPECT_EQ(Number("9223372036854775807").ConvertNumberToLong(), LLONG_MAX);
    // Given an argument, the method converts that argument and not the object it is called on,
    // hence 12 and not 7.
    EXPECT_EQ(Number(7).ConvertNumberToInt(Number(12)), 12);
    // This is 2^53 + 1, the first whole number a double cannot hold; it rounds to 2^53. The float
    // check below does the same with 2^24 + 1.
    EXPECT_DOUBLE_EQ(Number("9007199254740993").ConvertNumberToDouble(), 9007199254740992.0);
    EXPECT_DOUBLE_EQ(Number("1" + std::string(30, '0')).ConvertNumberToDouble(), 1e30);
    EXPECT_FLOAT_EQ(Number("16777217").ConvertNumberToFloat(), 16777216.0f);
    struct Case {
        std::string value;
        std::function<bool(const Number&)> saturated;
    };
    // The first and third values are one past the largest int and long long. 10^39 and 10^400 lie
    // beyond the largest float and double, and must give the type's maximum, not infinity.
    const std::vector<Case> cases = {
        {"2147483648", [](const Number& n) { return n.ConvertNumberToInt() == INT_MAX; }},
        {std::string(70, '9'), [](const Number& n) { return n.ConvertNumberToInt() == INT_MAX; }},
        {"9223372036854775808", [](const Number& n) { return n.ConvertNumberToLong() == LLONG_MAX; }},
        {"1" + std::string(39, '0'), [](const Number& n) { return n.ConvertNumberToFloat() == FLT_MAX; }},
        {"1" + std::string(400, '0'), [](const Number& n) { return n.ConvertNumberToDouble() == DBL_MAX; }},
    };
    for (const auto& c : cases) {
        LogCounter log;
        // Plain digits parse without logging, so the one line counted comes from the conversion.
        EXPECT_TRUE(c.saturated(Number(c.value))) << c.value;
        EXPECT_EQ(log.lines, 1) << c.value;
    }
}
