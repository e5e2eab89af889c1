// From the town's hub to the special-knight collection by taps: the one special
// knight the player owns stands unlocked, the others stay locked.
#include "rules/ZNDataManager.h"
#include "support/play_world.h"

#include <gtest/gtest.h>

#include <string>

// Gives the player one special knight through the data manager before the town loads, then taps
// from the league button through the roster to the collection. Nine cells are checked for their
// locks, and closing the collection must lead back to the roster.
TEST(KnightCollection, TheRosterOpensItAndAnOwnedSpecialKnightIsUnlocked) {
    PlayWorld w;
    auto& dm = ZNDataManager::Instance();
    const int hash = dm.getKnightUniqHashcode("collection/10000004");
    dm.setHeroOwned(10000004, 1, Number(0), hash, "knight", Number(100), 0);
    w.load("HomeScene");
    w.advance(1);

    w.tap("HomeCanvas/TabBar/LeagueButton");
    w.advance(1);
    w.tap("HomeCanvas/League/KnightButton");
    w.advance(1);
    w.tap("HomeCanvas/KnightManagePanel/CollectionButton");
    w.advance(1);
    ASSERT_TRUE(w.shows("HomeCanvas/IllustrationPanel"));
    // The cell number runs on across the rows, three to a row: cell 3 is Row1/Cell3, not
    // Row1/Cell0.
    const auto cell = [](int i) {
        return "HomeCanvas/IllustrationPanel/Grid/Content/Row" + std::to_string(i / 3) + "/Cell" + std::to_string(i);
    };
    for (int i = 0; i < 9; ++i) EXPECT_EQ(w.shows(cell(i) + "/Lock"), i != 3) << "cell " << i;
    EXPECT_FALSE(w.text(cell(3) + "/Name").empty());

    w.tap("HomeCanvas/IllustrationPanel/CloseButton");
    w.advance(1);
    EXPECT_FALSE(w.shows("HomeCanvas/IllustrationPanel"));
    EXPECT_TRUE(w.shows("HomeCanvas/KnightManagePanel")) << "back in the roster";
}
