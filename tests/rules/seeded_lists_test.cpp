// Short or partly seeded lists of a save: they grow to the length the game needs and
// keep every entry and record they hold.
#include "support/rules_world.h"

#include <set>

namespace {
// Each test shortens lists of a seeded save, restarts, and reads the records again through
// player() and settings(), because the references taken before the restart belong to the earlier
// run.
class Lists : public StartupTest {};

template <class R> std::vector<std::string> keysOf(const GDERecordList<R>& list) {
    std::vector<std::string> out;
    for (const auto& r : *list) out.push_back(r->Key());
    return out;
}
// Gives the first record with the key, or null if there is none. Looking up by key matters because
// a record added at startup need not stand at its numbered place.
template <class R> std::shared_ptr<R> byKey(const GDERecordList<R>& list, const std::string& key) {
    for (const auto& r : *list)
        if (r->Key() == key) return r;
    return nullptr;
}
}  // namespace

TEST_F(Lists, ShortClaimListsArePaddedAndKeepTheirClaims) {
    GDEPlayerData& p = player();
    GDESettingData& s = settings();
    *p.firstTimePassLvReward = {1, 1, 0, 1, 0, 0, 0, 0, 0, 0, 0, 1};
    *p.knightRewards = {true, false, true, true};
    *p.firstTimeChargeStates = {1, 0, 1};
    *s.fondGotState = {1, 1, 1, 0, 1};
    *s.consumeGotState = {};
    *s.saleItemsBuyTimes = {3, 2};
    *s.newTuts = GDEBoolList(7, true);
    restart();

    // Takes the list by value and fills it with zeros up to n entries, so {3, 2} padded to 10 is
    // 3, 2 and eight zeros.
    auto padded = [](GDEIntList held, size_t n) {
        held.resize(n, 0);
        return held;
    };
    EXPECT_EQ(*player().firstTimePassLvReward, padded({1, 1, 0, 1, 0, 0, 0, 0, 0, 0, 0, 1}, 30));
    GDEBoolList rewards(14, false);  // the four held, then ten more
    // Unlike the lists padded to a fixed length, a short knightRewards gains ten entries on top of
    // those it holds: 4 + 10 = 14 here, where a new game has 10.
    rewards[0] = rewards[2] = rewards[3] = true;
    EXPECT_EQ(*player().knightRewards, rewards);
    EXPECT_EQ(*player().firstTimeChargeStates, padded({1, 0, 1}, 20));
    EXPECT_EQ(*settings().fondGotState, padded({1, 1, 1, 0, 1}, 30));
    EXPECT_EQ(*settings().consumeGotState, GDEIntList(30, 0));
    EXPECT_EQ(*settings().saleItemsBuyTimes, padded({3, 2}, 10));
    GDEBoolList tuts(30, false);
    std::fill(tuts.begin(), tuts.begin() + 7, true);
    EXPECT_EQ(*settings().newTuts, tuts);
}

TEST_F(Lists, PartlySeededRecordSetsGainOnlyTheRecordsTheyLack) {
    GDEPlayerData& p = player();
    // Index 1 below is therefore Good2. Its changed id and sold mark show that startup adds the
    // eleven missing goods without seeding the held ones again.
    p.goods->resize(3);  // Good1 to Good3
    (*p.goods)[1]->set_id(50011);
    (*p.goods)[1]->set_isSold(true);
    p.Set_goods();
    p.relics->erase(p.relics->begin() + 5, p.relics->end());  // Relic0 to Relic4
    (*p.relics)[4]->set_isOwned(true);
    (*p.relics)[4]->set_upLv(3);
    p.Set_relics();
    // With the first record gone, front() is NPC2, and it is given a state other than Idle so that
    // a reset would show.
    p.npcs->erase(p.npcs->begin());  // NPC2 to NPC8
    p.npcs->front()->set_state(int(ZNConstants::NPCState::MissionDispatched));
    p.npcs->front()->set_targetId(12044);
    p.Set_npcs();
    restart();

    const GDEPlayerData& q = player();
    auto sortedKeys = [](auto keys) {
        // The set drops repeated keys, so equal sizes prove that each key is listed once.
        std::set<std::string> unique(keys.begin(), keys.end());
        EXPECT_EQ(unique.size(), keys.size()) << "no record is listed twice";
        return unique;
    };
    EXPECT_EQ(q.goods->size(), 14u);
    sortedKeys(keysOf(q.goods));
    EXPECT_EQ(byKey(q.goods, "Good2")->id(), 50011);
    EXPECT_TRUE(byKey(q.goods, "Good2")->isSold());

    ASSERT_EQ(q.relics->size(), 50u);
    sortedKeys(keysOf(q.relics));
    EXPECT_TRUE(byKey(q.relics, "Relic4")->isOwned()) << "an owned relic stays owned";
    EXPECT_EQ(byKey(q.relics, "Relic4")->upLv(), 3);
    // Relic5 was erased and is seeded anew with the id its number calls for, 10001 + 5.
    EXPECT_EQ(byKey(q.relics, "Relic5")->id(), 10006);

    ASSERT_EQ(q.npcs->size(), 8u);
    sortedKeys(keysOf(q.npcs));
    EXPECT_EQ(byKey(q.npcs, "NPC2")->state(), int(ZNConstants::NPCState::MissionDispatched));
    EXPECT_EQ(byKey(q.npcs, "NPC2")->targetId(), 12044);
    EXPECT_EQ(byKey(q.npcs, "NPC1")->state(), int(ZNConstants::NPCState::Idle));
    // A missing record is appended, not put back in its numbered place, so list order may differ
    // from key order after a repair.
    EXPECT_EQ(q.npcs->back()->Key(), "NPC1");
}

TEST_F(Lists, SeedingAListGroupKeepsTheMembersThatHoldProgress) {
    GDEPlayerData& p = player();
    // In each group one member is emptied while another holds values. Seeding must fill only the
    // empty one, since treating the group as a whole would wipe the progress beside it.
    p.templeSoldier->clear();
    *p.templeMage = {3, 1, 0, 2, 0, 0, 1, 0, 0};
    p.dancerSilverDress->clear();
    *p.dancerGoldDress = {1, 0, 1, 0};
    p.bossKeys->clear();
    *p.bossKeysUsed = GDEIntList(15, 2);
    p.UiModelId->clear();
    restart();

    EXPECT_EQ(*player().templeSoldier, GDEIntList(9, 0));
    EXPECT_EQ(*player().templeMage, (GDEIntList{3, 1, 0, 2, 0, 0, 1, 0, 0}));
    EXPECT_EQ(*player().dancerSilverDress, GDEIntList(4, 0));
    EXPECT_EQ(*player().dancerGoldDress, (GDEIntList{1, 0, 1, 0}));
    EXPECT_EQ(*player().bossKeys, GDEIntList(15, 0));
    EXPECT_EQ(*player().bossKeysUsed, GDEIntList(15, 2));
    // Only the length is checked, as this test does not fix which ids are chosen.
    EXPECT_EQ(player().UiModelId->size(), 6u);
}
