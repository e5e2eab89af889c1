// Which first-run stage the town starts on entry, and the stage operations that must
// not run twice or after their stage: the town's tutorial controller on the real scene.
#include "data/GDEHeroData.h"
#include "foundations/ResourceTable.h"
#include "foundations/ZNConstants.h"
#include "knights/growth/KVKnightsUpPanel.h"
#include "knights/growth/KVStarUpPanel.h"
#include "platform/engine/engine.h"
#include "platform/engine/object.h"
#include "rules/ZNDataManager.h"
#include "rules/ZNOwnedLists.h"
#include "shell/game/KVAndroidBackController.h"
#include "shell/tutorial/KVHomeUIController.h"
#include "platform/ui/graphic.h"
#include "shell/tutorial/KVTutsController.h"
#include "shell/tutorial/YWDialogManager.h"
#include "shell/tutorial/YWPopoutIntro.h"
#include "shell/tutorial/YWTutsManager.h"
#include "shell/game/ZNGameManager.h"
#include "support/play_world.h"
#include "town/scene/ZNHomeHooks.h"

#include <functional>
#include <gtest/gtest.h>

namespace {
// A flag of 1 means the stage is done. By default every stage is done, so a test sets to 0 just
// the stages it wants open.
struct Flags {
    int hire = 1, start = 1, deco = 1, house = 1, reborn = 1, ending = 1;
    int kingdomLv = 1, dimension = 0, best = 0;
    int newBest = -1; // the best level ever, when set: a kingdom level it matches is not raised or lowered
};

// A town whose save holds the flags; `enter` starts the due stage as a visit would.
struct Town {
    // The world is declared before the data manager reference, and members are initialised in that
    // order, so the instance is fetched once the world exists.
    PlayWorld w;
    ZNDataManager& dm = ZNDataManager::Instance();
    // All flags are written before the scene loads, because the town decides on its stage during
    // entry. With `enter` false the test calls the stage check or a single step itself.
    explicit Town(const Flags& f, bool enter = true) : w(PlayWorld::Options{{}, {}, {}, enter}) {
        auto& s = *dm.settingData;
        s.set_tut_hire(f.hire);
        s.set_tut_start_game(f.start);
        s.set_tut_deco(f.deco);
        s.set_tut_house(f.house);
        s.set_tut_reborn(f.reborn);
        s.set_tut_ending(f.ending);
        if (f.hire) { // the first visit marked the update notes as seen
            s.set_allNewVersion(true);
            s.set_torvenNewVersion(true);
        }
        dm.playerData->set_kingdomLv(f.kingdomLv);
        if (f.newBest >= 0) dm.playerData->set_newBestLevel(f.newBest);
        dm.SetDimension(f.dimension);
        dm.playerData->set_maxPassLevel(f.best);
        w.load("HomeScene");
        w.advance(0.5f);
    }
    KVTutsController& tuts() { return *KVTutsController::Instance(); }
    YWDialogManager& box() { return *YWDialogManager::of(w.engine()); }
    YWPopoutIntro& overlay() { return *tuts().popoutIntro; }
    bool playing(const char* tut) { return overlay().isPlaying(tuts().tutsManager->get(tut)); }
    // The list the box shows, or "" when the dialogue layer is hidden.
    std::string dialogue() {
        // The box's list name alone is not enough, as it can outlast the dialogue; the layer must
        // be active too.
        return tuts().uiController->dialogLayer->gameObject().activeSelf() ? box()._dialogName : "";
    }
    // Taps through the running list, one second apart. The name is cleared first, so a name found
    // later belongs to a dialogue started since. The limit of 20 taps keeps a list that never ends
    // from hanging the test.
    void endDialogue() {
        box()._dialogName.clear();
        for (int i = 0; i < 20 && box().currentTextIndex < int(box()._dialogs.size()); ++i) {
            w.advance(1);
            box().DialogButtoTapped();
        }
    }
};
} // namespace

TEST(TutorialStages, EachEntryStartsTheFirstStageStillOpen) {
    struct Case {
        int hire, start, deco;
        const char* dialogue;
    };
    // Each case closes one more stage: with all three open the hire dialogue wins, with hire done
    // the game start, and with both done the decoration.
    for (const Case& c : {Case{0, 0, 0, "dialogs_hire_part1"}, {1, 0, 0, "dialogs_game_start"},
                          {1, 1, 0, "dialogs_deco_part1"}}) {
        SCOPED_TRACE(c.dialogue);
        Flags f;
        f.hire = c.hire, f.start = c.start, f.deco = c.deco;
        Town t(f);
        EXPECT_EQ(t.dialogue(), c.dialogue);
        EXPECT_FALSE(KVAndroidBackController::Instance().enableBackBtn);
        // Only the very first visit also fills in the settings: push, the seven-day events and the
        // current version code.
        if (c.hire == 0) {
            auto& s = *t.dm.settingData;
            EXPECT_TRUE(s.enablePush());
            EXPECT_TRUE(s.show7DaysActivity() && s.show7Days0524());
            EXPECT_EQ(s.PlayerVersion(), ZNConstants::CURR_VERSION_CODE);
        }
    }
}

