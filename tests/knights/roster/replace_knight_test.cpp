// The replacement panel: a knight of five stars or more exchanged for a new kind.
#include "growth_world.h"
#include "knights/roster/KVReplaceKnight.h"

namespace {
constexpr const char* kReplace = "HomeCanvas/ReplaceKnightPanel/";

struct Replace : GrowthWorld, ::testing::Test {
    // Level 30 is enough for open to succeed in the two exchange tests; the last test lowers it to
    // 5 and is refused.
    Replace() { player().set_kingdomLv(30); }
    void tapR(const std::string& path) { world.tap(std::string(kReplace) + path); }
    KVReplaceKnight& panel() { return *world.engine().findObjectOfType<KVReplaceKnight>(true); }
};
}  // namespace

TEST_F(Replace, TheNewKnightKeepsWhatWasInvestedAndEverythingChangesAtTheTap) {
    const int old = join(80005, 1);
    dm().SetHeroTeam(0, old);
    auto h = dm().GetHeroOwnedByHashcode(old);
    const std::string exp = dm().getMaxExpByLv(6).ConvertNumberToString();
    h->set_n_exp(exp);
    h->set_wakeNum(2);
    h->set_n_hpPotionAdd("11");
    h->set_n_mpPotionAdd("12");
    h->set_n_strPotionAdd("13");
    h->set_n_mgDamagePotionAdd("14");
    h->set_n_defPotionAdd("15");
    // ChangeGem adds a difference, so this brings the purse to exactly 100 whatever it held.
    dm().ChangeGem(100 - dm().GetGem());
    ASSERT_TRUE(KVReplaceKnight::open(world.engine()));
    world.frames(2);
    tapR("ChooseButton");
    pick(old);
    tapR("StartButton");
    // From 100 down to 2: an exchange with no chosen career costs 98, already paid when the tap
    // returns.
    EXPECT_EQ(dm().GetGem(), 2);
    EXPECT_EQ(dm().GetHeroOwnedByHashcode(old), nullptr);
    const auto& roster = owned::heroes(*dm().playerData);
    ASSERT_EQ(roster.size(), 1u);
    const auto& now = roster[0];
    EXPECT_EQ(now->lv(), 5);
    // The star rank sits in the id: 80005 % 100000 / 20000 + 1 is 5, and the new id must give 5
    // too.
    EXPECT_EQ(now->id() % 100000 / 20000 + 1, 5);
    EXPECT_EQ(now->starNumUpgradeTimes(), 1);
    EXPECT_EQ(now->n_exp(), exp);
    EXPECT_EQ(now->wakeNum(), 2);
    EXPECT_EQ(now->n_hpPotionAdd(), "11");
    EXPECT_EQ(now->n_mpPotionAdd(), "12");
    EXPECT_EQ(now->n_strPotionAdd(), "13");
    EXPECT_EQ(now->n_mgDamagePotionAdd(), "14");
    // Of the five potion sums set above, this one starts over: 15 went in, 0 comes out.
    EXPECT_EQ(now->n_defPotionAdd(), "0");
    EXPECT_EQ(now->state(), 0);
    world.advance(2);
    EXPECT_TRUE(shown("ReplaceKnightPanel/RareHeroInfoPanel"));
}

TEST_F(Replace, ChosenCareerRefusalsInTheirOrder) {
    const int old = join(80005);
    player().set_AssassinLv(2);
    EXPECT_EQ(KVReplaceKnight::careerPool().size(), 9u);
    player().set_DancerLv(1);
    EXPECT_EQ(KVReplaceKnight::careerPool().size(), 10u);
    dm().ChangeGem(100 - dm().GetGem());
    ASSERT_TRUE(KVReplaceKnight::open(world.engine()));
    world.frames(2);
    tapR("ChooseButton");
    pick(old);
    tapR("CareerButton");
    EXPECT_EQ(world.text(std::string(kReplace) + "Price"), "298");
    // 100 gems fall short of 298, and the shortage is reported before the missing career choice,
    // so Replace7 must stay unsaid until the gems are there.
    tapR("StartButton");
    EXPECT_TRUE(said("DiamondNotEnough"));
    EXPECT_FALSE(said("Replace7"));
    dm().ChangeGem(300);
    tapR("StartButton");
    EXPECT_TRUE(said("Replace7"));
    tapR("Careers/Career9");
    // A locked career can still be picked; the refusal comes at StartButton and costs neither the
    // knight nor any of the 400 gems.
    EXPECT_EQ(int(panel().careerType), 9);
    tapR("StartButton");
    EXPECT_TRUE(said("unlockCareer"));
    EXPECT_NE(dm().GetHeroOwnedByHashcode(old), nullptr);
    EXPECT_EQ(dm().GetGem(), 400);
    tapR("Careers/Career11");
    tapR("StartButton");
    EXPECT_EQ(dm().GetHeroOwnedByHashcode(old), nullptr);
    EXPECT_EQ(KVHeroInfo::careerIndexOf(owned::heroes(*dm().playerData)[0]->id()), 11);
}

TEST_F(Replace, TheGateKeepsThePanelClosed) {
    player().set_kingdomLv(5);
    EXPECT_FALSE(KVReplaceKnight::open(world.engine()));
    EXPECT_FALSE(shown("ReplaceKnightPanel"));
    EXPECT_EQ(KVReplaceKnight::replaceIdOf(0, 80000), 80000);
    // The second number stays as the last five digits, which keeps the stars, and the first adds a
    // multiple of 100000: 9 adds 23 of them, 12 adds 29, 0 none.
    EXPECT_EQ(KVReplaceKnight::replaceIdOf(9, 99999), 2399999);
    EXPECT_EQ(KVReplaceKnight::replaceIdOf(12, 80000), 2980000);
}
