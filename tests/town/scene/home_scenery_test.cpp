// The town's scenery: the battle team on the square with its talker, and the town's
// look by dimension with its chickens.
#include "platform/engine/object.h"
#include "platform/ui/graphic.h"
#include "shell/game/ZNGameManager.h"
#include "town/scene/KVHomeSkin.h"
#include "town/scene/KVTalk.h"
#include "town_world.h"

#include <gtest/gtest.h>

#include <set>

namespace {
// The path ends in a slash because the tests append a seat name and a child to it, as in
// "Knight0/Bubble/Text".
const std::string kSquare = "HomeCanvas/Map/Content/Ground/Square/";

// The counter lives across calls and tests, so each hire hashes a new key ("square1", "square2")
// and two knights of one team do not share a key. The returned hash is what SetHeroTeam takes to
// put this knight in a seat.
int hire(TownWorld& t, int id) {
    static int n = 0;
    const int hash = t.dm().getKnightUniqHashcode("square" + std::to_string(++n));
    t.dm().setHeroOwned(id, 1, Number(0), hash, "knight", Number(100), 0);
    return hash;
}
// Both lookups are dereferenced without a check, so a missing square or seat ends the run instead
// of failing one expectation. Seats count from 0.
platform::Object& seat(TownWorld& t, int i) {
    return *t.world.engine().find("HomeCanvas/Map/Content/Ground/Square")->find("Knight" + std::to_string(i));
}
// Reads the part's own active flag, whatever the state of its parents.
bool shows(platform::Object& seatObj, const char* part) { return seatObj.find(part)->activeSelf(); }
// Compares with the translated text, so it follows the current language. The keys count from 1 up
// to and including kLines.
bool isTalkLine(const std::string& text) {
    for (int i = 1; i <= KVTalk::kLines; ++i)
        if (text == ZNGameManager::T("C7Talk" + std::to_string(i))) return true;
    return false;
}
KVHomeSkin& skin(TownWorld& t) { return *t.world.engine().findObjectOfType<KVHomeSkin>(); }
// The chicken groups shown, by index.
std::set<int> groupsShown(KVHomeSkin& s) {
    // One active chicken is enough for its group to count, and the set keeps a group with several
    // of them as one entry.
    std::set<int> out;
    for (int g = 0; g < KVHomeSkin::kGroups; ++g)
        for (auto& c : s.chickenGroups[size_t(g)])
            if (c->activeSelf()) out.insert(g);
    return out;
}
} // namespace

TEST(HomeScenery, TwoKnightsStandOnTwoSpotsAndOneOfThemTalks) {
    for (uint32_t seed : {1u, 2u, 3u, 4u, 5u}) {
        SCOPED_TRACE(seed);
        TownWorld t;
        t.dm().SetHeroTeam(1, hire(t, 100001));
        t.dm().SetHeroTeam(4, hire(t, 212345));
        // Seeded after hiring and before the town opens, so that the choice of spots and talker
        // repeats for a given seed.
        t.world.engine().random().InitState(seed);
        t.enter();
        auto& talk = *t.world.engine().findObjectOfType<KVTalk>();
        // Positions are compared as exact floats, which holds only while a seat takes over its
        // spot's coordinates unchanged.
        std::set<std::pair<float, float>> spots;
        for (int i = 0; i < KVTalk::kSpots; ++i) {
            auto& p = talk.positions[size_t(i)]->transform.anchoredPosition;
            spots.insert({p.x, p.y});
        }
        auto at = [&](int i) {
            auto& p = seat(t, i).transform.anchoredPosition;
            return std::pair{p.x, p.y};
        };
        // Standing on a spot is not enough: the next check also fails if both knights were put on
        // the same one.
        EXPECT_TRUE(spots.count(at(1)) && spots.count(at(4)));
        EXPECT_NE(at(1), at(4));
        for (int i = 0; i < KVTalk::kSeats; ++i) EXPECT_EQ(shows(seat(t, i), "Shadow"), i == 1 || i == 4) << i;
        // An assertion rather than an expectation, because the index goes on to build the path of
        // the bubble read below.
        ASSERT_TRUE(talk.talkIndex == 1 || talk.talkIndex == 4);
        for (int i = 0; i < KVTalk::kSeats; ++i) EXPECT_EQ(shows(seat(t, i), "Bubble"), i == talk.talkIndex);
        EXPECT_TRUE(isTalkLine(t.world.text(kSquare + "Knight" + std::to_string(talk.talkIndex) + "/Bubble/Text")));
    }
}

