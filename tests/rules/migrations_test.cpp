// Saves as earlier versions left them, written by hand into the store before the game
// starts on them.
#include "support/rules_world.h"

#include <set>

namespace {
// Builds old saves by writing raw records into the store. The order matters: the records are put
// first, saveOldGame keeps them, and boot starts the game on them, which is when the conversions
// and repairs run.
class Migrations : public StartupTest {
protected:
    // Three knights (indexes 1, 0 and 2), two employers, a job, two handheld stacks
    // and a potion stack of index 0, all with the integers of the old form.
    void writeOldKnightsSave(bool tutorialDone, const char* coinText = nullptr,
                             const char* firstEmployerText = nullptr) {
        // Lists hold the keys of other records, so each key named here needs its own record below.
        // The numbers in the knights' keys are not their indexes: hero2 has index 0.
        put("playerData", "Player",
            {{"coin", 1500}, {"elfStone", 40}, {"heroesOwned", keys({"hero1", "hero2", "hero5"})},
             {"employers", keys({"Employer1", "Employer2"})}, {"jobs", keys({"Jobs1"})},
             {"handhelds", keys({"handheld1", "handheld2"})}, {"potions", keys({"Potion3"})}});
        // Puts a text amount beside the old integer, as in a save that already has the new form.
        // Without it the save holds only the integer.
        if (coinText) GDEDataManager::SetString("playerData", "n_coin", coinText);
        put("settings", "Setting", {{"tut_hire", tutorialDone ? 1 : 0}});
        // The five potion values differ from each other, so a conversion that swaps two fields is
        // noticed.
        put("hero1", "Hero", {{"id", 100001}, {"index", 1}, {"lv", 2}, {"hashCode", 11}, {"exp", 300}, {"fightForce", 900},
                              {"hpPotionAdd", 5}, {"strPotionAdd", 6}, {"defPotionAdd", 7}, {"mpPotionAdd", 8},
                              {"mgDamagePotionAdd", 9}, {"equipedArmor", std::string("oldArmor1")}});
        put("oldArmor1", "Equipment",
            {{"equipId", 40011}, {"equipLv", 2}, {"equipUpLv", 1}, {"equipType", 0}, {"equipFightForce", 33}});
        // Index 0 is not valid in the new form, here as in the handheld and potion records below.
        put("hero2", "Hero", {{"id", 200001}, {"index", 0}, {"lv", 1}, {"hashCode", 22}, {"exp", 10}});
        put("hero5", "Hero", {{"id", 300001}, {"index", 2}, {"lv", 1}, {"hashCode", 33}, {"exp", 20}});
        put("Employer1", "Employer", {{"employerExp", 120}});
        if (firstEmployerText) GDEDataManager::SetString("Employer1", "n_employerExp", firstEmployerText);
        put("Employer2", "Employer", {{"employerExp", 0}});
        put("Jobs1", "Jobs", {{"goldCurrNum", 4500}});
        // Both stacks share index 0, so the repair has to give them two different numbers, not
        // just a valid one.
        put("handheld1", "Handheld", {{"id", 50011}, {"lv", 1}, {"num", 1}, {"index", 0}});
        put("handheld2", "Handheld", {{"id", 50021}, {"lv", 1}, {"num", 1}, {"index", 0}});
        put("Potion3", "Potion", {{"id", 10001}, {"num", 2}, {"index", 0}});
        saveOldGame();
        boot();
    }
    // Knights are looked up by hash code because a repair may change their index. The result can
    // be null when no knight matches.
    std::shared_ptr<GDEHeroData> hero(int hashCode) { return dm().GetHeroOwnedByHashcode(hashCode); }
};
}  // namespace

