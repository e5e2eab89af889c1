// The settings file: what it keeps, what it refuses, and that one bad value or a file
// that is not a settings file never costs the rest, nor shows up in the log.
#include "platform/engine/engine.h"
#include "platform/engine/settings_file.h"
#include "support/log_lines.h"
#include "support/temp_dir.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

using namespace platform;

namespace {

// Binary mode puts the bytes on disk exactly as given, with no line-end conversion. The temporary
// stream closes with the statement, so a store built next reads the complete file.
void write(const std::filesystem::path& file, const std::string& text) { std::ofstream(file, std::ios::binary) << text; }

// Lists the files that were set aside in dir. They keep the original name with ".bad-" and a
// varying ending after it, so the prefix is enough to find them.
std::vector<std::string> aside(const std::filesystem::path& dir) {
    std::vector<std::string> out;
    for (auto& e : std::filesystem::directory_iterator(dir))
        if (e.path().filename().string().starts_with("settings.json.bad-")) out.push_back(e.path().filename().string());
    return out;
}

}  // namespace

TEST(SettingsFile, BadValuesTakeTheirDefaultWithOneLineAndTheRestIsKept) {
    TempDir dir;
    // Each section holds good and bad values side by side. 1e300 does not fit a float, while
    // -3.4e38 just does. 3000000000 is above the largest int, 2147483647, and 1.5 is not whole.
    // The text "12" is not turned into a number, nor the number 4 into a text. An unknown section
    // is passed over.
    write(dir / "settings.json", R"({
 "floats": {"volume": 0.5, "huge": 1e300, "gone": null, "tiny": -3.4e38},
 "ints": {"coins": -7, "wide": 3000000000, "frac": 1.5, "text": "12", "list": [1, 2]},
 "strings": {"PlayerPrefsSaveData": "0A-1B-FF", "secret": "kept", "num": 4},
 "other": {"ignored": true}
})");
    // Reading happens in the store's constructor, so the log has to be captured before it.
    LogLines log;
    SettingsStore s(dir / "settings.json");
    EXPECT_EQ(s.getFloat("volume"), 0.5f);
    EXPECT_EQ(s.getFloat("tiny"), -3.4e38f);
    EXPECT_EQ(s.getInt("coins"), -7);
    EXPECT_EQ(s.getString("PlayerPrefsSaveData"), "0A-1B-FF");
    EXPECT_EQ(s.getString("secret"), "kept");
    // A dropped key is absent, not zero or empty, so a getter returns whatever default its caller
    // passes, as the 9 below shows.
    for (const char* key : {"huge", "gone", "wide", "frac", "text", "list", "num"}) EXPECT_FALSE(s.hasKey(key)) << key;
    EXPECT_EQ(s.getInt("wide", 9), 9);
    // Seven values are dropped but they share one line. It names the section and the key and
    // leaves out the value, which may be private.
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_TRUE(log.count("ints.wide") > 0) << log.lines[0];
    EXPECT_FALSE(log.count("3000000000") > 0);
    EXPECT_TRUE(aside(dir.path()).empty()) << "the file is not thrown away";
}

TEST(SettingsFile, FloatsThatAreNotFiniteAreRefusedWhenSet) {
    SettingsStore s;
    s.setFloat("volume", 0.25f);
    LogLines log;
    // JSON has no way to write these three, so they are stopped on the way in. Each attempt logs
    // one line and the last good value, 0.25, stays.
    for (float bad : {INFINITY, -INFINITY, NAN}) s.setFloat("volume", bad);
    EXPECT_EQ(s.getFloat("volume"), 0.25f);
    EXPECT_EQ(log.lines.size(), 3u);
}