TEST(TutorialStages, TheHouseStageWaitsForAQuietTown) {
    Flags f;
    // The house stage needs its flag open and a stored kingdom level of 3.
    f.house = 0, f.kingdomLv = 3, f.newBest = 60;
    // The town's own start may pop messages up first; the stage decision is run on a
    // quiet town here, then on a busy one.
    auto quiet = [](Town& t) {
        // Removes what makes the town busy, the pending popup and the panels on the back stack,
        // and puts back the kingdom level the stage needs.
        ZNGameManager::Instance().showPopoutHome = false;
        KVAndroidBackController::Instance().clearStack();
        t.dm.playerData->set_kingdomLv(3);
    };
    {
        Town t(f, false);
        quiet(t);
        t.tuts().checkTutDialoge();
        t.w.advance(1.5f); // the town view scrolls for 0.7 s first
        EXPECT_TRUE(t.playing("tut_house_part1"));
        EXPECT_TRUE(KVAndroidBackController::Instance().enableBackBtn);
    }
    // A panel still open: the stage waits for it to close, then plays in the same visit.
    Town t(f, false);
    quiet(t);
    platform::Object& panel = t.w.engine().createObject("OpenPanel");
    // A panel on the back stack is what counts as open, so an empty object is enough to hold the
    // stage back.
    KVAndroidBackController::Instance().addToStack(panel);
    t.tuts().checkTutDialoge();
    t.w.advance(3);
    EXPECT_FALSE(t.overlay().gameObject().activeSelf());
    // The stage check is not called again after this: the earlier call must still be waiting and
    // start the lesson once the stack is empty.
    KVAndroidBackController::Instance().removeFromStack(panel);
    t.w.advance(1.5f);
    EXPECT_TRUE(t.playing("tut_house_part1"));
}

TEST(TutorialStages, RebirthDialogueReturnsUntilItsSecondPartStarts) {
    Flags f;
    f.reborn = 0, f.kingdomLv = 2, f.house = 0, f.best = 100;
    Town t(f, false);
    for (int visit = 0; visit < 2; ++visit) {
        // The name from the visit before is cleared, so the second pass proves that the dialogue
        // was started again.
        t.box()._dialogName.clear();
        t.tuts().checkTutDialoge(); // kingdom level 2: no house stage, the rebirth check runs
        EXPECT_EQ(t.dialogue(), "dialogs_pass100_part1");
        t.endDialogue();
    }
    t.tuts().showDiaRebornPart2();
    // Checked before the second part is tapped through: the flag is set when that part starts, so
    // leaving halfway does not bring the rebirth back.
    EXPECT_EQ(t.dm.settingData->tut_reborn(), 1);
    t.endDialogue();
    t.w.advance(1);
    t.tuts().checkTutDialoge();
    EXPECT_EQ(t.dialogue(), "");
}

TEST(TutorialStages, TheEndingShowsOnceAtTheThousandthLevel) {
    // The two values sit on either side of the limit: at 999 nothing shows and the flag stays 0,
    // at 1000 the ending opens and the flag is set on entry, before the dialogue is read.
    for (int best : {999, 1000}) {
        Flags f;
        f.ending = 0, f.dimension = 9, f.best = best;
        Town t(f);
        EXPECT_EQ(t.dialogue(), best == 1000 ? "dialogs_9reborn_ending" : "");
        EXPECT_EQ(t.dm.settingData->tut_ending(), best == 1000 ? 1 : 0);
    }
}

// With the decoration stage done, a late call to one of its steps must open neither the dialogue
// nor the overlay. The second of waiting also catches a step that starts with a delay.
TEST(TutorialStages, DecorationStepsDoNothingOnceTheStageIsDone) {
    Town t(Flags{});
    t.tuts().showDiaTrain3();
    t.tuts().showAltarTutPart3();
    t.w.advance(1);
    EXPECT_EQ(t.dialogue(), "");
    EXPECT_FALSE(t.overlay().gameObject().activeSelf());
}

TEST(TutorialStages, TheThirdDecorationDialogueStartsTrainingOnce) {
    Flags f;
    f.deco = 0;
    Town t(f, false);
    int starts = 0;
    // Counts how often the first training step is about to show, which the state of the overlay
    // alone could not tell.
    t.tuts().tutsManager->get("tut_train_part1").events.at(0).onWillShow = [&] { ++starts; };
    t.tuts().showDiaDecoPart3();
    const auto& targets = *t.dm.getTargets();
    ASSERT_EQ(targets.size(), 5u);
    EXPECT_EQ(targets.front()->NPCID(), 3);
    EXPECT_EQ(targets.back()->id(), 11005);
    t.endDialogue();
    // The end callback is called directly, after the taps have already ended the list. The count
    // must stay at 1, so a repeated end does not restart the training.
    t.box()._dialogEndEvent(t.box()); // the end firing a second time
    t.w.advance(2);
    EXPECT_EQ(starts, 1);
    EXPECT_TRUE(t.playing("tut_train_part1"));
}

