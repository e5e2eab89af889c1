// The main target: the goal number and when the bar shows, the bar's short text, the
// progress kinds, claiming (checked again at the tap), and the working panels.
#include "goals_world.h"

#include <gtest/gtest.h>

namespace {
using W = GoalsWorld;
constexpr int kMainTargetField = 29;
// Rows written in the tests must follow this column order. A mission holds commas of its own, so
// it is quoted to stay one field, as in "castleLv,0,2".
constexpr const char* kHeader = "id,type,mission,rewardGold,rewardDiamond,scene,description,dialog_complete\n";
constexpr const char* kBar = "HomeCanvas/MainTarget/Bar";
// Ends in a slash so that a part's name can be appended; the panel's own path needs the slash cut
// off.
constexpr const char* kDetail = "HomeCanvas/MainTargetDetail/";

// Town with the building tutorial marked done, without which the bar stays hidden. A test swaps in
// its own table, picks a goal with at(), opens the detail from the bar and taps the state button,
// which claims a finished goal or leads on from an unfinished one.
struct Goals : W {
    Goals() { settings().set_tut_deco(1); }
    // Storing the number is not enough for a test that reads the bar at once, so the main target
    // is set up again right after it.
    void at(int goal) {
        player().set_mainTargetID(goal);
        mainTarget().initMainTarget(true);
    }
    void openDetail() {
        world.tap(kBar);
        world.advance(0.5f);
    }
    std::string progress() { return world.text(std::string(kDetail) + "ProgressText"); }
    // Nothing passes between the caller's last change and the tap, so the tap meets whatever the
    // last refresh left. The second afterwards lets the result play out.
    void tapState() {
        world.tap(std::string(kDetail) + "StateButton");
        world.advance(1);
    }
    // One goal of our own, number 1.
    void only(const std::string& row) {
        table("mainTarget", kMainTargetField, std::string(kHeader) + row + "\n");
        at(1);
    }
};
} // namespace

TEST(MainTarget, AFreshSaveStartsAtGoalOneAndTheChainEndsAt395) {
    Goals t;
    t.player().set_mainTargetID(0);
    // Longer than the half-second refresh, which is what turns the stored 0 into goal 1 here;
    // nothing sets the goal by hand.
    t.world.advance(0.6f);
    EXPECT_EQ(t.player().mainTargetID(), 1);
    EXPECT_TRUE(t.shown(kBar));
    EXPECT_EQ(t.mainTarget().targetId, 1);

    t.at(395);
    EXPECT_TRUE(t.shown(kBar));
    t.at(396);
    EXPECT_FALSE(t.shown(kBar));
    // Goal 10 lies inside the chain, so only the cleared tutorial flag can explain the hidden bar.
    t.at(10);
    t.settings().set_tut_deco(0);
    t.world.advance(0.6f);
    EXPECT_FALSE(t.shown(kBar)) << "hidden until the building tutorial";
}

// Length is counted in characters, not bytes. 19 letters stay whole; 20 become the first 17 plus
// three dots. The 20 Chinese characters take 60 bytes in UTF-8 and are still cut after the 17th
// character.
TEST(MainTarget, TheBarShortensTextsOf20CharactersOrMore) {
    struct Case {
        std::string text, bar;
    } cases[] = {
        {"abcdefghijklmnopqrs", "abcdefghijklmnopqrs"},
        {"abcdefghijklmnopqrst", "abcdefghijklmnopq..."},
        {"一二三四五六七八九十一二三四五六七八九十", "一二三四五六七八九十一二三四五六七..."},
    };
    for (const Case& c : cases) EXPECT_EQ(KVMainTarget::barForm(c.text), c.bar) << c.text;
}

TEST(MainTarget, KindsAreMeasuredOnTheLiveState) {
    Goals t;
    t.only("1,items,\"unlockJobs,0,1\",100,0,-1,TARGET_DES_unlockJobs,");
    t.player().set_kingdomLv(0);
    t.openDetail();
    EXPECT_EQ(t.progress(), T("Completeness") + ": 0/1");
    EXPECT_FALSE(t.shown(std::string(kDetail) + "GemReward")) << "no gems";
    // The detail stays open while the level changes, so the new figure must come from the periodic
    // refresh and not from opening the panel again.
    t.player().set_kingdomLv(1);
    t.world.advance(0.6f);
    EXPECT_EQ(t.progress(), T("Completeness") + ": 1/1");
    EXPECT_TRUE(t.mainTarget().isMissionDone);

    t.only("1,items,\"castleLv,0,2\",100,5,-1,TARGET_DES_castleLv,");
    // Castle level 7 against a requirement of 2 is shown as 2/2, not 7/2.
    t.castleAt(7);
    t.world.advance(0.6f);
    EXPECT_EQ(t.progress(), T("Completeness") + ": 2/2") << "capped at the requirement";
}

