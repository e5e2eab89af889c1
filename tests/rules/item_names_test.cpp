/*
 * Checks the texts built for items: names of equipment, potions and materials, potion descriptions
 * and the list of extra attributes. The fixture replaces the localization asset with a few short
 * terms, so the expected strings can be read off directly. Names and descriptions are then
 * compared through tables of inputs and exact texts. The last test is about chance instead: how
 * often a permanent potion is kept in an offer.
 */
#include "support/rules_world.h"

class ItemTexts : public SeatedGameTest {
protected:
    // The attribute terms are one letter and a placeholder, so "C5 " in a result can be traced to
    // cri_DES with 5. Potion 10092 gets no term on purpose; a test below relies on that.
    ItemTexts() {
        writeAsset("Localization.csv",
                   "term,English,Chinese (Simplified),Chinese (Traditional)\n"
                   "BLADE,Blade,剑,劍\nPOTION_NAME_10043,Healing,治疗,治療\n"
                   "MATERIAL_NAME_10073,Badge,徽章,徽章\n"
                   "cri_DES,C{0},,\ncriDamage_DES,D{0},,\ndodge_DES,E{0},,\ndmgReduction_DES,R{0},,\n"
                   "dmgReflection_DES,F{0},,\nmgRate_DES,M{0},,\nhpRegenPerTurn_DES,H{0},,\n");
    }
};

TEST_F(ItemTexts, EquipmentNamesShowOneMarkMoreThanTheyHave) {
    // The part before the marks is the term to translate and each ⑩ becomes one ※, plus one more:
    // two give three. A term without a translation is shown as it stands.
    EXPECT_EQ(ZNDataManager::getEquipNameTranslation("BLADE⑩⑩"), "Blade \n※※※");
    EXPECT_EQ(ZNDataManager::getEquipNameTranslation("BLADE"), "Blade \n※");
    EXPECT_EQ(ZNDataManager::getEquipNameTranslation("UNKNOWN⑩"), "UNKNOWN \n※※");
    engine->localization().setCurrentLanguage("Chinese (Traditional)");
    EXPECT_EQ(ZNDataManager::getEquipNameTranslation("BLADE⑩"), "劍 \n※※");
    // Marks alone name nothing.
    EXPECT_EQ(ZNDataManager::getEquipNameTranslation("⑩⑩"), "");
    EXPECT_EQ(ZNDataManager::getEquipNameTranslation(""), "");
}

TEST_F(ItemTexts, PotionAndMaterialNamesNeedTheirRow) {
    EXPECT_EQ(dm().getPotionNameById(10043), "Healing");
    EXPECT_EQ(dm().getPotionNameById(10092), "POTION_NAME_10092");  // a row without a translation
    // Without a table row the name is empty, unlike a row that lacks its translation, which shows
    // the term.
    EXPECT_EQ(dm().getPotionNameById(1), "");
    EXPECT_EQ(dm().getMaterialNameById(10073), "Badge");
    EXPECT_EQ(dm().getMaterialNameById(99999), "");
}

