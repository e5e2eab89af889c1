// The pass-level rewards of the activity hub: the eight milestones against the best
// level, the progress bar, the knight milestone and the knight-reward tab's cells.
#include "data/GDEHeroData.h"
#include "knights/careers/KnightRewardItem.h"
#include "platform/engine/object.h"
#include "shell/popouts/YWPopoutController.h"
#include "shell/game/ZNGameManager.h"
#include "town/rewards/KVActivityPanel.h"
#include "town/rewards/KVPassLvItem.h"
#include "town/rewards/KVPassLvPanel.h"
#include "town_world.h"

#include <gtest/gtest.h>

namespace {
constexpr const char* kPage = "HomeCanvas/PassLvRewardPanel/";

// Sets the best level before the town is entered and the hub opened, so the milestones and the bar
// are drawn from it, then lets 0.6 s pass before a test touches the page.
struct PassWorld : TownWorld {
    explicit PassWorld(int best) {
        player().set_newBestLevel(best);
        enter();
        hub().passLvRewardBtnTapped();
        world.advance(0.6f);
    }
    KVActivityPanel& hub() { return *KVActivityPanel::find(world.engine()); }
    void tapMilestone(int i) { world.tap(std::string(kPage) + "Tab1/Milestone" + std::to_string(i) + "/Button"); }
    // Keeps the message of the last popout the search returns, so with several open the answer
    // depends on the search order; with none it is an empty string.
    std::string lastMessage() {
        std::string m;
        for (auto* p : world.engine().findObjectsOfType<YWPopoutController>()) m = p->message();
        return m;
    }
    // A bar segment shows its fill as its horizontal scale, from 0 for empty to 1 for full.
    float segment(int i) { return hub().progressItems[size_t(i)].get()->transform.localScale.x; }
    // The player's own record of a milestone, 0 until it is paid and 1 afterwards.
    int taken(int i) { return (*player().firstTimePassLvReward)[size_t(i)]; }
};
} // namespace

TEST(PassLevel, MilestonesAndTheBarFollowTheBestLevel) {
    struct Case {
        int best;
        bool firstReached;
        float seg0, seg1, seg2;
    };
    // At 19 the first segment is 19/20 = 0.95 full and its milestone at 20 is still closed; 20
    // fills it exactly; 75 fills two segments and half of the third.
    for (const Case c : {Case{19, false, 0.95f, 0, 0}, {20, true, 1, 0, 0}, {75, true, 1, 1, 0.5f}}) {
        SCOPED_TRACE(c.best);
        PassWorld t(c.best);
        EXPECT_EQ(t.hub().passLvItems[0].get()->isCurrGetReward, c.firstReached);
        EXPECT_FLOAT_EQ(t.segment(0), c.seg0);
        EXPECT_FLOAT_EQ(t.segment(1), c.seg1);
        EXPECT_FLOAT_EQ(t.segment(2), c.seg2);
        if (!c.firstReached) {
            t.tapMilestone(0);
            std::string want = ZNGameManager::T("PassLevelMsg");
            // The 3 is the length of "{0}", which gives way to the milestone's level; a text
            // without that mark would make replace throw.
            EXPECT_EQ(t.lastMessage(), want.replace(want.find("{0}"), 3, "20"));
            EXPECT_EQ(t.taken(0), 0);
        }
    }
}

TEST(PassLevel, EachMilestonePaysOnce) {
    PassWorld t(500);
    const int gems = t.dm().GetGem();
    t.tapMilestone(0);
    EXPECT_EQ(t.dm().GetGem(), gems + 10);
    EXPECT_EQ(t.taken(0), 1);
    // Calls the claim on the cell itself, so the paid-once rule has to hold without the button;
    // the gems must stay at the first +10.
    t.hub().passLvItems[0].get()->getReawrd();
    EXPECT_EQ(t.lastMessage(), ZNGameManager::T("C5_Got"));
    EXPECT_EQ(t.dm().GetGem(), gems + 10);

    const Number stones = t.dm().getElfStoneNum();
    t.hub().passLvItems[5].get()->getReawrd();
    EXPECT_EQ(t.dm().getElfStoneNum(), stones + Number(20000));
    EXPECT_EQ(t.lastMessage(), ZNGameManager::T("ElfStone") + " +20000");
}