TEST(SettingsFile, WhatIsWrittenReadsBackTheSame) {
    // Picked for what a writer can easily lose: both ends of int, floats that need enough digits
    // to come back exactly (0.1f) or lie at the edge of the range (1.0e-45f becomes the smallest
    // float above zero), a control character that JSON must escape, text beyond ASCII, and long
    // texts with and without escapes.
    SettingsValues v{{"hex", std::string("0A-1B-FF")},
                     {"quote \"and\" \\", std::string("line\nbreak\ttab \x01 \"q\" \\ 王国 Ærø 😀")},
                     {"empty", std::string()},
                     {"max", std::numeric_limits<int>::max()},
                     {"min", std::numeric_limits<int>::min()},
                     {"f", 0.1f},
                     {"big", 3.0e38f},
                     {"small", 1.0e-45f},
                     {"long hex", std::string(60000, 'A') + "-0F"},
                     {"long with escapes", std::string(5000, 'y') + "\"\n\\" + std::string(5000, 'z')}};
    std::string text = settings_file::write(v);
    settings_file::Parsed back;
    std::string error;
    ASSERT_TRUE(settings_file::parse(text, back, error)) << error;
    EXPECT_EQ(back.values, v);
    EXPECT_TRUE(back.dropped.empty());
    EXPECT_TRUE(nlohmann::json::accept(text)) << "still JSON for any other reader";
}

// The start reads the settings file with the long hex copy taking the file's buffer:
// whatever the file holds, the values, the dropped keys and a refusal are those of the
// plain reader, and a refused file's text is left as it was read.
TEST(SettingsFile, ReadingWithTheFilesBufferGivesWhatTheCopyingReaderGives) {
    // Two long texts without escapes, of different lengths: 70000 * 3 + 2 = 210002 characters and
    // 80000. A mix-up between them, or with a short value, shows in the comparison.
    const std::string hex = std::string(70000 * 3, 'A') + "0F";
    const std::string other = std::string(80000, 'b');
    // The quote that ends each raw piece before a long text opens the JSON string, and the one
    // that begins the next piece closes it. The last case has no such piece, so its string stays
    // open.
    const std::string cases[] = {
        settings_file::write({{"PlayerPrefsSaveData", hex}, {"PlayerPrefsSaveDataSum", std::string("3 1 2")}, {"n", 4}}),
        R"({"strings": {"": ")" + hex + R"("}})",
        // the key given again: the later value stands, a text or a number
        R"({"strings": {"k": ")" + hex + R"(", "k": "short"}})",
        R"({"strings": {"k": ")" + hex + R"(", "k": ")" + other + R"("}})",
        R"({"strings": {"k": ")" + hex + R"("}, "ints": {"k": 7}})",
        R"({"strings": {"k": ")" + hex + R"("}, "ints": {"k": "not a number"}})",
        R"({"strings": {"k": ")" + hex + R"(", "j": ")" + other + R"("}})",
        // escapes, or a long text where no text belongs
        R"({"strings": {"k": ")" + hex + R"(
"end"}})",
        R"({"ints": {"k": ")" + hex + R"("}, "strings": {"j": ")" + other + R"("}})",
        R"({"other": {"k": ")" + hex + R"("}})",
        // refused after the long text, or with no closing quote
        R"({"strings": {"k": ")" + hex + R"("}} trailing)",
        R"({"strings": {"k": ")" + hex + R"(", "j": 1)",
        R"({"strings": {"k": ")" + hex,
    };
    int tookBuffer = 0;
    for (const std::string& text : cases) {
        settings_file::Parsed copied, taken;
        // parseTaking may change the text it is given, so it works on a copy and the original
        // remains for comparing.
        std::string whyCopied, whyTaken, buffer = text;
        const bool ok = settings_file::parse(text, copied, whyCopied);
        ASSERT_EQ(settings_file::parseTaking(buffer, taken, whyTaken), ok) << text.substr(0, 60);
        if (ok) {
            EXPECT_TRUE(taken.values == copied.values) << text.substr(0, 60);  // too long to print
            EXPECT_EQ(taken.dropped, copied.dropped) << text.substr(0, 60);
            // The comparison adds 1 when the buffer was changed, which is the sign that a value
            // took it over.
            tookBuffer += buffer != text;
        } else {
            EXPECT_EQ(whyTaken, whyCopied);
            // This holds even when the fault comes after the long text, so the buffer may not be
            // given away for good until the whole file has been accepted.
            EXPECT_TRUE(buffer == text) << "a refused file's text is kept: " << text.substr(0, 60);
        }
    }
    // Without this count the test would also pass if parseTaking merely copied everything.
    EXPECT_GE(tookBuffer, 5) << "the long texts took the buffer";
}

