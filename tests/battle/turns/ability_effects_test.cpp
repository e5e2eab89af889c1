// The run-long ability entries and their effects: the asset, the draw, the copies and
// what each kind does to the rates, the knights and the gems.
#include "battle/units/ZNBattleUnit.h"
#include "battle/units/ZNHpController.h"
#include "battle/units/ZNMpController.h"
#include "data/AbilityData.h"
#include "data/AbilityEffectBase.h"
#include "run_end_world.h"

#include <nlohmann/json.hpp>
#include <set>

namespace {
using Lang = AbilityItemData::Lang;

// Fixture for the ability tests: a run in which take() stands in for choosing a card, so the tests
// can read the changed rates, units and gems directly from bm() and dm().
struct AbilityEffects : RunEndWorld {
    void SetUp() override {
        start(ZNConstants::GameType::Normal, 5);
        w.advance(4.5f);  // the team is seated
        // The tests index allHeroUnits[0] and [1] without checking; a fatal failure here in SetUp
        // keeps their bodies from running.
        ASSERT_EQ(bm().allHeroUnits.size(), 3u);
    }
    // An entry of that kind and value as the offer hands it over: a copy, held.
    std::shared_ptr<AbilityItemData> take(const std::string& kind, std::vector<int> values, bool doubled = false) {
        // The entry goes through the same parser and Clone() as a drawn one, so it starts with a
        // table entry and ends with a separate copy. Only EffectValues and the kind matter here;
        // Weight is there because an entry needs a numeric one.
        nlohmann::json entry = {{"Weight", 1}, {"Effect", {{"Kind", kind}, {"EffectValues", values}}}};
        auto copy = AbilityItemData::fromJson(entry, "test")->Clone();
        // Must be set before GetEffect(), which applies twice the value for the kinds that can be
        // doubled.
        copy->IsDouble = doubled;
        // The held list shares ownership, so the entry lives on when a test ignores the returned
        // pointer.
        bm().heroAbilities.push_back(copy);
        copy->Effect->GetEffect();
        return copy;
    }
};

TEST_F(AbilityEffects, RatesRiseByTheValueOrTwiceItWhenDoubled) {
    struct Case {
        const char* kind;
        // A pointer to member lets one loop check every rate; it fits only int fields of the
        // manager.
        int ZNBattleManager::*rate;
    };
    for (const Case c : {Case{"PhysicalEffect", &ZNBattleManager::abilityPhysicalRate},
                         Case{"MagicEffect", &ZNBattleManager::abilityMagicRate},
                         Case{"DamageEffect", &ZNBattleManager::abilityDamageRate},
                         Case{"CRIEffect", &ZNBattleManager::abilityCRIRate},
                         Case{"CRIDmgEffect", &ZNBattleManager::abilityCRIDmgRate},
                         Case{"DodgeEffect", &ZNBattleManager::abilityDODGERate},
                         Case{"CoinGetEffect", &ZNBattleManager::abilityGoldRate},
                         Case{"VampireEffect", &ZNBattleManager::abilityVampireRate}}) {
        SCOPED_TRACE(c.kind);
        take(c.kind, {15});
        // Also shows that the rate was 0 before the first pick. The doubled pick then gives 15 + 2
        // × 15 = 45, so picks of one kind add up rather than replace each other.
        EXPECT_EQ(bm().*c.rate, 15);
        auto doubled = take(c.kind, {15}, true);
        EXPECT_EQ(bm().*c.rate, 45) << "a doubled pick adds 30 on top";
    }
    // The short description takes a doubled flag and shows 2 × 15 = 30. GetDescription has no such
    // flag and shows the plain 15, even though this copy is marked as doubled.
    auto physical = take("PhysicalEffect", {15}, true);
    EXPECT_EQ(physical->Effect->GetShortDescription("+{0}%", true), "+<color=#ffcd1e>30</color>%");
    EXPECT_EQ(physical->Effect->GetDescription("+{0}%"), "+<color=#ffcd1e>15</color>%");
}

TEST_F(AbilityEffects, MaxHpKeepsTheFractionAndPicksAddUp) {
    ZNBattleUnit& hero = *bm().allHeroUnits[0];
    ZNHpController& hp = *hero._hpController;
    const Number stat = hero.getUnitHP();
    // Starts the maximum at the bare stat and the health at half of it, so both the new maximum
    // and the kept fraction have a known base.
    hp.MaxHp = stat;
    hp.setHp(stat * 0.5f);
    take("AddMaxHPEffect", {20});
    EXPECT_EQ(hp.MaxHp, stat * 1.2f);
    EXPECT_EQ(hp.CurrentHp, stat * 1.2f * 0.5f) << "half of 120 % of the stat";
    // The doubled 10 counts as 20, which makes the summed rate 20 + 20 = 40 %. For a stat of 1,000
    // the maximum becomes 1,400; raising the previous 1,200 by 20 % would give 1,440.
    take("AddMaxHPEffect", {10}, true);
    EXPECT_EQ(hp.MaxHp, stat * 1.4f) << "from the stat with the summed rate, not compounded";
}

TEST_F(AbilityEffects, HealsLeaveTheFallenWhereTheyAre) {
    ZNHpController& a = *bm().allHeroUnits[0]->_hpController;
    ZNHpController& fallen = *bm().allHeroUnits[1]->_hpController;
    // One point of health leaves room for the whole first heal: a doubled 30 restores 60 % of the
    // maximum. The second would reach 120 % plus one point and so meets the cap.
    a.setHp(Number(1));
    take("AddHPEffect", {30}, true);
    EXPECT_EQ(a.CurrentHp, Number(1) + a.MaxHp * 0.6f);
    take("AddHPEffect", {30}, true);
    EXPECT_EQ(a.CurrentHp, a.MaxHp) << "capped at the maximum";

    // The death is set by hand, flag and health both, so the heal that follows meets a fallen unit
    // without a fight having to be played.
    bm().allHeroUnits[1]->isDead = true;
    fallen.setHp(Number(0));
    take("AddHPEffect", {30});
    EXPECT_TRUE(bm().allHeroUnits[1]->isDead);
    // An empty value list is enough for this kind. It clears isDead and refills both health and
    // mana to their maximum, where the plain heal above left the flag alone.
    take("ReviveEffect", {});
    EXPECT_FALSE(bm().allHeroUnits[1]->isDead);
    EXPECT_EQ(fallen.CurrentHp, fallen.MaxHp);
    EXPECT_EQ(bm().allHeroUnits[1]->_mpController->CurrentMp, bm().allHeroUnits[1]->_mpController->MpMaxValue);
    const Number before = fallen.CurrentHp;
    take("ReviveEffect", {});  // nobody fallen: nothing happens
    EXPECT_EQ(fallen.CurrentHp, before);
    // Would catch a revive that lists a unit a second time.
    EXPECT_EQ(bm().remainingHeroUnits.size(), 3u);
}

TEST_F(AbilityEffects, CountersAreReplacedAndGemsAreNeverDoubled) {
    // This first value must vanish completely: a sum would give 14 and a doubled second pick 8,
    // while the expected result is 4.
    take("AttackRateEffect", {10});
    auto second = take("AttackRateEffect", {4}, true);
    EXPECT_EQ(bm().abilityAttack, 4) << "the newer value, not a sum, never doubled";
    // The manager also remembers which entry set the counter, and that reference has to move to
    // the newer pick together with the number.
    EXPECT_EQ(bm().abilityAttackData, second);
    // Passing true for doubled changes nothing in this kind's text, so the card shows the same 4
    // that is applied.
    EXPECT_EQ(second->Effect->GetShortDescription("{0} turns", true), "<color=#ffcd1e>4</color> turns");
    auto potions = take("ItemRateEffect", {2}, true);
    EXPECT_EQ(bm().abilityItemRate, 2);
    EXPECT_EQ(bm().abilityItemDate, potions);
    // Read before the pick, because the check is on the difference: 5 more gems although the entry
    // is marked as doubled.
    const int gems = dm().GetGem();
    auto gift = take("GemGetEffect", {5}, true);
    EXPECT_EQ(dm().GetGem(), gems + 5);
    EXPECT_EQ(gift->Effect->GetShortDescription("{0}", true), "<color=#ffcd1e>5</color>");
}

TEST_F(AbilityEffects, EntriesTheGameCannotUseAreLeftOut) {
    // One tier with five entries. The unknown kind, the empty value list and the weight given as
    // text are each dropped alone, without losing the rest of the tier. The empty list is written
    // as json::array() because bare braces would become null.
    nlohmann::json asset = {{"abilityItems",
                             {{{{"Weight", 5}, {"Effect", {{"Kind", "PhysicalEffect"}, {"EffectValues", {3}}}}},
                               {{"Weight", 5}, {"Effect", {{"Kind", "NoSuchEffect"}, {"EffectValues", {3}}}}},
                               {{"Weight", 5}, {"Effect", {{"Kind", "MagicEffect"}, {"EffectValues", nlohmann::json::array()}}}},
                               {{"Weight", "heavy"}, {"Effect", {{"Kind", "MagicEffect"}, {"EffectValues", {3}}}}},
                               {{"Weight", 5}, {"Effect", {{"Kind", "ReviveEffect"}}}}}}}};
    auto data = AbilityData::fromJson(asset);
    // Fatal, since the checks below index tier 0.
    ASSERT_EQ(data->abilityItems.size(), 1u);
    EXPECT_EQ(data->abilityItems[0].size(), 2u) << "the strength entry and the revive, which needs no value";
    EXPECT_TRUE(w.logged("NoSuchEffect"));
    EXPECT_TRUE(w.logged("has no value"));

    // Five tiers unlocked, one exists; a pool of two fills two cards.
    auto drawn = data->GetAbilityData(3, 5);
    // Three cards were asked for, but an entry is not dealt twice to fill the gap, so callers must
    // cope with fewer cards than requested.
    EXPECT_EQ(drawn.size(), 2u);
    EXPECT_TRUE(w.logged("only 1 exist"));
    for (auto& copy : drawn) {
        // The effect holds a plain pointer back to its entry. If Clone() copied that pointer
        // unchanged, the effect would read IsDouble from the table's entry instead of from the
        // card.
        EXPECT_EQ(copy->Effect->AbilityItemData, copy.get()) << "each copy has its own effect";
        copy->IsDouble = true;
    }
    // The copies were just marked as doubled; a shared entry would show it here and carry the
    // doubling into later draws.
    for (auto& entry : data->abilityItems[0]) {
        EXPECT_FALSE(entry->IsDouble);
        EXPECT_EQ(entry->Effect->AbilityItemData, entry.get()) << "the table keeps its own";
    }
}

TEST_F(AbilityEffects, TheShippedAssetCoversEveryTierAndKind) {
    auto data = AbilityData::GetData();
    // Fatal, because the rest dereferences the data.
    ASSERT_TRUE(data);
    ASSERT_EQ(data->abilityItems.size(), 14u);
    // With only the first tier open, a draw of three still has enough entries to fill its cards.
    EXPECT_GE(data->abilityItems[0].size(), 3u);
    std::set<std::string> kinds;
    for (auto& tier : data->abilityItems)
        for (auto& e : tier) {
            SCOPED_TRACE(e->AnalyticsId);
            // Takes the id up to its first underscore as the kind. With no underscore find()
            // returns npos and substr() keeps the whole id.
            kinds.insert(e->AnalyticsId.substr(0, e->AnalyticsId.find('_')));
            EXPECT_GT(e->Weight, 0);
            EXPECT_FALSE(e->IconChar.empty());
            for (Lang l : {Lang::English, Lang::Chinese_Simplified, Lang::Chinese_Traditional}) {
                EXPECT_FALSE(e->Name[l].empty());
                // Kinds that work without a value may leave the placeholder out; for the others a
                // text without {0} would never show its number.
                if (e->Effect->needsValue()) {
                    EXPECT_NE(e->ShortDescription[l].find("{0}"), std::string::npos);
                }
            }
        }
    EXPECT_EQ(kinds.size(), 14u);
    EXPECT_EQ(data->GetAbilityData(3, 14).size(), 3u);
}

// Needs no fixture, as it calls only static functions.
TEST(AbilityItemData, LanguagesAndTheGlow) {
    EXPECT_EQ(AbilityItemData::GetLang("Chinese (Simplified)"), Lang::Chinese_Simplified);
    EXPECT_EQ(AbilityItemData::GetLang("Chinese (Traditional)"), Lang::Chinese_Traditional);
    // Empty and unknown names both fall back to English, so the lookup gives a usable language for
    // them.
    EXPECT_EQ(AbilityItemData::GetLang(""), Lang::English);
    EXPECT_EQ(AbilityItemData::GetLang("Français"), Lang::English);
    // The strongest channel is brought to 0.9 and the others follow in proportion. Pure red goes
    // from 1 to 0.9; for (0, 128, 255) blue becomes 0.9 and green about 0.452, the same ratio of
    // 128 to 255.
    const platform::Color red = AbilityItemData::darker({1, 0, 0, 1});
    EXPECT_NEAR(red.r, 0.9f, 1e-5);
    EXPECT_NEAR(red.g, 0, 1e-5);
    const platform::Color teal = AbilityItemData::darker(platform::Color::rgba8(0, 128, 255));
    EXPECT_NEAR(teal.b, 0.9f, 1e-5);
    EXPECT_NEAR(teal.g / teal.b, 128.0f / 255.0f, 1e-3) << "hue and saturation kept";
}
}  // namespace