TEST_F(Migrations, AnOldSaveKeepsItsCoinsKnightsAndStacksInTheirNewForms) {
    writeOldKnightsSave(true);
    EXPECT_EQ(player().n_coin(), "1500");
    EXPECT_EQ(player().n_elfStone(), "40");
    EXPECT_EQ(settings().isBigNumberVersion(), 1);
    EXPECT_EQ((*player().employers)[0]->n_employerExp(), "120");
    EXPECT_EQ((*player().employers)[1]->n_employerExp(), "0");
    EXPECT_EQ(player().jobs->front()->n_goldCurrNum(), "4500");
    const auto h = hero(11);
    // Stops here if the knight is gone, as the lines below use the pointer.
    ASSERT_TRUE(h);
    EXPECT_EQ((std::vector<std::string>{h->n_exp(), h->n_fightForce(), h->n_hpPotionAdd(), h->n_strPotionAdd(),
                                        h->n_defPotionAdd(), h->n_mpPotionAdd(), h->n_mgDamagePotionAdd()}),
              (std::vector<std::string>{"300", "900", "5", "6", "7", "8", "9"}));

    EXPECT_EQ(hero(22)->index(), 3) << "the free index after 1 and 2";
    // Handhelds are numbered in list order from 1, apart from the knights' indexes.
    EXPECT_EQ((*player().handhelds)[0]->index(), 1);
    EXPECT_EQ((*player().handhelds)[1]->index(), 2);
    EXPECT_EQ(player().potions->front()->index(), 1);

    // Slot records move to keys made from the knight's index; what they hold stays.
    EXPECT_EQ(player().equipments->size(), 15u);
    const auto armor = h->equipedArmor();
    // The key ends with the knight's index, here 1, and the old key oldArmor1 is no longer used.
    EXPECT_EQ(armor->Key(), "heroEquipedArmor1");
    EXPECT_EQ((std::vector<int>{armor->equipId(), armor->equipLv(), armor->equipUpLv(), armor->equipFightForce()}),
              (std::vector<int>{40011, 2, 1, 33}));
    // This key is heroEquipedStone2 followed by index 3, not a stone slot of index 23. It also
    // shows the order of the repairs: the knight's index must go from 0 to 3 before the slot keys
    // are made from it.
    EXPECT_EQ(hero(22)->equipedStone2()->Key(), "heroEquipedStone23");
    // An empty slot is a record with equipId 0, not a missing record.
    EXPECT_EQ(hero(22)->equipedStone2()->equipId(), 0);

    // Players who were already playing skip the first-run tutorial.
    for (int stage : {settings().tut_forge(), settings().tut_hire(), settings().tut_deco(), settings().tut_start_game(),
                      settings().tut_altar()})
        EXPECT_EQ(stage, 1);

    // The whole saved text is compared, so a repair that runs again on the second start shows up
    // even in a field not checked above.
    const std::string first = saved();
    restart();
    dm();
    EXPECT_EQ(saved(), first) << "every repair runs once";
}

TEST_F(Migrations, TheStartingCoinsNeverHideOldCoins) {
    // The hiring tutorial is open in this save, as in a game just begun, but the old integer of
    // 1500 still decides the coins.
    writeOldKnightsSave(false);
    EXPECT_EQ(player().n_coin(), "1500");
    EXPECT_EQ(settings().isBigNumberVersion(), 1);
}

TEST_F(Migrations, ASaveInTheNewFormIsNotConvertedAgain) {
    // The coin text marks the save as converted. The 1500 beside it is ignored, and the other old
    // integers, such as the 300 experience of knight 11, are not carried over either.
    writeOldKnightsSave(true, "20");
    EXPECT_EQ(player().n_coin(), "20");
    EXPECT_EQ(player().n_elfStone(), "0");
    EXPECT_EQ(hero(11)->n_exp(), "");
}

TEST_F(Migrations, AConvertedEmployerMeansTheRestWasConvertedToo) {
    // The coins have their own check and are still converted. The text on the first employer then
    // ends the conversion for the second employer, the job and the knights, whose new fields stay
    // empty.
    writeOldKnightsSave(true, nullptr, "77");
    EXPECT_EQ(player().n_coin(), "1500");
    EXPECT_EQ((*player().employers)[0]->n_employerExp(), "77");
    EXPECT_EQ((*player().employers)[1]->n_employerExp(), "");
    EXPECT_EQ(player().jobs->front()->n_goldCurrNum(), "");
    EXPECT_EQ(hero(11)->n_exp(), "");
}

