// The growth panel's tabs driven through the picker, the clock stepped through their
// sequences.
#include "growth_world.h"
#include "knights/growth/KVPromoteResult.h"
#include "knights/growth/KVTrainPageController.h"
#include "platform/ui/event_system.h"

namespace {
// The ids go up by 20000 for each base star, so 20005 and 60005 further down are knights of two
// and four stars.
constexpr int kOneStar = 5, kThreeStar = 40005, kFiveStar = 80005;

// Kingdom level 30 opens every tab used here; the gate tests lower it themselves. The helpers work
// through the real buttons and the picker, so a tap that cannot reach its button fails the test.
struct Growth : GrowthWorld, ::testing::Test {
    Growth() { player().set_kingdomLv(30); }
    void setExp(int hash, const char* exp) { dm().GetHeroOwnedByHashcode(hash)->set_n_exp(exp); }
    // The button opens the picker and pick() answers it, so the two calls have to stay in this
    // order.
    void chooseIn(const std::string& tab, int hash) {
        tapIn(tab + "/ChooseButton");
        pick(hash);
    }
    void addIn(const std::string& tab, int slot, int hash) {
        tapIn(tab + "/Slots/Slot" + std::to_string(slot) + "/AddButton");
        pick(hash);
    }
    std::vector<std::string> starUpLabels() { return world.fakes().analytics->labels("StarUp"); }
};
}  // namespace

TEST_F(Growth, TrainingPaysAndConsumesAtTheTapThenShowsTheGain) {
    dm().SetCoin(Number(1000));
    const int t = join(kOneStar), a = join(kThreeStar), b = join(kOneStar);
    // The 432 expected below is 416 from this knight (100 × 2 + 216) and 16 from the one-star
    // knight (5 × 2 + 6).
    setExp(a, "1000");
    ASSERT_TRUE(openTab(1));
    chooseIn("TrainTab", t);
    tapIn("TrainTab/Slots/Slot0/AddButton");
    EXPECT_FALSE(listed(t));  // the knight to train is never offered to consume
    pick(a);
    addIn("TrainTab", 1, b);
    EXPECT_NE(textIn("TrainTab/TrainExp").find("432"), std::string::npos);
    EXPECT_EQ(textIn("TrainTab/Price"), "10");  // 2 knights × level 1 × 5

    tapIn("TrainTab/StartButton");
    const Number cap = dm().getMaxExpByLv(1);
    // The gain stops at the cap, so the smaller of the two is expected, whatever the level table
    // holds.
    const Number want = Number(432) < cap ? Number(432) : cap;
    // No time has passed since the tap, so these checks prove that payment, experience and
    // consumed knights are settled before the sequence starts. The sequence only shows them.
    EXPECT_EQ(dm().GetCoin(), Number(990));
    EXPECT_EQ(Number(dm().GetHeroOwnedByHashcode(t)->n_exp()), want);
    EXPECT_EQ(dm().GetHeroOwnedByHashcode(a), nullptr);
    EXPECT_EQ(dm().GetHeroOwnedByHashcode(b), nullptr);
    EXPECT_TRUE(growth().trainPanel->busy());
    // Long enough for the whole sequence, after which the panel is free again and its list empty.
    world.advance(30);
    EXPECT_FALSE(growth().trainPanel->busy());
    EXPECT_EQ(growth().trainPanel->pageController->getAllTraiNum(), 0);
    bool alert = false;
    for (auto* p : world.engine().findObjectsOfType<YWPopoutController>())
        alert = alert || p->alertType() == YWPopoutController::PopoutWindowAlertType::ConfrimMessage;
    EXPECT_TRUE(alert);
}

