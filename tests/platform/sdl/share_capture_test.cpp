// The player card shared from the town: the software renderer writes the screen, panel
// and all, to "screenshot.png" in the data folder, as the desktop game does.
#include "platform/engine/files.h"
#include "platform/sdl/screenshot.h"
#include "support/play_world.h"
#include "town/scene/KVSharePanel.h"
#include "town/scene/ZNHomeScene.h"

#include <gtest/gtest.h>

TEST(ShareCapture, TheOpenCardIsWrittenAsAPngInTheDataFolder) {
    PlayWorld world;
    platform::sdl::installScreenCapture(world.engine());
    world.load("HomeScene");
    world.advance(0.5f);
    auto* home = world.engine().findObjectOfType<ZNHomeScene>();
    ASSERT_TRUE(home && home->sharePanel);
    home->sharePanel->showSharePanel();
    world.advance(0.5f);
    world.tap("HomeCanvas/SharePanel/ShareButton");
    world.advance(1.5f);
    const auto file = world.dataDir() / "screenshot.png";
    const auto bytes = platform::files::readAll(file);
    ASSERT_TRUE(bytes) << file;
    EXPECT_EQ(bytes->substr(0, 8), std::string("\x89PNG\r\n\x1a\n", 8));
    EXPECT_GT(bytes->size(), 10000u); // a whole drawn screen, not an empty picture
    const auto calls = world.fakes().host->calls("ShareApp");
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].args.at(2), file.string());
}
