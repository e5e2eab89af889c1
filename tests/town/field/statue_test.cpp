// The dimension altar's statues: unlocking with gems, activation and upgrades with
// crystals by chance on the shared generator, the big statue's cap, and the store's
// effect line they scale.
#include "elf_store_world.h"
#include "foundations/Utility.h"
#include "shell/game/ZNGameManager.h"
#include "town/rebirth/KVElfStorePanel.h"
#include "town/field/KVStatueDetail.h"

#include <gtest/gtest.h>

namespace {
using W = ElfStoreWorld;
const std::string kDetail = "HomeCanvas/StatueDetail/";
const std::string kSelect = "HomeCanvas/StatueSelect/";

// Looks for one message among all that are present, since others may still be on the screen.
bool has(const std::vector<std::string>& all, const std::string& m) {
    return std::find(all.begin(), all.end(), m) != all.end();
}
// Writes the statue's record alone. The bonus that activation and upgrades would have added is not
// included, so a test that needs it adds it separately.
void statueAt(W& t, int i, int lv, bool special = false) {
    auto s = t.dm().getStatueByIndex(i);
    s->set_isUnlocked(true);
    s->set_upLv(lv);
    s->set_specialType(special);
}
} // namespace

TEST(Statues, TheAltarOpensFromLevel32AndShowsUnactivatedStatuesWithoutALevel) {
    {
        W t(31);
        t.openAltar();
        EXPECT_FALSE(t.shown(std::string(W::kStore) + "Tab3Panel"));
        EXPECT_EQ(t.messages().size(), 1u) << "the unlock message for 32";
    }
    W t(32);
    t.openAltar();
    ASSERT_TRUE(t.shown(std::string(W::kStore) + "Tab3Panel"));
    EXPECT_EQ(t.text(std::string(W::kStore) + "Title"), ZNGameManager::T("C7DimensionAltar"));
    // Opening the altar also marks its feature as seen, which is what clears the badge of lock 12.
    EXPECT_EQ(t.settings().newFlagState->at(12), 1);
    EXPECT_TRUE(t.settings().newTuts->at(8));
    // Statues 1 to 5 are unlocked from the start but stand at level 0, shown as an empty level
    // text; 6 to 9 are locked. The big statue, 0, starts at level 1.
    for (int i = 1; i <= 5; ++i) {
        EXPECT_EQ(t.text(t.statue(i) + "/NameText"), ZNGameManager::T("C7StatueText3"));
        EXPECT_EQ(t.text(t.statue(i) + "/LevelText"), "");
        EXPECT_FALSE(t.shown(t.statue(i) + "/Lock"));
    }
    EXPECT_TRUE(t.shown(t.statue(6) + "/Lock"));
    EXPECT_EQ(t.text(t.statue(0) + "/LevelText"), "Lv.1");
    t.tapStatue(1);
    EXPECT_TRUE(t.shown(kSelect)) << "level 0 opens the activation view";
    EXPECT_FALSE(t.shown(kDetail));
}

TEST(Statues, LockedStatuesUnlockForTheirGems) {
    const int prices[] = {500, 1000, 1500, 2000};
    for (int i = 6; i <= 9; ++i) {
        SCOPED_TRACE(i);
        // The price rises by 500 per statue, from 500 for the sixth to 2000 for the ninth.
        const int price = prices[i - 6];
        W t;
        t.openAltar();
        t.setGems(price - 1);
        t.tapStatue(i);
        EXPECT_EQ(t.world.text("PopoutConfirmCon/AlertWindow/MessageText"),
                  Utility::ReplaceAll(ZNGameManager::T("C7StatueText4"), "{0}", std::to_string(price)));
        // The balance is checked on confirming, not on opening the question, so one gem too few
        // still gets this far. The refusal must leave both gems and lock as they were.
        t.world.tap(W::kConfirm);
        EXPECT_TRUE(has(t.messages(), ZNGameManager::T("DiamondNotEnough")));
        EXPECT_FALSE(t.dm().getStatueByIndex(i)->isUnlocked());
        EXPECT_EQ(t.dm().GetGem(), price - 1);
        // Lets the refusal leave first, so that the second attempt is judged by its own question
        // and message.
        t.settle();
        t.setGems(price);
        t.tapStatue(i);
        t.world.tap(W::kConfirm);
        EXPECT_TRUE(has(t.messages(), ZNGameManager::T("UnlockSuccess")));
        EXPECT_TRUE(t.dm().getStatueByIndex(i)->isUnlocked());
        EXPECT_EQ(t.dm().GetGem(), 0);
        EXPECT_FALSE(t.shown(t.statue(i) + "/Lock"));
    }
}

