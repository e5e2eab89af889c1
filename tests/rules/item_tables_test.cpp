// The shipped potion and material tables hold every id the rules, the battle and the
// side modes name, in the shapes they read.
#include "support/rules_world.h"

#include <algorithm>
#include <map>
#include <set>

namespace {
// These must match the column headings of the localization table.
const char* const kLanguages[] = {"English", "Chinese (Simplified)", "Chinese (Traditional)"};

// Empty pieces are kept: "a,,b" gives three parts and "" gives one empty part. The result
// therefore has at least one element, which is why callers can read index 0 without a check.
std::vector<std::string> split(const std::string& text, char at) {
    std::vector<std::string> parts;
    size_t start = 0;
    for (size_t end; (end = text.find(at, start)) != std::string::npos; start = end + 1)
        parts.push_back(text.substr(start, end - start));
    parts.push_back(text.substr(start));
    return parts;
}

// Digits alone count, so "", "-5" and "1.5" are all refused.
bool isNumber(const std::string& s) {
    return !s.empty() && s.find_first_not_of("0123456789") == std::string::npos;
}

// Effects allowed for potions with canUseInGame set to 1. A new battle effect has to be added
// here, and to kUntargeted too if it takes no target.
const std::set<std::string> kBattleEffects = {
    "addHP",  "addMP",  "hpRegenPerTurn", "mpRegenPerTurn", "revive", "poison", "damage", "damageAll", "poisonAll",
    "addStr", "addDef", "blind",          "killSelfPoisonAll", "damageSelf", "addHPPercentage"};
// A subset of the battle effects; their rows must have NONE as target, and all other battle rows
// HERO or ENEMY.
const std::set<std::string> kUntargeted = {"damageAll", "poisonAll", "killSelfPoisonAll", "damageSelf"};
// Effects of potions used outside battle. Ids 10078 to 10089 must have one of these.
const std::set<std::string> kPermanent = {"addHPPermanent", "addSTRPermanent", "addMPPermanent",
                                          "addMgDamagePermanent"};
}  // namespace

class ShippedItems : public SeatedGameTest {
protected:
    // T gives back the term itself when it finds no translation, so a text equal to its term
    // counts as missing. English is set again at the end, because the language is shared by the
    // whole engine and later checks read it.
    void expectTranslated(const std::string& term) {
        for (const char* language : kLanguages) {
            engine->localization().setCurrentLanguage(language);
            EXPECT_NE(ZNGameManager::T(term), term) << term << " in " << language;
        }
        engine->localization().setCurrentLanguage("English");
    }
};

