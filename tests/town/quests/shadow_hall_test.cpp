// The shadow hall's three stages: locked tabs, goals met or not, the gifts, the stone
// uses of the third stage and the career unlocked at the end.
#include "platform/engine/object.h"
#include "shell/popouts/YWPopoutController.h"
#include "shell/game/ZNGameManager.h"
#include "town/quests/ShadowHallPanel.h"
#include "town_world.h"

#include <gtest/gtest.h>

namespace {
constexpr const char* kHall = "HomeCanvas/ShadowHallPanel/";

// The stage is stored before the town is entered and the hall opened, so the panel comes up
// already at that stage. The wait lets it settle before the first tap.
struct HallWorld : TownWorld {
    explicit HallWorld(int stage = 0) {
        player().set_AssassinLv(stage);
        enter();
        ShadowHallPanel::open(world.engine());
        world.advance(0.6f);
    }
    ShadowHallPanel& hall() { return *world.engine().findObjectOfType<ShadowHallPanel>(true); }
    // Keeps the message of the last popout found, or an empty text when there is none. Earlier
    // popouts may still exist, so the tests depend on the newest coming last in the search.
    std::string lastMessage() {
        std::string m;
        for (auto* p : world.engine().findObjectsOfType<YWPopoutController>()) m = p->message();
        return m;
    }
    // Sets the amount to n instead of adding n: it adds the difference, which is negative when
    // more is owned. With 39 in stock, give(id, 40) adds 1.
    void give(int id, int n) { dm().addMaterial(id, n - dm().getMaterialNum(id)); }
};
} // namespace

TEST(ShadowHall, TheFirstStageWantsFortyOfEachFragment) {
    HallWorld t;
    EXPECT_TRUE(t.world.shows(std::string(kHall) + "TabButton1/Lock"));
    EXPECT_TRUE(t.world.shows(std::string(kHall) + "TabButton2/Lock"));
    t.world.tap(std::string(kHall) + "TabButton1");
    EXPECT_EQ(t.lastMessage(), ZNGameManager::T("finishLastTask"));

    t.give(10080, 40);
    t.give(10081, 40);
    // One fragment short of forty, with the other two met, so the refusal shows that all three are
    // required.
    t.give(10082, 39);
    t.world.tap(std::string(kHall) + "EnterButton");
    EXPECT_EQ(t.lastMessage(), ZNGameManager::T("taskNotFinish"));
    EXPECT_EQ(t.player().AssassinLv(), 0);

    t.give(10082, 40);
    // Gems and coins are noted first because the world may start with some; the gifts are then
    // checked as increases of 50 and 50,000.
    const int gems = t.dm().GetGem();
    const Number coins = t.dm().GetCoin();
    t.world.tap(std::string(kHall) + "EnterButton");
    EXPECT_EQ(t.player().AssassinLv(), 1);
    for (int id : {10080, 10081, 10082}) EXPECT_EQ(t.dm().getMaterialNum(id), 0) << id;
    EXPECT_EQ(t.dm().getMaterialNum(10079), 5);
    EXPECT_EQ(t.dm().GetGem(), gems + 50);
    EXPECT_EQ(t.dm().GetCoin(), coins + Number(50000));
    // Finishing the stage moves the open panel on to the next tab by itself.
    EXPECT_TRUE(t.world.shows(std::string(kHall) + "Tab1"));
}

TEST(ShadowHall, SecondStageRowsShowTheirDoneMarks) {
    HallWorld t(1);
    for (int id : t.hall().tab2NeedItemId[0]) t.give(id, 100);
    // The stock was changed directly, behind the panel's back, so the marks need a redraw before
    // they are read.
    t.hall().Refresh();
    EXPECT_TRUE(t.world.shows(std::string(kHall) + "Tab1/Row0/Finish"));
    EXPECT_FALSE(t.world.shows(std::string(kHall) + "Tab1/Row1/Finish"));
    t.world.tap(std::string(kHall) + "EnterButton");
    // One complete row is not enough to finish the stage; the level moves only after the loop
    // below has filled the other rows too.
    EXPECT_EQ(t.player().AssassinLv(), 1);
    for (const auto& row : t.hall().tab2NeedItemId)
        for (int id : row) t.give(id, 120);
    t.world.tap(std::string(kHall) + "EnterButton");
    EXPECT_EQ(t.player().AssassinLv(), 2);
    EXPECT_EQ(t.dm().getMaterialNum(10058), 20);
}

// Twenty uses of 5,000 elf stones fill the rite; at 100 the add button is gone and a use
// takes nothing; completing unlocks the assassin.
TEST(ShadowHall, TheLastRiteTakesElfStonesUpToFull) {
    HallWorld t(2);
    // One stone below the price of a use, so the tap is refused and the rite stays at 0.
    t.dm().addElfStoneNum(Number(4999));
    t.world.tap(std::string(kHall) + "Tab2/AddButton");
    EXPECT_EQ(t.lastMessage(), ZNGameManager::T("ElfStoneNotEnough"));
    EXPECT_EQ(t.player().Assassin4(), 0);
    // Tops the stock up to 100,001. Twenty uses at 5,000 take 100,000 and leave 1, and each use
    // raises the rite by 5, which makes 100.
    t.dm().addElfStoneNum(Number(20 * 5000 + 1 - 4999));
    for (int i = 0; i < 20; ++i) t.world.tap(std::string(kHall) + "Tab2/AddButton");
    EXPECT_EQ(t.player().Assassin4(), 100);
    EXPECT_EQ(t.dm().getElfStoneNum(), Number(1));
    EXPECT_FALSE(t.world.shows(std::string(kHall) + "Tab2/AddButton"));
    t.dm().addElfStoneNum(Number(5000));
    // Called directly because the hidden button can no longer be tapped; the method has to refuse
    // by itself when the rite is full.
    t.hall().UseStoneBtnTapped();
    EXPECT_EQ(t.dm().getElfStoneNum(), Number(5001)) << "a use at 100 takes nothing";

    const int gems = t.dm().GetGem();
    t.world.tap(std::string(kHall) + "EnterButton");
    EXPECT_EQ(t.player().AssassinLv(), 3);
    EXPECT_EQ(t.dm().GetGem(), gems + 50);
    EXPECT_EQ(t.dm().getCrystalNum(), Number(5));
    EXPECT_EQ(t.lastMessage(), ZNGameManager::T("finishAssassinTask"));
}
