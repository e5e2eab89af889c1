// The pugilist's quest from the town: the later careers' panel opens the fighting
// tavern, its three stages are completed (a knight sent through the shared picker for
// the last one) and the career panel shows the pugilist unlocked.
#include "knights/careers/NewClassUnlockPanel.h"
#include "platform/ui/selectable.h"
#include "rules/ZNDataManager.h"
#include "shell/game/ZNGameManager.h"
#include "support/play_world.h"

#include <gtest/gtest.h>

TEST(PugilistQuest, FromTheCareersPanelThroughTheTavernToTheUnlockedCareer) {
    PlayWorld w;
    auto& dm = ZNDataManager::Instance();
    auto& p = *dm.playerData;
    p.heroesOwned->clear();
    p.Set_heroesOwned();
    w.load("HomeScene");
    w.advance(1);
    p.set_kingdomLv(30);
    const std::string tavern = "HomeCanvas/FightingTavernPanel/";
    // The town map's button for the later careers (off the first screen of the map).
    w.object("HomeCanvas/Map/Content/Ground/NewClassButton").getComponent<platform::Button>()->click();
    w.advance(1);
    w.tap("HomeCanvas/NewClassUnlockPanel/Career" + std::to_string(int(ZNConstants::CareerType::Pugilist)));
    w.tap("HomeCanvas/NewClassUnlockPanel/EnterButton");
    w.advance(1);
    ASSERT_TRUE(w.shows(tavern + "Tab0"));

    for (auto [id, n] : {std::pair{10075, 100}, {10076, 100}, {10077, 50}, {10078, 5}}) dm.addMaterial(id, n);
    w.tap(tavern + "EnterButton");
    ASSERT_EQ(p.PugilistLv(), 1);
    p.set_Pugilist2_1(30);
    p.set_Pugilist2_2(5);
    p.set_Pugilist2_3(40);
    p.set_Pugilist2_4(20);
    w.tap(tavern + "EnterButton");
    ASSERT_EQ(p.PugilistLv(), 2);
    ASSERT_TRUE(w.shows(tavern + "Tab2/Slots"));

    // The last points come from a three-star knight chosen in the picker and sent.
    p.set_Pugilist4(97);
    const int hash = 424242;
    dm.setHeroOwned(ZNDataManager::CreateHeroId(0, 3), 3, Number(0), hash, "NoMan", Number(1), 0);
    w.tap(tavern + "Tab2/Slots/Slot0/AddButton");
    w.advance(1);
    w.tap("HomeCanvas/HeroesSelect/Grid/Content/Row0/Cell0");
    w.advance(1);
    EXPECT_FALSE(w.shows("HomeCanvas/HeroesSelect"));
    w.tap(tavern + "Tab2/Slots/SendButton");
    w.tap("PopoutConfirmCon/AlertWindow/ConfirmButton");
    w.advance(0.5f);
    EXPECT_EQ(p.Pugilist4(), 100);
    EXPECT_FALSE(dm.GetHeroOwnedByHashcode(hash));

    w.tap(tavern + "EnterButton");
    w.advance(0.5f);
    w.tap("PopoutConfirm/AlertWindow/OkayButton");
    w.advance(1);
    EXPECT_EQ(p.PugilistLv(), 3);
    EXPECT_EQ(dm.getCareerLevelByType(ZNConstants::CareerType::Pugilist), 1);
    EXPECT_FALSE(w.shows("HomeCanvas/FightingTavernPanel"));
    EXPECT_TRUE(w.shows("HomeCanvas/NewClassUnlockPanel/UpgradeButton")) << "an unlocked career can level up";
}