// Goes through the potion table row by row, checking the form of "special", the effect against the
// target, and the description in each language. Sets gathered on the way are compared after the
// loop, to show that no level, store rarity or named id is absent.
TEST_F(ShippedItems, PotionsAreWellFormedAndCoverTheirLevels) {
    const ResourceTable table = dm().ReadFromCSV("potion");
    std::set<int> ids, levels, storeRarities;
    for (const auto& row : table) {
        const int id = row.getInteger("id");
        const std::string where = "potion " + std::to_string(id);
        // insert reports false for an id already seen, so this catches duplicates.
        EXPECT_TRUE(ids.insert(id).second) << where;
        levels.insert(row.getInteger("level"));
        EXPECT_GE(row.getInteger("rarity"), 1) << where;
        EXPECT_LE(row.getInteger("rarity"), 5) << where;
        EXPECT_GT(row.getInteger("buyPrice-gold"), 0) << where;

        const std::string special = row.getString("special");
        const auto parts = split(special, '|');
        // GetPotionDes gives no text for three effects, so two is the limit.
        ASSERT_LE(parts.size(), 2u) << where;
        // Values of both effects in one list: "addHP:10|addMP:20" gives 10 and 20, and
        // "poison:100,2" gives 100 and 2.
        std::vector<std::string> values;
        for (const auto& p : parts) {
            const auto nameAndValues = split(p, ':');
            // Has to stop the test, since the values are read from index 1 next.
            ASSERT_EQ(nameAndValues.size(), 2u) << where << ": " << special;
            for (const auto& v : split(nameAndValues[1], ',')) {
                EXPECT_TRUE(isNumber(v)) << where << ": " << special;
                values.push_back(v);
            }
        }
        // The name of the first effect decides which group the potion belongs to.
        const std::string effect = split(parts[0], ':')[0];
        const bool battle = row.getInteger("canUseInGame") == 1;
        if (parts.size() == 2) {
            // The colon is part of the comparison so that addHPPercentage does not pass for addHP.
            EXPECT_EQ(special.substr(0, 6), "addHP:") << where;
        }
        if (battle) {
            EXPECT_TRUE(kBattleEffects.count(effect)) << where << ": " << effect;
            // Compares two truths, so it fails both for an untargeted effect with a target and for
            // a targeted effect with NONE.
            EXPECT_EQ(row.getString("target") == "NONE", kUntargeted.count(effect) == 1) << where;
            if (kUntargeted.count(effect) == 0) {
                EXPECT_TRUE(row.getString("target") == "HERO" || row.getString("target") == "ENEMY") << where;
            }
        } else {
            EXPECT_TRUE(kPermanent.count(effect) || effect == "addExp") << where << ": " << effect;
            EXPECT_EQ(values.size(), 1u) << where;
        }
        if (id >= 10078 && id <= 10089) {
            EXPECT_TRUE(kPermanent.count(effect)) << where;
        }
        if (id >= 10090 && id <= 10092) {
            EXPECT_EQ(effect, "addExp") << where;
        }
        // Gathers the battle potions of rarity 3 and up; after the loop each of 3, 4 and 5 must
        // have turned up.
        if (battle && row.getInteger("rarity") >= 3) storeRarities.insert(row.getInteger("rarity"));

        // The description holds a place for every value it is given, in every language.
        expectTranslated(row.getString("des"));
        expectTranslated("POTION_NAME_" + std::to_string(id));
        for (const char* language : kLanguages) {
            engine->localization().setCurrentLanguage(language);
            const std::string des = ZNGameManager::T(row.getString("des"));
            const std::string text = dm().GetPotionDes(des, special, true);
            // A brace left in the finished text means a placeholder got no value.
            EXPECT_EQ(text.find('{'), std::string::npos) << where << " in " << language << ": " << text;
            EXPECT_NE(des.find("{0}"), std::string::npos) << where;
            // A first value of 9999 means "in full" and is not shown, so "revive:9999,5" puts 5
            // into {0} and its description must have no {1}. With "addHP:10|addMP:20" both places
            // are needed.
            const bool second = values.size() == 2 && values[0] != "9999";
            EXPECT_EQ(des.find("{1}") != std::string::npos, second) << where << " in " << language;
        }
        // The next row starts again from English.
        engine->localization().setCurrentLanguage("English");
    }
    EXPECT_EQ(levels, (std::set<int>{1, 2, 3, 4, 5}));
    EXPECT_EQ(storeRarities, (std::set<int>{3, 4, 5}));
    for (int id : {10040, 10041, 10042, 10067, 10069})
        EXPECT_TRUE(ids.count(id)) << id;
    // This run joins 10071 to 10077, which must be usable in battle, the permanent potions from
    // 10078, and the addExp potions from 10090.
    for (int id = 10071; id <= 10092; ++id) EXPECT_TRUE(ids.count(id)) << id;
    for (int id = 10040; id <= 10042; ++id)
        EXPECT_EQ(split(table.findRow("id", std::to_string(id))->getString("special"), ':')[0], "revive");
    for (int id = 10071; id <= 10077; ++id)
        EXPECT_EQ(table.findRow("id", std::to_string(id))->getInteger("canUseInGame"), 1) << id;
}

// Checks the material table for unique ids, translations and the named ranges, then rebuilds the
// ordinary drop list to prove that no level comes up empty. Badge drops of bosses are checked
// separately at the end.
TEST_F(ShippedItems, MaterialsHoldEveryNamedIdAndEveryLevelDropsSomething) {
    const ResourceTable table = dm().ReadFromCSV("material");
    std::set<int> ids;
    std::set<int> storeRarities;
    for (const auto& row : table) {
        const int id = row.getInteger("id");
        EXPECT_TRUE(ids.insert(id).second) << id;
        EXPECT_LE(id, 10108) << "the drop counts hold 108 materials";
        expectTranslated(row.getString("name"));
        // Collects rarities from ids up to 10024 and from 10048 to 10067. Each rarity from 1 to 5
        // must occur among them.
        if (id <= 10024 || (id >= 10048 && id <= 10067)) storeRarities.insert(row.getInteger("rarity"));
    }
    // Both ends of each range are included. Ids in the gaps, such as 10036 or 10098, are not
    // required.
    std::vector<std::pair<int, int>> named = {{10001, 10035}, {10048, 10097}, {10099, 10105}};
    for (auto [from, to] : named)
        for (int id = from; id <= to; ++id) EXPECT_TRUE(ids.count(id)) << id;
    EXPECT_EQ(storeRarities, (std::set<int>{1, 2, 3, 4, 5}));
    for (int id = 10021; id <= 10024; ++id)
        EXPECT_EQ(table.findRow("id", std::to_string(id))->getString("materialType"), "badge") << id;

    // Ordinary drops: every level has candidates, as the battle reads them.
    struct Band {
        // The levels from and to both belong to the band, and entries is how many times the
        // material stands in the draw.
        int from, to, entries;
    };
    std::vector<Band> bands;
    for (const auto& row : table) {
        const int id = row.getInteger("id");
        // Weights are divided by ten as whole numbers: 35 gives 3 entries, while anything under 10
        // would give none and is left out.
        if ((id < 10021 || (id >= 10048 && id <= 10067)) && row.getInteger("weight") >= 10)
            bands.push_back({row.getInteger("minLV"), row.getInteger("maxLV"), row.getInteger("weight") / 10});
    }
    // Adds up the entries of the bands that hold the level. Zero would leave the draw with nothing
    // to choose from.
    auto candidates = [&](int level) {
        int n = 0;
        for (const auto& b : bands) n += b.from <= level && level <= b.to ? b.entries : 0;
        return n;
    };
    // Stops at the first empty level instead of reporting every level of a gap.
    for (int level = 1; level <= 3000; ++level) ASSERT_GT(candidates(level), 0) << "level " << level;
    // A level far beyond the loop must still fall into some band, so at least one has to reach
    // this high.
    EXPECT_GT(candidates(500000000), 0);

    // Bosses up to level 300 drop the badge of the last row whose band holds their level;
    // above it the awakening badge, whose band starts there.
    for (int level = 10; level <= 300; level += 10) {
        int badge = 0;
        for (const auto& row : table) {
            const int id = row.getInteger("id");
            if (id >= 10021 && id <= 10035 && row.getInteger("minLV") <= level && level <= row.getInteger("maxLV"))
                badge = id;
        }
        EXPECT_NE(badge, 0) << "boss of level " << level;
    }
    // Level 301 follows directly on the last boss level above, leaving no gap between the two
    // kinds of badge.
    EXPECT_EQ(table.findRow("id", "10073")->getInteger("minLV"), 301);
}

