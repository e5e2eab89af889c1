// The town's look, drawn by the software renderer and compared pixel for pixel with the
// pictures in golden/: a fresh kingdom, a kingdom in mid-game, and the scenery of each of
// the six dimension skins. After an intended change of the look, copy the new frame the
// failing test names over the golden. Drawn at half size, as the window opens. Each frame
// stays within a few shades of the same frame drawn with SDL's triangles.
#include "foundations/Number.h"
#include "platform/sdl/screenshot.h"
#include "rules/ZNDataManager.h"
#include "support/play_world.h"
#include "support/png_pixels.h"
#include "support/raster_compare.h"
#include "support/town_offers.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

namespace {
namespace fs = std::filesystem;

// A kingdom with everything on arrival already seen: the offers, the updates, the lessons.
void settled(ZNDataManager& dm) {
    auto& s = *dm.settingData;
    s.set_tut_hire(1);
    s.set_tut_start_game(1);
    s.set_tut_deco(1);
    s.set_tut_house(1);
    s.set_allNewVersion(true);
    s.set_SignUpDone(1);
    s.set_ChargeGiftFirstShow(true);
    s.set_FirstTimeShowRelicStore(1);
    s.set_FirstTimeShowShare(1);
}

// Three knights of the team on the square, so the picture shows them and a bubble.
void team(ZNDataManager& dm) {
    const int careers[] = {5, 1, 3};
    for (int i = 0; i < 3; ++i) {
        const int hash = dm.getKnightUniqHashcode("golden/" + std::to_string(i));
        dm.setHeroOwned(careers[i], 1, Number(0), hash, "knight", Number(0), 0);
        dm.SetHeroTeam(i, hash);
    }
}

void midGame(ZNDataManager& dm, int dimension) {
    settled(dm);
    auto& p = *dm.playerData;
    p.set_kingdomName("Evergard");
    p.set_sex(1);
    p.set_kingdomLv(3);
    p.set_newBestLevel(72);
    p.set_SumMaxPassLevel(72);
    p.set_maxPassLevel(72);
    dm.SetDimension(dimension);
    team(dm);
}

struct Shot {
    std::string name;
    std::function<void(ZNDataManager&)> setup;
};

// The frame after a few seconds in the town written to `file`; false with the reason in `error`.
bool townFrame(const Shot& shot, const fs::path& file, std::string& error) {
    PlayWorld w;
    platform::sdl::mediaFor(w.engine());
    shot.setup(ZNDataManager::Instance());
    w.load("HomeScene");
    w.advance(3);
    while (closeTownOffer(w)) w.advance(1);
    if (!platform::sdl::renderToPng(w.engine(), 621, 1140, file, &error)) return false;
    const RasterDifference d = directAgainstTriangles(w.engine(), 621, 1140);
    EXPECT_LE(d.most, kRasterBound) << shot.name << " strays from the triangles' raster: " << d.describe();
    return true;
}
} // namespace

TEST(TownGolden, TheTownLooksAsItsPictures) {
    std::vector<Shot> shots = {{"town_fresh", [](ZNDataManager&) {}},
                               {"town_mid_game", [](ZNDataManager& dm) { midGame(dm, 0); }}};
    for (int d = 1; d < 6; ++d)
        shots.push_back({"town_dimension_" + std::to_string(d), [d](ZNDataManager& dm) { midGame(dm, d); }});
    const fs::path out = fs::current_path() / "golden_town";
    fs::create_directories(out);
    for (const Shot& shot : shots) {
        SCOPED_TRACE(shot.name);
        std::string error;
        const fs::path frame = out / (shot.name + ".png");
        ASSERT_TRUE(townFrame(shot, frame, error)) << error;
        const fs::path golden = fs::path(VANTORELS_TOWN_GOLDEN_DIR) / (shot.name + ".png");
        const std::string differs = pixelsDiffer(frame, golden);
        EXPECT_EQ(differs, "") << "the town no longer looks like " << golden << "; the new frame is " << frame;
    }
}
