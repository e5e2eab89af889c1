/*
 * Exercises the device, notices, analytics and password hashing directly, with no Engine around
 * them. What would vary from run to run is handed in by the test, such as the locale text, the
 * clipboard hooks and the clock, so exact values can be expected. The objects are then asked for
 * their state, except that the JSON lines analytics is judged by the file it leaves.
 */
#include "platform/engine/files.h"
#include "platform/services/analytics_forms.h"
#include "platform/services/local_device.h"
#include "platform/services/local_notices.h"
#include "platform/services/password_hash.h"

#include <nlohmann/json.hpp>
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <sstream>

using namespace platform;

TEST(LocalDevice, OpensOnlyWebStoreAndMailAddresses) {
    struct Case {
        const char* url;
        bool openable;
    };
    const Case cases[] = {
        {"https://example.com/terms", true},
        {"http://example.com", true},
        {"market://details?id=com.example.game", true},
        {"mailto:feedback@example.com", true},
        {"mailto:", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"https://example.com/a b", false},
        {"https://example.com/\n--new-window", false},
        {"-h", false},
        {"https://", false},
    };
    for (const auto& c : cases) EXPECT_EQ(LocalDevice::openableUrl(c.url), c.openable) << c.url;

    FakeDevice device;
    EXPECT_FALSE(device.openUrl("https://example.com/page"));  // headless: written down, not opened
    EXPECT_FALSE(device.openUrl("file:///x"));
    // Both calls returned false, so this list is what tells them apart: the web address was
    // accepted and recorded, the file address was turned away before that.
    EXPECT_EQ(device.openedUrls(), (std::vector<std::string>{"https://example.com/page"}));
}

TEST(LocalDevice, NamesTheSystemLanguageAsTheGameDoes) {
    // The codeset after the dot and the modifier after the @ play no part. Chinese is told apart
    // by region or script, after an underscore or a hyphen, and a bare "zh" gets the name without
    // either. "C" and an empty locale fall back to English.
    const std::pair<const char*, const char*> cases[] = {
        {"zh_CN.UTF-8", "Chinese (Simplified)"}, {"zh_TW.UTF-8", "Chinese (Traditional)"},
        {"zh_HK", "Chinese (Traditional)"},      {"zh-Hans", "Chinese (Simplified)"},
        {"zh", "Chinese"},                       {"en_GB.UTF-8", "English"},
        {"fr_FR@euro", "French"},                {"C", "English"},
        {"", "English"},
    };
    for (const auto& [locale, name] : cases) EXPECT_EQ(LocalDevice::languageOfLocale(locale), name) << locale;
}

TEST(LocalDevice, ClipboardScreenAndQuit) {
    bool quit = false;
    // The quit callback holds a reference to the local flag, so the flag is declared first and
    // outlives the device.
    LocalDevice device({true, "2.3.4", "English", [&] { quit = true; }});
    EXPECT_EQ(device.screen().width, 1242);
    device.setScreen({1080, 1920});
    // The aspect is width over height: 1080 / 1920 = 0.5625.
    EXPECT_FLOAT_EQ(device.screen().aspect(), 0.5625f);
    device.setClipboard("ABCDEFGHJKLM");
    EXPECT_EQ(device.clipboard(), "ABCDEFGHJKLM");
    std::string system;
    // Until hooks are set the device holds the clipboard text itself; from here on setClipboard
    // hands it to the second hook.
    device.setClipboardHooks([&] { return system; }, [&](const std::string& t) { system = t; });
    device.setClipboard("code");
    EXPECT_EQ(system, "code");
    EXPECT_EQ(device.appVersion(), "2.3.4");
    device.quit();
    EXPECT_TRUE(quit);
    EXPECT_TRUE(device.quitAsked());
}

TEST(LocalNotices, ASecondNoticeWithTheSameIdReplacesTheFirst) {
    LocalNotices notices;
    notices.schedule(1, "NOTI_TITLE_HERO", "NOTI_1", std::chrono::minutes(10));
    notices.schedule(2, "NOTI_TITLE", "NOTI_3", std::chrono::hours(24), true);
    notices.schedule(1, "NOTI_TITLE", "NOTI_2", std::chrono::minutes(20));
    // The replacement goes to the end instead of taking the old place: id 1 now stands at index 1,
    // behind id 2. The list is therefore sorted neither by id nor by delay.
    auto list = notices.scheduled();
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[1].text, "NOTI_2");
    EXPECT_EQ(list[1].delay, std::chrono::seconds(1200));
    notices.cancel(2);
    EXPECT_EQ(notices.scheduled().size(), 1u);
    notices.cancelAll();
    EXPECT_TRUE(notices.scheduled().empty());
}