TEST(TutorialStages, TheStartSequencePointsAtTheFirstLevelBlock) {
    Flags f;
    Town t(f, false);
    auto& step = t.tuts().tutsManager->get("tut_start_game").events.at(KVTutsController::kLevelButtonStep);
    // The step is held by reference, so the target that findLevel1Btn writes into the sequence is
    // seen here.
    const std::string authored = step.positionPath;
    auto& hooks = KVTutsHooks::of(t.w.engine());
    auto all = hooks.levelEntries;
    // Wraps the real hook and cuts its list to three entries, too short for the search. The
    // original is kept in `all` and put back for the second half.
    hooks.levelEntries = [&] {
        auto e = all();
        e.resize(3);
        return e;
    };
    // A short list must leave the target unset and write a log line with the count, not fail or
    // point at a wrong block.
    t.tuts().findLevel1Btn(); // too few entries: left as authored
    EXPECT_FALSE(step.positionTransform);
    EXPECT_TRUE(t.w.logged("3 level entries"));
    hooks.levelEntries = all;
    t.tuts().findLevel1Btn();
    ASSERT_TRUE(step.positionTransform);
    EXPECT_EQ(step.positionTransform->name(), "Level9");
}

TEST(TutorialStages, AltarBadgesByTheFirstKnightsLevel) {
    struct Case {
        int lv, material, granted;
    };
    // A first knight of level 1 brings 20 of material 10021 and one of level 2 brings 80 of 10022;
    // from level 3 the case expects nothing.
    for (const Case& c : {Case{1, 10021, 20}, {2, 10022, 80}, {3, 10021, 0}}) {
        SCOPED_TRACE(c.lv);
        Flags f;
        f.deco = 0;
        Town t(f, false);
        auto hero = std::make_shared<GDEHeroData>("heroAltar");
        hero->set_lv(c.lv);
        // Inserted at the front, because the grant goes by the first knight in the owned list.
        t.dm.playerData->heroesOwned->insert(t.dm.playerData->heroesOwned->begin(), hero);
        const int before = t.dm.getMaterialNum(c.material);
        t.tuts().sendPlayerAltarMaterial();
        EXPECT_EQ(t.dm.getMaterialNum(c.material) - before, c.granted);
        // The altar flag is set and the lesson goes on even when nothing was granted, as in the
        // level 3 case.
        EXPECT_EQ(t.dm.settingData->tut_altar(), 1);
        t.w.advance(0.6f);
        EXPECT_TRUE(t.playing("tut_altar_part2"));
    }
}

TEST(TutorialStages, ATargetRowNeedsItsObjectAfterTheComma) {
    PlayWorld w;
    const ResourceTable table =
        ResourceTable::fromText("id,type,mission\n1,items,\"castleLv,0,2\"\n2,hire,hire\n", "Data/target.csv");
    std::string type;
    // Starts at -1, so the 0 expected below shows that the object was really read from the row.
    int object = -1;
    // The quoted cell "castleLv,0,2" gives the type before the first comma and the object 0 after
    // it.
    EXPECT_TRUE(KVTutsController::missionOf(table[0], type, object));
    EXPECT_EQ(type, "castleLv");
    EXPECT_EQ(object, 0);
    EXPECT_FALSE(KVTutsController::missionOf(table[1], type, object));
    EXPECT_TRUE(w.logged("Data/target.csv:3: mission \"hire\" has no object"));
}

TEST(TutorialStages, TheGrowthTabsOpenTheirDialoguesOnTheFirstVisitOnly) {
    Flags f;
    f.kingdomLv = 40;
    Town t(f);
    auto hero = std::make_shared<GDEHeroData>("heroGrowth");
    hero->set_lv(1);
    t.dm.playerData->heroesOwned->insert(t.dm.playerData->heroesOwned->begin(), hero);
    // Opened on the training tab, so that the three tabs under test have not been visited yet.
    ZNHomeHooks::of(t.w.engine()).knightImprovePanel(ZNHomeHooks::kTrainingTab);
    t.w.advance(1);
    auto* panel = KVKnightsUpPanel::find(t.w.engine());
    ASSERT_NE(panel, nullptr);
    const std::pair<std::function<void()>, const char*> tabs[] = {
        {[panel] { panel->tap2BtnTapped(); }, "dialogs_altar"},
        {[panel] { panel->tap3BtnTapped(); }, "dialogs_wake"},
        {[panel] { panel->tap4BtnTapped(); }, "dialogs_promote"}};
    for (const auto& [open, dialogue] : tabs) {
        SCOPED_TRACE(dialogue);
        open();
        EXPECT_EQ(t.dialogue(), dialogue);
        t.endDialogue();
        t.w.advance(1);
        // Cleared so that the second opening has to leave it empty. The name is then read straight
        // from the box, which would also show a list set while the layer is hidden.
        t.box()._dialogName.clear();
        open();
        EXPECT_EQ(t.box()._dialogName, "");
    }
    // The altar's grant shows its badge on the open star-up tab.
    panel->tap2BtnTapped();
    // Badge 2 maps to material 10022, the same one the altar grants to a level 2 knight.
    KVTutsHooks::of(t.w.engine()).setupStarUpBadge(2);
    EXPECT_EQ(panel->starUpPanel->badgeId, 10022);
}