TEST(Statues, ActivationOutcomesAndWhatEachCosts) {
    struct Case {
        const char* button;
        bool succeed;
        int crystalsLeft, upLv, buff;
        bool special;
    } cases[] = {
        {"LeftButton", true, 9, 1, 10, false},
        {"LeftButton", false, 9, 0, 0, false}, // a failed normal attempt is paid
        {"RightButton", true, 9, 1, 20, true},
        {"RightButton", false, 10, 0, 0, false}, // a failed special one is not
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.button << (c.succeed ? " success" : " failure"));
        W t;
        t.openAltar();
        t.setCrystals(10);
        t.tapStatue(2);
        // The limit itself still succeeds: a normal attempt wins on 0 to 74, which is 75 values, a
        // special one on 0 to 34, which is 35.
        const int bound = std::string(c.button) == "LeftButton" ? 74 : 34;
        // Seeded right before the tap, as the attempt has to take the first draw. The check
        // repeats the same whole-number Range call, so the seed found gives the wanted outcome.
        t.seedFor([&](platform::Random& r) { return (r.Range(0, 100) <= bound) == c.succeed; });
        t.world.tap(kSelect + c.button);
        t.world.advance(0.5f);
        auto s = t.dm().getStatueByIndex(2);
        EXPECT_EQ(t.dm().getCrystalNum(), Number(c.crystalsLeft));
        EXPECT_EQ(s->upLv(), c.upLv);
        EXPECT_EQ(s->specialType(), c.special);
        // A normal activation adds 10 to the shared bonus and a special one 20; a failure adds
        // nothing, whether it was paid or not.
        EXPECT_EQ(t.dm().getAllBuffPerc(), c.buff);
        EXPECT_TRUE(has(t.messages(), ZNGameManager::T(c.succeed ? "C7StatueText8" : "C7StatueText9")));
        EXPECT_EQ(t.shown(kSelect), !c.succeed) << "a success closes the view";
        if (c.succeed) {
            EXPECT_EQ(t.text(t.statue(2) + "/LevelText"), "Lv.1");
            const std::string line = t.text(std::string(W::kStore) + "EffectText");
            EXPECT_EQ(line, KVElfStorePanel::effectLine());
            EXPECT_EQ(t.text(std::string(W::kStore) + "EffectHint"), ZNGameManager::T("C7DiaHero3"));
        }
    }
    // A new kingdom has no crystals, so the attempt is refused and the statue stays at level 0.
    W poor;
    poor.openAltar();
    poor.tapStatue(3);
    poor.world.tap(kSelect + "LeftButton");
    EXPECT_TRUE(has(poor.messages(), ZNGameManager::T("C7StatueText10")));
    EXPECT_EQ(poor.dm().getStatueByIndex(3)->upLv(), 0);
}

// The chance is 95 - 1.5 x (level - 1) and the price 2 x level + 2. Level 10 gives 95 - 13.5 =
// 81.5 percent for 22 crystals, and level 49 still has 95 - 72 = 23. The text drops a zero
// fraction.
TEST(Statues, UpgradeChanceAndPriceFallAndRiseWithTheLevel) {
    EXPECT_EQ(KVStatueDetail::percentText(KVStatueDetail::chanceAt(1)), "95");
    EXPECT_EQ(KVStatueDetail::percentText(KVStatueDetail::chanceAt(2)), "93.5");
    EXPECT_EQ(KVStatueDetail::percentText(KVStatueDetail::chanceAt(10)), "81.5");
    EXPECT_EQ(KVStatueDetail::percentText(KVStatueDetail::chanceAt(49)), "23");
    EXPECT_EQ(KVStatueDetail::priceAt(1), 4);
    EXPECT_EQ(KVStatueDetail::priceAt(10), 22);
}

TEST(Statues, AnUpgradeIsPaidOnlyOnSuccessAndAddsFive) {
    W t;
    statueAt(t, 1, 3, true);
    // What a special statue would have brought by level 3: 20 for its activation and 5 for each of
    // two upgrades. statueAt() does not add it.
    t.dm().addAllBuffPerc(30);
    t.openAltar();
    t.setCrystals(100);
    t.tapStatue(1);
    ASSERT_TRUE(t.shown(kDetail));
    EXPECT_EQ(t.text(kDetail + "ItemDes"),
              Utility::ReplaceAll(ZNGameManager::T("C7ElfStore7"), "{0}", "30<color=#68C26CFF>(10)</color>"));
    // At level 3 the chance is 95 - 3 = 92 percent and the price 2 x 3 + 2 = 8.
    EXPECT_EQ(t.text(kDetail + "UpgradeText"), ZNGameManager::T("C7UpgradeProb") + "92%");
    EXPECT_EQ(t.text(kDetail + "BuyButton/Price"), "8");

    // An upgrade draws a fraction from 0 to 1, unlike the whole numbers of an activation, so the
    // seed is searched with the float Range call. 0.92 itself already fails.
    t.seedFor([](platform::Random& r) { return r.Range(0.0f, 1.0f) >= 0.92f; });
    t.world.tap(kDetail + "BuyButton");
    EXPECT_TRUE(has(t.messages(), ZNGameManager::T("Upgrade_Equip_Fail_Retry")));
    EXPECT_EQ(t.dm().getCrystalNum(), Number(100));
    EXPECT_EQ(t.dm().getStatueByIndex(1)->upLv(), 3);

    // Seeded anew, because the failed attempt has used up a draw.
    t.seedFor([](platform::Random& r) { return r.Range(0.0f, 1.0f) < 0.92f; });
    t.world.tap(kDetail + "BuyButton");
    EXPECT_TRUE(has(t.messages(), ZNGameManager::T("UpgradeSuccess")));
    // 100 - 8 = 92: this one success is all that has been paid, and the failure before it cost
    // nothing.
    EXPECT_EQ(t.dm().getCrystalNum(), Number(92));
    EXPECT_EQ(t.dm().getStatueByIndex(1)->upLv(), 4);
    EXPECT_EQ(t.dm().getAllBuffPerc(), 35);
    EXPECT_EQ(t.text(kDetail + "BuyButton/Price"), "10") << "the detail is redrawn";
    EXPECT_EQ(t.text(t.statue(1) + "/LevelText"), "Lv.4");
}

