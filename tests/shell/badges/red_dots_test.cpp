// The badge family against the records: each case sets a few records, checks a badge
// and reads whether its dot shows and what it wrote back.
#include "platform/engine/object.h"
#include "platform/ui/graphic.h"
#include "platform/ui/text.h"
#include "shell/badges/KVRedDots.h"
#include "support/rules_world.h"

#include <thread>

namespace {

class RedDotsTest : public RulesTest {
  protected:
    template <class Badge> Badge& badge() {
        platform::Object& o = engine().createObject("Badge");
        Badge& b = o.addComponent<Badge>();
        b.redDot = engine().createObject("Dot", &o);
        return b;
    }
    template <class Badge> bool shows() {
        Badge& b = badge<Badge>();
        b.CheckRedDot();
        EXPECT_EQ(b.isShowRedDot, b.redDot->activeSelf());
        return b.isShowRedDot;
    }
    void setBest(int level) { player().set_newBestLevel(level); }
};

TEST_F(RedDotsTest, ExchangeShowsFromTenWoodFiftyStoneOrFiveHundredCopper) {
    struct Case {
        int wood, stone, copper;
        bool shows;
    };
    for (const Case& c : {Case{10, 0, 0, true}, Case{0, 50, 0, true}, Case{0, 0, 500, true}, Case{9, 49, 499, false}}) {
        dm().changeWoodNum(c.wood - dm().getWoodNum());
        dm().changeStoneNum(c.stone - dm().getStoneNum());
        dm().changeCopperNum(c.copper - dm().getCopperNum());
        EXPECT_EQ(shows<KVRedDotExchange>(), c.shows) << c.wood << " " << c.stone << " " << c.copper;
    }
}

TEST_F(RedDotsTest, DecorationAlternatesBelowCastleThirtyAndTheFlagFollows) {
    ASSERT_LT(dm().getMainCastleLevel(), 30);
    settings().set_showDecoReddot(0);
    auto& deco = badge<KVRedDotDeco>();
    std::vector<bool> seen;
    for (int i = 0; i < 4; ++i) {
        deco.CheckRedDot();
        seen.push_back(deco.isShowRedDot);
    }
    EXPECT_EQ(seen, (std::vector<bool>{true, false, true, false}));
    EXPECT_EQ(settings().showDecoReddot(), 0);
}

TEST_F(RedDotsTest, NovicePackOneShowsForADayThenPackTwoTakesOver) {
    setBest(15);
    EXPECT_TRUE(shows<KVRedDotNoviceGift>());
    EXPECT_EQ(settings().NoviceGift1Showed(), 1);
    EXPECT_EQ(settings().NoviceGift1StartTTime(), "20260310120000");
    setNow(2026, 3, 11, 11, 59, 0);
    EXPECT_TRUE(shows<KVRedDotNoviceGift>());
    setNow(2026, 3, 11, 12, 0, 0);
    EXPECT_FALSE(shows<KVRedDotNoviceGift>()) << "pack 2 waits for level 30";
    EXPECT_EQ(settings().NoviceGift1Finish(), 1);
    setBest(30);
    EXPECT_TRUE(shows<KVRedDotNoviceGift>());
    EXPECT_EQ(settings().NoviceGift2Showed(), 1);
}

TEST_F(RedDotsTest, SignInCycleShowsOnTheDueDayAndRestartsAfterAMissedDay) {
    settings().set_lastSignUpTime("20260310"); // today's sign-in done, no child dots
    settings().set_lastGetDailyGem5Time("20260310");
    settings().set_firstDaySignUpTime("20260308");
    settings().set_signUpTimes(2);
    EXPECT_TRUE(shows<KVRedDotSignUp>()) << "day 2 of a cycle signed on days 0 and 1";
    EXPECT_EQ(settings().firstDaySignUpTime(), "20260308");

    setNow(2026, 3, 11);
    settings().set_lastSignUpTime("20260311");
    settings().set_lastGetDailyGem5Time("20260311");
    EXPECT_TRUE(shows<KVRedDotSignUp>()) << "day 3 without signing";
    EXPECT_EQ(settings().firstDaySignUpTime(), "20260311");
    EXPECT_EQ(settings().signUpTimes(), 0);
}

TEST_F(RedDotsTest, SignInChildDotsFollowTheirOwnTests) {
    auto& sign = badge<KVRedDotSignUp>();
    KVBasicRedDotController* children[4];
    for (int i = 0; i < 4; ++i) children[i] = &badge<KVBasicRedDotController>();
    sign.childReddot1 = *children[0];
    sign.childReddot2 = *children[1];
    sign.childReddot3 = *children[2];
    sign.childReddot4 = *children[3];
    settings().set_lastSignUpTime("20260310");
    settings().set_lastGetDailyGem5Time("");
    settings().set_fondPurchaseState(true);
    settings().fondGotState = std::make_shared<std::vector<int>>(11, 1);
    (*settings().fondGotState)[10] = 0;
    setBest(1000);
    sign.CheckRedDot();
    EXPECT_FALSE(children[0]->isShowRedDot);
    EXPECT_FALSE(children[1]->isShowRedDot);
    EXPECT_TRUE(children[2]->isShowRedDot) << "the fund tier at level 1000 is waiting";
    EXPECT_TRUE(children[3]->isShowRedDot) << "an empty free-gem day counts as long past";
    EXPECT_EQ(settings().lastGetDailyGem5Time(), "19700101");
    EXPECT_TRUE(sign.isShowRedDot);
}

TEST_F(RedDotsTest, AClockSetBackRenewsNoDayAgain) {
    settings().set_lastRefreshTimeOnline("20260311"); // tomorrow, as seen from a clock set back
    settings().set_onlineTimeToday(700);
    settings().onlineGotState = std::make_shared<std::vector<int>>(10, 1);
    EXPECT_FALSE(shows<KVRedodotOnline>());
    EXPECT_EQ(settings().onlineTimeToday(), 700) << "the day's online time is kept";
    EXPECT_TRUE(logged("ahead of the clock"));

    settings().set_lastSignUpTime("20260311");
    settings().set_lastGetDailyGem5Time("20260311");
    EXPECT_FALSE(KVRedDotSignUp::signUpOpenToday());
    EXPECT_FALSE(KVRedDotSignUp::freeGemsOpenToday());

    setNow(2026, 3, 12);
    EXPECT_FALSE(shows<KVRedodotOnline>());
    EXPECT_EQ(settings().onlineTimeToday(), 0);
    EXPECT_EQ(settings().lastRefreshTimeOnline(), "20260312");
    EXPECT_EQ((*settings().onlineGotState)[0], 0);
}

TEST_F(RedDotsTest, TargetsBadgeShowsTheCountUntilOneIsDone) {
    auto target = std::make_shared<GDETargetData>("TargetT1");
    target->set_id(11001); // castle level 2
    player().targets = std::make_shared<std::vector<std::shared_ptr<GDETargetData>>>(1, target);
    auto& t = badge<KVRedDotTarget>();
    platform::Object& o = t.gameObject();
    t.redDotSprites = {"done", "open"};
    t.redotImg = engine().createObject("Img", &o).addComponent<platform::Image>();
    t.targetNumText = engine().createObject("Num", &o).addComponent<platform::Text>();
    t.firstTargetNameText = engine().createObject("Name", &o).addComponent<platform::Text>();
    const bool done = dm().getMainCastleLevel() >= 2;
    t.CheckRedDot();
    EXPECT_TRUE(t.isShowRedDot);
    EXPECT_EQ(t.redotImg->sprite, done ? "done" : "open");
    EXPECT_EQ(t.targetNumText->text, done ? "" : "1");
    EXPECT_FALSE(t.firstTargetNameText->text.empty());

    target->set_id(99999); // no row: never done
    t.CheckRedDot();
    EXPECT_EQ(t.redotImg->sprite, "open");
    EXPECT_EQ(t.targetNumText->text, "1");
}

TEST_F(RedDotsTest, NewClassDotsFollowTheClassLevels) {
    player().set_PugilistLv(3);
    player().set_AssassinLv(3);
    player().set_DancerLv(0);
    settings().set_DancerVersion(false);
    settings().set_TamerVersion(false);
    player().set_kingdomLv(4);
    using C = KVReddotNewClass::Check;
    EXPECT_FALSE(KVReddotNewClass::answer(C::CheckMain));
    settings().set_DancerVersion(true);
    EXPECT_TRUE(KVReddotNewClass::answer(C::CheckDancer));
    EXPECT_TRUE(KVReddotNewClass::answer(C::CheckMain));
    player().set_kingdomLv(3);
    EXPECT_FALSE(KVReddotNewClass::answer(C::CheckMain)) << "kingdom level 4 is below 5";
    player().set_AssassinLv(2);
    EXPECT_TRUE(KVReddotNewClass::answer(C::CheckAssassin));
}

TEST_F(RedDotsTest, InvitationsStayHiddenWithoutAnAccountAndShowFromUpdate) {
    auto& invite = badge<KVReddotInvite>();
    invite.CheckRedDot();
    EXPECT_FALSE(invite.isShowRedDot) << "no cloud account yet";

    auto& hooks = KVRedDotHooks::of(engine());
    std::thread worker;
    hooks.isPlayerLogin = [] { return true; };
    hooks.getUserUniqId = [] { return std::string("user-7"); };
    std::string asked;
    hooks.queryInviteCount = [&](const std::string& user, std::function<void(bool, std::optional<int>)> done) {
        asked = user;
        worker = std::thread([done] { done(true, 3); });
        return true;
    };
    invite.CheckRedDot();
    worker.join();
    EXPECT_EQ(asked, "user-7");
    EXPECT_FALSE(invite.isShowRedDot) << "the completion only stores";
    engine().runFrames(1);
    EXPECT_TRUE(invite.isShowRedDot);

    hooks.queryInviteCount = [&](const std::string&, std::function<void(bool, std::optional<int>)> done) {
        worker = std::thread([done] { done(true, 5); });
        return true;
    };
    invite.CheckRedDot();
    worker.join();
    engine().runFrames(1);
    EXPECT_FALSE(invite.isShowRedDot) << "five invitations are too many";
}

TEST_F(RedDotsTest, ForgeBadgeNamesTheFirstTypeTheStockPays) {
    writeTable("forgeMaterial", "level,type,materials\n1,0,10001:3|10003:2\n1,1,10002:1\n");
    restart();
    const int level = dm().getForgeLevel();
    ASSERT_EQ(level, 1);
    auto& forge = badge<KVReddotForge>();
    forge.CheckRedDot();
    EXPECT_FALSE(forge.isShowRedDot);
    dm().addMaterial(10002, 1);
    forge.CheckRedDot();
    EXPECT_TRUE(forge.isShowRedDot);
    EXPECT_EQ(forge.forgeType, 1);
    dm().addMaterial(10001, 3);
    dm().addMaterial(10003, 2);
    forge.CheckRedDot();
    EXPECT_EQ(forge.forgeType, 0);
}

} // namespace

