// The mana gift: its window from the first run's end or the fixed one, and its three
// purchases paid in gems, each refused whole when the bag or the gems fall short.
#include "shell/game/ZNGameManager.h"
#include "shop/offers/KVManaGift.h"
#include "store_screen.h"

#include <algorithm>

using T = ZNGameManager;

namespace {
// Opens the mana gift from the town and buys from it with gems, checking the bag, the balance and
// the last message. Each test calls enter() first, and initManaGiftPanel() must run after a change
// of clock or window, because it decides whether the town's button is shown. buy() needs the panel
// open; the full-bag test calls the handler directly instead.
struct ManaGift : StoreScreen {
    KVManaGift& gift() { return *w.world->engine().findObjectOfType<KVManaGift>(true); }
    bool buttonShown() { return w.world->shows("HomeCanvas/ManaGiftButton"); }
    void openGift() {
        w.world->tap("HomeCanvas/ManaGiftButton");
        w.world->advance(0.5f);
    }
    void buy(int n) {
        w.world->tap("HomeCanvas/ManaGiftPanel/BuyButton" + std::to_string(n));
        w.world->frames(1);
    }
    // Sums the whole set, so the check holds whichever of its four potions was given. The array
    // reference lets only sets of exactly four compile.
    int potions(const int (&set)[4]) {
        int n = 0;
        for (int id : set) n += w.dm().getPotionNum(id);
        return n;
    }
};
}  // namespace

TEST_F(ManaGift, TheWindowEndsAtTheFirstRunsEndOrElseTheFixedOne) {
    // chosenEnd picks the player's own end time over the fixed one, midnight at the start of
    // 2019-05-31. The end itself is outside the window: 11:00 shows the gift, 12:00 does not. A
    // text that is no time hides it.
    struct Case {
        bool chosenEnd;
        std::string end;
        int year, month, day, hour;
        bool shown;
    } cases[] = {
        {false, "", 2019, 5, 30, 23, true},
        {false, "", 2019, 5, 31, 0, false},
        {true, "20260510120000", 2026, 5, 10, 11, true},
        {true, "20260510120000", 2026, 5, 10, 12, false},
        {true, "not a time", 2026, 5, 4, 10, false},
    };
    enter();
    for (const auto& c : cases) {
        w.dm().settingData->set_show7Days0524(c.chosenEnd);
        w.dm().playerData->set_manaGiftEndTime(c.end);
        w.clockAt(c.year, c.month, c.day, c.hour);
        gift().initManaGiftPanel();
        EXPECT_EQ(buttonShown(), c.shown) << c.end << " at " << c.year << "-" << c.month << "-" << c.day;
        EXPECT_EQ(gift().activityState, c.shown);
    }
}

TEST_F(ManaGift, NinetyEightGemsBuyTheFirstPotionAndFewerBuyNothing) {
    enter();
    auto& dm = w.dm();
    dm.settingData->set_show7Days0524(true);
    dm.playerData->set_manaGiftEndTime("20260511100000");
    gift().initManaGiftPanel();
    openGift();
    // Exactly the first price, so the balance falls to 0 and the third purchase is sure to be
    // short.
    dm.ChangeGem(98 - dm.GetGem());
    const int before = potions(KVManaGift::kPotionSet1);
    buy(1);
    EXPECT_EQ(dm.GetGem(), 0);
    EXPECT_EQ(potions(KVManaGift::kPotionSet1), before + 1);
    buy(3);
    EXPECT_EQ(lastMessage(), T::T("DiamondNotEnough"));
    EXPECT_EQ(dm.getMaterialNum(KVManaGift::kMaterial), 0);
    EXPECT_TRUE(w.world->shows("PopoutConfirmCon/AlertWindow/CancelButton")) << "the store is offered";
    // The store offer has to be closed before the gift's button is tapped again.
    w.world->tap("PopoutConfirmCon/AlertWindow/CancelButton");
    w.world->advance(1.0f);

    // Added to a balance of 0, this is exactly the third price.
    dm.ChangeGem(298);
    buy(3);
    EXPECT_EQ(dm.getMaterialNum(KVManaGift::kMaterial), 1);
    EXPECT_EQ(dm.GetGem(), 0);
}

TEST_F(ManaGift, AFullPotionBagRefusesThePotionsAndKeepsTheGems) {
    enter();
    auto& dm = w.dm();
    dm.ChangeGem(1000 - dm.GetGem());
    // Adds one potion of a new id at a time until the bag has no room for another. The bound on
    // ids ends the loop in any case, and the assertion then catches a bag that is still not full.
    for (int id = 10001; !dm.checkPotionUpToMaxNum(1) && id < 10300; ++id) dm.addPotion(id, false, 1);
    ASSERT_TRUE(dm.checkPotionUpToMaxNum(1));
    gift().buyBtn2Tapped();
    EXPECT_EQ(lastMessage(), T::T("Inventory_Full_Buy"));
    EXPECT_EQ(dm.GetGem(), 1000);
}

TEST_F(ManaGift, TheCountdownPutsTheDaysInFrontPastADay) {
    enter();
    EXPECT_EQ(KVManaGift::countdownText(3661), "01:01:01");
    // Exactly one day still reads as 24 hours; the day part appears only above it. 90061 is 86400
    // + 3661, hence one day and 01:01:01.
    EXPECT_EQ(KVManaGift::countdownText(86400), "24:00:00");
    EXPECT_EQ(KVManaGift::countdownText(90061), "1" + T::T("C5_Days") + " 01:01:01");
}
