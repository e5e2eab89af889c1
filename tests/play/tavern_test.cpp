// From the castle town into the tavern: two knights hired from their seats are in the
// roster, on the town's knight count and in the save written on leaving.
#include "data/GDEDataManager.h"
#include "knights/hire/KVHirePanel.h"
#include "platform/engine/engine.h"
#include "platform/engine/quit_signal.h"
#include "rules/ZNDataManager.h"
#include "rules/ZNOwnedLists.h"
#include "shell/game/ZNGameManager.h"
#include "support/play_world.h"
#include "foundations/Utility.h"

#include <filesystem>
#include <gtest/gtest.h>

TEST(Tavern, TwoKnightsHiredInTheTownAreCountedAndSaved) {
    PlayWorld w;
    auto& dm = ZNDataManager::Instance();
    w.load("HomeScene");
    w.advance(1);
    // Held by reference so that later reads see the hires. The old size marks where they begin:
    // with 4 knights at the start, the new ones sit at indexes 4 and 5.
    const auto& roster = owned::heroes(*dm.playerData);
    const size_t before = roster.size();
    ASSERT_TRUE(KVHirePanel::open(w.engine()));  // the league hub's hire button
    w.advance(1);
    std::vector<int> ids;
    for (int seat : {3, 7}) {
        // Noted before the hire, so the later checks compare with the candidate who sat there, in
        // the order seat 3, then seat 7.
        ids.push_back(dm.getEmployer(seat)->employerId());
        w.tap("HomeCanvas/HirePanel/Seats/Seat" + std::to_string(seat));
        w.advance(0.5f);
        w.tap("HomeCanvas/HirePanel/EmployerDetailPanel/HireButton");
        w.advance(1);
    }
    ASSERT_EQ(roster.size(), before + 2);
    EXPECT_EQ(roster[before]->id(), ids[0]);
    EXPECT_EQ(roster[before + 1]->id(), ids[1]);
    EXPECT_EQ(dm.settingData->tut_hire(), 1);
    w.tap("HomeCanvas/HirePanel/CloseButton");
    w.advance(1);
    // With 4 knights before and room for 10 this gives "6/10", which then fills the {0} of the
    // translated text.
    const std::string count = std::to_string(before + 2) + "/" + std::to_string(dm.getMaxKnightHireNum());
    EXPECT_EQ(w.text("HomeCanvas/Info/KnightsText"),
              Utility::ReplaceAll(ZNGameManager::T("A_HireKnights"), "{0}", count));

    // The keys are taken while the roster is still loaded; the saved entries are looked up by them
    // afterwards.
    const std::string first = roster[before]->Key(), second = roster[before + 1]->Key();
    // Any earlier save is removed, so the file found after quitting must have been written by the
    // quit.
    std::filesystem::remove(w.dataDir() / "gde_mod_data.bytes");
    platform::quitRun(w.engine());
    w.frames(5);
    ASSERT_TRUE(std::filesystem::exists(w.dataDir() / "gde_mod_data.bytes"));
    w.engine().settings().deleteAll();  // the file alone
    GDEDataManager::LoadModData();
    EXPECT_EQ(GDEDataManager::GetInt(first, "id", 0), ids[0]);
    EXPECT_EQ(GDEDataManager::GetInt(second, "id", 0), ids[1]);
    // A missing entry reads as the default 0, so this passes only if the flag was really saved.
    EXPECT_EQ(GDEDataManager::GetInt("settings", "tut_hire", 0), 1);
}