// Files written before this reader: the general JSON writer's own layout and escapes.
TEST(SettingsFile, FilesOfEarlierBuildsStillLoad) {
    nlohmann::json j = {{"ints", {{"n", 3}}},
                        {"floats", {{"f", 0.75f}}},
                        {"strings", {{"name", "王国 \"Ærø\"\n"}, {"PlayerPrefsSaveData", "0A-1B"}}}};
    for (std::string text : {j.dump(1, ' ', false), j.dump(), j.dump(4, ' ', true)}) {
        settings_file::Parsed p;
        std::string error;
        ASSERT_TRUE(settings_file::parse(text, p, error)) << error << "\n" << text;
        // at throws for a missing key and get for a value of another type, so an int that came
        // back as a float would fail here too.
        EXPECT_EQ(std::get<int>(p.values.at("n")), 3);
        EXPECT_EQ(std::get<float>(p.values.at("f")), 0.75f);
        EXPECT_EQ(std::get<std::string>(p.values.at("name")), "王国 \"Ærø\"\n");
        EXPECT_EQ(std::get<std::string>(p.values.at("PlayerPrefsSaveData")), "0A-1B");
    }
}

TEST(SettingsFile, TextsThatAreNotSettingsFilesAreRefusedNamingThePlaceNotTheText) {
    // Nothing at all, no JSON, JSON whose top level is not an object, a string without an end, an
    // unknown escape, text after the end, and a minus sign with no digits.
    const char* bad[] = {"", "{ not json", "[1]", R"({"strings": {"k": "0A-1B-secret)", R"({"strings": {"k": "\q"}})",
                         R"({"ints": {"k": 1}} trailing)", R"({"ints": {"k": -}})"};
    for (const char* text : bad) {
        settings_file::Parsed p;
        std::string error;
        EXPECT_FALSE(settings_file::parse(text, p, error)) << text;
        EXPECT_NE(error.find("at byte"), std::string::npos) << error;
        // The error may give a position but must not quote the file, whose strings can hold a
        // player's save.
        EXPECT_EQ(error.find("secret"), std::string::npos) << error;
    }
}

TEST(SettingsFile, AFileThatCannotBeUsedIsKeptAsideAndTheStoreStartsEmpty) {
    TempDir dir;
    LogLines log;
    write(dir / "settings.json", R"({"strings": {"PlayerPrefsSaveData": "0A-1B-secret)");
    SettingsStore unreadable(dir / "settings.json");
    EXPECT_FALSE(unreadable.hasKey("PlayerPrefsSaveData"));
    EXPECT_FALSE(log.count("secret") > 0);

    write(dir / "settings.json", "");
    // The empty file written just before must exist for resize_file to work on it. 64 << 20 is
    // 67108864 bytes, so one byte more is the smallest size above the limit.
    std::filesystem::resize_file(dir / "settings.json", (uintmax_t(64) << 20) + 1);  // sparse
    SettingsStore huge(dir / "settings.json");
    EXPECT_TRUE(log.count("larger than 64 MiB") > 0);
    // The two files are set aside within moments of each other, so their names must differ even
    // then, or the second would replace the first.
    EXPECT_EQ(aside(dir.path()).size(), 2u) << "both kept, each under its time";
    // The file is moved rather than copied, which leaves the name free for the next save.
    EXPECT_FALSE(std::filesystem::exists(dir / "settings.json"));
}