// A target that turns into the main goal leaves the list, and the others stay in their order. In
// the last case nothing is turned, so mainTargetID stays 0 and 12013 remains.
TEST_F(Migrations, OldMainTargetsBecomeGoalNumbers) {
    struct Case {
        std::vector<std::pair<int, int>> targets;  // id, NPC
        int mainTargetID;
        std::vector<int> left;
    } cases[] = {
        {{{12005, 0}}, 68, {}},
        {{{12011, 1}, {12020, 0}, {12030, 0}}, 131, {12011, 12030}},
        {{{12005, 0}, {12012, 2}}, 197, {12012}},
        {{{12013, 0}}, 0, {12013}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mainTargetID);
        // The first boot only provides an engine and a store to clear. Both the saved records and
        // the settings store must be emptied, or the records of the case before would mix with
        // this one.
        boot();
        GDEDataManager::ClearSaved();
        engine().settings().deleteAll();
        std::vector<std::string> targetKeys;
        for (const auto& [id, npc] : c.targets) {
            targetKeys.push_back("old" + std::to_string(id));
            put(targetKeys.back(), "Target", {{"id", id}, {"NPCID", npc}});
        }
        // The keys are gathered in the loop above first, because the player record refers to the
        // targets by them.
        put("playerData", "Player", {{"targets", keys(targetKeys)}, {"npcs", keys({"NPC1"})}});
        put("NPC1", "Npc", {{"state", int(ZNConstants::NPCState::MissionDispatched)}});
        saveOldGame();
        boot();
        EXPECT_EQ(player().mainTargetID(), c.mainTargetID);
        // refreshMainTarget reports whether there is a main goal, and 0 stands for none.
        EXPECT_EQ(player().refreshMainTarget(), c.mainTargetID != 0);
        using State = ZNConstants::NPCState;
        // The NPC is released only when a main goal was made; otherwise its mission stays
        // dispatched.
        EXPECT_EQ(dm().getNpcState(0), c.mainTargetID ? State::Idle : State::MissionDispatched);
        std::vector<int> left;
        for (const auto& t : *player().targets) left.push_back(t->id());
        EXPECT_EQ(left, c.left);
    }
}

