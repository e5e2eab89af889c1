/*
 * Checks which file or folder a picture lookup settles on, with two temporary folders standing for
 * the assets and the drawn pictures. The tests fill them with one-byte files and compare the paths
 * that Resources returns. The fixture's log sink gathers the messages, so that a test can count
 * how often a missing picture is reported.
 */
#include "platform/engine/engine.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

using namespace platform;

namespace {
void touch(const std::filesystem::path& file) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file) << "x";
}

struct Lookup : ::testing::Test {
    TempDir assets, drawn;
    std::vector<std::string> log;
    // Declared after log, which the lambda writes to. The destructor removes the sink while log
    // still exists. The text is copied because a string_view does not own it.
    int sink = addLogSink([this](LogLevel, std::string_view t) { log.emplace_back(t); });
    ~Lookup() override { removeLogSink(sink); }

    Engine make() {
        EngineOptions o;
        o.seed = 1;
        o.assetsDir = assets.path();
        o.spritesDir = drawn.path();
        return Engine(o);
    }
    // Counts lines, not occurrences: a line that names the path twice counts once.
    size_t linesAbout(const std::string& path) const {
        size_t n = 0;
        for (auto& l : log) n += l.find(path) != std::string::npos;
        return n;
    }
};
}  // namespace

TEST_F(Lookup, DrawnPicturesComeFirstThenAssetsThenNothing) {
    touch(drawn / "Sprites/Both.png");
    touch(assets / "Sprites/Both.png");
    touch(assets / "Sprites/Only.jpg");
    touch(assets / "Sprites/Named.png");
    touch(drawn / "Sprites/Named.jpg");  // the build draws PNG only; a stray JPEG is not a picture
    Engine engine = make();
    auto& r = engine.resources();
    EXPECT_EQ(r.locatePicture("Sprites/Both"), drawn / "Sprites/Both.png");
    EXPECT_EQ(r.locatePicture("Sprites/Only"), assets / "Sprites/Only.jpg");
    EXPECT_EQ(r.locatePicture("Sprites/Named"), assets / "Sprites/Named.png");
    EXPECT_FALSE(r.locatePicture("Sprites/None"));
    EXPECT_FALSE(r.locatePicture("../Sprites/Both"));
    EXPECT_FALSE(r.locatePicture("/etc/passwd"));
}

TEST_F(Lookup, AMissingPictureIsLoggedOncePerPath) {
    Engine engine = make();
    // The paths take turns, so remembering only the last missing one would log each three times.
    for (int i = 0; i < 3; ++i) {
        engine.resources().locatePicture("Sprites/Gone/a");
        engine.resources().locatePicture("Sprites/Gone/b");
    }
    EXPECT_EQ(linesAbout("Sprites/Gone/a"), 1u);
    EXPECT_EQ(linesAbout("Sprites/Gone/b"), 1u);
    EXPECT_EQ(linesAbout("placeholder"), 2u);
}

// A moved or installed game carries its drawn pictures beside its assets.
TEST_F(Lookup, DrawnPicturesBesideTheGameThenTheInstallPrefixThenTheBuild) {
    const auto bin = drawn / "prefix" / "bin";
    std::filesystem::create_directories(bin);
    const std::filesystem::path built = Resources::findSpritesRoot({});
    EXPECT_EQ(Resources::findSpritesRoot(bin), built);
    // The root is the outer sprites folder; the inner Sprites is where a picture's own path
    // begins.
    touch(drawn / "prefix/share/vantorels/sprites/Sprites/a.png");
    EXPECT_EQ(Resources::findSpritesRoot(bin), drawn / "prefix" / "share" / "vantorels" / "sprites");
    touch(bin / "sprites/Sprites/a.png");
    EXPECT_EQ(Resources::findSpritesRoot(bin), bin / "sprites");
}