TEST_F(Growth, TrainingRefusalsChangeNothing) {
    const int t = join(kOneStar), c = join(kOneStar);
    ASSERT_TRUE(openTab(1));
    auto& tab = *growth().trainPanel;
    // The handler is called directly, so each refusal is tested even where the button itself might
    // be out of reach.
    tab.startTrainBtnTapped();
    EXPECT_TRUE(said("SelectHelpTrainKnight"));
    chooseIn("TrainTab", t);
    addIn("TrainTab", 0, c);
    // One knight at level 1 costs 5 coins, so 4 is one short.
    dm().SetCoin(Number(4));
    tab.startTrainBtnTapped();
    EXPECT_TRUE(said("CoinsNotEnough"));
    dm().SetCoin(Number(1'000'000));
    // With coins in plenty, the maximum level is the only reason left to refuse. The helper knight
    // has to be added again because choosing the trainee emptied the list.
    atMaxLevel(t);
    chooseIn("TrainTab", t);  // choosing again starts an empty list
    EXPECT_EQ(tab.pageController->getAllTraiNum(), 0);
    addIn("TrainTab", 0, c);
    tab.startTrainBtnTapped();
    EXPECT_TRUE(said("MAXLevel"));
    EXPECT_NE(dm().GetHeroOwnedByHashcode(c), nullptr);
    EXPECT_EQ(dm().GetCoin(), Number(1'000'000));
}

TEST_F(Growth, AutomaticFillSkipsTheTrainedTheBusyAndStopsAtSix) {
    ASSERT_TRUE(openTab(1));
    auto& tab = *growth().trainPanel;
    const int t = join(kOneStar);
    chooseIn("TrainTab", t);
    // The only one-star knight in the guild is the one being trained, so there is nobody to fill
    // in.
    tapIn("TrainTab/AutoFill1Button");
    EXPECT_TRUE(said("NoRank1Knights"));
    const int inTeam = join(kOneStar);
    // A state other than idle keeps this knight out of the automatic fill.
    dm().GetHeroOwnedByHashcode(inTeam)->set_state(1);
    const int three = join(kThreeStar);
    std::vector<int> idle;
    // Seven idle knights for six places: the first six in joining order are expected, and the
    // seventh stays free.
    for (int i = 0; i < 7; ++i) idle.push_back(join(kOneStar));
    tapIn("TrainTab/AutoFill1Button");
    // A reference, so after the second fill the checks below see the new list and not a copy of
    // the old one.
    const auto& listedNow = tab.pageController->knightHashcodeArr;
    EXPECT_EQ(listedNow, std::vector<int>(idle.begin(), idle.begin() + 6));
    tapIn("TrainTab/AutoFill3Button");
    EXPECT_EQ(std::count(listedNow.begin(), listedNow.end(), t), 0);
    EXPECT_EQ(std::count(listedNow.begin(), listedNow.end(), inTeam), 0);
    EXPECT_EQ(listedNow.size(), 6u);
    (void)three;
}

TEST_F(Growth, ConsumingAKnightWhoseItemsNoLongerFitAsksFirst) {
    dm().SetCoin(Number(1000));
    const int t = join(kOneStar), c = join(kOneStar);
    // One armour place in all. The first piece is equipped, which frees the place for the second,
    // so the worn piece has nowhere to go back to when its knight is consumed.
    player().set_armorUnlockedNum(1);
    dm().addArmor(40011, 1, 0, 0, 1);
    dm().equipArmor(c, 40011, 1, 0, 0, 1);
    dm().addArmor(40012, 1, 0, 0, 1);
    ASSERT_TRUE(openTab(1));
    chooseIn("TrainTab", t);
    addIn("TrainTab", 0, c);
    tapIn("TrainTab/StartButton");
    world.frames(2);
    ASSERT_TRUE(asked("Inventor_Full_Fire"));
    // Cancelling must leave the knight, the coins and the experience as they were; the question
    // comes before any payment.
    cancel();
    world.frames(2);
    EXPECT_NE(dm().GetHeroOwnedByHashcode(c), nullptr);
    EXPECT_EQ(dm().GetCoin(), Number(1000));
    EXPECT_EQ(dm().GetHeroOwnedByHashcode(t)->n_exp(), "0");
    tapIn("TrainTab/StartButton");
    world.frames(2);
    confirm();
    world.frames(2);
    EXPECT_EQ(dm().GetHeroOwnedByHashcode(c), nullptr);
    // The price of 5 is taken once, for the confirmed attempt only. The piece in the bag stays,
    // and the worn one is lost with its knight.
    EXPECT_EQ(dm().GetCoin(), Number(995));
    EXPECT_EQ(dm().getUnequipedArmorNumById(40012, 0), 1);
    EXPECT_EQ(dm().getUnequipedArmorNumById(40011, 0), 0) << "the worn piece had no place";
}