// The exchange lists the forty forge materials on four tabs of ten; each is paid in one
// mine resource at a cost that climbs with its tier, and the cheapest cost of each
// resource is where the exchange badge starts showing (10 wood, 50 stone, 500 copper).
TEST_F(ShippedItems, ForgeMaterialsFillTheFourExchangeTabs) {
    const ResourceTable table = dm().ReadFromCSV("material");
    // The tab of a material is its materialType, so these words must match the table exactly.
    const std::set<std::string> tabs = {"wood", "steel", "stone", "magicFragment"};
    std::map<std::string, std::vector<const TableRow*>> byTab;
    std::map<int, int> cheapest;
    for (const auto& row : table) {
        const int id = row.getInteger("id");
        const bool forge = (id >= 10001 && id <= 10020) || (id >= 10048 && id <= 10067);
        const std::string kind = row.getString("materialType");
        // Works both ways: the forty forge ids must have a tab's type, and no other material may
        // have one.
        EXPECT_EQ(tabs.count(kind) == 1, forge) << id << " " << kind;
        const int type = row.getInteger("exchangeType");
        if (!forge) {
            // Exchange types 0 to 2 stand for the mine resources, so other materials need a value
            // outside them.
            EXPECT_TRUE(type < 0 || type > 2) << id << " has an exchange row";
            continue;
        }
        // Keeps pointers into the table, which must therefore stay alive and unchanged until the
        // checks below are done.
        byTab[kind].push_back(&row);
        ASSERT_TRUE(type >= 0 && type <= 2) << id;
        EXPECT_GT(row.getInteger("exchangeNum"), 0) << id;
        // emplace inserts the cost if the type is new and otherwise leaves the old entry, which is
        // then lowered if this cost is smaller.
        auto [it, fresh] = cheapest.emplace(type, row.getInteger("exchangeNum"));
        if (!fresh) it->second = std::min(it->second, row.getInteger("exchangeNum"));
    }
    for (const auto& tab : tabs) {
        auto& rows = byTab[tab];
        // Four tabs of ten account for all forty. A missing tab would appear here as an empty
        // list.
        ASSERT_EQ(rows.size(), 10u) << tab;
        // Sorted by level, so the check of rising costs does not depend on the order of rows in
        // the table.
        std::sort(rows.begin(), rows.end(),
                  [](const TableRow* a, const TableRow* b) { return a->getInteger("level") < b->getInteger("level"); });
        for (size_t i = 1; i < rows.size(); ++i) {
            auto cost = [](const TableRow* r) {
                // Pairs compare the resource first and the amount second: 900 of type 0 ranks
                // below 50 of type 1. Equal costs fail, as the comparison is strict.
                return std::pair(r->getInteger("exchangeType"), r->getInteger("exchangeNum"));
            };
            EXPECT_LT(cost(rows[i - 1]), cost(rows[i])) << tab << " " << rows[i]->getInteger("id");
        }
    }
    // Changing a lowest cost in the table also moves the point where the badge should show, so the
    // two have to be changed together.
    EXPECT_EQ(cheapest, (std::map<int, int>{{0, 10}, {1, 50}, {2, 500}}));
}