// What other writers and editors make of the file: each case keeps every setting it can.
TEST(SettingsFile, FilesThatAreAlmostSettingsFilesKeepWhatTheyCan) {
    // 100000 * 3 + 2 = 300002 characters: long, yet well below the 1 MiB that the saved file is
    // held to at the end.
    const std::string hexCopy = [] {
        std::string t;
        for (int i = 0; i < 100000; ++i) t += "0A-";
        return t + "FF";
    }();
    struct Case {
        const char* name;
        std::string text;
        std::vector<std::string> kept;     // strings: "en" under "lang", the hex copy, volume 0.5
        std::vector<std::string> logged;   // parts of the log, all in one line
        // Whether the original must remain under a ".bad-" name. This can be so even when settings
        // were kept from it, as in the last case.
        bool keptAside;
    };
    // Two sections without the outer braces, so that each case can put its own text around them.
    const std::string good = R"("strings": {"lang": "en"}, "floats": {"volume": 0.5})";
    // NaN and Infinity are not JSON, but they cost only the keys that hold them. A byte-order mark
    // is skipped without a word. A section of the wrong kind loses itself alone, while an array at
    // the top loses everything. In the last case a 6 MiB text is left out and the other settings
    // are loaded.
    const Case cases[] = {
        {"not finite",
         R"({"floats": {"volume": 0.5, "x": NaN}, "ints": {"n": Infinity}, "strings": {"lang": "en", "a": -Infinity},
             "other": [NaN, Infinity, -Infinity]})",
         {"lang", "volume"}, {"floats.x", "ints.n", "strings.a"}, false},
        {"byte-order mark", "\xEF\xBB\xBF{" + good + "}", {"lang", "volume"}, {}, false},
        {"wrong-kind section", "{" + good + R"(, "ints": [1, 2])" + "}", {"lang", "volume"}, {"values could not be used", "ints"},
         false},
        {"top-level array", "[{" + good + "}]", {}, {"is unreadable"}, true},
        {"several MB", R"({"strings": {"lang": "en", "PlayerPrefsSaveData": ")" + hexCopy + R"(", "junk": ")" +
                           std::string(6 << 20, 'j') + R"("}, "floats": {"volume": 0.5}})",
         {"lang", "volume", "PlayerPrefsSaveData"}, {"far more than the game writes", "left out: junk"}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        write(dir / "settings.json", c.text);
        LogLines log;
        SettingsStore s(dir / "settings.json");
        // A key not listed in kept must give the default passed here, so a value that wrongly
        // survives is caught as well as one that is lost.
        EXPECT_EQ(s.getString("lang", "-"), std::count(c.kept.begin(), c.kept.end(), "lang") ? "en" : "-");
        EXPECT_EQ(s.getFloat("volume", 1.0f), std::count(c.kept.begin(), c.kept.end(), "volume") ? 0.5f : 1.0f);
        // Compared as a bool so that a failure does not print 300002 characters.
        EXPECT_EQ(s.getString("PlayerPrefsSaveData") == hexCopy,
                  bool(std::count(c.kept.begin(), c.kept.end(), "PlayerPrefsSaveData")));
        // No case keeps any of these keys, so the check holds for all of them, also where the text
        // never had the key.
        for (const char* gone : {"n", "a", "x", "junk"}) EXPECT_FALSE(s.hasKey(gone)) << gone;
        if (c.logged.empty()) {
            // The message is evaluated only when the check fails, so front() is not called on an
            // empty list.
            EXPECT_TRUE(log.lines.empty()) << log.lines.front();
        } else {
            ASSERT_EQ(log.lines.size(), 1u);
            // Each part must appear exactly once: several problems share the one line and none is
            // reported twice.
            for (const auto& part : c.logged) EXPECT_EQ(log.count(part), 1) << part << " in " << log.lines[0];
        }
        EXPECT_EQ(aside(dir.path()).size(), c.keptAside ? 1u : 0u);

        // The next save writes what was kept, once, in the game's own size.
        ASSERT_TRUE(s.save());
        // 1 << 20 is 1048576 bytes. The last case began with over 6 MiB and fits only because the
        // junk text was not written back.
        EXPECT_LT(std::filesystem::file_size(dir / "settings.json"), uintmax_t(1) << 20);
        LogLines again;
        SettingsStore next(dir / "settings.json");
        EXPECT_EQ(next.getString("lang", "-"), s.getString("lang", "-"));
        // The saved file holds nothing that has to be dropped, so the next start is silent instead
        // of repeating the report.
        EXPECT_TRUE(again.lines.empty()) << again.lines.front();
    }
}
