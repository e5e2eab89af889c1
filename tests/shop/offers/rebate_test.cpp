// The charge and spending rebates in the town: thresholds met exactly, each tier paid
// once, the bag and roster refusals that grant nothing, the knight of a knight tier made
// at the claim, and the spending window's countdown and end.
#include "knights/roster/KVHeroInfo.h"
#include "rebate_world.h"
#include "shop/offers/KVSingleCharge.h"
#include "shop/offers/RebateRewards.h"

#include <gtest/gtest.h>

namespace {
using W = RebateWorld;
Number rebateCoins(W& w) { return w.dm().GetCoin(); }
int got(const GDEIntListRef& list, int i) { return rebaterewards::gotState(list, i); }
// Pieces in a bag, counting each stack's items.
int rebateOwned(const auto& list) {
    int n = 0;
    if (list)
        for (const auto& stack : *list)
            if (stack) n += stack->num();
    return n;
}
}  // namespace

TEST(Rebate, ATierOpensExactlyAtItsThresholdAndAClaimedOneStaysShut) {
    struct Case {
        int total, tier;
        bool claimable;
    };
    const Case charges[] = {{5, 0, false}, {6, 0, true}, {27, 1, false}, {28, 1, true}, {4999, 9, false}, {5000, 9, true}};
    const Case spent[] = {{99, 0, false}, {100, 0, true}, {49999, 9, false}, {50000, 9, true}};
    W w;
    for (const Case& c : charges) {
        w.player().set_playerChargeNum(c.total);
        w.openRebate();
        EXPECT_EQ(w.enabled(w.charge(c.tier)), c.claimable) << "charge " << c.total << " tier " << c.tier;
    }
    for (const Case& c : spent) {
        w.player().set_playerConsumeGemNum(c.total);
        w.openRebate(true);
        EXPECT_EQ(w.enabled(w.consume(c.tier)), c.claimable) << "spent " << c.total << " tier " << c.tier;
    }
    w.settings().chargeGotState->at(0) = 1;
    w.player().set_playerChargeNum(100000);
    w.openRebate();
    EXPECT_FALSE(w.enabled(w.charge(0)));
    EXPECT_EQ(w.world->text(w.charge(0) + "/RewardButton"), ZNGameManager::T("C5_Got"));
    EXPECT_TRUE(w.enabled(w.charge(1)));
}

TEST(Rebate, ChargeTierZeroPaysOnceAndClearsTheBadge) {
    W w;
    w.player().set_playerChargeNum(6);
    w.openRebate();
    const Number before = rebateCoins(w);
    const int potions = w.dm().getPotionNum(10090);
    w.claim(w.charge(0));
    EXPECT_EQ(rebateCoins(w), before + 10000);
    EXPECT_EQ(w.dm().getPotionNum(10090), potions + 3);
    EXPECT_EQ(got(w.settings().chargeGotState, 0), 1);
    EXPECT_FALSE(w.enabled(w.charge(0)));
    w.world->object(w.charge(0)).getComponent<KVSingleCharge>()->getRewardBtnTapped();  // a stale tap
    EXPECT_EQ(rebateCoins(w), before + 10000);
    w.world->tap("HomeCanvas/RebatePanel/CloseButton");
    w.world->advance(0.6f);
    EXPECT_FALSE(w.world->shows("HomeCanvas/RebateButton/RedDot"));
}

