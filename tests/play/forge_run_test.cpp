// From the town's forge to the bag: ten weapons forged from materials at forge level 1
// arrive in the bag's weapon tab, and the forge's level bar has moved.
#include "rules/ZNDataManager.h"
#include "rules/ZNOwnedLists.h"
#include "shell/game/ZNGameManager.h"
#include "support/play_world.h"

#include <gtest/gtest.h>
#include <sstream>

TEST(ForgeRun, TenWeaponsFromTheTownForgeLandInTheBag) {
    PlayWorld w;
    auto& dm = ZNDataManager::Instance();
    auto& p = *dm.playerData;
    p.set_kingdomLv(1);
    p.handhelds->clear();
    p.equipments->clear();
    p.materials->clear();
    p.set_handheldUnlockedNum(12);
    p.forge()->set_forgeExp(0);
    dm.settingData->set_tut_forge(1);
    // Ten forges' worth of the weapon recipe of level 1.
    for (const auto& row : dm.ReadFromCSV("forgeMaterial"))
        if (ZNDataManager::getInteger(row["level"]) == 1 && ZNDataManager::getInteger(row["type"]) == 1) {
            std::stringstream cell(row.getString("materials"));
            std::string entry;
            while (std::getline(cell, entry, '|'))
                dm.addMaterial(std::stoi(entry.substr(0, entry.find(':'))), 10 * std::stoi(entry.substr(entry.find(':') + 1)));
        }
    w.load("HomeScene");
    w.advance(1);

    w.tap("HomeCanvas/TabBar/ForgeButton");
    w.advance(1);
    ASSERT_TRUE(w.shows("HomeCanvas/ForgePanel/ForgeTabPanel/Materials"));
    // The town's forge opens on the kind the stock pays for.
    EXPECT_EQ(w.text("HomeCanvas/ForgePanel/ForgeTabPanel/Materials/Title"), ZNGameManager::T("ForgeWeapon"));
    // The town's offer buttons stay under the open forge.
    ASSERT_TRUE(w.shows("HomeCanvas/ChargeGiftButton"));
    w.tap("HomeCanvas/ForgePanel/ForgeTabPanel/Kinds/WeaponButton");
    w.advance(0.5f);
    w.tap("HomeCanvas/ForgePanel/ForgeTabPanel/Materials/ForgeTen");
    w.advance(3);
    ASSERT_TRUE(w.shows("HomeCanvas/ForgePanel/TenResults/Cards/Card9"));
    EXPECT_EQ(w.text("HomeCanvas/ForgePanel/ForgeTabPanel/ExpBack/ExpText"), "10/30");
    w.tap("HomeCanvas/ForgePanel/TenResults/OkButton");
    w.advance(1);
    w.tap("HomeCanvas/ForgePanel/CloseButton");
    w.advance(1);

    w.tap("HomeCanvas/TabBar/LeagueButton");
    w.advance(1);
    w.tap("HomeCanvas/League/BagButton");
    w.advance(1);
    int weapons = 0;
    for (const auto& s : dm.GetAllUnequipHandheld(false)) {
        EXPECT_EQ(s->lv(), 1);
        weapons += s->num();
    }
    EXPECT_EQ(weapons, 10);
    const size_t stacks = dm.GetAllUnequipHandheld(false).size();
    EXPECT_EQ(w.text("HomeCanvas/BagPanel/Capacity"), "容量:" + std::to_string(stacks) + "/12");
    EXPECT_TRUE(w.shows("HomeCanvas/BagPanel/Cards/Content/Row0/Card0/Button/Picture"));
}