TEST(HomeScenery, AnEmptyTeamStillTalksFromSeatZeroEveryTenSeconds) {
    TownWorld t;
    t.enter();
    for (int i = 0; i < KVTalk::kSeats; ++i) EXPECT_FALSE(shows(seat(t, i), "Shadow"));
    EXPECT_TRUE(shows(seat(t, 0), "Bubble"));
    const std::string bubble = kSquare + "Knight0/Bubble/Text";
    std::set<std::string> lines;
    // Each round reads the line first and then lets one full interval pass, giving 30 samples.
    // More than five different ones must turn up, which still allows the same line twice in a row.
    for (int tick = 0; tick < 30; ++tick) {
        const std::string line = t.world.text(bubble);
        EXPECT_TRUE(isTalkLine(line)) << line;
        lines.insert(line);
        t.world.advance(10.0f);
    }
    EXPECT_GT(lines.size(), 5u) << "the line changes";
    // The loop stops on a whole number of intervals, so the two waits of 4 s reach only 8 s into
    // the next one. Longer waits would cross the change and break the comparison.
    t.world.advance(4.0f);
    const std::string held = t.world.text(bubble);
    t.world.advance(4.0f);
    EXPECT_EQ(t.world.text(bubble), held) << "not before ten seconds";
}

TEST(HomeScenery, TheTownTakesTheLookOfThePlayersDimension) {
    // The opacity rises by 15 per dimension and stops at 255: 16 gives 240, 17 gives exactly 255,
    // and 40 would give 600 but is held at 255.
    struct Case {
        int dimension;
        int alpha;
    } cases[] = {{1, 15}, {16, 240}, {17, 255}, {40, 255}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dimension);
        EXPECT_EQ(KVHomeSkin::alphaOf(c.dimension), c.alpha);
        TownWorld t;
        t.dm().SetDimension(c.dimension);
        t.enter();
        KVHomeSkin& s = skin(t);
        for (auto& img : s.townImages) {
            ASSERT_TRUE(img) << "each of the six town images is on the map";
            EXPECT_FLOAT_EQ(img->color.a, float(c.alpha) / 255.0f);
        }
        // Without this the loop over the tiles would pass on an empty list and prove nothing.
        ASSERT_FALSE(s.sceneryTiles.empty());
        for (auto& tile : s.sceneryTiles) EXPECT_EQ(tile->sprite, KVHomeSkin::scenerySprite(c.dimension));
        const auto shown = groupsShown(s);
        // Must hold before the set's first element is read, since an empty set has none.
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(*shown.begin(), ZNDataManager::Rand(0, KVHomeSkin::kGroups, c.dimension, 0));
        s.changeSkinByDimension(c.dimension);
        EXPECT_EQ(groupsShown(s), shown) << "a dimension always shows the same group";
    }
}

// Each of the first six dimensions has a scenery of its own; later ones go round again,
// and a town that showed another dimension gets the first one's back.
TEST(HomeScenery, EachDimensionHasItsOwnScenery) {
    // A set drops duplicates, so its size reaches kSceneries only if no two dimensions share a
    // sprite.
    std::set<std::string> sceneries;
    for (int d = 0; d < KVHomeSkin::kSceneries; ++d) sceneries.insert(KVHomeSkin::scenerySprite(d));
    EXPECT_EQ(sceneries.size(), size_t(KVHomeSkin::kSceneries));
    EXPECT_EQ(KVHomeSkin::scenerySprite(6), KVHomeSkin::scenerySprite(0));
    // A negative dimension does not wrap to the end as a plain modulo might suggest: -1 gives
    // scenery 0, not 5.
    EXPECT_EQ(KVHomeSkin::scenerySprite(-1), KVHomeSkin::scenerySprite(0));
    TownWorld t;
    t.dm().SetDimension(3);
    t.enter();
    KVHomeSkin& s = skin(t);
    EXPECT_EQ(s.sceneryTiles.front()->sprite, KVHomeSkin::scenerySprite(3));
    // Dimension 0 does change the ground tiles, although it leaves the images' opacity and the
    // chickens alone, as the next test shows.
    s.changeSkinByDimension(0);
    EXPECT_EQ(s.sceneryTiles.back()->sprite, KVHomeSkin::scenerySprite(0));
}

TEST(HomeScenery, DimensionZeroAndNegativeGroupsLeaveTheTownAsItIs) {
    TownWorld t;
    t.enter();
    KVHomeSkin& s = skin(t);
    const auto before = groupsShown(s);
    const float alpha = s.townImages[0]->color.a;
    s.changeSkinByDimension(0);
    s.showChikenGroup(-1);
    EXPECT_EQ(groupsShown(s), before);
    EXPECT_FLOAT_EQ(s.townImages[0]->color.a, alpha);
    s.showChikenGroup(7);
    EXPECT_TRUE(groupsShown(s).count(2)) << "7 mod 5";
    // The opacity of 30 belongs to dimension 2 while the index already stands at 3, so a call
    // applies the current index and then steps on: first 1 (15), then 2 (30).
    s.TestHomeSkin();
    s.TestHomeSkin();
    EXPECT_EQ(s.testIndex, 3);
    EXPECT_FLOAT_EQ(s.townImages[0]->color.a, 30.0f / 255.0f);
}
