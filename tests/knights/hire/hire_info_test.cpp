// The hire information texts: open careers, what opens the closed ones, and the level
// bands that raise the chance of higher-level knights.
#include "foundations/ZNGameState.h"
#include "knights/hire/KVKnightHireInfo.h"
#include "tavern_world.h"

namespace {
using Info = KVKnightHireInfo;
std::string T(const char* term) { return ZNGameState::T(term); }
// The texts are compared with their colour markup included, so this must match the panel's tag
// exactly.
std::string blue(const std::string& s) { return "<color=#3485FFFF>" + s + "</color>"; }

// Tests set career levels on the player's data and then call the static text builders; no panel
// has to be opened.
struct HireInfoTest : ::testing::Test {
    TavernWorld t;
    GDELeagueData& league() { return *t.player().league(); }
    // Covers the nine careers kept in the league data. Assassin and Pugilist are stored on the
    // player instead, so a test that wants them open must set them separately.
    void allBasicAt(int level) {
        auto& l = league();
        l.set_unlockLvSoldier(level), l.set_unlockLvMage(level), l.set_unlockLvPriest(level);
        l.set_unlockLvArcher(level), l.set_unlockLvPaladin(level), l.set_unlockLvThief(level);
        l.set_unlockLvTramp(level), l.set_unlockLvElf(level), l.set_unlockLvAngel(level);
    }
};

TEST_F(HireInfoTest, EveryCareerOpenLeavesNothingToUnlock) {
    allBasicAt(5);
    // The special careers are stored two above the level used for their bands: 3 counts as level
    // 1, 2 as level 0 and 32 as the top level 30.
    t.player().set_AssassinLv(3);
    t.player().set_PugilistLv(3);
    EXPECT_EQ(Info::getNewCareerUnlockText(), T("NONE"));
    const std::string open = Info::getUnlockedCareerText();
    EXPECT_NE(open.find(blue(T("Angel"))), std::string::npos);
    EXPECT_NE(open.find(blue(T("Pugilist"))), std::string::npos);
    // Level 5 careers have no band left; the specials at level 1 show theirs.
    const std::string up = Info::getLockedCareerText();
    EXPECT_EQ(up.find(blue(T("Soldier"))), std::string::npos);
    // Assassin comes before Pugilist, and the whole text is compared, so an entry from any other
    // career would fail the test.
    EXPECT_EQ(up, blue(T("Assassin")) + " " + Info::getElfStarText(1, 9) + "\n" + blue(T("Pugilist")) + " " +
                      Info::getElfStarText(1, 10));
}

TEST_F(HireInfoTest, SpecialBandsFollowTheCareerLevel) {
    allBasicAt(5);
    t.player().set_PugilistLv(2);
    t.player().set_AssassinLv(22);
    // The Pugilist at stored level 2 counts as level 0 and adds no entry, so the text ends with
    // the line break after the Assassin.
    EXPECT_EQ(Info::getLockedCareerText(), blue(T("Assassin")) + " " + T("LV.") + "15-20 " + T("勇士祭坛") + "-" +
                                               T("Assassin") + T("LV.") + "20" + "\n");
    t.player().set_AssassinLv(32);
    EXPECT_EQ(Info::getLockedCareerText(), T("NONE")) << "the highest level has no band";
    struct Case {
        int level;
        const char* band;
    };
    // The cases sit on the edges of the bands: level 4 is still in 1-5 while level 5 already shows
    // 5-10. Levels 0 and 30 have no band at all.
    for (const Case c : {Case{0, ""}, Case{4, "1-5 "}, Case{5, "5-10 "}, Case{14, "10-15 "}, Case{24, "15-20 "},
                         Case{29, "25-30 "}, Case{30, ""}}) {
        const std::string text = Info::getElfStarText(c.level, 9);
        EXPECT_EQ(text.empty(), *c.band == 0) << c.level;
        if (*c.band) {
            // Position 0 means the text starts with the band. What follows it, the building
            // needed, is not compared here.
            EXPECT_EQ(text.find(T("LV.") + c.band), 0u) << c.level;
        }
    }
    EXPECT_EQ(Info::getStarText(1), "\xE2\x80\xBB");
    EXPECT_EQ(Info::getStarText(4), T("LV.") + "15-25");
    EXPECT_EQ(Info::getStarText(6), "");
}

TEST_F(HireInfoTest, ClosedCareersListOnlyTheirUnmetBuildings) {
    allBasicAt(5);
    // The mage is the one closed career, so the unlock text below must consist of a single entry.
    league().set_unlockLvMage(0);
    t.player().set_AssassinLv(3);
    t.player().set_PugilistLv(3);
    const ResourceTable table = t.dm().ReadFromCSV("CareerUnlock");
    // Points into table, which therefore has to stay alive while row is used. It remains null when
    // the table has no level 1 row for the mage, and the assertion stops the test there.
    const TableRow* row = nullptr;
    for (const auto& r : table)
        if (r.getString("职业") == "法师" && r.getString("等级") == "1") row = &r;
    ASSERT_TRUE(row);
    const std::string need = Info::getUnlockConditionText(*row);
    EXPECT_NE(need.find("<color=#68C26CFF>"), std::string::npos) << "a new town misses the mage's buildings";
    EXPECT_EQ(Info::getUnlockConditionText(*table.findRow("职业", "战士")), "") << "a row with nothing to meet";
    // The entry is the career name, its unmet conditions and a line break. The conditions are
    // built by the same function as above, so this checks how the parts are put together.
    EXPECT_EQ(Info::getNewCareerUnlockText(), blue(T("Mage") + ":") + need + "\n");

    // A career one level short names its next band and what that level still needs.
    league().set_unlockLvMage(1);
    const std::string up = Info::getLockedCareerText();
    EXPECT_EQ(up.find(blue(T("Mage")) + " " + T("LV.") + "5-10" + "\xE2\x80\x94"), 0u);
}

}  // namespace
