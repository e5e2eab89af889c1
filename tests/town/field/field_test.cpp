// The field's locks and the side-mode entry panels: requirement texts, drops, the day's
// entries with the clock moved (and set back), and a start into the battle scene.
#include "knights/roster/KVSingleDrop.h"
#include "shell/startup/YWLoadingSceneController.h"
#include "shell/popouts/YWPopoutController.h"
#include "shell/game/ZNGameManager.h"
#include "town/field/KVFieldPanel.h"
#include "town/field/KVHousePanel.h"
#include "town_world.h"

#include <gtest/gtest.h>

namespace {
constexpr const char* kMap = "HomeCanvas/FieldPanel/Map/Content/Ground/";

struct FieldWorld : TownWorld {
    // Takes the kingdom level as shown; it is stored one lower. The three introductions are marked
    // as seen before entering, so no first-visit dialogue gets in the way of the taps. The clock
    // is fixed because the entries are counted per day.
    explicit FieldWorld(int kingdomLevel) {
        player().set_kingdomLv(kingdomLevel - 1);
        player().set_newBestLevel(20 * (kingdomLevel - 1)); // no drift for the kingdom card to mend
        settings().set_tut_introHUT(1);
        settings().set_tut_introMOUNTAIN(1);
        settings().set_tut_introCIRCUS(1);
        clockAt(2026, 3, 2, 10, 0, 0);
        enter();
        KVFieldPanel::open(world.engine());
        world.advance(0.6f);
    }
    void tapPlace(const char* button) {
        world.tap(std::string(kMap) + button);
        world.advance(0.6f);
    }
    // The last pop-out the search returns, or an empty text when there is none.
    std::string lastMessage() {
        std::string m;
        for (auto* p : world.engine().findObjectsOfType<YWPopoutController>()) m = p->message();
        return m;
    }
    // The same hash has to go into the owned heroes and the team's first place, as the team refers
    // to its knights by hash.
    void joinTeam() {
        const int hash = dm().getKnightUniqHashcode("field-test");
        dm().setHeroOwned(ZNDataManager::CreateHeroId(0, 1), 1, Number(0), hash, "Knight", Number(10), 0);
        (*player().heroesTeam)[0] = hash;
    }
    KVHousePanel& hut() { return *world.engine().findObjectOfType<KVFieldPanel>(true)->hutPanel.get(); }
    std::string entries(const char* panel) {
        return world.text(std::string("HomeCanvas/") + panel + "/EnterTimeText");
    }
    void closeHouse(const char* panel) {
        world.tap(std::string("HomeCanvas/") + panel + "/CloseButton");
        world.advance(0.6f);
    }
};
std::string unlockMessage(int lv) {
    std::string t = ZNGameManager::T("C7UpgradeLv");
    // The three characters are the placeholder itself. A term without "{0}" would make replace()
    // throw, as find() then returns npos.
    return t.replace(t.find("{0}"), 3, std::to_string(lv));
}
} // namespace

TEST(Field, PlacesOpenAtTheirKingdomLevels) {
    struct Case {
        const char* place;
        int level;
        const char* panel; // opened at the level
        int below; // the unlock message's level one level lower
    };
    // The last two places have no panel: below their level they name it, and at the level they
    // answer that they will open soon.
    const Case cases[] = {
        {"HutButton", 4, "HutPanel", 4},
        {"MountainButton", 9, "MountainPanel", 9},
        {"GoldMineButton", 102, nullptr, 102},
        {"PortButton", 102, nullptr, 102},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.place);
        // One world a level short and one exactly at the level pin the limit from both sides.
        FieldWorld low(c.level - 1);
        low.tapPlace(c.place);
        EXPECT_EQ(low.lastMessage(), unlockMessage(c.below));
        FieldWorld at(c.level);
        at.tapPlace(c.place);
        if (c.panel) {
            EXPECT_TRUE(at.world.shows(std::string("HomeCanvas/") + c.panel));
        } else {
            EXPECT_EQ(at.lastMessage(), ZNGameManager::T("MSG_WILL_OPEN_SOON"));
        }
    }
}

TEST(Field, TheCircusWantsADancerOrATamer) {
    // 102 is the circus's own level, so the first refusal comes from the missing career and not
    // from the level.
    FieldWorld t(102);
    t.tapPlace("CircusButton");
    EXPECT_EQ(t.lastMessage(), ZNGameManager::T("NeedUnlockCareer"));
    EXPECT_FALSE(t.world.shows("HomeCanvas/CircusPanel"));
    // A dancer alone is enough; no tamer is unlocked here.
    t.player().set_DancerLv(1);
    t.tapPlace("CircusButton");
    EXPECT_TRUE(t.world.shows("HomeCanvas/CircusPanel"));
    EXPECT_EQ(t.world.text("HomeCanvas/CircusPanel/ReqPowerText"), ZNGameManager::T("reqLevel") + "102");
}

