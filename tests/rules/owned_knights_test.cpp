/*
 * Follows knights from joining to leaving: a hash code is drawn, setHeroOwned or
 * setHeroRebornOwned stores the knight under the smallest free index, and later lookups go by that
 * hash code. Records are keyed by index and outlive the knight, so much of the checking is about
 * what a later holder of the same index finds there. The rest covers the effects of joining on
 * flags, observers and counters, the hire limit, quest progress, stone texts and the tag drawn on
 * knight icons.
 */
#include "foundations/NotificationCenter.h"
#include "platform/tween/tweens.h"
#include "platform/ui/builder.h"
#include "support/rules_world.h"

#include <set>

class OwnedKnights : public NewGameTest {};

namespace {
// Takes the knight out of the list in place, then calls Set_heroesOwned so the player record takes
// note of the change. The knight's own record and its slot records are not touched, which is what
// the tests on reused indexes depend on.
void fire(GDEPlayerData& p, int index) {
    auto& list = *p.heroesOwned;
    std::erase_if(list, [index](const auto& h) { return h->index() == index; });
    p.Set_heroesOwned();
}

// Gives the slots in a fixed order: armour, master hand, slave hand, stone 1, stone 2. A slot
// without a record gives -1 and an empty one 0, so comparing with five zeros proves both that the
// records exist and that nothing is worn.
std::vector<int> slotIds(const GDEHeroData& h) {
    std::vector<int> ids;
    for (const auto* s : {&h.equipedArmor(), &h.equipedMasterHand(), &h.equipedSlaveHand(), &h.equipedStone1(),
                          &h.equipedStone2()})
        ids.push_back(*s ? (*s)->equipId() : -1);
    return ids;
}
}  // namespace

TEST_F(OwnedKnights, JoiningTakesTheSmallestFreeIndexWithFiveEmptySlots) {
    // Indexes start at 1, so these four knights hold 1 to 4 and removing index 3 leaves a gap
    // below the highest one.
    for (int i = 0; i < 4; ++i) hire(1000 + i);
    fire(player(), 3);
    EXPECT_EQ(dm().GetNewHeroIndex(), 3);
    const int h = hire(777);
    auto knight = dm().GetHeroOwnedByHashcode(h);
    ASSERT_TRUE(knight);
    EXPECT_EQ(knight->Key(), "hero3");
    EXPECT_EQ(knight->index(), 3);
    EXPECT_EQ(knight->equipedArmor()->Key(), "heroEquipedArmor3");
    EXPECT_EQ(knight->equipedMasterHand()->Key(), "heroEquipedMasterHandheld3");
    EXPECT_EQ(knight->equipedSlaveHand()->Key(), "heroEquipedSlaveHandheld3");
    // The index follows the slot number with nothing between them: 13 is stone slot 1 of index 3,
    // and 23 is stone slot 2 of the same knight.
    EXPECT_EQ(knight->equipedStone1()->Key(), "heroEquipedStone13");
    EXPECT_EQ(knight->equipedStone2()->Key(), "heroEquipedStone23");
    EXPECT_EQ(slotIds(*knight), std::vector<int>(5, 0));
    // Five hires with five slots each make 25.
    EXPECT_EQ(player().equipments->size(), 25u);  // the freed index's old slots stay listed
    // With 1 gone and 3 taken again, the indexes in use are 2, 3 and 4, so the smallest free one
    // is 1.
    fire(player(), 1);
    EXPECT_EQ(dm().GetNewHeroIndex(), 1);
}