// A refused claim grants nothing and leaves the tier claimable.
TEST(Rebate, FullBagsAndRosterRefuseTheWholeTier) {
    struct Case {
        const char* name;
        int tier, potionPlaces, equipmentPlaces;
        bool spending;
        const char* refusal;  // nullptr: paid
    };
    const Case cases[] = {
        {"tier 3 with one potion place", 3, 1, 5, false, "Inventory_Full_Buy"},
        {"tier 3 with two potion places", 3, 2, 5, false, nullptr},
        {"tier 4 with one place per equipment bag", 4, 5, 1, false, "Inventory_Full_Buy"},
        {"tier 4 with two places per equipment bag", 4, 5, 2, false, nullptr},
        {"tier 1 with one place per equipment bag", 1, 5, 1, false, nullptr},
        {"tier 1 with no equipment place", 1, 5, 0, false, "Inventory_Full_Buy"},
        {"tier 0 with a full potion bag", 0, 0, 5, false, "Inventory_Full_Buy"},
        {"spending tier 3 with one potion place", 3, 1, 5, true, nullptr},
        {"spending tier 3 with a full potion bag", 3, 0, 5, true, "Inventory_Full_Buy"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        W w;
        w.player().set_playerChargeNum(100000);
        w.player().set_playerConsumeGemNum(100000);
        w.leavePotionPlaces(c.potionPlaces);
        w.leaveEquipmentPlaces(c.equipmentPlaces);
        w.openRebate(c.spending);
        const Number before = rebateCoins(w);
        const std::string cell = c.spending ? w.consume(c.tier) : w.charge(c.tier);
        w.world->tap(cell + "/RewardButton");
        const auto& flags = c.spending ? w.settings().consumeGotState : w.settings().chargeGotState;
        if (c.refusal) {
            EXPECT_TRUE(w.said(ZNGameManager::T(c.refusal)));
            EXPECT_EQ(rebateCoins(w), before);
            EXPECT_EQ(got(flags, c.tier), 0);
            EXPECT_TRUE(w.enabled(cell));
        } else {
            EXPECT_GT(rebateCoins(w), before);
            EXPECT_EQ(got(flags, c.tier), 1);
        }
    }
}

TEST(Rebate, SuitTiersGiveOneRarityFivePieceOfEachKindAtTheirLevel) {
    W w;
    w.player().set_playerChargeNum(300);
    w.leaveEquipmentPlaces(2);
    const int h = rebateOwned(w.player().handhelds), a = rebateOwned(w.player().armors), s = rebateOwned(w.player().stones);
    w.openRebate();
    w.claim(w.charge(4));
    EXPECT_EQ(rebateOwned(w.player().handhelds), h + 2);
    EXPECT_EQ(rebateOwned(w.player().armors), a + 2);
    EXPECT_EQ(rebateOwned(w.player().stones), s + 2);
    for (const auto& piece : *w.player().armors)
        if (piece) {
            EXPECT_EQ(piece->lv(), 5);
        }
}

// The knight is the player's the moment the tier is claimed: closing the panel during the
// reveal loses nothing. With no career unlocked it comes from the first nine.
TEST(Rebate, AKnightTierMakesItsKnightAtTheClaim) {
    W w;
    auto& league = *w.player().league();
    for (auto set : {&GDELeagueData::set_unlockLvSoldier, &GDELeagueData::set_unlockLvMage,
                     &GDELeagueData::set_unlockLvPriest, &GDELeagueData::set_unlockLvArcher})
        (league.*set)(0);
    ASSERT_TRUE(w.dm().getUnlockedCareers().empty());
    w.player().set_playerChargeNum(50);
    w.dm().setMaxKnightHireNum(w.dm().getCurrentHireNum() + 1);
    w.openRebate();
    const int before = w.dm().getCurrentHireNum();
    w.world->tap(w.charge(2) + "/RewardButton");
    EXPECT_EQ(w.dm().getCurrentHireNum(), before + 1);
    EXPECT_EQ(got(w.settings().chargeGotState, 2), 1);
    w.world->tap("HomeCanvas/RebatePanel/CloseButton");
    w.world->advance(3.0f);
    EXPECT_EQ(w.dm().getCurrentHireNum(), before + 1);
    const int id = w.dm().GetHeroOwned()->back()->id();
    const int career = KVHeroInfo::careerIndexOf(id);
    EXPECT_GE(career, 0);
    EXPECT_LE(career, 8);
    EXPECT_EQ(id % 100000 / 20000 + 1, 3) << "a three-star id";

    // The roster is full now: tier 5 is refused and stays claimable.
    w.player().set_playerChargeNum(500);
    w.openRebate();
    w.world->tap(w.charge(5) + "/RewardButton");
    EXPECT_TRUE(w.said(ZNGameManager::T("GuildFull")));
    EXPECT_EQ(w.dm().getCurrentHireNum(), before + 1);
    EXPECT_TRUE(w.enabled(w.charge(5)));
}

TEST(Rebate, SpendingTierSixPaysElfStonesAndStarUpStones) {
    W w;
    w.player().set_playerConsumeGemNum(20000);
    w.openRebate(true);
    const int stones = w.dm().getMaterialNum(10023);
    const Number elf = w.dm().getElfStoneNum();
    w.claim(w.consume(6));
    EXPECT_EQ(w.dm().getMaterialNum(10023), stones + 50);
    EXPECT_EQ(w.dm().getElfStoneNum(), elf + 20000);
    EXPECT_EQ(got(w.settings().consumeGotState, 6), 1);
}

TEST(Rebate, CountdownTextsShowDaysAboveADay) {
    W w;
    EXPECT_EQ(rebaterewards::countdownText(90061), "1" + ZNGameManager::T("C5_Days") + " 01:01:01");
    EXPECT_EQ(rebaterewards::countdownText(86400), "24:00:00");
    EXPECT_EQ(rebaterewards::countdownText(59), "00:00:59");
}

// The open panel counts the window down; at its end the spending total goes back to 0.
// Opened after the end, it only says so and keeps the total.
TEST(Rebate, TheSpendingWindowEndsOnTheOpenPanel) {
    W w;
    const DateTime now = ZNDataManager::getMyCurrTime();
    w.player().set_gemConsumEndTime(now.addSeconds(90062).momentText());
    w.player().set_playerConsumeGemNum(120);
    w.openRebate(true);
    // Opening took 0.6 s of the 90,062.
    EXPECT_EQ(w.world->text("HomeCanvas/RebatePanel/ConsumeList/CdTimeText"),
              "1" + ZNGameManager::T("C5_Days") + " 01:01:01");

    // Game time ahead of the clock: the countdown runs out, the window has not.
    w.player().set_gemConsumEndTime(now.addSeconds(2).momentText());
    w.openRebate(true);
    w.world->advance(3.0f);
    EXPECT_EQ(w.player().playerConsumeGemNum(), 120);
    EXPECT_NE(w.world->text("HomeCanvas/RebatePanel/ConsumeList/CdTimeText"), ZNGameManager::T("TimeUp"));
    // The clock reaches the end with the countdown.
    w.clockAt(2026, 5, 4, 12, 0, 3);
    w.world->advance(3.0f);
    EXPECT_EQ(w.world->text("HomeCanvas/RebatePanel/ConsumeList/CdTimeText"), ZNGameManager::T("TimeUp"));
    EXPECT_EQ(w.player().playerConsumeGemNum(), 0);

    w.player().set_playerConsumeGemNum(300);
    w.openRebate(true);
    w.world->advance(2.0f);
    EXPECT_EQ(w.world->text("HomeCanvas/RebatePanel/ConsumeList/CdTimeText"), ZNGameManager::T("TimeUp"));
    EXPECT_EQ(w.player().playerConsumeGemNum(), 300);
    EXPECT_EQ(w.world->text("HomeCanvas/RebatePanel/ConsumeList/ConsumeNum"), "300");
}

// From the town: a gem pack bought through the store lights the rebate badge; the first
// charge tier is then claimed on the rebate panel.
TEST(Rebate, AGemPackBoughtInTheTownOpensChargeTierZero) {
    W w;
    ASSERT_EQ(w.player().playerChargeNum(), 0);
    w.openStore();
    w.tapBuy("Gem50Button");
    w.settle();
    w.world->tap("PopoutGemRewardConfirmCon/AlertWindow/OkayButton");
    w.world->advance(1.0f);
    w.world->tap("HomeCanvas/InPurchaseStore/CloseButton");
    w.world->advance(0.6f);
    EXPECT_EQ(w.player().playerChargeNum(), 6);
    EXPECT_TRUE(w.world->shows("HomeCanvas/RebateButton/RedDot"));
    w.openRebate();
    EXPECT_EQ(w.world->text("HomeCanvas/RebatePanel/ChargeList/ChargeNum"), "6");
    const Number before = rebateCoins(w);
    w.claim(w.charge(0));
    EXPECT_EQ(rebateCoins(w), before + 10000);
    EXPECT_FALSE(w.enabled(w.charge(0)));
    EXPECT_FALSE(w.enabled(w.charge(1)));
}
