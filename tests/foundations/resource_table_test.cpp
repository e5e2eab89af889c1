/*
 * Follows a CSV text from raw characters to typed cells. CsvReader splits the text into records
 * and remembers the line each starts on, and ResourceTable turns them into rows keyed by the
 * header record. Getters on a row then convert cells, reporting bad ones by file and line.
 * Problems do not surface as exceptions in these tests: a table says through read() whether it is
 * usable, a bad cell reads as 0, and details go to the log, which a capture object collects.
 */
#include "foundations/CsvReader.h"
#include "foundations/HXHelper.h"
#include "foundations/ResourceTable.h"
#include "platform/engine/engine.h"
#include "support/temp_dir.h"

#include <climits>
#include <fstream>
#include <gtest/gtest.h>

namespace {
using Records = std::vector<std::vector<std::string>>;

// Collects log lines for as long as it lives. The sink holds a pointer to this object, so it must
// stay at one address, and the destructor unregisters it before the lines are destroyed.
struct ResourceTableLogCapture {
    std::vector<std::string> lines;
    int id;
    ResourceTableLogCapture() : id(platform::addLogSink([this](platform::LogLevel, std::string_view t) { lines.emplace_back(t); })) {}
    ~ResourceTableLogCapture() { platform::removeLogSink(id); }
    // Counts the lines that contain the text, not its occurrences, so a line that holds it twice
    // still adds 1.
    int count(std::string_view part) const {
        int n = 0;
        for (auto& l : lines) n += l.find(part) != std::string::npos;
        return n;
    }
};

struct SplitCase {
    const char* what;
    std::string text;
    Records expected;
};

// A quoted stretch shields commas and line breaks even when it opens in mid-cell, but the quotes
// are removed just when they enclose the whole cell. Doubled quotes become one. A comma at the
// very end of the text adds no cell, whereas a comma before a final line feed adds an empty one.
const SplitCase kSplitCases[] = {
    {"empty text", "", {}},
    {"quoted comma", "id,name\n1,\"a,b\"\n", {{"id", "name"}, {"1", "a,b"}}},
    {"quote opening mid-cell", "ab\"c,d\"e,f", {{"ab\"c,d\"e", "f"}}},
    {"embedded line feed", "a,\"x\ny\"\nb,c", {{"a", "x\ny"}, {"b", "c"}}},
    {"escaped quotes then closing", "\"say \"\"hi\"\"\"", {{"say \"hi\""}}},
    {"two quotes alone", "\"\",x", {{"\"", "x"}}},
    {"doubled quote outside a stretch", "a\"\"b,c", {{"a\"b", "c"}}},
    {"crlf lines", "id,name\r\n1,x\r\n", {{"id", "name"}, {"1", "x"}}},
    {"crlf inside quotes is kept", "\"a\r\nb\",c\r\n", {{"a\r\nb", "c"}}},
    {"last line ends in a comma", "a,b,", {{"a", "b"}}},
    {"comma before the final line feed", "a,b,\n", {{"a", "b", ""}}},
    {"blank line in the middle", "a\n\nb", {{"a"}, {""}, {"b"}}},
    {"line of a carriage return only", "a\n\r\nb\n", {{"a"}, {""}, {"b"}}},
    {"two final line feeds", "a\n\n", {{"a"}, {""}}},
    {"spaces are kept", " a , b ", {{" a ", " b "}}},
    {"unterminated quote runs to the end", "a,\"b,c\nd", {{"a", "\"b,c\nd"}}},
};

std::unique_ptr<platform::Engine> engineWithAssets(const TempDir& dir) {
    platform::EngineOptions o;
    o.assetsDir = dir.path();
    o.seed = 1;
    return std::make_unique<platform::Engine>(o);
}

// Binary mode writes the bytes as given, so line ends and a byte-order mark arrive unchanged. The
// temporary stream closes at the end of its statement, so the file is complete before anything
// reads it.
void writeFile(const std::filesystem::path& p, std::string_view text) {
    std::filesystem::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary) << text;
}
}  // namespace

TEST(CsvDialect, SplitsAndCleansCells) {
    for (const auto& c : kSplitCases) {
        EXPECT_EQ(CsvReader::split(c.text).records, c.expected) << c.what;
    }
}