TEST_F(Growth, StarUpSpendsBadgesForAStarAndLiftsTheMaximumLevel) {
    const int k = join(kOneStar);
    // Exactly the price of the first star, so the bag must end empty.
    dm().addMaterial(10021, 20);
    ASSERT_TRUE(openTab(2));
    chooseIn("StarUpTab", k);
    EXPECT_EQ(textIn("StarUpTab/Cost/BadgeReq"), "X20");
    tapIn("StarUpTab/StartButton");
    EXPECT_EQ(starOf(k), 2);
    EXPECT_EQ(dm().getMaterialNum(10021), 0);
    EXPECT_EQ(starUpLabels(), std::vector<std::string>{"1"});
    // Taps cannot reach the button while the sequence runs.
    EXPECT_THROW(tapIn("StarUpTab/StartButton"), platform::UiTestError);
    // The star and the badges were already final before this wait; it only lets the sequence
    // finish and fill in the result.
    world.advance(6);
    EXPECT_FALSE(growth().starUpPanel->busy());
    EXPECT_EQ(textIn("StarUpTab/Result/MaxLv2"), "30");
    EXPECT_NE(textIn("StarUpTab/View/Knight/Level").find("/<color=#DC9B3FFF>30"), std::string::npos);
    EXPECT_EQ(starOf(k), 2);
}

TEST_F(Growth, StarUpCountsTheBagAtTheTap) {
    // The second knight has base star 2 and one upgrade, so it counts as star 3 and pays 150 of
    // material 10023. Star 4 pays 300 of 10024, and 299 is one short.
    const int four = join(60005), base2 = join(20005, 1);
    dm().addMaterial(10024, 299);
    ASSERT_TRUE(openTab(2));
    chooseIn("StarUpTab", four);
    // The button only looks grey. It can still be tapped, and the tap has to explain the refusal.
    EXPECT_TRUE(growth().starUpPanel->grayScaleBtn1->greyscale);
    tapIn("StarUpTab/StartButton");
    EXPECT_TRUE(said("ResourcesNotEnough"));
    EXPECT_EQ(starOf(four), 4);
    // Enough when shown, spent elsewhere before the tap: refused, nothing taken.
    dm().addMaterial(10023, 150);
    chooseIn("StarUpTab", base2);
    dm().consumeMaterial(10023, 1);
    tapIn("StarUpTab/StartButton");
    EXPECT_EQ(starOf(base2), 3);
    EXPECT_EQ(dm().getMaterialNum(10023), 149);
    // The missing badge comes back and the next tap succeeds without choosing the knight again, so
    // the bag is counted at the tap and not when the cost was shown.
    dm().addMaterial(10023, 1);
    tapIn("StarUpTab/StartButton");
    EXPECT_EQ(starOf(base2), 4);
    EXPECT_EQ(starUpLabels(), std::vector<std::string>{"4"});
}

TEST_F(Growth, TheSheetsAltarOpensStarUpWithItsKnight) {
    const int k = join(kThreeStar);
    auto& s = sheetOf(k);
    s.altarBtnTapped();
    world.frames(2);
    EXPECT_TRUE(shown("KnightsUpPanel/StarUpTab"));
    // The knight is already chosen on arrival, with no trip through the picker.
    EXPECT_EQ(growth().starUpPanel->traiKnightHashcode, k);
    EXPECT_TRUE(growth().starUpPanel->newSkill2.get() && !growth().starUpPanel->newSkill2->activeSelf());
}

