// The summon offer and its packages: the gem summon's price and bag checks, the
// package it grants, the new-career packages' materials, and the pass-level knight rows.
#include "foundations/ZNGameState.h"
#include "knights/roster/KVSingleDrop.h"
#include "knights/hire/KVSummonBuild.h"
#include "knights/hire/KVSummonPanel.h"
#include "knights/hire/KVSummonResult.h"
#include "knights/careers/KnightRewardItem.h"
#include "platform/ui/builder.h"
#include "platform/ui/selectable.h"
#include "tavern_world.h"

#include <map>
#include <numeric>
#include <set>

namespace {
using Career = ZNConstants::CareerType;

// This is the size of the potion view, which the tests use as the number of occupied potion
// places. Setting the unlocked number to this value plus one leaves exactly one free place, and
// that is too few for a summon.
int potionKinds(GDEPlayerData& p) { return int(owned::view(p.potions).size()); }

// Five counts of at least 5 use up 25 of the 42, so 17 are left to spread. No single count can
// therefore exceed 22, which is what happens when all 17 land on one material.
TEST(SummonPackages, TamerCountsAreFiveOfAtLeastFiveSummingTo42) {
    PlayWorld world;
    for (uint32_t seed = 1; seed <= 300; ++seed) {
        // Reseeding on each pass makes the draw depend on the loop's seed alone. A failure prints
        // that seed, so it can be replayed by itself.
        world.engine().random().InitState(seed);
        const auto counts = KVSummonResult::GetTamerMaterialNumber();
        ASSERT_EQ(counts.size(), 5u);
        EXPECT_EQ(std::accumulate(counts.begin(), counts.end(), 0), 42) << seed;
        for (int c : counts) EXPECT_GE(c, 5) << seed;
    }
}

// A package is an ordered list of id and count pairs. Entry 0 is the career's key item with a
// count of 5, and the materials follow it, so the checks below go by position.
TEST(SummonPackages, EachCareerGetsItsKeyItemAndItsMaterials) {
    PlayWorld world;
    for (uint32_t seed = 1; seed <= 50; ++seed) {
        world.engine().random().InitState(seed);
        const auto dancer = KVSummonResult::newClassPackage(Career::Dancer);
        ASSERT_EQ(dancer.size(), 5u);
        EXPECT_EQ(dancer[0], std::make_pair(10104, 5));
        // The material of list `kind` sits at `kind + 1` because the key item holds position 0.
        // Lists 0 to 3 thus match entries 1 to 4 of the five.
        for (size_t kind = 0; kind < 4; ++kind) {
            const auto& ids = KVSummonResult::DancerMaiterialIdList[kind];
            EXPECT_NE(std::find(ids.begin(), ids.end(), dancer[kind + 1].first), ids.end()) << "kind " << kind;
        }
        const auto tamer = KVSummonResult::newClassPackage(Career::Tamer);
        ASSERT_EQ(tamer.size(), 6u);
        EXPECT_EQ(tamer[0], std::make_pair(10105, 5));
        int sum = 0;
        // The sum starts at entry 1. Adding the key item's 5 as well would give 47 instead of the
        // 42 that the five materials share.
        for (size_t i = 1; i < 6; ++i) sum += tamer[i].second;
        EXPECT_EQ(sum, 42);
        const auto assassin = KVSummonResult::newClassPackage(Career::Assassin);
        ASSERT_EQ(assassin.size(), 6u);
        EXPECT_EQ(assassin[0], std::make_pair(10079, 5));
        // The second entry is drawn from three neighbouring ids and its count is left open here.
        // The four entries after it are checked the other way round, by count (10 to 19) and not
        // by id.
        EXPECT_GE(assassin[1].first, 10080);
        EXPECT_LE(assassin[1].first, 10082);
        for (size_t i = 2; i < 6; ++i) {
            EXPECT_GE(assassin[i].second, 10);
            EXPECT_LE(assassin[i].second, 19);
        }
        EXPECT_EQ(KVSummonResult::newClassPackage(Career::Pugilist).size(), 5u);
    }
    // A career without a package gives an empty list, so a caller must not read entry 0 before
    // checking the size.
    EXPECT_TRUE(KVSummonResult::newClassPackage(Career::Soldier).empty());
}

TEST(SummonPackages, TheMaterialStackComesFromOneSeed) {
    PlayWorld world;
    std::set<int> ids, counts;
    // Steps of 7 from 0 to 994 try 143 seeds. That has to be enough to reach all five ids and all
    // three counts, because the sets are compared for equality: a value that never turns up fails
    // the test just as a foreign one does.
    for (int s = 0; s < 1000; s += 7) {
        const auto a = KVSummonResult::summonMaterial(s);
        EXPECT_EQ(a, KVSummonResult::summonMaterial(s)) << "the same millisecond, the same stack";
        ids.insert(a.first);
        counts.insert(a.second);
    }
    EXPECT_EQ(ids, (std::set<int>{10068, 10069, 10070, 10071, 10072}));
    EXPECT_EQ(counts, (std::set<int>{1, 2, 3}));
}

struct SummonTest : ::testing::Test {
    TavernWorld t;
    KVSummonPanel& panel() { return *KVSummonPanel::find(t.world.engine()); }
    // The panel is switched on before the two frames run, so the tests start tapping only after it
    // has been active for a while.
    void SetUp() override {
        panel().gameObject().setActive(true);
        t.world.frames(2);
    }
};

TEST_F(SummonTest, AGemSummonTakes100GemsAndGrantsTheWholePackage) {
    // Exactly the price is put in the purse, so a balance of 0 afterwards proves both that 100 was
    // taken and that it was taken once.
    t.player().set_gem(100);
    const int potions = potionKinds(t.player());
    t.world.tap("HomeCanvas/SummonPanel/SummonButton");
    t.world.advance(2.2f);
    EXPECT_EQ(t.dm().GetGem(), 0);
    EXPECT_TRUE(panel().summonPanel->activeInHierarchy());
    auto& result = *panel().summonResult.get();
    const int material = result.drops[0]->itemId;
    EXPECT_GE(material, 10068);
    EXPECT_LE(material, 10072);
    const std::string num = t.world.text("HomeCanvas/SummonPanel/SummonResultPanel/NumText");
    // The label shows the total now owned of that material, not the amount just drawn. With 4
    // owned and 2 drawn it would read X6.
    EXPECT_EQ(num, "X" + std::to_string(t.dm().getMaterialNum(material)));
    // Only one new kind is required, since how many further kinds appear depends on the draw. The
    // battle potion is the one potion that can be checked by its id.
    EXPECT_GE(potionKinds(t.player()), potions + 1);
    EXPECT_GE(t.dm().getPotionNum(KVSummonResult::kBattlePotion), 1);
    for (size_t i = 3; i < 6; ++i) EXPECT_NE(result.drops[i]->itemId, 9999);
}

TEST_F(SummonTest, ASummonIsRefusedWithoutGemsOrBagRoomAndTakesNothing) {
    t.player().set_gem(99);
    t.world.tap("HomeCanvas/SummonPanel/SummonButton");
    EXPECT_EQ(t.lastMessage(), ZNGameState::T("DiamondNotEnough"));
    // The gems now suffice, so the second refusal can come only from the bag. One free place is
    // left, which a whole package does not fit into.
    t.player().set_gem(100);
    t.player().set_potionUnlockedNum(potionKinds(t.player()) + 1);
    t.world.tap("HomeCanvas/SummonPanel/SummonButton");
    EXPECT_EQ(t.lastMessage(), ZNGameState::T("Inventory_Full_Buy"));
    // The wait is as long as in the successful summon. A charge or a result panel that arrived
    // late would show up in the checks below.
    t.world.advance(2.2f);
    EXPECT_EQ(t.dm().GetGem(), 100);
    EXPECT_FALSE(panel().summonPanel->activeInHierarchy());
}

TEST_F(SummonTest, TheStoresNewCareerPackageGrantsTheCareersMaterials) {
    // The grant is called directly, without a tap on the summon button, and reports success
    // through its return value.
    ASSERT_TRUE(KVSummonPanel::grantNewClassPackage(t.world.engine(), int(Career::Tamer)));
    EXPECT_EQ(t.dm().getMaterialNum(10105), 5);
    int sum = 0;
    // The split over the five ids is random, so only the total is fixed. The 5 key items under
    // 10105 are outside this range and are checked separately.
    for (int id = 10099; id <= 10103; ++id) sum += t.dm().getMaterialNum(id);
    EXPECT_EQ(sum, 42);
    auto& result = *panel().summonResult.get();
    EXPECT_TRUE(result.drops[5]->gameObject().activeSelf());
    // The second grant reuses the same six cards. The Tamer's six entries fill cards 0 to 5 and
    // the Pugilist's five stop at card 4, so card 5 has to be switched off again or it would still
    // show the previous package.
    ASSERT_TRUE(KVSummonPanel::grantNewClassPackage(t.world.engine(), int(Career::Pugilist)));
    EXPECT_FALSE(result.drops[5]->gameObject().activeSelf()) << "cards past the package are hidden";
}

struct KnightRowTest : ::testing::Test {
    TavernWorld t;
    KnightRewardItem* row = nullptr;
    // The rows are built into a list of the test's own under HomeCanvas, which is why the paths
    // below start with HomeCanvas/Rows. Room for five knights keeps a full roster from getting in
    // the way of a claim.
    void SetUp() override {
        auto& list = platform::ui::list(*t.world.engine().find("HomeCanvas"), "Rows", true, 10, {1100, 2200});
        auto& holder = list.gameObject();
        buildKnightRewardRows(platform::ui::Node(holder), nullptr);
        row = holder.find("KnightReward3")->getComponent<KnightRewardItem>();
        t.roomFor(5);
    }
};

TEST_F(KnightRowTest, ARowIsClaimableOnceFromItsKingdomLevel) {
    ASSERT_EQ(row->_needLv, 10);
    // The row counts the stored kingdom level plus one: a stored 8 reads 9/10 and stays locked,
    // while a stored 9 reaches the needed 10.
    t.player().set_kingdomLv(8);
    row->Refresh();
    EXPECT_FALSE(row->claimBtn->interactable);
    EXPECT_EQ(t.world.text("HomeCanvas/Rows/KnightReward3/Progress"), "9/10");
    const int before = t.knights();
    // Calling the handler directly gets past the disabled button, so the handler has to check the
    // level itself.
    row->ClaimBtnTapped();
    t.world.advance(1.6f);
    EXPECT_EQ(t.knights(), before);

    t.player().set_kingdomLv(9);
    row->Refresh();
    EXPECT_TRUE(row->claimBtn->interactable);
    EXPECT_EQ(t.world.text("HomeCanvas/Rows/KnightReward3/Info"),
              "<color=#de4ead>4 - " + ZNGameState::T("C7ShareText19") + "</color> " + ZNGameState::T("Knight") +
                  "  <color=#E73636>" + ZNGameState::T("Archer") + "</color>");
    t.world.tap("HomeCanvas/Rows/KnightReward3/ClaimButton");
    t.world.advance(1.6f);
    ASSERT_EQ(t.knights(), before + 1);
    EXPECT_EQ(t.newest().lv(), 4);
    // The claim is recorded under the row's own number, and that flag is what has to block a
    // second claim.
    EXPECT_TRUE((*t.player().knightRewards)[3]);
    EXPECT_EQ(t.world.text("HomeCanvas/Rows/KnightReward3/ClaimButton"), ZNGameState::T("Claimed"));
    // The message count is kept because the repeated tap must add neither a knight nor a refusal
    // message.
    const size_t shown = t.messages().size();
    row->ClaimBtnTapped();
    t.world.advance(1.6f);
    EXPECT_EQ(t.knights(), before + 1);
    EXPECT_EQ(t.messages().size(), shown) << "a claimed row says nothing";
}

}  // namespace
