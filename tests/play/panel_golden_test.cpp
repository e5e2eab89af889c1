// The level select, the knight sheet and the daily store as a player first opens them, drawn
// by the software renderer and compared with the checked-in pictures pixel for pixel. After an
// intended change of the look, copy the new frame the failing test names over the golden.
// Each frame stays within a few shades of the same frame drawn with SDL's triangles.
#include "items/KVStorePanel.h"
#include "knights/roster/KVKnightManagePanel.h"
#include "platform/sdl/screenshot.h"
#include "rules/ZNDataManager.h"
#include "support/play_world.h"
#include "support/png_pixels.h"
#include "support/raster_compare.h"

#include <gtest/gtest.h>

#include <functional>

namespace {
void expectLooksLike(const std::string& name, const std::function<void(PlayWorld&)>& open) {
    PlayWorld w;
    platform::sdl::mediaFor(w.engine()); // the real fonts lay the texts out
    auto& dm = ZNDataManager::Instance();
    dm.setHeroOwned(5, 1, Number(0), dm.getKnightUniqHashcode("golden/a"), "knight", Number(100), 0);
    w.load("HomeScene");
    w.advance(1);
    open(w);
    w.advance(1);
    const auto shot = std::filesystem::path(VANTORELS_GOLDEN_OUT) / (name + ".png");
    std::filesystem::create_directories(shot.parent_path());
    std::string error;
    ASSERT_TRUE(platform::sdl::renderToPng(w.engine(), 1242, 2280, shot, &error)) << error;
    const RasterDifference d = directAgainstTriangles(w.engine(), 1242, 2280);
    EXPECT_LE(d.most, kRasterBound) << name << " strays from the triangles' raster: " << d.describe();
    const auto golden = std::filesystem::path(VANTORELS_GOLDEN_DIR) / (name + ".png");
    const std::string differs = pixelsDiffer(shot, golden);
    EXPECT_EQ(differs, "") << name << " no longer looks like " << golden << "; the new frame is " << shot;
}
} // namespace

TEST(PanelGolden, LevelSelect) {
    expectLooksLike("level-select", [](PlayWorld& w) { w.tap("HomeCanvas/StartButton"); });
}

TEST(PanelGolden, KnightSheet) {
    expectLooksLike("knight-detail", [](PlayWorld& w) {
        KVKnightManagePanel::open(w.engine());
        w.advance(1);
        w.tap("HomeCanvas/KnightManagePanel/Grid/Content/Row0/Cell0");
    });
}

TEST(PanelGolden, Store) {
    expectLooksLike("store", [](PlayWorld& w) { KVStorePanel::find(w.engine())->open(); });
}

// The screens whose pictures the game's own screenshots make (the title, the loading
// screen, the figures, the sandbox's battle), drawn here the same two ways.
TEST(PanelGolden, ScreenshotScenesStayNearTheTriangles) {
    struct Scene {
        const char* name;
        float seconds;
    } scenes[] = {{"Open", 2}, {"YWLoadScene", 1}, {"FigureGallery", 1},
#if VANTORELS_DEV_TOOLS
                  {"BattleSandbox", 10},
#endif
    };
    for (const Scene& scene : scenes) {
        PlayWorld w;
        platform::sdl::mediaFor(w.engine());
        w.load(scene.name);
        w.advance(scene.seconds);
        const RasterDifference d = directAgainstTriangles(w.engine(), 1242, 2280);
        EXPECT_LE(d.most, kRasterBound) << scene.name << " strays from the triangles' raster: " << d.describe();
    }
}
