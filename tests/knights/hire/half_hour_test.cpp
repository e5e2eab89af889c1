// The older tavern redrawn at every full and half hour, its seeded seats and capped star
// weights; and the store's once-a-day five-star button.
#include "knights/hire/KVHireHalfHour.h"
#include "foundations/ZNGameState.h"
#include "knights/hire/KVSpecialHire.h"
#include "platform/ui/builder.h"
#include "platform/ui/graphic.h"
#include "platform/ui/selectable.h"
#include "tavern_world.h"

namespace {

// Builds the tavern component on a bare object in the fixture's engine. Tests call its handlers
// directly and read the drawn seats through the data manager's world.
struct HalfHourTest : ::testing::Test {
    TavernWorld t;
    KVHireHalfHour* tavern = nullptr;
    void SetUp() override {
        // Ten minutes past the hour puts every test inside the 12:00 slot, with twenty minutes to
        // go before the next redraw.
        t.clockAt(2026, 5, 4, 12, 10, 0);
        auto& o = t.world.engine().createObject("HalfHourTavern");
        tavern = &o.addComponent<KVHireHalfHour>();
    }
    // Seat ids in seat order, so comparing two lists also notices knights that merely changed
    // places.
    std::vector<int> seats() {
        std::vector<int> ids;
        for (int i = 0; i < KVHireHalfHour::kSeats; ++i) ids.push_back(t.seatId(i));
        return ids;
    }
};

TEST_F(HalfHourTest, StarWeightsStopAtTheCareerLevel) {
    using W = std::array<float, 5>;
    // The sum of the first three weights, 0.92. At level 3 the weights beyond three stars drop to
    // zero and the rest are scaled back to a total of 1, so one star rises from 0.55 to about
    // 0.598.
    const float s3 = 0.55f + 0.25f + 0.12f;
    const std::pair<int, W> cases[] = {
        {1, {1, 0, 0, 0, 0}},
        {0, {1, 0, 0, 0, 0}},  // held to 1..5
        {3, {0.55f / s3, 0.25f / s3, 0.12f / s3, 0, 0}},
        {5, {0.55f, 0.25f, 0.12f, 0.06f, 0.02f}},
        {9, {0.55f, 0.25f, 0.12f, 0.06f, 0.02f}},
    };
    for (const auto& [level, want] : cases) {
        const auto w = tavern->starWeights(level);
        for (size_t s = 0; s < 5; ++s) EXPECT_NEAR(w[s], want[s], 1e-6) << "career level " << level << " star " << s + 1;
    }
}

TEST_F(HalfHourTest, ExperienceBandsShrinkWithALowCastle) {
    const struct {
        int star, castle, from, to;
    } cases[] = {{1, 30, 0, 300}, {5, 30, 1000, 2325}, {3, 15, 300, 600}, {2, 5, 50, 75}};
    for (const auto& c : cases)
        EXPECT_EQ(KVHireHalfHour::expBand(c.star, c.castle), std::make_pair(c.from, c.to))
            << "star " << c.star << " castle " << c.castle;
}

TEST_F(HalfHourTest, SeatsAreTheSameForTheSameMomentAndTheClockShowsTheNextSlot) {
    // The seats are seeded from the clock. Two draws in the same second must agree, and moving on
    // by one second must change them.
    tavern->refreshEmployers();
    const auto first = seats();
    tavern->refreshEmployers();
    EXPECT_EQ(seats(), first);
    t.clockAt(2026, 5, 4, 12, 10, 1);
    tavern->refreshEmployers();
    EXPECT_NE(seats(), first);
    // From 12:10:01 to 12:30:00 is 19 minutes 59 seconds. The second case crosses midnight, where
    // the next slot belongs to the following day.
    EXPECT_EQ(KVHireHalfHour::untilNextSlot(*DateTime::make(2026, 5, 4, 12, 10, 1)), "19:59");
    EXPECT_EQ(KVHireHalfHour::untilNextSlot(*DateTime::make(2026, 5, 4, 23, 59, 59)), "00:01");
    // At one and the same moment two neighbouring seats still need different seeds, or they would
    // draw the same knight. The date has the highest month, day and time of the year.
    EXPECT_NE(KVHireHalfHour::seatSeed(*DateTime::make(2026, 12, 31, 23, 59, 59), 8),
              KVHireHalfHour::seatSeed(*DateTime::make(2026, 12, 31, 23, 59, 59), 7));
}

TEST_F(HalfHourTest, OpeningRedrawsOncePerSlotAndTheHalfHourRedrawsByItself) {
    tavern->initHirePanel();
    // The stored stamp is the start of the slot, not the moment of opening: 12:10 is kept as
    // 12:00. The two literals join into one string of date, hour and minute.
    EXPECT_EQ(t.settings().employersRefreshTime(), "2026050412" "00");
    const auto first = seats();
    // The last second of the same slot. A redraw now would use another seed and so give other
    // seats, which is why equal seats prove that none took place.
    t.clockAt(2026, 5, 4, 12, 29, 59);
    tavern->initHirePanel();
    EXPECT_EQ(seats(), first);
    t.world.frames(1);
    EXPECT_EQ(seats(), first);
    t.clockAt(2026, 5, 4, 12, 30, 0);
    // The panel is not opened again here; a single frame past the half hour has to be enough to
    // redraw.
    t.world.frames(1);
    EXPECT_EQ(t.settings().employersRefreshTime(), "2026050412" "30");
    EXPECT_NE(seats(), first);
}

TEST_F(HalfHourTest, APaidRefreshCostsTenGems) {
    tavern->initHirePanel();
    const auto first = seats();
    // One gem short of the price, so the seats stay and the refusal is announced.
    t.player().set_gem(9);
    tavern->refreshByGemBtnTapped();
    EXPECT_EQ(seats(), first);
    EXPECT_EQ(t.lastMessage(), ZNGameState::T("DiamondNotEnough"));
    t.player().set_gem(10);
    // The clock has to move before the paid refresh. Within the same second the seed would repeat
    // and the paid seats would equal the old ones.
    t.clockAt(2026, 5, 4, 12, 11, 0);
    tavern->refreshByGemBtnTapped();
    EXPECT_EQ(t.dm().GetGem(), 0);
    EXPECT_NE(seats(), first);
}

TEST(SpecialHire, TheBuyButtonIsOffOnTheDayOfAPurchase) {
    TavernWorld t;
    auto& o = t.world.engine().createObject("SpecialHire");
    auto& buy = platform::ui::button(o, "Buy", "");
    auto& special = o.addComponent<KVSpecialHire>();
    // Index 0 is the picture for an available button and index 1 the one for a spent day; showBtn
    // picks between them.
    special.sprites = {"Sprites/Store/star5_on", "Sprites/Store/star5_off"};
    special.buyBtn = buy;
    special.buyImg = *buy.gameObject().getComponent<platform::Image>();
    // The component hides its own object by the first frame, and showBtn brings it back.
    t.world.frames(1);
    EXPECT_FALSE(o.activeSelf()) << "hidden when made";
    for (bool boughtToday : {false, true}) {
        // The world's clock stands on 4 May 2026, so the first date is yesterday's purchase and
        // the second is today's.
        t.settings().set_lastBuyStar5Time(boughtToday ? "20260504" : "20260503");
        special.showBtn();
        EXPECT_TRUE(o.activeSelf());
        EXPECT_EQ(buy.interactable, !boughtToday);
        EXPECT_EQ(special.buyImg->sprite, special.sprites[boughtToday ? 1 : 0]);
    }
    // Refreshing the state hides the button again, even right after it was shown.
    special.refreshState();
    EXPECT_FALSE(o.activeSelf());
}

}  // namespace
