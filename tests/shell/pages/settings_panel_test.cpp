// The settings panel's words: generation texts and play-time minutes.
#include "platform/engine/engine.h"
#include "shell/pages/KVSettingPanel.h"

#include <gtest/gtest.h>

TEST(SettingPanelWords, GenerationTextsInChineseNumeralsAndInEnglish) {
    platform::Engine engine;
    engine.localization().setCurrentLanguage("Chinese (Traditional)");
    struct Case {
        int d;
        const char* words;
    };
    // The tens digit keeps its own one, so 10 reads 一十 and 110 reads 一百一十. An empty tens place
    // between hundreds and units is bridged by 零, as in 101 and 105. 1000 has no numeral form here
    // and comes back in plain digits.
    for (const Case& c : {Case{1, "一"}, Case{9, "九"}, Case{10, "一十"}, Case{15, "一十五"}, Case{19, "一十九"},
                          Case{20, "二十"}, Case{99, "九十九"}, Case{100, "一百"}, Case{101, "一百零一"},
                          Case{105, "一百零五"}, Case{110, "一百一十"}, Case{999, "九百九十九"}, Case{1000, "1000"}})
        EXPECT_EQ(KVSettingPanel::getKindomDimension(c.d), c.words) << c.d;
    engine.localization().setCurrentLanguage("English");
    // The English text ends with a space.
    EXPECT_EQ(KVSettingPanel::getKindomDimension(7), "7 ");
}

TEST(SettingPanelWords, PlayTimeInMinutesToTwoDecimalsWithoutTrailingZeros) {
    struct Case {
        int seconds;
        const char* minutes;
    };
    // 100 s / 60 = 1.666..., rounded to 1.67; 90 s gives 1.5 and not 1.50.
    for (const Case& c : {Case{0, "0"}, Case{90, "1.5"}, Case{120, "2"}, Case{100, "1.67"}, Case{3, "0.05"},
                          Case{7263, "121.05"}})
        EXPECT_EQ(KVSettingPanel::minutesText(c.seconds), c.minutes) << c.seconds;
}