TEST_F(OwnedKnights, AReusedIndexStartsClean) {
    // The first holder of index 1 is awakened, dispatched, fed potions and armed.
    const int first = hire(1000, 3, 5000, 2);
    // The shared pointer keeps this record object alive after the knight is fired, so it can still
    // write under the key hero1 further down.
    auto old = dm().GetHeroOwnedByHashcode(first);
    old->set_wakeNum(3);
    old->set_state(2);
    old->set_n_hpPotionAdd("77");
    old->equipedArmor()->set_equipId(40011);
    old->equipedStone2()->set_equipId(60011);
    fire(player(), 1);

    struct Join {
        bool reborn;
    } joins[] = {{false}, {true}};
    for (const auto& j : joins) {
        // Both ways of joining have to clear what the earlier holder left, so the same checks run
        // for each.
        const int hash = dm().getKnightUniqHashcode(j.reborn ? "reborn" : "new");
        if (j.reborn) dm().setHeroRebornOwned(2000, 1, Number(10), hash, "1|2|3|4|5", "newcomer", Number(50), 0);
        else dm().setHeroOwned(2000, 1, Number(10), hash, "newcomer", Number(50), 0);
        // What the save holds for the key, read back the way a later run reads it.
        const GDEHeroData stored("hero1");
        EXPECT_EQ(stored.hashCode(), hash);
        EXPECT_EQ(stored.wakeNum(), 0) << (j.reborn ? "reborn" : "new");
        EXPECT_EQ(stored.state(), 0);
        EXPECT_EQ(stored.starNumUpgradeTimes(), 0);
        EXPECT_EQ(stored.n_exp(), "10");
        EXPECT_EQ(stored.n_fightForce(), "50");
        // The potion text of a reborn knight fills the gains from left to right, so hp gets the 1
        // and magic damage the 5. A new knight starts with 0 in both.
        EXPECT_EQ(stored.n_hpPotionAdd(), j.reborn ? "1" : "0");
        EXPECT_EQ(stored.n_mgDamagePotionAdd(), j.reborn ? "5" : "0");
        EXPECT_EQ(slotIds(stored), std::vector<int>(5, 0));
        // Frees index 1 again, so that the reborn knight lands on the same key as the new one.
        fire(player(), 1);
        // Put the first holder's values back into the store for the next way of joining.
        old->set_wakeNum(4);
        // Non-zero values are needed here. Without them the second pass would find the record
        // already cleared by the first and prove nothing.
        old->set_state(1);
        old->equipedArmor()->set_equipId(40012);
    }
}

TEST_F(OwnedKnights, RebornKnightsKeepTheirPotionGainsInOrder) {
    const int hash = dm().getKnightUniqHashcode("x");
    // The fields are hp, strength, defence, mp and magic damage, split at the bars. The last one
    // is far beyond a 32-bit int and has to come through digit for digit.
    dm().setHeroRebornOwned(10000003, 1, Number(0), hash, "100|200|0|400|1500000000000", "k", Number(5), 1);
    auto k = dm().GetHeroOwnedByHashcode(hash);
    EXPECT_EQ(k->n_hpPotionAdd(), "100");
    EXPECT_EQ(k->n_strPotionAdd(), "200");
    EXPECT_EQ(k->n_defPotionAdd(), "0");
    EXPECT_EQ(k->n_mpPotionAdd(), "400");
    EXPECT_EQ(k->n_mgDamagePotionAdd(), "1500000000000");
    EXPECT_FALSE(k->equipedArmor());  // an index never used before has no slot records yet
    // Joining as a reborn knight leaves this flag down, whereas the special knights hired further
    // below raise theirs.
    EXPECT_FALSE(player().rareKnight3Owned());
}

TEST_F(OwnedKnights, HashCodesAreNeverZeroAndNeverShared) {
    // "k6182523" hashes to 0xFFFFFFFF: the step after it would be 0.
    const int top = dm().getKnightUniqHashcode("k6182523");
    // 0xFFFFFFFF read as a signed int is -1. Negative codes are valid; only 0 is ruled out.
    EXPECT_EQ(top, -1);
    dm().setHeroOwned(1, 1, Number(0), top, "a", Number(1), 0);
    // -1 is now taken, the next step would be 0 and is skipped, so the search ends at 1.
    EXPECT_EQ(dm().getKnightUniqHashcode("k6182523"), 1);
    dm().setHeroOwned(1, 1, Number(0), 1, "b", Number(1), 0);
    LogLines log;
    EXPECT_EQ(dm().getKnightUniqHashcode("k6182523"), 2);  // collides twice, found free at the third try
    // One line for each code found taken, here -1 and 1.
    EXPECT_EQ(log.count("=====Hashcode exist!====="), 2);

    // A set drops duplicates, so a size of 60 means that no two hires got the same code.
    std::set<int> codes;
    for (int i = 0; i < 60; ++i) codes.insert(hire(5));
    EXPECT_EQ(codes.size(), 60u);
    EXPECT_EQ(codes.count(0), 0u);
}