// The cap is ten levels for each level of the big statue, which starts at 1. At the cap the detail
// still opens, but the button gives way to the text.
TEST(Statues, ABigStatueAtLevelOneCapsTheSmallOnesAtTen) {
    W t;
    statueAt(t, 4, 10);
    t.openAltar();
    t.tapStatue(4);
    EXPECT_EQ(t.text(kDetail + "UpgradeText"), ZNGameManager::T("Max"));
    EXPECT_FALSE(t.shown(kDetail + "BuyButton"));
}

TEST(Statues, TheBigStatueRisesOnlyWhenAllNineSmallOnesReachItsCap) {
    W t;
    // Exactly the price of the big statue's first rise, so the first refusal can't come from the
    // crystals.
    t.setCrystals(3);
    for (int i = 1; i <= 9; ++i) statueAt(t, i, 10);
    t.dm().getStatueByIndex(9)->set_isUnlocked(false); // a locked one counts too
    t.dm().getStatueByIndex(9)->set_upLv(9);
    t.openAltar();
    t.tapStatue(0);
    EXPECT_EQ(t.world.text("PopoutConfirmCon/AlertWindow/MessageText"),
              Utility::ReplaceAll(ZNGameManager::T("C7StatueText5"), "{0}", "3"));
    t.world.tap(W::kConfirm);
    EXPECT_TRUE(has(t.messages(), ZNGameManager::T("C7StatueText7")));
    EXPECT_EQ(t.dm().getStatueByIndex(0)->upLv(), 1);
    t.settle();

    // The ninth statue stays locked; its level alone completes the condition.
    t.dm().getStatueByIndex(9)->set_upLv(10);
    // Now the levels are right and one crystal is missing, which gives the other refusal.
    t.setCrystals(2);
    t.tapStatue(0);
    t.world.tap(W::kConfirm);
    EXPECT_TRUE(has(t.messages(), ZNGameManager::T("C7StatueText10")));
    t.settle();

    t.setCrystals(3);
    t.tapStatue(0);
    t.world.tap(W::kConfirm);
    t.world.advance(0.2f);
    EXPECT_EQ(t.dm().getStatueByIndex(0)->upLv(), 2);
    EXPECT_EQ(t.dm().getCrystalNum(), Number(0));
    EXPECT_EQ(t.text(t.statue(0) + "/LevelText"), "Lv.2");
    t.tapStatue(4);
    EXPECT_TRUE(t.shown(kDetail + "BuyButton")) << "the cap is now 20";

    // Writes 3, 4 and 5 in turn, leaving the big statue at its top level of 5 without paying for
    // the steps.
    for (int lv = 2; lv < 5; ++lv) t.dm().getStatueByIndex(0)->set_upLv(lv + 1);
    t.world.tap(kDetail + "CloseButton");
    // Changing to another tab and back draws the altar again with the level that was written
    // directly.
    t.world.tap(std::string(W::kStore) + "Btn4");
    t.world.tap(std::string(W::kStore) + "Btn3");
    t.settle();
    // At the top the tap answers at once, with no question to confirm.
    t.tapStatue(0);
    EXPECT_TRUE(has(t.messages(), ZNGameManager::T("MAXLevel")));
}

TEST(Statues, TheEffectLineShowsScaledBonusesWithTheStoredOnesInBrackets) {
    W t;
    // The bonuses are set before the store opens, as opening it draws the line.
    t.dm().addHpPerc(50);
    t.dm().addAllBuffPerc(20);
    t.openStore();
    const std::string line = t.text(std::string(W::kStore) + "EffectText");
    // The stored 50 is raised by the statues' 20 percent: 50 x 1.2 = 60, with the stored value in
    // brackets. A bonus of 0 stays 0, since the statues scale what is there and add nothing of
    // their own.
    EXPECT_NE(line.find("<color=#fb2c2c>60(50)</color>"), std::string::npos) << line;
    EXPECT_NE(line.find("<color=#ffd629>0(0)</color>"), std::string::npos) << line;
    EXPECT_EQ(t.text(std::string(W::kStore) + "EffectHint"), ZNGameManager::T("C7DiaHero3"));
}