// The bonus is addMgDmgPerc raised by allBuffPerc percent: 50 and 20 give 50 x 1.2 = 60, so
// addHP:25 becomes 25 x 1.6 = 40. A bonus below 1 is ignored.
TEST_F(ItemTexts, PotionDescriptionsRaiseTheValuesByTheMagicBonus) {
    struct Case {
        int mg, all;  // addMgDmgPerc, allBuffPerc
        const char* special;
        bool bag;  // the bag's sheet shows the stored values too
        std::string text;
    };
    // Each text fills "{0}/{1}", so what follows the slash is the second value, or nothing if
    // there is none. addHPPercentage, addDef and blind keep their values under a bonus, and poison
    // has just its first value raised. The bag adds the stored value in brackets even where it
    // equals the shown one, as in 10(10).
    const Case cases[] = {
        {0, 0, "addHP:25", true, "25/"},            // no bonus, nothing stored is shown
        {50, 20, "addHP:25", false, "40/"},         // bonus 60: 1.6
        {50, 20, "addHP:25", true, "40(25)/"},
        {1, 0, "addHP:100", true, "101(100)/"},     // bonus 1: 1.01
        {1, -1, "addHP:100", true, "100/"},         // bonus 0.99 counts as none
        {50, 0, "addHP:3", false, "4/"},            // 4.5: halves go to the even neighbour
        {50, 0, "addHP:5", false, "8/"},            // 7.5
        {50, 20, "addHPPercentage:30", false, "30/"},
        {50, 20, "addDef:10,3", true, "10(10)/3"},
        {50, 20, "blind:30,2", false, "30/2"},
        {50, 0, "poison:100,2", true, "150(100)/2"},
        {50, 0, "revive:9999,5", true, "5/"},       // 9999 is "in full": only the second value
        {50, 0, "addHP:10|addMP:20", false, "15/30"},
        {50, 0, "addHP:10|addMP:20", true, "15(10)/30(20)"},
        {50, 0, "damageSelf:100,200,300", false, "150/200"},  // a third value is ignored
        {50, 0, "addHP:abc", true, "0/"},           // not a number: 0, nothing stored shown
        {50, 0, "addHP", true, "0/"},               // no value at all
        {50, 0, "a:1|b:2|c:3", false, ""},          // three effects: no text
    };
    for (const auto& c : cases) {
        player().set_addMgDmgPerc(c.mg);
        player().set_allBuffPerc(c.all);
        EXPECT_EQ(dm().GetPotionDes("{0}/{1}", c.special, c.bag), c.text) << c.special << " " << c.mg << " " << c.all;
    }
    player().set_addMgDmgPerc(0);
    // The expected text goes through Number as well, so the check holds however large numbers are
    // shortened.
    EXPECT_EQ(dm().GetPotionDes("Heals {0}.", "addHP:40000", false), "Heals " + Number(40000).ToString() + ".");
}

TEST_F(ItemTexts, ExtraAttributesListOnlyWhatIsThere) {
    struct Case {
        int cri, criDmg, dodge, reduction, reflection, mgRate, regen;
        std::string text;
    };
    // Parts come in a fixed order, each with a space after it, the last one included. Zero values
    // are left out except within the critical pair.
    const Case cases[] = {
        {0, 0, 0, 0, 0, 0, 0, ""},
        {5, 0, 0, 0, 0, 0, 0, "C5 D0 "},  // the critical pair always comes together
        {0, 20, 0, 0, 0, 0, 0, "C0 D20 "},
        {0, 0, 3, 0, 0, 0, 0, "E3 "},
        {1, 2, 3, 4, 5, 6, 7, "C1 D2 E3 R4 F5 M6 H7 "},
        {0, 0, 0, 0, 0, 0, 12, "H12 "},
    };
    for (const auto& c : cases)
        EXPECT_EQ(
            ZNDataManager::GetEquipDes(c.cri, c.criDmg, c.dodge, c.reduction, c.reflection, c.mgRate, Number(c.regen)),
            c.text);
}

TEST_F(ItemTexts, PermanentPotionsStayInOffersThreeTimesInTen) {
    // 10078 and 10089 are the two ends of the permanent range, and 10077 and 10090 below are the
    // ids just outside it.
    for (const char* id : {"10078", "10089"}) {
        int kept = 0;
        for (int i = 0; i < 10000; ++i) kept += ZNDataManager::showPermanetPotion(id);
        // With a chance of 0.3 the spread over 10000 draws is about 46, so a margin of 200 is more
        // than four times that and a chance failure is very rare.
        EXPECT_NEAR(kept, 3000, 200) << id;
    }
    // Ids outside the range, and texts that are not numbers, are kept on every draw.
    for (const char* id : {"10077", "10090", "abc", ""})
        for (int i = 0; i < 50; ++i) EXPECT_TRUE(ZNDataManager::showPermanetPotion(id)) << id;
}
