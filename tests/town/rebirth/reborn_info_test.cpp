// The rebirth widget of the town: what it shows before and after the first rebirth, its
// live balances, and its first-time introductions of the store and the player card.
#include "battle/scene/KVShowTopDownAnim.h"
#include "foundations/NotificationCenter.h"
#include "rebirth_world.h"
#include "town/rebirth/KVRebornInfo.h"

#include <gtest/gtest.h>

namespace {
// The trailing slash lets the tests append the name of a child directly.
const std::string kWidget = "HomeCanvas/RebornInfo/";
const std::string kStore = "HomeCanvas/TopMenu/Viewport/ElfStoreButton";
} // namespace

// A balance that arrives while the town is open changes the number at once, but whether its box is
// visible is decided when the widget is set up. Having stones does not bring out the store button;
// that waits for a rebirth.
TEST(RebornInfo, BeforeTheFirstRebirthOnlyABalanceShowsAndOnlyWhenThereIsOne) {
    RebirthWorld t;
    t.enter();
    EXPECT_FALSE(t.shown(kWidget + "ElfStoneTrans"));
    EXPECT_FALSE(t.shown(kWidget + "CrystalTrans"));
    EXPECT_FALSE(t.shown(kStore));

    t.dm().addElfStoneNum(Number(30)); // a rebate, then the widget is refreshed
    EXPECT_EQ(t.text(kWidget + "ElfStoneTrans/Num"), "30") << "written while hidden";
    // Setting the widget up again is what makes the box appear, now that the balance is above
    // zero.
    t.world.engine().findObjectOfType<KVRebornInfo>()->initRebornInfoPanel();
    EXPECT_TRUE(t.shown(kWidget + "ElfStoneTrans"));
    EXPECT_FALSE(t.shown(kStore));
    EXPECT_EQ(t.settings().FirstTimeShowRelicStore(), 0);
}

TEST(RebornInfo, BalancesPostedWhileTheTownIsOpenShowAtOnce) {
    RebirthWorld t;
    t.dm().SetDimension(2);
    // Both introductions are marked as done before entering, so neither opens over the balances
    // under test.
    t.settings().set_FirstTimeShowRelicStore(1);
    t.settings().set_FirstTimeShowShare(1);
    t.enter();
    EXPECT_EQ(t.world.text(kWidget + "RebornTimes"), "Rebirths: 2");
    // After a rebirth the crystals show before any have been added, unlike in the kingdom of the
    // test above.
    EXPECT_TRUE(t.shown(kWidget + "CrystalTrans"));
    t.dm().addElfStoneNum(Number(1234));
    t.dm().addCrystalNum(Number(7));
    EXPECT_EQ(t.world.text(kWidget + "ElfStoneTrans/Num"), Number(1234).ToString());
    EXPECT_EQ(t.world.text(kWidget + "CrystalTrans/Num"), "7");
}

TEST(RebornInfo, TheFirstVisitsAfterARebirthIntroduceTheStoreThenThePlayerCard) {
    RebirthWorld t;
    std::vector<std::string> highlights;
    // Bound before the town is entered, so that a highlight started during the visit cannot be
    // missed.
    KVRebornInfoHooks::of(t.world.engine()).startHighlight.bind([&](const std::string& n) { highlights.push_back(n); });
    t.dm().SetDimension(1);
    t.enter();
    EXPECT_TRUE(t.shown(kStore));
    // The flag is set on entry, before the introduction has played, so leaving early does not
    // bring it back.
    EXPECT_EQ(t.settings().FirstTimeShowRelicStore(), 1);
    EXPECT_TRUE(t.settings().IsShowCrossTip());
    auto& menu = *t.world.engine().findObjectOfType<KVShowTopDownAnim>();
    EXPECT_FALSE(menu.showState) << "the top menu starts folded";
    t.world.advance(1.1f);
    EXPECT_TRUE(menu.showState) << "opened for the introduction";
    EXPECT_TRUE(highlights.empty());
    // The highlight follows about a second after the menu has opened, since the button it points
    // at sits in that menu.
    t.world.advance(1.0f);
    EXPECT_EQ(highlights, std::vector<std::string>{"tut_relic_store"});
    // One introduction per visit: the player card waits for the next entry.
    EXPECT_FALSE(t.at("HomeCanvas/SharePanel").activeSelf());

    t.enter(); // the next visit: the player card, once
    EXPECT_EQ(t.settings().FirstTimeShowShare(), 1);
    t.world.advance(0.5f);
    EXPECT_TRUE(t.at("HomeCanvas/SharePanel").activeSelf());
    t.world.tap("HomeCanvas/SharePanel/CloseButton");
    t.world.advance(0.5f);
    t.enter();
    t.world.advance(2.5f);
    EXPECT_FALSE(t.at("HomeCanvas/SharePanel").activeSelf());
    // Still the one highlight from the first visit, after two more entries.
    EXPECT_EQ(highlights.size(), 1u);
}
