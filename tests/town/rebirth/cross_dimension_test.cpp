// The dimension report at the town's start and the loading panel handed to the back key.
#include "platform/services/fake_services.h"
#include "rebirth_world.h"
#include "shell/game/KVAndroidBackController.h"

#include <gtest/gtest.h>

// Starts the town for four mixes of edition, dimension and account, and counts the calls that
// reach the fake host. Only the second mix reports; the others each lack one condition. The exit
// flag is raised before the start, so finding it lowered proves that the start resets it,
// reporting or not. The call carries dimension, account, kingdom name and creation time in that
// order. A second start reports again, and the creation time must stay the same rather than be
// made anew.
TEST(CrossDimensionReport, GoesToTheHostForACreatedRoleOfAReturnedKingdomOnly) {
    struct Case {
        const char* edition;
        int dimension;
        const char* account;
        size_t reports;
    } cases[] = {{"TORVEN", 0, "wq-1", 0}, {"TORVEN", 1, "wq-1", 1}, {"TORVEN", 1, "", 0}, {"GP", 1, "wq-1", 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.edition) + " dimension " + std::to_string(c.dimension) + " account '" +
                     c.account + "'");
        RebirthWorld t(c.edition);
        t.player().set_kingdomName("Avalon");
        t.player().set_WQAccount(c.account);
        t.dm().SetDimension(c.dimension);
        t.settings().set_FirstTimeShowRelicStore(1);
        t.settings().set_FirstTimeShowShare(1);
        KVAndroidBackController::Instance().isExiting = true;
        t.enter();
        const auto calls = t.world.fakes().host->calls("crossDimensionSubmit");
        ASSERT_EQ(calls.size(), c.reports);
        EXPECT_FALSE(KVAndroidBackController::Instance().isExiting);
        EXPECT_EQ(KVAndroidBackController::Instance().loadingPanel.get(),
                  &t.at("HomeCanvas/LoadingPanel"));
        if (c.reports == 0) continue;
        const std::string created = t.player().roleCreateUnixTime();
        EXPECT_FALSE(created.empty());
        EXPECT_EQ(calls[0].args, (std::vector<std::string>{"1", "wq-1", "Avalon", created}));
        t.enter(); // again at every start, with the same creation time
        EXPECT_EQ(t.world.fakes().host->calls("crossDimensionSubmit").size(), 2u);
        EXPECT_EQ(t.player().roleCreateUnixTime(), created);
    }
}