TEST_F(Growth, PromotionChangesEveryRecordAtTheTap) {
    const int k = join(kFiveStar);
    // Promotion asks for the maximum level, three knights of the same star and, at star 5, 10
    // million coins. All but the third knight are in place for the first tap.
    atMaxLevel(k);
    std::vector<int> fodder{join(kFiveStar), join(kFiveStar), join(kFiveStar)};
    dm().SetCoin(Number(10'000'000));
    ASSERT_TRUE(openTab(4));
    chooseIn("PromoteTab", k);
    addIn("PromoteTab", 0, fodder[0]);
    addIn("PromoteTab", 1, fodder[1]);
    // Two of the three knights are listed, so the button is grey, yet the tap still answers with
    // the reason.
    EXPECT_TRUE(growth().promotePanel->grayScaleBtn1->greyscale);
    tapIn("PromoteTab/StartButton");
    EXPECT_TRUE(said("C7Knight16"));
    addIn("PromoteTab", 2, fodder[2]);
    tapIn("PromoteTab/StartButton");
    // Nothing is left for the sequence to change: a quit now keeps a whole promotion.
    EXPECT_EQ(starOf(k), 6);
    EXPECT_EQ(dm().GetCoin(), Number(0));
    for (int f : fodder) EXPECT_EQ(dm().GetHeroOwnedByHashcode(f), nullptr);
    world.advance(6);
    EXPECT_EQ(textIn("PromoteTab/Result/MaxLv"), "60");
    EXPECT_EQ(textIn("PromoteTab/Result/MaxLv2"), "80");
    EXPECT_EQ(textIn("PromoteTab/Result/StarNum"), ZNDataManager::getStarNumName(5));
    // The preview has moved on to the next promotion: the new maximum of 80 is now its starting
    // value, while the result still shows the step from 60 to 80.
    EXPECT_EQ(textIn("PromoteTab/Preview/MaxLv1"), "80");
}

TEST_F(Growth, PromotionRefusesBelowTheMaximumLevelOrTheGate) {
    const int k = join(kFiveStar);
    std::vector<int> fodder{join(kFiveStar), join(kFiveStar), join(kFiveStar), join(60005)};
    dm().SetCoin(Number(10'000'000));
    ASSERT_TRUE(openTab(4));
    chooseIn("PromoteTab", k);
    tapIn("PromoteTab/Slots/Slot0/AddButton");
    EXPECT_FALSE(listed(fodder[3]));  // only knights of the same star
    pick(fodder[0]);
    addIn("PromoteTab", 1, fodder[1]);
    addIn("PromoteTab", 2, fodder[2]);
    // Knights and coins are complete, so the level is the only thing that can refuse.
    tapIn("PromoteTab/StartButton");
    EXPECT_TRUE(said("C7Knight17"));
    EXPECT_EQ(starOf(k), 5);
    // The panel is closed first; otherwise the last check would see the one still open from
    // before.
    growth().closeBtnTapped();
    player().set_kingdomLv(20);
    EXPECT_FALSE(openTab(4));
    EXPECT_FALSE(shown("KnightsUpPanel"));
}

TEST_F(Growth, AwakeningPaysFromTheBalancesAtTheTap) {
    const int k = join(kFiveStar);
    atMaxLevel(k);
    // 200 badges and 2000 stones are exactly the first awakening's cost, so one stone less is
    // enough to refuse.
    dm().addMaterial(10073, 200);
    dm().addElfStoneNum(Number(2000));
    ASSERT_TRUE(openTab(3));
    chooseIn("WakeTab", k);
    dm().subElfStoneNum(Number(1));  // spent elsewhere after the cost was shown
    tapIn("WakeTab/StartButton");
    EXPECT_TRUE(said("ResourcesNotEnough"));
    EXPECT_EQ(dm().GetHeroOwnedByHashcode(k)->wakeNum(), 0);
    // The badges alone would have been enough. They must not be taken when the stones fall short.
    EXPECT_EQ(dm().getMaterialNum(10073), 200);
    dm().addElfStoneNum(Number(1));
    tapIn("WakeTab/StartButton");
    EXPECT_EQ(dm().GetHeroOwnedByHashcode(k)->wakeNum(), 1);
    EXPECT_EQ(dm().getMaterialNum(10073), 0);
    EXPECT_EQ(dm().getElfStoneNum(), Number(0));
    EXPECT_THROW(tapIn("WakeTab/StartButton"), platform::UiTestError);
    world.advance(6);
    // The cost of the second awakening is shown now: 200 + 101 badges and 2000 + 100 + 50 stones.
    EXPECT_EQ(textIn("WakeTab/Cost/BadgeReq"), "X301");
    EXPECT_EQ(textIn("WakeTab/Cost/ElfStoneReq"), "X" + Number(2150).ToString());
    EXPECT_EQ(textIn("WakeTab/Result/WakeNum2"), "1");
}