TEST_F(OwnedKnights, SpecialKnightsRaiseTheirFlagAndJoiningIsAnnounced) {
    struct Observer : platform::Component {
        int calls = 0;
        // The handler answers to the same name the component is registered under with AddObserver
        // below; a different name in either place would leave the count at 0.
        void Awake() override { answer("KnightsNumberChanged", [this](const std::string&) { ++calls; }); }
    };
    auto& watcher = engine->createObject("watcher").addComponent<Observer>();
    NotificationCenter::DefaultCenter().AddObserver(watcher, "KnightsNumberChanged");

    // The last digit of an id is no guide to its flag: 10000006 raises rareKnight5Owned, while
    // 10000008 raises rareKnight8Owned.
    struct Case {
        int id;
        bool (GDEPlayerData::*flag)() const;
    } cases[] = {{10000001, &GDEPlayerData::rareKnight1Owned}, {10000006, &GDEPlayerData::rareKnight5Owned},
                 {10000008, &GDEPlayerData::rareKnight8Owned}, {10000009, &GDEPlayerData::rareKnight9Owned}};
    for (const auto& c : cases) {
        EXPECT_FALSE((player().*c.flag)()) << c.id;
        hire(c.id);
        EXPECT_TRUE((player().*c.flag)()) << c.id;
    }
    // A flag whose knight never joined stays down, so the hires above did not simply raise them
    // all.
    EXPECT_FALSE(player().rareKnight2Owned());
    EXPECT_EQ(watcher.calls, 4);
    // A reborn knight is announced as well, which takes the count from 4 to 5.
    dm().setHeroRebornOwned(20, 1, Number(0), 99, "0|0|0|0|0", "r", Number(1), 0);
    EXPECT_EQ(watcher.calls, 5);
}

TEST_F(OwnedKnights, OnlyFightForcesBelowABillionReachTheCounter) {
    auto counters = player().achievementDatas();
    ASSERT_TRUE(counters);
    // A fight force of exactly 1000000000 is already too large and is left out, not cut down to
    // fit; one less is counted.
    dm().setHeroOwned(1, 1, Number(0), 11, "a", Number(1000000000), 0);
    EXPECT_EQ(counters->ownKnightFightForce(), 0);
    dm().setHeroOwned(1, 1, Number(0), 12, "b", Number(999999999), 0);
    EXPECT_EQ(counters->ownKnightFightForce(), 999999999);
    dm().setHeroOwned(1, 1, Number(0), 13, "c", Number(500), 0);  // the counter keeps the largest
    EXPECT_EQ(counters->ownKnightFightForce(), 999999999);
}

TEST_F(OwnedKnights, LookupsAndTheHireLimit) {
    const int h = hire(212345, 4, 0, 1);
    dm().GetHeroOwnedByHashcode(h)->set_state(1);
    EXPECT_EQ(dm().getHeroIdByHashCode(h), 212345);
    EXPECT_EQ(dm().getHeroLevelByHashcode(h), 5);
    EXPECT_EQ(dm().GetHeroState(h), 1);
    EXPECT_EQ(dm().getStarNumUpgradeTimes(h), 1);
    EXPECT_TRUE(dm().checkHeroOwned(212345));
    EXPECT_FALSE(dm().checkHeroOwned(212346));
    // No knight holds h + 1. The lookup by hash code then gives an empty pointer and the value
    // getters give 0, so callers can't tell an unknown knight from a real 0.
    EXPECT_FALSE(dm().GetHeroOwnedByHashcode(h + 1));
    EXPECT_EQ(dm().getHeroIdByHashCode(h + 1), 0);
    EXPECT_EQ(dm().getHeroLevelByHashcode(h + 1), 0);
    EXPECT_EQ(dm().GetHeroState(h + 1), 0);
    EXPECT_EQ(dm().getStarNumUpgradeTimes(h + 1), 0);

    dm().setMaxKnightHireNum(75);
    EXPECT_EQ(dm().getMaxKnightHireNum(), 60);
    // The cap of 60 is applied on reading only. The field held 75, and 75 - 15 gives 60; had 75
    // been cut to 60 on writing, 45 would be left.
    dm().changeMaxKnightHireNum(-15);
    EXPECT_EQ(player().league()->maxKnightNum(), 60);
    // Adds 49 knights to the one hired at the top, which makes 50.
    for (int i = 1; i < 50; ++i) hire(i);
    EXPECT_EQ(dm().getCurrentHireNum(), 50);
    EXPECT_TRUE(dm().checkIfCanHireTenKnight());
    // At 50 a hire of ten just fits the limit of 60. With 51 it would reach 61, though single
    // hires are still allowed.
    hire(51);
    EXPECT_FALSE(dm().checkIfCanHireTenKnight());
    EXPECT_TRUE(dm().checkIfCanHireKnight());
    // Nine more fill the last places: 51 + 9 = 60.
    for (int i = 0; i < 9; ++i) hire(i);
    EXPECT_FALSE(dm().checkIfCanHireKnight());
    player().league()->set_maxKnightHireLevel(4);
    EXPECT_EQ(dm().getMaxKnightLevel(), 4);
}

