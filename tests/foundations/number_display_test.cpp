/*
 * Checks the shortened display text of Number and of the BigNumber int helpers in English and both
 * Chinese scripts. The fixture gives each test a fresh engine whose current language the test
 * switches; ToString is called with no language, so the switch has to come before the call. Texts
 * are compared exactly, which pins where shortening starts, which unit is picked and that surplus
 * digits are cut, not rounded.
 */
#include "foundations/BigNumber.h"
#include "foundations/Number.h"

#include "platform/engine/engine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct Display : ::testing::Test {
    platform::Engine engine;
    void inLanguage(const char* language) { engine.localization().setCurrentLanguage(language); }
};

struct Shown {
    std::string value;
    const char* english;
    const char* simplified;
    const char* traditional;
};

}  // namespace

TEST_F(Display, WorkedValuesInTheThreeLanguages) {
    // From 10000 up one decimal is kept even when it is 0; from a billion up there are as many as
    // three, with trailing zeros dropped, so 1234567890 reads 1.234B and 1000000999 just 1B.
    const std::vector<Shown> cases = {
        {"0", "0", "0", "0"},
        {"999", "999", "999", "999"},
        {"1000", "1000", "1000", "1000"},
        {"9999", "9999", "9999", "9999"},
        {"10000", "10.0K", "1.0万", "1.0萬"},
        {"12345", "12.3K", "1.2万", "1.2萬"},
        {"1234567", "1.2M", "123.4万", "123.4萬"},
        {"123456789", "123.4M", "12.3千万", "12.3千萬"},
        {"999999999", "999.9M", "99.9千万", "99.9千萬"},
        {"1000000000", "1B", "1十亿", "1十億"},
        {"1234567890", "1.234B", "1.234十亿", "1.234十億"},
        {"2050000000", "2.05B", "2.05十亿", "2.05十億"},
        {"1500000000000", "1.5T", "1.5万亿", "1.5萬億"},
        {"1000000000000000", "1AA", "1AA", "1AA"},
        {"1000000999", "1B", "1十亿", "1十億"},
        {"1001000000", "1.001B", "1.001十亿", "1.001十億"},
        {"1 AN", "1A", "1A", "1A"},
        {"1.12 BN", "1B", "1B", "1B"},
        {"1.5 BE", "1.5BD", "1.5BD", "1.5BD"},
        {"0.5 B", "500.0M", "50.0千万", "50.0千萬"},
        {"1" + std::string(168, '0'), "1e168", "1e168", "1e168"},
    };
    for (const auto& c : cases) {
        const Number n(c.value);
        inLanguage("English");
        EXPECT_EQ(n.ToString(), c.english) << c.value;
        inLanguage("Chinese (Simplified)");
        EXPECT_EQ(n.ToString(), c.simplified) << c.value;
        inLanguage("Chinese (Traditional)");
        EXPECT_EQ(n.ToString(), c.traditional) << c.value;
    }
}

TEST_F(Display, IntHelpers) {
    inLanguage("Chinese (Simplified)");
    // A negative int stays in plain digits although its size is past 10000. The unit helper on the
    // next line gives K even while the language is Chinese.
    EXPECT_EQ(BigNumber::getBigNumber(-123456), "-123456");
    EXPECT_EQ(BigNumber::getUnitBigNumber(123456), "123.4K");
    inLanguage("Deutsch");  // any other language reads as English
    EXPECT_EQ(BigNumber::getBigNumber(12345), "12.3K");
    // The unit helper leaves 99999 alone, where getBigNumber already shortens 12345, and it goes
    // no higher than M: the largest int reads 2147.4M.
    const std::vector<std::pair<int, const char*>> unit = {
        {99999, "99999"}, {100000, "100.0K"}, {999999, "999.9K"}, {1000000, "1.0M"}, {2147483647, "2147.4M"}};
    for (const auto& [num, text] : unit) EXPECT_EQ(BigNumber::getUnitBigNumber(num), text) << num;
}