TEST(CsvDialect, RecordsKnowTheLineTheyStartOn) {
    auto r = CsvReader::split("h1,h2\n1,\"two\nlines\"\n3,4\n\n5,6");
    EXPECT_EQ(r.lines, (std::vector<int>{1, 2, 4, 5, 6}));
}

TEST(ResourceTables, RowsAreKeyedByTheHeader) {
    auto t = ResourceTable::fromText("id,name,hp\r\n1,Slime,10\r\n2,,\r\n3,Bat,7,extra,cells\r\n", "Data/enemy.csv");
    ASSERT_TRUE(t.read());
    ASSERT_EQ(t.size(), 3u);
    EXPECT_EQ(t[0]["name"], "Slime");
    EXPECT_EQ(t[0]["hp"], "10");  // the last key carries no carriage return
    EXPECT_TRUE(t[1].has("name"));
    EXPECT_EQ(t[1]["name"], "");
    // Cells beyond the header are dropped: the last record has five, but the row keeps three.
    EXPECT_EQ(t[2].columnCount(), 3u);
    EXPECT_EQ(t[2].line(), 4);
    // The result points at the row inside the table, not at a copy.
    EXPECT_EQ(t.findRow("id", "2"), &t[1]);
    EXPECT_EQ(t.findRow("id", "9"), nullptr);
    EXPECT_EQ(t[0]["missing"], "");
}

TEST(ResourceTables, ARepeatedHeaderKeepsTheLaterColumn) {
    auto t = ResourceTable::fromText("id,val,val\n1,first,second\n", "dup.csv");
    ASSERT_EQ(t.size(), 1u);
    EXPECT_EQ(t[0]["val"], "second");
    // Both columns share one key, so three header cells leave two columns.
    EXPECT_EQ(t[0].columnCount(), 2u);
}

TEST(ResourceTables, EmptyTextsAndHeaderOnlyGiveEmptyTables) {
    for (const char* text : {"", "id,name", "id,name\n"}) {
        auto t = ResourceTable::fromText(text, "t.csv");
        // Having no rows is not an error: read() stays true here, unlike for a short record or a
        // missing file.
        EXPECT_TRUE(t.read()) << text;
        EXPECT_TRUE(t.empty()) << text;
    }
}

TEST(ResourceTables, AShortRecordMakesTheTableUnreadableAndNamesTheLine) {
    struct Case {
        std::string text;
        int line;
    } cases[] = {
        {"id,name\n1,a\n2\n3,c\n", 3},
        {"id,name\n1,a\n\n", 3},            // a blank last line is a short record
        {"id,name\n1,\"a\nb\"\n2\n", 4},     // counted past an embedded line feed
    };
    // One short record discards the whole table, including the good rows before and after it. The
    // capture is created anew for each case, so the count covers one table's messages.
    for (const auto& c : cases) {
        ResourceTableLogCapture log;
        auto t = ResourceTable::fromText(c.text, "Data/short.csv");
        EXPECT_FALSE(t.read()) << c.text;
        EXPECT_TRUE(t.empty());
        EXPECT_EQ(log.count("Data/short.csv:" + std::to_string(c.line) + ":"), 1) << c.text;
    }
    // With one column a blank line is a row with an empty cell.
    auto single = ResourceTable::fromText("name\na\n\nb\n", "single.csv");
    ASSERT_TRUE(single.read());
    ASSERT_EQ(single.size(), 3u);
    EXPECT_EQ(single[1]["name"], "");
}

TEST(ResourceTables, IntegerCells) {
    struct Case {
        const char* text;
        int value;
    } cases[] = {
        {"007", 7}, {" -5", -5}, {"+12", 12}, {" 12 ", 12}, {"", 0}, {"2147483647", INT_MAX},
        {"-2147483648", INT_MIN}, {"2147483648", 0}, {"1.5", 0}, {"1e3", 0}, {"1,000", 0},
        {"abc", 0}, {"+", 0}, {"--1", 0}, {"99999999999999999999", 0},
    };
    for (const auto& c : cases) EXPECT_EQ(HXHelper::ParseInt(c.text), c.value) << c.text;
    EXPECT_TRUE(HXHelper::IsStringEmptyOr0(""));
    EXPECT_TRUE(HXHelper::IsStringEmptyOr0("0"));
    // The text itself is compared, not its numeric value, so "00" and " 0" do not count as 0.
    EXPECT_FALSE(HXHelper::IsStringEmptyOr0("00"));
    EXPECT_FALSE(HXHelper::IsStringEmptyOr0(" 0"));
}