TEST_F(OwnedKnights, TamerQuestProgressStopsAtFifty) {
    dm().AddTamerQuestProgress(0, 5);  // no list yet: nothing
    player().tamerQuestProgress = std::make_shared<std::vector<int>>(std::vector<int>{45, 50, 3});
    // 45 + 10 would be 55 and is cut to 50.
    dm().AddTamerQuestProgress(0, 10);
    dm().AddTamerQuestProgress(1, 7);
    // 3 plus the largest int doesn't fit an int, and the result must still be 50 rather than a
    // wrapped negative number.
    dm().AddTamerQuestProgress(2, 2147483647);
    // Index 3 is past the end of the three entries; the call changes nothing and doesn't lengthen
    // the list.
    dm().AddTamerQuestProgress(3, 1);
    EXPECT_EQ(*player().tamerQuestProgress, (std::vector<int>{50, 50, 50}));
}

TEST_F(OwnedKnights, SummoningStoneTexts) {
    EXPECT_EQ(ZNDataManager::getFiveRareKnightStoneDes(10068),
              "Summoning stone of Brave Keith. Gather 50 to call him to your kingdom.");
    EXPECT_NE(ZNDataManager::getFiveRareKnightStoneDes(10079), "");
    // 10073 lies between two ids that have a text and has none itself, so a plain range of ids
    // would not describe which stones are known.
    EXPECT_EQ(ZNDataManager::getFiveRareKnightStoneDes(10073), "");
    EXPECT_EQ(ZNDataManager::getFiveRareKnightStoneDes(10080), "");
}

TEST_F(OwnedKnights, RareTagsOnKnightIcons) {
    // The source turns an entry number into a sprite path. It has to be set before the first tag
    // is added, or the tag gets no picture.
    ZNDataManager::setRareTagPictureSource(
        *engine, [](int entry) { return "Sprites/CareerRareTag/rareTag" + std::to_string(entry); });
    platform::ui::Node canvas = platform::ui::canvas(*engine, "Canvas");
    platform::ui::Node icon = canvas.child("Icon").size(120, 120);
    platform::Image& iconImg = icon.image("Sprites/knightIcon");
    ZNDataManager::addRareKnightTag(iconImg, 212345, 1.5f);
    platform::Object* tag = icon.object().find("RareTag");
    ASSERT_TRUE(tag);
    auto* image = tag->getComponent<platform::Image>();
    ASSERT_TRUE(image);
    EXPECT_EQ(image->sprite, "Sprites/CareerRareTag/rareTag0");
    EXPECT_TRUE(image->preserveAspect);
    // The tag lies over the icon and must not catch the pointer in its place.
    EXPECT_FALSE(image->raycastTarget);
    // The height follows the last argument at 33 per unit: 1.5 gives 49.5, and 2 gives 66 further
    // down. The width stays 36.
    EXPECT_EQ(tag->transform.sizeDelta, (platform::Vec2{36, 49.5f}));
    EXPECT_EQ(platform::localPositionOf(*tag), (platform::Vec2{0, 8.5f}));

    // The order of the cases matters: Deutsch has no picture of its own here and is expected to
    // show the one English left behind.
    struct Case {
        const char* language;
        const char* sprite;
    } cases[] = {{"Chinese (Traditional)", "Sprites/CareerRareTag/rareTag3"},
                 {"English", "Sprites/CareerRareTag/rareTag2"},
                 {"Deutsch", "Sprites/CareerRareTag/rareTag2"},  // another language keeps the picture
                 {"Chinese (Simplified)", "Sprites/CareerRareTag/rareTag1"}};
    for (const auto& c : cases) {
        engine->localization().setCurrentLanguage(c.language);
        // Adding a tag to an icon that has one updates it in place, which is why the image pointer
        // taken earlier can still be read and the icon ends with a single child.
        ZNDataManager::addRareKnightTag(iconImg, 10000004, 2.0f);
        EXPECT_EQ(image->sprite, c.sprite) << c.language;
    }
    EXPECT_EQ(tag->transform.sizeDelta, (platform::Vec2{36, 66}));
    EXPECT_EQ(icon.object().childCount(), 1u);

    // The pictures are bound with this engine: another engine alive beside it has none.
    platform::Engine other;
    platform::ui::Node otherIcon = platform::ui::canvas(other, "Canvas").child("Icon").size(120, 120);
    platform::Image& otherImg = otherIcon.image("Sprites/knightIcon");
    ZNDataManager::addRareKnightTag(otherImg, 212345, 1.5f);
    auto* otherTag = otherIcon.object().find("RareTag");
    // The tag object is made even when its engine has no picture source; only its sprite stays
    // empty.
    ASSERT_TRUE(otherTag);
    EXPECT_EQ(otherTag->getComponent<platform::Image>()->sprite, "");
}