TEST_F(Migrations, ValuesOfTheSettingsStoreAreTakenOnlyWhereItHoldsThem) {
    // These three values exist only in the game's own record. The settings store has no entry for
    // them, and that absence must not reset them to a default.
    put("settings", "Setting", {{"tut_jobs", 1}, {"reviveTimes", 5}, {"lastLoginTime", std::string("20251230")}});
    platform::SettingsStore& old = engine().settings();
    old.setInt("tut_forge", 1);
    old.setInt("mainMissionProgress", 12007);
    old.setInt("FixEquipIndexBug", 0);  // an old marker must not undo this start's repair
    old.setString("watchVideoFor5Gem", "20250101120000");
    old.setString("PlayerVersion", "20170101");
    // The number at the end of such a key is the position in the list: AndroidAdsSum3 fills
    // element 3, and AndroidAdsGetTime2 below fills element 2.
    old.setInt("AndroidAdsSum3", 4);
    old.setString("AndroidAdsGetTime2", "20250102");
    old.setInt("seatUnlocked0", 1);
    saveOldGame();
    boot();

    const GDESettingData& s = settings();
    EXPECT_EQ(s.tut_forge(), 1);
    EXPECT_EQ(s.mainMissionProgress(), 12007);
    EXPECT_EQ(s.watchVideoFor5Gem(), "20250101120000");
    EXPECT_EQ(s.PlayerVersion(), "20170101");
    EXPECT_EQ(s.FixEquipIndexBug(), 1);
    EXPECT_EQ(s.isBigNumberVersion(), 1) << "set by this start; the store has no key for it";
    EXPECT_EQ(s.tut_jobs(), 1);
    EXPECT_EQ(s.reviveTimes(), 5);
    EXPECT_EQ(s.lastLoginTime(), "20251230");
    EXPECT_EQ(*s.AndroidAdsSum, (GDEIntList{0, 0, 0, 4, 0, 0, 0, 0, 0, 0}));
    // The nine times without an entry in the store keep the default, so only element 2 differs.
    GDEStringList times(10, "19700101");
    times[2] = "20250102";
    EXPECT_EQ(*s.AndroidAdsGetTime, times);
    EXPECT_EQ(*s.seatUnlocked, (GDEIntList{1, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
    // This mark records that the values were taken over, and it is kept with the save.
    EXPECT_EQ(player().fixVariableBug(), 1);

    // The store now has a value that it lacked at the first start. With the mark set it is not
    // read again, so 5 remains.
    engine().settings().setInt("reviveTimes", 9);
    restart();
    EXPECT_EQ(settings().reviveTimes(), 5) << "taken once per save";
}

TEST_F(Migrations, TheTutorialIsSkippedForPlayersWhoAlreadyPlay) {
    struct Case {
        const char* name;
        // The knight's star is lv plus star-ups, so {2, 1} is star 3 and {2, 0} is star 2. The
        // tutorial is skipped for a second knight or for a star of 3, but not when hiring and
        // buildings are already done.
        std::vector<std::pair<int, int>> knights;  // lv, star-ups
        bool hireAndDecoDone;
        bool skipped;
    } cases[] = {
        {"one knight of star 3", {{2, 1}}, false, true},
        {"one knight of star 2", {{2, 0}}, false, false},
        {"two knights", {{1, 0}, {1, 0}}, false, true},
        {"no knight", {}, false, false},
        {"hire and buildings done", {{1, 0}, {1, 0}}, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        boot();
        GDESettingData& s = settings();
        // A started game may bring state of its own, so the knights and the five stages are reset;
        // a stage found at 1 afterwards was set by fixTutBug.
        player().heroesOwned->clear();
        for (auto set : {&GDESettingData::set_tut_forge, &GDESettingData::set_tut_hire, &GDESettingData::set_tut_deco,
                         &GDESettingData::set_tut_start_game, &GDESettingData::set_tut_altar})
            (s.*set)(0);
        // This follows the reset, which would wipe it otherwise.
        s.set_tut_hire(c.hireAndDecoDone);
        s.set_tut_deco(c.hireAndDecoDone);
        int n = 0;
        // ++n gives each knight its own hash code, although they share one id.
        for (const auto& [lv, ups] : c.knights) dm().setHeroOwned(100001, lv, Number(1), ++n, "k", Number(1), ups);
        dm().fixTutBug();
        // Only these three stages are compared, because the case itself sets the hiring and
        // building stages.
        EXPECT_EQ(s.tut_forge(), c.skipped ? 1 : 0);
        EXPECT_EQ(s.tut_altar(), c.skipped ? 1 : 0);
        EXPECT_EQ(s.tut_start_game(), c.skipped ? 1 : 0);
    }
}

TEST_F(Migrations, LinkedIdsAreNeverGivenTwiceAndAFullListStillEnds) {
    auto& ids = player().UiModelId;
    ids->clear();
    for (int i = 0; i < 200; ++i) {
        // CreateLinkedId only looks for a free id and does not note it in the list. The caller has
        // to add it, as done here, or a later call may return it again.
        const int id = dm().CreateLinkedId(1);
        ASSERT_TRUE(id >= 100000 && id <= 100999) << id;
        ASSERT_EQ(std::count(ids->begin(), ids->end(), id), 0) << id;
        ids->push_back(id);
    }

    ids->clear();
    // For argument 1 there are 1000 possible ids, 100000 to 100999. With 999 taken, the one left
    // must be found however the search draws its candidates.
    for (int r = 0; r < 1000; ++r)
        if (r != 437) ids->push_back(100000 + r);
    EXPECT_EQ(dm().CreateLinkedId(1), 100437);
    ids->push_back(100437);
    // Now no id is free, so the one returned repeats an id in the list. The call still ends and
    // stays in range, and one log line tells of it.
    const int id = dm().CreateLinkedId(1);
    EXPECT_TRUE(id >= 100000 && id <= 100999);
    EXPECT_EQ(logged("CreateLinkedId"), 1);
}

// The first knight has star 4 with 3 star-ups, which would show star 7, so its star-ups are cut to
// 5 - 4 = 1. The second shows 2 + 2 = 4 and keeps both.
TEST_F(Migrations, StarUpsAboveFiveStarsAreCut) {
    dm().setHeroOwned(100001, 4, Number(1), 1, "a", Number(1), 3);
    dm().setHeroOwned(100001, 2, Number(1), 2, "b", Number(1), 2);
    dm().fixKnightsStarUpBug();
    EXPECT_EQ(dm().getStarNumUpgradeTimes(1), 1);
    EXPECT_EQ(dm().getStarNumUpgradeTimes(2), 2);
}

// The stored level moves only upward: 0 is raised to 1, while 12 stays although the castle of this
// game is lower.
TEST_F(Migrations, TheHighestCastleLevelNeverGoesDown) {
    settings().set_LastMainCastleMaxLevel(0);
    dm().setLastMainCastleMaxLevel();
    EXPECT_EQ(settings().LastMainCastleMaxLevel(), 1);
    settings().set_LastMainCastleMaxLevel(12);
    dm().setLastMainCastleMaxLevel();
    EXPECT_EQ(settings().LastMainCastleMaxLevel(), 12);
}