TEST(Field, TheHutShowsItsRequirementDropsAndEntries) {
    FieldWorld t(4);
    // The fixture marks this introduction as seen; clearing it lets the first visit run, which has
    // to set it again.
    t.settings().set_tut_introHUT(0);
    t.tapPlace("HutButton");
    EXPECT_EQ(t.world.text("HomeCanvas/HutPanel/ReqPowerText"), ZNGameManager::T("reqPower") + Number(50000).ToString());
    // No knight has joined the team yet, so its power is 0.
    EXPECT_EQ(t.world.text("HomeCanvas/HutPanel/CurrPowerText"), ZNGameManager::T("CurrPowerText") + "0");
    EXPECT_EQ(t.hut().drops.size(), t.hut().dropsId.size());
    EXPECT_EQ(t.hut().drops[0].get()->itemId, t.hut().dropsId[0]);
    EXPECT_EQ(t.entries("HutPanel"), "3/3");
    EXPECT_EQ(t.settings().tut_introHUT(), 1) << "the first visit's dialogue";
}

// An empty team counts no entry; three starts use the day up; a clock set back restores
// nothing; the next day gives three again.
TEST(Field, HutEntriesAreCountedPerDay) {
    FieldWorld t(4);
    t.world.standInScene("GameScene");
    t.tapPlace("HutButton");
    t.world.tap("HomeCanvas/HutPanel/EnterButton");
    EXPECT_EQ(t.lastMessage(), ZNGameManager::T("Select1Knight"));
    EXPECT_EQ(t.settings().EnterTimeHUT(), 0);

    // Jumps to two used entries, so that one start is left to use up the day.
    t.settings().set_EnterTimeHUT(2);
    t.joinTeam();
    // The count was written behind the open panel's back; closing and reopening makes it read the
    // new value, 3 - 2 = 1.
    t.closeHouse("HutPanel");
    t.tapPlace("HutButton");
    EXPECT_EQ(t.entries("HutPanel"), "1/3");
    t.hut().enterBtnTapped();
    EXPECT_EQ(t.settings().EnterTimeHUT(), 3);
    t.hut().initChallengeTimes();
    EXPECT_EQ(t.entries("HutPanel"), "0/3");
    // A fourth start is refused before it is counted, so the stored number stays at 3 and can't
    // run past the limit.
    t.hut().enterBtnTapped();
    EXPECT_EQ(t.lastMessage(), ZNGameManager::T("ChallengeFinish"));
    EXPECT_EQ(t.settings().EnterTimeHUT(), 3);

    // The day kept with the entries is now later than the clock's. A reset on any different day
    // would hand out three new entries here, so the day has to be later, not just another one.
    t.clockAt(2026, 3, 1, 23, 0, 0);
    t.hut().initChallengeTimes();
    EXPECT_EQ(t.entries("HutPanel"), "0/3") << "a clock set back restores no entry";
    EXPECT_TRUE(t.world.logged("ahead of the clock"));
    // One day after the kept day, still with the same panel: reading the entries again is enough
    // to start the new count.
    t.clockAt(2026, 3, 3, 9, 0, 0);
    t.hut().initChallengeTimes();
    EXPECT_EQ(t.entries("HutPanel"), "3/3");
}

TEST(Field, AMountainStartWantsTenFreePotionPlaces) {
    FieldWorld t(9);
    t.joinTeam();
    t.tapPlace("MountainButton");
    const int free = int(t.dm().getPotionUnlockedNum());
    // Each new id takes a place of its own, and the loop stops with nine left: of 20 places it
    // fills 11, as 20 - 10 still reaches ten and 20 - 11 does not.
    for (int i = 0; free - i >= 10; ++i) t.dm().addPotion(10001 + i, true, 1);
    // Guards the set-up: without it, a wrong count of places would look like a fault in the panel.
    ASSERT_TRUE(t.dm().checkPotionUpToMaxNum(true));
    t.world.tap("HomeCanvas/MountainPanel/EnterButton");
    EXPECT_EQ(t.lastMessage(), ZNGameManager::T("Mountain_Condition"));
    EXPECT_EQ(t.settings().EnterTimeMOUNTAIN(), 0);
}

// From the town: the hub's field button, the hut, enter: the battle scene of the hut
// from level 1, one entry counted.
TEST(Field, FromTheTownIntoAHutRun) {
    FieldWorld t(4);
    t.joinTeam();
    // The fixture has already opened the field directly; it is closed so that the hub's own button
    // has to open it.
    t.world.tap("HomeCanvas/FieldPanel/CloseButton");
    t.world.advance(0.6f);
    t.home().fieldBtnTappped();
    t.world.advance(0.6f);
    ASSERT_TRUE(t.world.shows("HomeCanvas/FieldPanel")) << t.lastMessage();
    t.tapPlace("HutButton");
    t.world.tap("HomeCanvas/HutPanel/EnterButton");
    t.world.reach("GameScene");
    // The mode and start level are read from the game manager, which carries them from the town
    // into the battle scene.
    auto& gm = ZNGameManager::Instance();
    EXPECT_EQ(gm.gameType, ZNConstants::GameType::Hut);
    EXPECT_EQ(gm.startLevel, 1);
    EXPECT_EQ(t.settings().EnterTimeHUT(), 1);
}