// A requirement that is not a number would read 0 and be done at once; it never is.
TEST(MainTarget, ABadRowIsLoggedAndNeverPays) {
    Goals t;
    t.only("1,items,\"castleLv,0,two\",100,5,-1,TARGET_DES_castleLv,");
    t.openDetail();
    EXPECT_FALSE(t.mainTarget().isMissionDone);
    EXPECT_TRUE(t.world.logged("does not name a number"));
    // With the purse at zero, the 100 gold of this row would show up if the claim went through.
    t.setCoins(0);
    t.tapState();
    EXPECT_EQ(t.dm().GetCoin(), Number(0));
    EXPECT_EQ(t.player().mainTargetID(), 1);

    // The table now holds goal 2 only, so looking up goal 1 finds nothing. The bar has to hide and
    // log it instead of working with a missing row.
    t.table("mainTarget", kMainTargetField, std::string(kHeader) + "2,hire,\"hire,0,1\",100,5,0,TARGET_DES_hire,\n");
    t.at(1);
    EXPECT_FALSE(t.shown(kBar));
    EXPECT_TRUE(t.world.logged("goal 1 has no row"));
}

TEST(MainTarget, ClaimingPaysStartsTheNextGoalAfreshAndTakesDeliveries) {
    Goals t;
    // Three sorts of goal in a row: a delivery that takes goods, a counted one fed by events, and
    // a castle level that is merely measured.
    t.table("mainTarget", kMainTargetField,
            std::string(kHeader) + "1,items,\"material,10001,4\",700,3,-1,TARGET_DES_material,TARGET_DONE_kingdom\n" +
                "2,hire,\"hire,0,2\",900,0,0,TARGET_DES_hire,\n" + "3,items,\"castleLv,0,1\",100,0,4,TARGET_DES_castleLv,\n");
    t.at(1);
    t.dm().addMaterial(10001, 6);
    t.setCoins(0);
    const int gems = t.dm().GetGem();
    // Doubling applies to coins alone: 700 becomes 1400, both on the label and in the purse, while
    // the 3 gems stay 3.
    t.doubleCoin();
    t.openDetail();
    EXPECT_EQ(t.world.text(std::string(kDetail) + "CoinText"), "X1400");
    t.tapState();
    // Only the first row names a completion dialogue, so only this claim has one to finish.
    t.endDialogue();
    EXPECT_EQ(t.dm().GetCoin(), Number(1400));
    EXPECT_EQ(t.dm().GetGem(), gems + 3);
    // Of the 6 owned, the 4 required are taken and 2 remain.
    EXPECT_EQ(t.dm().getMaterialNum(10001), 2);
    EXPECT_EQ(t.player().mainTargetID(), 2);
    EXPECT_EQ(t.player().mainTarget()->missionType(), "hire");

    EXPECT_EQ(t.player().mainTarget()->targetNum(), 0);
    // Five hires against a need of two: the text is capped at 2/2, and the surplus of three must
    // not leak into the next goal's counter.
    for (int i = 0; i < 5; ++i) t.dm().addTargetHireNum();
    t.openDetail();
    EXPECT_EQ(t.progress(), T("Completeness") + ": 2/2");
    ASSERT_TRUE(t.mainTarget().isMissionDone);
    t.tapState();
    // The next goal starts from nothing, whatever the last counter held.
    EXPECT_EQ(t.player().mainTarget()->targetNum(), 0);
    EXPECT_EQ(t.player().mainTargetID(), 3);
    t.world.advance(0.6f);
    t.openDetail();
    t.tapState();
    EXPECT_EQ(t.dm().getMaterialNum(10001), 2) << "a castle goal takes nothing";
}

// The refresh may be half a second old: a sale in between is seen at the tap.
TEST(MainTarget, ADeliverySoldBeforeTheTapIsNotPaid) {
    Goals t;
    t.only("1,items,\"material,10001,4\",700,3,-1,TARGET_DES_material,");
    t.dm().addMaterial(10001, 4);
    t.openDetail();
    ASSERT_TRUE(t.mainTarget().isMissionDone);
    // No time passes between this sale and the tap, so the goal still counts as done from the last
    // refresh. Only a fresh count at the tap can see 3 of 4.
    t.dm().consumeMaterial(10001, 1);
    t.setCoins(0);
    t.tapState();
    EXPECT_EQ(t.dm().GetCoin(), Number(0));
    EXPECT_EQ(t.dm().getMaterialNum(10001), 3);
    EXPECT_EQ(t.player().mainTargetID(), 1);
    EXPECT_EQ(t.texts().back(), T("taskNotFinish"));
}

TEST(MainTarget, AnUnfinishedGoalOpensItsWorkingPanel) {
    struct Case {
        int scene;
        const char* opens; // nullptr: nothing
    } cases[] = {{4, "HomeCanvas/DecorationPanel"}, {5, "HomeCanvas/TargetPanel"}, {6, nullptr}, {-1, nullptr}};
    // Each case gets a world of its own, so a panel opened by one cannot satisfy or spoil the
    // next. The requirement of level 30 keeps the goal unfinished, and scene 6 lies just outside
    // the range the real table may use.
    for (const Case& c : cases) {
        Goals t;
        t.only("1,items,\"castleLv,0,30\",100,0," + std::to_string(c.scene) + ",TARGET_DES_castleLv,");
        t.openDetail();
        t.tapState();
        // Cuts the trailing slash to get the panel's own path. The detail closes in all four
        // cases, even when no other panel opens.
        EXPECT_FALSE(t.shown(std::string(kDetail).substr(0, std::string(kDetail).size() - 1))) << c.scene;
        if (c.opens) {
            EXPECT_TRUE(t.shown(c.opens)) << c.scene;
        } else {
            EXPECT_FALSE(t.shown("HomeCanvas/DecorationPanel") || t.shown("HomeCanvas/TargetPanel")) << c.scene;
        }
    }
}
