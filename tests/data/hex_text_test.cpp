#include "data/GDEHexText.h"

#include <gtest/gtest.h>
#include <optional>

namespace {

TEST(HexText, BytesAreWrittenAsUpperCasePairsJoinedByDashes) {
    EXPECT_EQ(GDEHexText::FromBytes(std::string("\x0A\x1B\xFF", 3)), "0A-1B-FF");
    EXPECT_EQ(GDEHexText::FromBytes(std::string(1, '\0')), "00");
    EXPECT_EQ(GDEHexText::FromBytes(""), "");
}

TEST(HexText, TheTwoReadersDifferInLeniency) {
    const std::optional<std::string> refused;
    const std::string abf("\x0A\x1B\xFF", 3);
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
    for (int b = 0; b < 256; ++b) all.push_back(char(b));
    std::string text = GDEHexText::FromBytes(all);
    EXPECT_EQ(GDEHexText::HexStringToBytes(text), all);
    EXPECT_EQ(GDEHexText::CloudTextToBytes(text), all);
}

TEST(HexText, TextForMoreThanASaveMayHoldIsRefusedBeforeDecoding) {
    std::string dashes((size_t(64) << 20) + 1, '-');
    std::string why;
    EXPECT_FALSE(GDEHexText::CloudTextToBytes(dashes, &why));
    EXPECT_NE(why.find("longer"), std::string::npos);
    std::string pairs((size_t(64) * 3 << 20) + 5, '0');  // the length of 2^26 + 2 bytes
    EXPECT_FALSE(GDEHexText::HexStringToBytes(pairs, &why));
    EXPECT_NE(why.find("longer"), std::string::npos);
}

}  // namespace
