// The player information bar as the town shows it: live balances and the buttons whose
// panels come later.
#include "platform/ui/builder.h"
#include "shell/game/YWPlayerInfoController.h"
#include "shell/game/ZNGameManager.h"
#include "town_world.h"

#include <gtest/gtest.h>

TEST(TownTopBar, CoinsAndGemsFollowEveryChange) {
    TownWorld t;
    t.enter();
    // The bar has to show the balance on entry, before a change has told it anything.
    EXPECT_EQ(t.world.text("HomeCanvas/TopBar/Coin/CoinText"), t.dm().GetCoin().ToString());
    t.dm().AddCoin(Number("123456789"));
    // No frame runs between the change and the check, so the label must be updated by the change
    // itself and not by a later poll.
    EXPECT_EQ(t.world.text("HomeCanvas/TopBar/Coin/CoinText"), t.dm().GetCoin().ToString());
    // The argument is the difference that brings the balance to exactly 1234.
    t.dm().ChangeGem(1234 - t.dm().GetGem());
    EXPECT_EQ(t.world.text("HomeCanvas/TopBar/Gem/GemText"), Number(1234).ToString());
}

TEST(TownTopBar, TheTargetAndAchievementButtonsOpenTheirPanelsAndTheStoreGetsItsTabs) {
    TownWorld t;
    t.enter();
    for (const char* button : {"TargetButton", "AchieveButton"})
        t.world.tap(std::string("HomeCanvas/TopBar/") + button);
    for (const char* panel : {"HomeCanvas/TargetPanel", "HomeCanvas/AchievementPanel"})
        EXPECT_TRUE(t.world.object(panel).activeSelf()) << panel;
    // The labels come in the order of the taps, and neither of these two panels pauses the game,
    // unlike the store below.
    EXPECT_EQ(t.world.fakes().analytics->labels("ClickEvent"), (std::vector<std::string>{"Target", "Achieve"}));
    EXPECT_FALSE(ZNGameManager::Instance().isGamePaused);

    std::vector<std::pair<bool, bool>> filled;
    // The hook records both flags in place of filling the store, which shows that they are passed
    // on unchanged and only once.
    YWPlayerInfoController::hooks(t.world.engine()).initInPurchaseStore.bind([&](bool a, bool b) {
        filled.emplace_back(a, b);
    });
    auto& bar = *t.world.engine().findObjectOfType<YWPlayerInfoController>();
    // Starts hidden, so that being active at the end proves the button opened it.
    auto store = platform::ui::panel(t.world.object("HomeCanvas"), "Store", {600, 600}).active(false);
    bar.inPurchaseStorePanelGP = store.object();
    bar.inPurchaseStoreBtnTapped(true, true);
    EXPECT_EQ(filled, (std::vector<std::pair<bool, bool>>{{true, true}}));
    EXPECT_TRUE(ZNGameManager::Instance().isGamePaused);
    EXPECT_TRUE(store.object().activeSelf());
}