TEST(ResourceTables, AnUnreadableCellIsLoggedOncePerColumnWithFileAndLine) {
    auto t = ResourceTable::fromText("id,hp,speed\n1,1O,0.5\n2,x,fast\n3,,\n", "Data/enemy.csv");
    ResourceTableLogCapture log;
    EXPECT_EQ(t[0].getInteger("hp"), 0);
    EXPECT_EQ(t[1].getInteger("hp"), 0);
    EXPECT_EQ(t[2].getInteger("hp"), 0);  // empty: no complaint
    EXPECT_EQ(t[0].getFloat("speed"), 0.5f);
    EXPECT_EQ(t[1].getFloat("speed"), 0.0f);
    EXPECT_EQ(t[0].getInteger("armour"), 0);
    EXPECT_EQ(t[1].getString("armour"), "");
    EXPECT_EQ(log.count("Data/enemy.csv:2: column \"hp\": \"1O\" is not a number"), 1);
    // The bad cell in row 1 adds no second message, because row 0 has already reported this
    // column.
    EXPECT_EQ(log.count("column \"hp\""), 1);
    EXPECT_EQ(log.count("Data/enemy.csv:3: column \"speed\": \"fast\" is not a number"), 1);
    // A missing column is also reported once, even though two rows asked for it through different
    // getters.
    EXPECT_EQ(log.count("column \"armour\": no such column"), 1);
    EXPECT_EQ(t[0].getInteger("id"), 1);
}

TEST(ResourceTables, ReadByPathFromTheAssets) {
    TempDir dir;
    writeFile(dir / "Data/animation/knightAnim0.csv", "\xEF\xBB\xBFname,time\nattack01,0.38\n");
    // load() takes no engine, so this one has to exist while the tables are read. It is declared
    // after the directory and therefore destroyed before it.
    auto engine = engineWithAssets(dir);
    auto t = ResourceTable::load("Data/animation/knightAnim0");
    ASSERT_TRUE(t.read());
    EXPECT_EQ(t.name(), "Data/animation/knightAnim0.csv");
    EXPECT_EQ(t[0]["name"], "attack01");  // a byte-order mark does not stick to the first key

    ResourceTableLogCapture log;
    auto missing = ResourceTable::load("Data/nothing");
    EXPECT_FALSE(missing.read());
    EXPECT_TRUE(missing.empty());
    int n = 0;
    // A table that failed to load can still be iterated; the loop simply finds no rows.
    for (auto& row : missing) n += int(row.columnCount());
    EXPECT_EQ(n, 0);
    EXPECT_GE(log.count("Data/nothing"), 1);
}

TEST(ResourceTables, CopiesShareOneListOfRows) {
    auto a = ResourceTable::fromText("id\n1\n2\n", "a.csv");
    auto b = a;
    auto c = ResourceTable::fromText("id\n1\n2\n", "a.csv");
    // sameRows asks whether two tables share one list, which a copy does. Equality compares
    // content, so a separately parsed table with the same text is equal without sharing.
    EXPECT_TRUE(a.sameRows(b));
    EXPECT_FALSE(a.sameRows(c));
    EXPECT_TRUE(a == c);
    EXPECT_FALSE(a == ResourceTable::fromText("id\n1\n3\n", "a.csv"));

    // A row keeps its cells after every copy of its table is gone.
    TableRow row = ResourceTable::fromText("id,name\n7,\"Iron, bar\"\n", "b.csv")[0];
    EXPECT_EQ(row["name"], "Iron, bar");
    EXPECT_EQ(row.getInteger("id"), 7);
}

TEST(ResourceTables, RowsFromRawRecords) {
    auto t = HXHelper::ConvertCsvListToDictWithAttributes({{"id", "name"}, {"1", "a"}, {"2", "b", "c"}});
    ASSERT_EQ(t.size(), 2u);
    // The first record supplies the keys, and the same rules apply as for text: the surplus "c" is
    // dropped, and a short record makes the table unreadable.
    EXPECT_EQ(t[1]["name"], "b");
    EXPECT_TRUE(HXHelper::ConvertCsvListToDictWithAttributes({{"id"}}).empty());
    EXPECT_FALSE(HXHelper::ConvertCsvListToDictWithAttributes({{"id", "name"}, {"1"}}).read());
}
