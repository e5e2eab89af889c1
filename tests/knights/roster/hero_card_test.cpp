// The knight card: price, skills, frame and badges of a shown knight, and what each
// grant writes and counts.
#include "battle/effects/YWEffectManager.h"
#include "shell/badges/KVKnightGemController.h"
#include "shell/badges/KVKnightStar.h"
#include "tavern_world.h"

#include "platform/ui/graphic.h"

namespace {

TEST(HeroCardRules, PriceByLevelAndBaseStar) {
    // From level 6 on these stats count as 100 + 15 + 50 + 5 = 170, doubled to 340. Level 6 with
    // one star then costs 340 + 300 = 640, and level 24 with three stars costs 340 + 1200 + 40000
    // = 41540. Up to level 5 the stats do not count at all.
    const Number hp(100), mp(10), str(20), mg(5);
    struct Case {
        int level, star;
        int price;
    } cases[] = {
        {1, 2, 10020},                   // 20 x L plus the two-star supplement
        {5, 1, 100},                     // the cheap band ends at level 5
        {6, 1, (100 + 15 + 50 + 5) * 2 + 6 * 50},
        {24, 3, (100 + 15 + 50 + 5) * 2 + 24 * 50 + 40000},
        {25, 4, (100 + 15 + 50 + 5) * 2 + 25 * 100 + 100000},  // 100 a level from 25
        {30, 5, (100 + 15 + 50 + 5) * 2 + 30 * 100 + 1000000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "level " << c.level << " star " << c.star);
        EXPECT_EQ(KVHeroInfo::getBuyPriceGold(hp, mp, str, mg, 2, c.level, c.star), Number(c.price));
    }
}

TEST(HeroCardRules, SkillsFollowTheBaseStarAndFrameCapsAtSix) {
    const std::pair<int, size_t> skills[] = {{1, 1}, {2, 1}, {3, 2}, {4, 2}, {5, 3}};
    for (auto [star, count] : skills) EXPECT_EQ(KVHeroInfo::skillsOf(3, star).size(), count) << "star " << star;
    EXPECT_EQ(KVHeroInfo::skillsOf(10, 5), (std::vector<std::string>{"Focus", "FistOfAnger", "FistOfJustice"}));
    // Indexes just past the last career and below zero give an empty list, so a bad index must not
    // reach into the table.
    EXPECT_TRUE(KVHeroInfo::skillsOf(13, 5).empty());
    EXPECT_TRUE(KVHeroInfo::skillsOf(-1, 5).empty());
    // The frame index is stars plus star-ups minus 1, capped at 5. Three stars with one star-up
    // give 3, while five with three would give 7 and are held at 5.
    EXPECT_EQ(KVHeroInfo::frameIndex(7, 0), 5);
    EXPECT_EQ(KVHeroInfo::frameIndex(5, 3), 5);
    EXPECT_EQ(KVHeroInfo::frameIndex(3, 1), 3);
    EXPECT_EQ(KVHeroInfo::frameIndex(1, 0), 0);
}

TEST(HeroCard, CareerIndexUndoesTheLaterCareersOffset) {
    TavernWorld t;
    for (int career = 0; career <= 12; ++career)
        for (int star = 1; star <= 5; ++star)
            EXPECT_EQ(KVHeroInfo::careerIndexOf(ZNDataManager::CreateHeroId(career, star)), career)
                << "career " << career << " star " << star;
}

TEST(HeroCard, StarsAboveFiveShowTheBadgeAndTheSixthFrame) {
    TavernWorld t;
    auto& card = t.card();
    card.currentSelectHeroId = ZNDataManager::CreateHeroId(0, 5);
    card.currentSelectHeroExp = Number::Zero;
    // With star-ups on top of five stars, the row of stars goes dark and the badge shows only the
    // star-ups. Five plus two lights 0 stars, shows "2" and uses frame 6. Without star-ups the
    // badge is empty and hidden.
    struct Case {
        int star, ups;
        int litStars;
        std::string badge;
        int frame;
    } cases[] = {{5, 2, 0, "2", 6}, {5, 0, 5, "", 5}, {2, 0, 2, "", 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.star + c.ups);
        // The id stays that of a five-star knight throughout, so the third case shows that the lit
        // stars follow this field and not the id.
        card.currentSelectHeroLv = c.star;
        card.currentSelectHeroStarUpNum = c.ups;
        card.initHeroInfoPanel(0, "0", "0", "0", "0");
        int lit = 0;
        for (auto& s : card.knightStars->stars) lit += s->gameObject().activeSelf() ? 1 : 0;
        EXPECT_EQ(lit, c.litStars);
        EXPECT_EQ(card.knightPromoteNum->diaNumText->text, c.badge);
        EXPECT_EQ(card.knightPromoteNum->diaImg->activeSelf(), !c.badge.empty());
        // The cases number frames from 1 and the sprite list from 0, hence the minus 1.
        EXPECT_EQ(card.frameImg->sprite, YWEffectManager::Instance().rarityBigFrameSps[size_t(c.frame - 1)]);
        EXPECT_EQ(card.buyprice_gem, 0);
    }
}

TEST(HeroCard, PotionAdditionsRaiseTheShownStats) {
    TavernWorld t;
    auto& card = t.card();
    card.currentSelectHeroId = ZNDataManager::CreateHeroId(1, 3);
    card.currentSelectHeroLv = 3;
    card.currentSelectHeroExp = Number(700);
    card.initHeroInfoPanel(0, "0", "0", "0", "0");
    // The values are copied before the second call overwrites the card. Only the first potion
    // addition differs between the two calls, so any rise comes from it.
    const Number hp = card.HP, force = card.fightForceVal;
    card.initHeroInfoPanel(0, "5000", "0", "0", "0");
    EXPECT_GT(card.HP, hp);
    EXPECT_GT(card.fightForceVal, force);
    EXPECT_EQ(card.skills.size(), 2u);
    EXPECT_EQ(card.heroMgDamage->text, card.MGDamage.ToString());
}

// Grants write one record each; only the replacement counts nothing.
TEST(HeroCard, GrantsCountHiresAndTheReplacementCarriesItsValues) {
    TavernWorld t;
    auto& dm = t.dm();
    // The two targets take progress slots 0 and 1 in this order: slot 0 counts rare hires and slot
    // 1 counts all hires. The checks below read them by that number.
    dm.addToTargetList(100, "hireRarity", 0, "hireRarity", 0);
    dm.addToTargetList(101, "hireKnight", 0, "hireKnight", 1);
    auto& card = t.card();
    // The grants take the knight from the card's own fields, so the card has to be filled before
    // each one.
    auto show = [&](int career, int star) {
        card.currentSelectHeroId = ZNDataManager::CreateHeroId(career, star);
        card.currentSelectHeroLv = star;
        card.currentSelectHeroExp = Number(80);
        card.initHeroInfoPanel(0, "0", "0", "0", "0");
    };
    // The achievement count is compared with its value at the start, so knights counted earlier do
    // not matter.
    const int owned = dm.getAchievementDataByType("ownKnight");
    show(0, 2);
    card.getRareKnigts();
    EXPECT_EQ(dm.getTargetProgressNum(0), 0) << "two stars are no rare hire";
    EXPECT_EQ(dm.getTargetProgressNum(1), 1);
    show(9, 3);
    // The argument becomes the knight's star-ups. Three stars are enough for a rare hire, so both
    // targets move this time.
    card.getDiaKnigts(2);
    EXPECT_EQ(dm.getTargetProgressNum(0), 1);
    EXPECT_EQ(dm.getTargetProgressNum(1), 2) << "an assassin counts as a hire";
    EXPECT_EQ(t.newest().starNumUpgradeTimes(), 2);
    EXPECT_EQ(dm.getAchievementDataByType("ownKnight"), owned + 2);

    show(2, 4);
    // The replacement takes its star-ups from this field, while the wake number and the four
    // potion additions come in as arguments.
    card.currentSelectHeroStarUpNum = 1;
    card.getRareReplaceKnigts(3, "10", "20", "30", "40");
    const auto& k = t.newest();
    EXPECT_EQ(k.wakeNum(), 3);
    EXPECT_EQ(k.starNumUpgradeTimes(), 1);
    EXPECT_EQ(k.n_hpPotionAdd(), "10");
    EXPECT_EQ(k.n_mpPotionAdd(), "20");
    EXPECT_EQ(k.n_strPotionAdd(), "30");
    EXPECT_EQ(k.n_mgDamagePotionAdd(), "40");
    // A four-star knight would normally count as a rare hire. Both targets and the achievement
    // stay put, yet a third record is written below.
    EXPECT_EQ(dm.getTargetProgressNum(0), 1);
    EXPECT_EQ(dm.getTargetProgressNum(1), 2);
    EXPECT_EQ(dm.getAchievementDataByType("ownKnight"), owned + 2);
    EXPECT_EQ(t.owned().size(), 3u);
}

}  // namespace
