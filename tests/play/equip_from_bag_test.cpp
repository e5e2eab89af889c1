// From the town's hub to a knight's sheet: a sword from the bag goes into the knight's
// main hand, the sheet's fight force rises and the bag holds one stack less.
#include "knights/roster/KVKnightManagePanel.h"
#include "rules/ZNDataManager.h"
#include "rules/ZNOwnedLists.h"
#include "support/play_world.h"

#include <gtest/gtest.h>

// Follows one sword through the bag, the knight's sheet and the bag again, reading results from
// the screen's texts and from the data manager. The roster and both gear lists are emptied first,
// so the one knight and one sword added afterwards are what Row0/Cell0 means in each grid. The
// taps depend on their order, as each panel is opened from the one before it.
TEST(EquipFromBag, ASwordFromTheBagRaisesTheSheetsFightForceAndLeavesTheBag) {
    PlayWorld w;
    auto& dm = ZNDataManager::Instance();
    auto& p = *dm.playerData;
    p.heroesOwned->clear();
    p.Set_heroesOwned();
    p.handhelds->clear();
    p.equipments->clear();
    // This is the 12 on the right of the capacity text, which goes from 1/12 to 0/12.
    p.set_handheldUnlockedNum(12);
    // The hash, not the id 80005, is what later looks up the knight's main hand.
    const int hash = dm.getKnightUniqHashcode("bag/80005");
    dm.setHeroOwned(80005, 5, Number(0), hash, "knight", Number(100), 0);
    dm.addHandheld(50012, 1, 0, 0, 1);
    w.load("HomeScene");
    w.advance(1);

    w.tap("HomeCanvas/TabBar/LeagueButton");
    w.advance(1);
    w.tap("HomeCanvas/League/BagButton");
    w.advance(1);
    EXPECT_EQ(w.text("HomeCanvas/BagPanel/Capacity"), "容量:1/12");
    w.tap("HomeCanvas/BagPanel/CloseButton");
    w.advance(1);

    w.tap("HomeCanvas/League/KnightButton");
    w.advance(1);
    w.tap("HomeCanvas/KnightManagePanel/Grid/Content/Row0/Cell0");
    w.advance(1);
    // Parsed into a Number because text would compare by character and put "1000" before "999".
    const Number before(w.text("HomeCanvas/HeroDetail/FightForce"));
    w.tap("HomeCanvas/HeroDetail/MasterHandButton");
    w.advance(1);
    EXPECT_EQ(w.text("HomeCanvas/EquipSelect/Title"), "Handheld");
    w.tap("HomeCanvas/EquipSelect/List/Content/Row0/Cell0");
    w.advance(1);
    w.tap("HomeCanvas/EquipSelect/Detail/ActionButton");
    w.advance(1);
    EXPECT_FALSE(w.shows("HomeCanvas/EquipSelect")) << "back on the sheet";
    EXPECT_EQ(dm.GetHeroEquipMasterHand(hash)->equipId(), 50012);
    EXPECT_GT(Number(w.text("HomeCanvas/HeroDetail/FightForce")), before);

    w.tap("HomeCanvas/HeroDetail/CloseButton");
    w.advance(1);
    w.engine().findObjectOfType<KVKnightManagePanel>()->closeBtnTapped(); // its button sits under the top bar
    w.advance(1);
    w.tap("HomeCanvas/League/BagButton");
    w.advance(1);
    EXPECT_EQ(w.text("HomeCanvas/BagPanel/Capacity"), "容量:0/12");
}