TEST(PassLevel, TheKnightMilestoneWaitsForRoom) {
    PassWorld t(200);
    auto& cell = *t.hub().passLvItems[3].get();
    t.dm().setMaxKnightHireNum(t.dm().getCurrentHireNum());
    cell.getReawrd();
    EXPECT_EQ(t.lastMessage(), ZNGameManager::T("GuildFull"));
    // A refusal leaves the record at 0, which lets the same cell be claimed below once there is
    // one free place.
    EXPECT_EQ(t.taken(3), 0);

    t.dm().setMaxKnightHireNum(t.dm().getCurrentHireNum() + 1);
    const int before = t.dm().getCurrentHireNum();
    cell.getReawrd();
    EXPECT_EQ(t.dm().getCurrentHireNum(), before + 1);
    EXPECT_EQ(t.dm().GetHeroOwned()->back()->lv(), 3);
    // Experience is kept as text, so it is parsed first; the upper bound 675 is excluded.
    const long long exp = std::stoll(t.dm().GetHeroOwned()->back()->n_exp());
    EXPECT_GE(exp, 325);
    EXPECT_LT(exp, 675);
    EXPECT_TRUE(cell.isRewardReceived);
    // Closes the page with no time passed since the claim, then runs 3 s, so a knight granted
    // late, twice or not at all would show in the count.
    t.world.tap(std::string(kPage) + "CloseButton");
    t.world.advance(3);
    EXPECT_EQ(t.dm().getCurrentHireNum(), before + 1) << "kept when the page closes during the reveal";
}

TEST(PassLevel, TheKnightTabReusesItsTenCells) {
    PassWorld t(20);
    int fills = 0;
    // Bound before the first switch to the knight tab, or its ten fills would be missed.
    KVPassLvPanel::hooks(t.world.engine()).initKnightRewardItem.bind(
        [&](platform::Object&, const KVPassLvPanel::RewardData&, int, KVPassLvPanel&) { ++fills; });
    auto& tabs = *t.world.engine().findObjectOfType<KVPassLvPanel>(true);
    tabs.SwitchTab(1);
    EXPECT_EQ(fills, 10);
    EXPECT_EQ(tabs.knightRewardItems.size(), 10u);
    EXPECT_TRUE(t.world.shows(std::string(kPage) + "Tab2/Context/Content/KnightReward9"));
    tabs.SwitchTab(0);
    tabs.SwitchTab(1);
    EXPECT_EQ(tabs.knightRewardItems.size(), 10u);
    // Coming back fills the same ten cells again: 10 + 10 calls, with the list still at ten.
    EXPECT_EQ(fills, 20);
    // Row i needs kingdom level 2 * (i + 1), so the tenth, at index 9, needs 20.
    EXPECT_EQ(tabs.rewardData[9].NeedLv, 20);
}

// The knight tab's rows are the knights' reward rows, set up from the panel's own table:
// a row opens at its kingdom level and grants its star and career once.
TEST(PassLevel, TheKnightTabGrantsThePanelsRows) {
    PassWorld t(20);
    t.player().set_kingdomLv(3); // shown as 4: the rows needing 2 and 4 are open, 6 is not
    auto& tabs = *t.world.engine().findObjectOfType<KVPassLvPanel>(true);
    tabs.SwitchTab(1);
    const std::string rows = std::string(kPage) + "Tab2/Context/Content/KnightReward";
    EXPECT_EQ(t.world.text(rows + "1/Need"), ZNGameManager::T("updateKingLv") + "4");
    EXPECT_EQ(t.world.text(rows + "2/Progress"), "4/6");
    // Five free places, so a full guild cannot be what refuses a claim; only the row's level can.
    t.dm().setMaxKnightHireNum(t.dm().getCurrentHireNum() + 5);
    const size_t before = t.dm().GetHeroOwned()->size();
    t.world.tap(rows + "1/ClaimButton");
    t.world.advance(2);
    // Row 2 needs 6 and the kingdom shows 4, so this direct claim must add no knight: the roster
    // grows by one in all.
    t.world.object(rows + "2").getComponent<KnightRewardItem>()->ClaimBtnTapped();
    t.world.advance(2);
    ASSERT_EQ(t.dm().GetHeroOwned()->size(), before + 1);
    const auto& knight = *t.dm().GetHeroOwned()->back();
    EXPECT_EQ(knight.lv(), 2);
    EXPECT_EQ(ZNDataManager::getHeroCareerById(knight.id()), int(ZNConstants::CareerType::Priest));
    EXPECT_EQ(t.world.text(rows + "1/ClaimButton"), ZNGameManager::T("Claimed"));
}