namespace {
class AutoEquipDotTest : public SeatedGameTest {
  protected:
    bool dot(int hash) {
        auto& b = engine->createObject("Badge").addComponent<KVRedDotAutoEquip>();
        b.hashcode = hash;
        b.CheckRedDot();
        return b.isShowRedDot;
    }
};

TEST_F(AutoEquipDotTest, AnEmptyOffHandWantsAnyHandheldAndFullHandsOnlyAStrongerOne) {
    player().armors->clear();
    player().stones->clear();
    const int weak = 50011, strong = 50065;
    ASSERT_GT(dm().getHandheldFightForce(strong, 0), dm().getHandheldFightForce(weak, 0));
    const int h = hire(5);
    dm().addHandheld(weak, 1, 0, 0, 1);
    dm().equipHandheld(h, weak, 1, 0, 0, 0, true);
    EXPECT_FALSE(dot(h)) << "an empty bag";
    dm().addHandheld(weak, 1, 0, 0, 1);
    EXPECT_TRUE(dot(h)) << "the off hand is empty: any handheld will do";

    dm().equipHandheld(h, weak, 1, 0, 0, 0, false);
    dm().addHandheld(weak, 1, 0, 0, 1);
    EXPECT_FALSE(dot(h)) << "both hands worn and nothing stronger";
    dm().addHandheld(strong, 1, 0, 0, 1);
    EXPECT_TRUE(dot(h)) << "a stronger spare than a worn hand";
}
} // namespace