TEST(JsonLinesAnalytics, WritesOneLineAnEventAndNeverTheKey) {
    TempDir dir;
    // A fixed clock makes the written time predictable. The same number comes back in the "time"
    // field below, so times are written as whole milliseconds since the epoch.
    auto at = std::chrono::system_clock::time_point(std::chrono::milliseconds(1700000000123));
    JsonLinesAnalytics analytics(dir / "analytics.jsonl", [&] { return at; });
    analytics.start("0123456789abcdef01234567", "Google Play");
    analytics.event("BuySuccess", "Gem50");
    analytics.pay(6, kPaySourcePayPal, 50);
    analytics.startLevel("12");
    analytics.finishLevel("12");
    auto text = files::readAll(dir / "analytics.jsonl").value_or("");
    // Only the first 16 characters of the key are searched for, so a shortened key would be found
    // as well. The start line may say no more than that a key was given.
    EXPECT_EQ(text.find("0123456789abcdef"), std::string::npos);
    std::istringstream lines(text);
    std::vector<nlohmann::json> got;
    // parse throws on a line that is not one complete JSON value, so an event spread over two
    // lines fails here.
    for (std::string line; std::getline(lines, line);) got.push_back(nlohmann::json::parse(line));
    ASSERT_EQ(got.size(), 5u);
    EXPECT_EQ(got[0]["channel"], "Google Play");
    EXPECT_EQ(got[0]["keyGiven"], true);
    EXPECT_EQ(got[1]["id"], "BuySuccess");
    EXPECT_EQ(got[1]["label"], "Gem50");
    EXPECT_EQ(got[1]["time"], 1700000000123LL);
    EXPECT_EQ(got[2]["source"], 8);
    EXPECT_EQ(got[2]["virtualAmount"], 50.0);
    EXPECT_EQ(got[3]["kind"], "levelStart");
    EXPECT_EQ(got[4]["kind"], "levelFinish");
}

TEST(FakeAnalytics, KeepsWhatWasSent) {
    FakeAnalytics analytics;
    analytics.start("k", "c");
    analytics.event("adsClick", "REVIVE");
    analytics.event("intlall", "adsClick");
    analytics.event("adsClick", "Gem5");
    // labels matches the event id only: the "intlall" event has "adsClick" as its label and is
    // left out. The order of sending is kept.
    EXPECT_EQ(analytics.labels("adsClick"), (std::vector<std::string>{"REVIVE", "Gem5"}));
    EXPECT_EQ(analytics.appKey(), "k");
    // The start counts as an entry: 1 start + 3 events = 4.
    EXPECT_EQ(analytics.entries().size(), 4u);
}

// The game's builds hash with every round the text names (PBKDF2-HMAC-SHA256): only the
// fuzz build may take the one-round shortcut, and it never builds the game.
TEST(PasswordHash, TakesEveryRoundTheStoredTextNames) {
    // The stored text has four parts joined by "$": the scheme, the number of rounds, the salt and
    // the digest, the last two in hex digits.
    const std::string salt = "00112233445566778899aabbccddeeff";
    const std::string rounds1000 = "9749b74af64e6a8ab68f1db7d63a6eed999303293bf0f63dc687becfadb7f5bb";
    const std::string rounds1 = "98c6e2978c76cc205232abf6aa592414b5fce57227574adb3edf5b0212f13f0c";
    EXPECT_TRUE(checkPassword("ruler", "pbkdf2-sha256$1000$" + salt + "$" + rounds1000));
    // The text still names 1000 rounds but carries the one-round digest, so a check that ran a
    // single round would accept this and refuse the text before it.
    EXPECT_FALSE(checkPassword("ruler", "pbkdf2-sha256$1000$" + salt + "$" + rounds1));
    EXPECT_FALSE(checkPassword("rulers", "pbkdf2-sha256$1000$" + salt + "$" + rounds1000));
    const std::string made = hashPassword("ruler", 1000);
    // Only the prefix and the round trip are compared, so the result need not be the same for
    // every call.
    EXPECT_TRUE(made.starts_with("pbkdf2-sha256$1000$"));
    EXPECT_TRUE(checkPassword("ruler", made));
}
