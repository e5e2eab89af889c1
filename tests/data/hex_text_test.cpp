/*
 * Pins how GDEHexText turns bytes into dash-joined hex pairs and back. One table drives both
 * readers over the same texts to show where they part, and a round trip then ties them to the
 * writer. IsTextOf, which compares a text with bytes, is tested by changing one character at a
 * time. The last tests cover where a fault is reported, reuse of an output buffer and the size
 * limit.
 */
#include "data/GDEHexText.h"

#include <gtest/gtest.h>
#include <cctype>
#include <optional>

namespace {

TEST(HexText, BytesAreWrittenAsUpperCasePairsJoinedByDashes) {
    EXPECT_EQ(GDEHexText::FromBytes(std::string("\x0A\x1B\xFF", 3)), "0A-1B-FF");
    // Built by count because the literal "\0" would give an empty string, not one zero byte.
    EXPECT_EQ(GDEHexText::FromBytes(std::string(1, '\0')), "00");
    EXPECT_EQ(GDEHexText::FromBytes(""), "");
}

TEST(HexText, TheTwoReadersDifferInLeniency) {
    const std::optional<std::string> refused;
    const std::string abf("\x0A\x1B\xFF", 3);
    // HexStringToBytes must give settingsCopy and CloudTextToBytes must give cloud. The first
    // wants two digits for each byte and takes empty text as no bytes. The second refuses empty
    // text but takes a lone digit as a byte, so "A-B-C" gives 0A 0B 0C, while three digits as in
    // "100" are refused.
    struct Case {
        const char* text;
        std::optional<std::string> settingsCopy, cloud;
    } cases[] = {
        {"0A-1B-FF", abf, abf},
        {"0a-1b-ff", abf, abf},
        {"0a-1B-Ff", abf, abf},
        {"", std::string(), refused},
        {"0A1B", refused, refused},
        {"0A-1B-", refused, refused},
        {"A-1B", refused, std::string("\x0A\x1B", 2)},
        {"A-B-C", refused, std::string("\x0A\x0B\x0C", 3)},
        {"0A-1G", refused, refused},
        {"0A+1B", refused, refused},
        {"-0A", refused, refused},
        {"0A--1B", refused, refused},
        {"100", refused, refused},
        {" 0A", refused, refused},
        {"0x-1B", refused, refused},
    };
    for (auto& c : cases) {
        EXPECT_EQ(GDEHexText::HexStringToBytes(c.text), c.settingsCopy) << '"' << c.text << '"';
        EXPECT_EQ(GDEHexText::CloudTextToBytes(c.text), c.cloud) << '"' << c.text << '"';
    }
}

TEST(HexText, EveryByteRoundTripsThroughBothReaders) {
    std::string all;
    // The counter is an int: a char could not reach 256 to end the loop.
    for (int b = 0; b < 256; ++b) all.push_back(char(b));
    std::string text = GDEHexText::FromBytes(all);
    EXPECT_EQ(GDEHexText::HexStringToBytes(text), all);
    EXPECT_EQ(GDEHexText::CloudTextToBytes(text), all);
}

// The load takes a settings copy for the save file's bytes only when it is exactly the
// text the writer makes of them: any other character anywhere, or another length, sends
// it through the reader.
TEST(HexText, ATextIsTheTextOfItsBytesOnlyWhenItIsExactlyTheWritersText) {
    for (size_t length : {1u, 2u, 8u, 9u, 16u, 17u, 33u, 40u}) {
        SCOPED_TRACE(length);
        std::string bytes;
        // The first byte is 11, written "0B", so even the shortest text has a letter for the
        // lower-case check below.
        for (size_t b = 0; b < length; ++b) bytes.push_back(char(b * 37 + 11));
        const std::string text = GDEHexText::FromBytes(bytes);
        EXPECT_TRUE(GDEHexText::IsTextOf(text, bytes));
        for (size_t at = 0; at < text.size(); ++at) {
            std::string other = text;
            // Each replacement differs from what it replaces: '-' becomes '+', 'F' becomes 'E' to
            // stay a hex digit, and others move up by one, so '9' becomes ':'.
            other[at] = other[at] == '-' ? '+' : other[at] == 'F' ? 'E' : char(other[at] + 1);
            EXPECT_FALSE(GDEHexText::IsTextOf(other, bytes)) << "changed at " << at;
        }
        std::string lower = text;
        for (char& c : lower) c = char(std::tolower(uint8_t(c)));
        if (lower != text) {
            EXPECT_FALSE(GDEHexText::IsTextOf(lower, bytes)) << "read, not matched";
        }
        EXPECT_FALSE(GDEHexText::IsTextOf(text + "-00", bytes));
        // With one byte the text is two characters and size() - 3 would wrap round to a huge
        // count, so substr would return the whole, matching text.
        if (length > 1) {
            EXPECT_FALSE(GDEHexText::IsTextOf(text.substr(0, text.size() - 3), bytes));
        }
        EXPECT_FALSE(GDEHexText::IsTextOf(text, bytes + '\0'));
    }
    EXPECT_TRUE(GDEHexText::IsTextOf("", ""));
    EXPECT_FALSE(GDEHexText::IsTextOf("", std::string(1, '\0')));
    EXPECT_FALSE(GDEHexText::IsTextOf("00", ""));
}

// Long texts are read several bytes a step: a fault anywhere is still found, at its place.
TEST(HexText, AFaultInALongTextIsRefusedWithItsPlace) {
    std::string bytes;
    for (int b = 0; b < 40; ++b) bytes.push_back(char(b * 37));
    const std::string good = GDEHexText::FromBytes(bytes);
    ASSERT_EQ(GDEHexText::HexStringToBytes(good), bytes);
    // Pair k starts at 3k and its dash stands at 3k + 2. A bad digit is reported near the start of
    // its pair: 25 lies in pair 8, hence "near 24". A wrong separator is reported at its own
    // place, as at 26.
    struct Case {
        size_t at;
        char put;
        const char* says;
    } cases[] = {
        {0, 'G', "near 0"},    {1, ' ', "near 0"},   {2, '+', "at 2"},     {23, '0', "at 23"},
        {25, 'x', "near 24"},  {26, 'Z', "at 26"},   {47, '0', "at 47"},   {70, '\0', "near 69"},
        {113, 'A', "at 113"},  {115, 'g', "near 114"}, {good.size() - 1, '-', "near 117"},
    };
    for (auto& c : cases) {
        std::string text = good;
        text[c.at] = c.put;
        std::string why;
        EXPECT_FALSE(GDEHexText::HexStringToBytes(text, &why)) << c.at;
        EXPECT_NE(why.find(c.says), std::string::npos) << c.at << ": " << why;
    }
}

TEST(HexText, WritingIntoAUsedBufferGivesTheSameText) {
    // The old content is longer than the new text, so leftover characters would show.
    std::string out(1000, 'x');
    GDEHexText::FromBytes(std::string("\x0A\x1B\xFF", 3), out);
    EXPECT_EQ(out, "0A-1B-FF");
    GDEHexText::FromBytes("", out);
    EXPECT_EQ(out, "");
}

TEST(HexText, TextForMoreThanASaveMayHoldIsRefusedBeforeDecoding) {
    // 2^26 + 1 dashes part 2^26 + 2 groups, the same count as the pairs text below, whose length
    // follows from 3n - 1 characters for n bytes.
    std::string dashes((size_t(64) << 20) + 1, '-');
    std::string why;
    EXPECT_FALSE(GDEHexText::CloudTextToBytes(dashes, &why));
    EXPECT_NE(why.find("longer"), std::string::npos);
    std::string pairs((size_t(64) * 3 << 20) + 5, '0');  // the length of 2^26 + 2 bytes
    EXPECT_FALSE(GDEHexText::HexStringToBytes(pairs, &why));
    EXPECT_NE(why.find("longer"), std::string::npos);
}

}  // namespace
