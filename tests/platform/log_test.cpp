// log.txt: every line with its local time; a full file becomes the one older file.
#include "platform/engine/log.h"
#include "platform/engine/resources.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <cctype>
#include <fstream>
#include <sstream>

using namespace platform;

namespace {
// "2026-03-10 12:00:00.123 ": digits where the time has them.
bool stamped(const std::string& line) {
    const std::string shape = "dddd-dd-dd dd:dd:dd.ddd ";
    // A line with the stamp alone fails too: the shape is 24 characters, so the shortest line that
    // passes has 25, and the loop below never reads past the end.
    if (line.size() <= shape.size()) return false;
    // The cast matters because std::isdigit is undefined for a negative char.
    for (size_t i = 0; i < shape.size(); ++i)
        if (shape[i] == 'd' ? !std::isdigit(static_cast<unsigned char>(line[i])) : line[i] != shape[i]) return false;
    return true;
}

// A file that can't be opened reads as an empty string, not as an error.
std::string contents(const std::filesystem::path& p) {
    std::ifstream in(p);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Writes to the file while the test runs, and leaves stderr and the file as they were.
struct LogFile {
    // Quiet mode and the log file are set through free functions, not kept in this object, so two
    // of these must not overlap: the first to end would reset both for the other.
    explicit LogFile(const std::filesystem::path& file, std::uintmax_t rotateAt = kLogRotateBytes) {
        setLogQuiet(true);
        setLogFile(file, rotateAt);
    }
    ~LogFile() {
        setLogFile({});
        setLogQuiet(false);
    }
};
}  // namespace

TEST(LogFile, LinesCarryTheirTimeAndLevel) {
    TempDir dir;
    {
        // The inner block ends logging to the file before it is read back and before the folder
        // goes.
        LogFile log(dir / "log.txt");
        logInfo("first");
        logError("second ", 2);
        logDetail("picture Sprites/x is missing");
    }
    std::istringstream lines(contents(dir / "log.txt"));
    std::string line;
    std::vector<std::string> got;
    while (std::getline(lines, line)) {
        EXPECT_TRUE(stamped(line)) << line;
        // Drops the 24-character stamp. The check above lets the test go on, and a line shorter
        // than 24 would make substr throw.
        got.push_back(line.substr(24));
    }
    EXPECT_EQ(got, (std::vector<std::string>{"[info] first", "[error] second 2",
                                             "[detail] picture Sprites/x is missing"}));
}

TEST(LogFile, AFullFileBecomesTheOlderOneAndOnlyOneIsKept) {
    TempDir dir;
    const auto file = dir / "log.txt", older = dir / "log.1.txt";
    std::ofstream(older) << "the oldest run\n";
    // 3001 bytes with the newline. The stream is a temporary, closed at the end of the statement,
    // so the bytes are in the file before logging starts.
    std::ofstream(file) << std::string(3000, 'x') << "\n";
    {
        LogFile log(file, 2000);  // already past the limit when the game starts
        logInfo("run two");
        EXPECT_EQ(contents(older).substr(0, 10), "xxxxxxxxxx");
        // Sixty lines of 77 or 78 bytes come to about 4670, over twice the limit, so the file
        // fills again and pushes out the 3001-byte one.
        for (int i = 0; i < 60; ++i) logInfo("a line long enough to fill the file quickly ", i);
    }
    // The extra 100 bytes leave room for one line of at most 78 that crosses the limit.
    EXPECT_LE(std::filesystem::file_size(file), 2100u);
    EXPECT_LE(std::filesystem::file_size(older), 2100u);
    EXPECT_EQ(contents(older).find("the oldest run"), std::string::npos);
    EXPECT_NE(contents(file).find("quickly 59"), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(dir / "log.2.txt"));
}

TEST(LogFile, ASmallFileIsAppendedTo) {
    TempDir dir;
    std::ofstream(dir / "log.txt") << "earlier run\n";
    {
        LogFile log(dir / "log.txt");
        logInfo("this run");
    }
    // The first 12 characters are the earlier run's text with its newline.
    EXPECT_EQ(contents(dir / "log.txt").substr(0, 12), "earlier run\n");
    EXPECT_FALSE(std::filesystem::exists(dir / "log.1.txt"));
}

// A moved or installed game finds the assets it carries before the source tree's.
TEST(AssetsFolder, BesideTheGameThenTheInstallPrefixThenTheSources) {
    TempDir dir;
    auto make = [](const std::filesystem::path& assets) {
        std::filesystem::create_directories(assets);
        std::ofstream(assets / "gde_data.json") << "{}";
    };
    const auto bin = dir / "prefix" / "bin";
    std::filesystem::create_directories(bin);
    EXPECT_EQ(Resources::findRoot(bin), std::filesystem::path(VANTORELS_ASSETS_DIR));
    EXPECT_EQ(Resources::findRoot({}), std::filesystem::path(VANTORELS_ASSETS_DIR));
    make(dir / "prefix" / "share" / "vantorels" / "assets");
    EXPECT_EQ(Resources::findRoot(bin), dir / "prefix" / "share" / "vantorels" / "assets");
    // The install prefix's assets are still there, so this shows which of the two wins.
    make(bin / "assets");
    EXPECT_EQ(Resources::findRoot(bin), bin / "assets");
}
