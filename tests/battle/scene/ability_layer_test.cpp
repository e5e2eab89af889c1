// The ability offer between levels: the first offer's help, the cards, the doubling
// offer, giving up and the count-down under auto battle, each ending the offer once.
#include "battle/scene/KvTowerAbilityLayer.h"
#include "data/AbilityData.h"
#include "platform/engine/wall_clock.h"
#include "platform/ui/graphic.h"
#include "run_end_world.h"

#include <chrono>

namespace {
using GameType = ZNConstants::GameType;

// Every test starts from a Normal run at level 10 with three tiers unlocked and the first offer
// already marked as seen. Tests that need other odds, tiers or flags change them after this and
// before they call offer().
struct AbilityLayer : RunEndWorld {
    void SetUp() override {
        start(GameType::Normal, 10);
        dm().playerData->set_oldGodUnlock(3);
        dm().playerData->set_kingdomLv(5);
        dm().playerData->set_IsFirstOldGod(true);
        // With no odds of doubling, a tapped card settles the offer at once; the doubling tests
        // raise this to 100 so that the tap opens the second panel instead.
        data().DoubleOdds = 0;
    }
    AbilityData& data() { return *dm().AbilityData; }
    KvTowerAbilityLayer& layer() { return panelAt<KvTowerAbilityLayer>("TowerAbilityLayer"); }
    // Opens an offer as a won tenth level does: made certain as a first offer is, and
    // shown as a later one unless `firstOffer`.
    void offer() {
        data().Odds = 100;
        dm().playerData->set_IsFirstOldGod(false);
        ASSERT_TRUE(KvTowerAbilityLayer::CheckShow());
        // The flag is false for CheckShow and gets its final value before time moves, so the layer
        // opens during the advance with the value the test wants. With `firstOffer` it stays false
        // here, and the layer itself has to turn it to true.
        dm().playerData->set_IsFirstOldGod(!firstOffer);
        w.advance(1.5f);
        // A failed ASSERT returns from this helper only, so the calling test would still run its
        // next steps.
        ASSERT_TRUE(open("TowerAbilityLayer"));
    }
    // Wall-clock seconds, one a frame.
    void wall(int seconds) {
        for (int i = 0; i < seconds; ++i) {
            // The clock moves first and the frame follows, so the layer sees each second as it
            // passes. In the other order the last second would go unseen.
            w.engine().testClock()->advance(std::chrono::seconds(1));
            w.frames(1);
        }
    }
    void tapCard(int n) { w.tap("GameCanvas/TowerAbilityLayer/AbilityPanel/Card" + std::to_string(n)); }
    // The offer is over and the run went on to the next level exactly once.
    void expectClosedOnce(int fromLevel) {
        w.advance(1);
        EXPECT_FALSE(open("TowerAbilityLayer"));
        EXPECT_FALSE(gm().isGamePaused);
        // The exact level catches a double ending: from level 10, an offer that ended twice would
        // leave the run at 12 instead of 11.
        EXPECT_EQ(gm().currentLevel, fromLevel + 1);
    }
    // Labels come in the order they were reported, one for each ended offer: the ability's id,
    // "skip" or "autoSkip". An extra entry therefore means that an offer ended twice.
    std::vector<std::string> buffs() { return w.fakes().analytics->labels("randomBuff"); }
    bool firstOffer = false;
};

TEST_F(AbilityLayer, TheFirstOfferExplainsItselfAndDoesNotCountDown) {
    // Auto battle is what makes later offers count down, so with it on only the help can be
    // holding the skip back.
    dm().settingData->set_isAutoBattle(true);
    firstOffer = true;
    data().Odds = 100;
    offer();
    EXPECT_TRUE(w.shows("PopoutConfirm")) << "the help alert";
    EXPECT_TRUE(dm().playerData->IsFirstOldGod());
    EXPECT_TRUE(at("TowerAbilityLayer/AbilityPanel/GiveUpButton/SkipText").activeSelf());
    wall(30);
    EXPECT_TRUE(open("TowerAbilityLayer")) << "no automatic skip after the help";
    EXPECT_EQ(text("TowerAbilityLayer/AbilityPanel/HasAbilityLabel"), "Divine powers held: 0/6");
    for (int i = 1; i <= 3; ++i) {
        auto& glow = *at("TowerAbilityLayer/AbilityPanel/Card" + std::to_string(i) + "/BgLight").getComponent<platform::Image>();
        EXPECT_EQ(glow.color, platform::Color::white()) << "no picture can be read headless";
    }
}

TEST_F(AbilityLayer, ACardGivesItsAbilityOnce) {
    offer();
    const std::string name = text("TowerAbilityLayer/AbilityPanel/Card2/Name");
    tapCard(2);
    // The handler is called directly, so the check does not depend on whether a card still takes
    // taps after the choice.
    layer().cardTapped(0);  // too late: the offer is decided
    ASSERT_EQ(bm().heroAbilities.size(), 1u);
    EXPECT_EQ(bm().heroAbilities[0]->GetName(), name);
    EXPECT_EQ(buffs(), std::vector<std::string>{bm().heroAbilities[0]->AnalyticsId});
    expectClosedOnce(10);
}

// Doubling costs 50 gems. Starting from 100, declining keeps 100 and gives the plain ability, and
// paying leaves 50 and gives the doubled one. With 10 the payment is refused: the panel stays, no
// gems go and no ability is given yet.
TEST_F(AbilityLayer, DoublingDeclinedPaidOrRefused) {
    struct Case {
        const char* name;
        const char* button;
        int gems;
        bool doubled, closes;
    };
    for (const Case c : {Case{"declined", "CloseDoubleBtn", 100, false, true},
                         Case{"paid", "GemDoubleBtn", 100, true, true},
                         Case{"refused", "GemDoubleBtn", 10, false, false}}) {
        SCOPED_TRACE(c.name);
        start(GameType::Normal, 10);
        data().DoubleOdds = 100;
        // The test taps a card without knowing which entry it holds, so every entry must allow
        // doubling for the panel to be certain.
        for (auto& tier : data().abilityItems)
            for (auto& e : tier) e->CanDouble = true;
        offer();
        // ChangeGem takes a difference, not a balance: with 30 gems held and 100 wanted, it is
        // passed 70.
        dm().ChangeGem(c.gems - dm().GetGem());
        tapCard(1);
        ASSERT_TRUE(at("TowerAbilityLayer/AbilityDoublePanel").activeSelf());
        EXPECT_EQ(text("TowerAbilityLayer/AbilityDoublePanel/GemDoubleBtn/DoubleGemText"), "50");
        w.tap("GameCanvas/TowerAbilityLayer/AbilityDoublePanel/" + std::string(c.button));
        if (!c.closes) {
            EXPECT_TRUE(w.shows("PopoutMessage")) << "not enough gems";
            EXPECT_TRUE(at("TowerAbilityLayer/AbilityDoublePanel").activeSelf());
            EXPECT_TRUE(bm().heroAbilities.empty());
            EXPECT_EQ(dm().GetGem(), c.gems);
            continue;
        }
        ASSERT_EQ(bm().heroAbilities.size(), 1u);
        EXPECT_EQ(bm().heroAbilities[0]->IsDouble, c.doubled);
        EXPECT_EQ(dm().GetGem(), c.doubled ? c.gems - 50 : c.gems);
        expectClosedOnce(10);
    }
}

TEST_F(AbilityLayer, TheAdvertDoublesOnlyWhileTheDoublingIsShown) {
    data().DoubleOdds = 100;
    data().FreeDouble = 3;
    for (auto& tier : data().abilityItems)
        for (auto& e : tier) e->CanDouble = true;
    offer();
    // A reward that arrives before a card is chosen has nothing to double, so it must neither give
    // an ability nor end the offer.
    layer().adsDoubleRewarded();
    EXPECT_TRUE(bm().heroAbilities.empty()) << "no doubling offer on screen";
    tapCard(3);
    EXPECT_EQ(text("TowerAbilityLayer/AbilityDoublePanel/FreeDoubleBtn/FreeDoubleBtnText"), "Double for an advert (0/3)");
    layer().adsDoubleRewarded();
    ASSERT_EQ(bm().heroAbilities.size(), 1u);
    EXPECT_TRUE(bm().heroAbilities[0]->IsDouble);
    EXPECT_EQ(dm().settingData->DoubleAbilityTimes(), 1);
    expectClosedOnce(10);
}

TEST_F(AbilityLayer, AutoBattleSkipsLongThenShortAndCountsWholeSeconds) {
    dm().settingData->set_isAutoBattle(true);
    data().LongWaitTime = 75;  // beyond a minute
    data().WaitTime = 5;
    offer();
    EXPECT_TRUE(at("TowerAbilityLayer/AbilityPanel/GiveUpButton/WaitText").activeSelf());
    EXPECT_EQ(text("TowerAbilityLayer/AbilityPanel/GiveUpButton/WaitText"), "Skip (75s)");
    // The wait of 75 s is checked at 65 (10 left) and at 74 (still open), then passed at 76. A
    // text made from the seconds part alone would have begun at 15.
    wall(65);
    EXPECT_EQ(text("TowerAbilityLayer/AbilityPanel/GiveUpButton/WaitText"), "Skip (10s)");
    wall(9);
    EXPECT_TRUE(open("TowerAbilityLayer"));
    wall(2);
    EXPECT_EQ(buffs(), std::vector<std::string>{"autoSkip"});
    expectClosedOnce(10);
    // An automatic skip ends the long wait, so the next offer counts from WaitTime, 5 s, and the
    // six seconds given to it below are enough.
    EXPECT_FALSE(layer().IsLongWait);

    // The closed offer left the run at 11, so the level is set by hand to the next one that makes
    // an offer.
    gm().currentLevel = 20;
    offer();
    EXPECT_EQ(text("TowerAbilityLayer/AbilityPanel/GiveUpButton/WaitText"), "Skip (5s)");
    wall(6);
    expectClosedOnce(20);

    gm().currentLevel = 30;
    offer();
    tapCard(1);
    EXPECT_TRUE(layer().IsLongWait) << "taking one under auto battle brings the long wait back";
    expectClosedOnce(30);
    // Two automatic skips and one ability taken, one label each.
    EXPECT_EQ(buffs().size(), 3u);
}

TEST_F(AbilityLayer, GivingUpAndAShortPool) {
    // One tier of a single entry: the other two cards stay hidden.
    data().abilityItems.resize(1);
    // Three tiers are unlocked in SetUp but one is left, holding one entry. The layer must limit
    // itself to what exists and log both shortages.
    data().abilityItems[0].resize(1);
    offer();
    EXPECT_TRUE(at("TowerAbilityLayer/AbilityPanel/Card1").activeSelf());
    EXPECT_FALSE(at("TowerAbilityLayer/AbilityPanel/Card2").activeSelf());
    EXPECT_FALSE(at("TowerAbilityLayer/AbilityPanel/Card3").activeSelf());
    EXPECT_TRUE(w.logged("only 1 abilities to offer"));
    EXPECT_TRUE(w.logged("3 tiers unlocked but only 1 exist"));
    w.tap("GameCanvas/TowerAbilityLayer/AbilityPanel/GiveUpButton");
    // A second giving-up after the button must change nothing: one "skip" label and one level
    // gained.
    layer().GiveUpAbility();
    EXPECT_TRUE(bm().heroAbilities.empty());
    EXPECT_EQ(buffs(), std::vector<std::string>{"skip"});
    expectClosedOnce(10);
}
}  // namespace