TEST_F(Growth, AwakeningWaitsForTheMaximumLevelAndTheGate) {
    const int k = join(kFiveStar);
    // The full cost is in hand, so only the missing level can stop the awakening, and the hint
    // says so.
    dm().addMaterial(10073, 200);
    dm().addElfStoneNum(Number(2000));
    ASSERT_TRUE(openTab(3));
    chooseIn("WakeTab", k);
    EXPECT_TRUE(shown("KnightsUpPanel/WakeTab/Hint"));
    tapIn("WakeTab/StartButton");
    EXPECT_EQ(dm().GetHeroOwnedByHashcode(k)->wakeNum(), 0);
    growth().closeBtnTapped();
    player().set_kingdomLv(3);
    EXPECT_FALSE(openTab(3));
}

// The experience bar moves: a level fills and empties it in steps of 0.15 s, and it
// glides to the new share of the level in 0.5 s; it never jumps between two frames.
TEST_F(Growth, TheExperienceBarMovesRatherThanJumps) {
    dm().SetCoin(Number(1000));
    const int t = join(kFiveStar), a = join(kThreeStar);
    setExp(a, "1000");
    ASSERT_TRUE(openTab(1));
    chooseIn("TrainTab", t);
    addIn("TrainTab", 0, a);
    // Read before the tap, because the tap already changes the stored experience.
    const int before = dm().getLevelByExp(Number(dm().GetHeroOwnedByHashcode(t)->n_exp()));
    tapIn("TrainTab/StartButton");
    const Number exp(dm().GetHeroOwnedByHashcode(t)->n_exp());
    const int levels = dm().getLevelByExp(exp) - before;
    ASSERT_GT(levels, 0) << "the test wants a training that gains levels";
    // The share of the current level that is filled, which is the width the bar has to end on.
    const float last = Number::ModTwoNumber(dm().getCurrentLvExp(exp), dm().getNextLvExp(exp));
    const platform::Object& bar = growth().trainPanel->expForeImg->gameObject();
    std::vector<float> fill;
    // Each level takes two steps of 0.15 s, and the 1.2 s covers the final glide of 0.5 s with
    // time to spare. For 2 levels that is 1.8 s, or about 60 samples. Each sample is taken before
    // the clock moves, so the first shows the bar right after the tap.
    for (float s = 0; s < 0.3f * float(levels) + 1.2f; s += 0.03f) {
        fill.push_back(bar.transform.localScale.x);
        world.advance(0.03f);
    }
    int between = 0, fulls = 0;
    for (size_t i = 1; i < fill.size(); ++i) {
        // A step of 0.15 s spans five samples, so an even move changes the width by about 0.2 each
        // time. A jump from empty to full would change it by 1.
        EXPECT_LT(std::abs(fill[i] - fill[i - 1]), 0.5f) << "a jump at sample " << i;
        between += fill[i] > 0.05f && fill[i] < 0.95f;
        // Counts only the moment the bar becomes full, so a bar that stays full for several
        // samples still counts once.
        fulls += fill[i] >= 0.99f && fill[i - 1] < 0.99f;
    }
    // Asks for more than two samples in mid-move for each level gained, which a bar that only
    // switched between empty and full could not give.
    EXPECT_GT(between, 2 * levels);
    EXPECT_EQ(fulls, levels);
    EXPECT_NEAR(fill.back(), last, 1e-4);
    EXPECT_NEAR(bar.transform.localScale.y, 1, 1e-6) << "only the width moves";
}
