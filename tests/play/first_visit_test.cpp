// A new player's first visit to the town: the advisor's dialogue typed line by line, the
// darkened screen with the hole over the button to tap and its hint, through the tavern
// and back; the stage cut short starts again on the next visit.
#include "platform/engine/engine.h"
#include "platform/engine/object.h"
#include "platform/ui/ui_system.h"
#include "platform/ui/graphic.h"
#include "rules/ZNDataManager.h"
#include "rules/ZNOwnedLists.h"
#include "shell/tutorial/KVTutsController.h"
#include "shell/tutorial/YWTutsManager.h"
#include "shell/game/ZNGameManager.h"
#include "support/play_world.h"

#include <cmath>
#include <gtest/gtest.h>

namespace {
constexpr const char* kTapArea = "DialogCanvas/DialogLayer/TapArea";
constexpr const char* kHole = "TutOverlay/Hole/MaskButton";
constexpr const char* kHand = "TutOverlay/HintImage";

struct FirstVisit {
    PlayWorld w{PlayWorld::Options{{}, {}, {}, true}};
    FirstVisit() = default;
    // A visit that starts at the decoration stage, the hire and the first battle done.
    explicit FirstVisit(int decoStage) {
        auto& s = *ZNDataManager::Instance().settingData;
        s.set_tut_hire(1);
        s.set_tut_start_game(1);
        s.set_tut_deco(decoStage);
        s.set_allNewVersion(true);
        s.set_torvenNewVersion(true);
    }

    bool dialogueShown() {
        platform::Object* layer = w.engine().find("DialogCanvas/DialogLayer");
        return layer && layer->activeSelf();
    }
    // Reads the dialogue to its end, one tap a line once the line is typed.
    int readDialogue() {
        int lines = 0;
        while (dialogueShown() && lines < 10) {
            w.advance(1);
            if (!dialogueShown()) break;
            w.tap(kTapArea);
            ++lines;
            w.frames(1);
        }
        w.advance(0.5f);
        return lines;
    }
    // The hole lies over the object at the path; then it is tapped.
    void tapThroughHole(const std::string& target, const std::string& hintTerm) {
        w.advance(1.2f);
        ASSERT_TRUE(w.shows("TutOverlay")) << target;
        EXPECT_EQ(w.text("TutOverlay/HintLayer/HintText"), ZNGameManager::T(hintTerm));
        auto& ui = platform::UiSystem::of(w.engine());
        const platform::Rect hole = ui.screenRectOf(w.object(kHole));
        const platform::Rect aim = ui.screenRectOf(w.object(target));
        EXPECT_NEAR((hole.xMin + hole.xMax) / 2, (aim.xMin + aim.xMax) / 2, 2) << target;
        EXPECT_NEAR((hole.yMin + hole.yMax) / 2, (aim.yMin + aim.yMax) / 2, 2) << target;
        expectHandOn(target);
        w.tap(kHole);
        w.frames(1);
    }
    // The pointing hand is shown and its fingertip, the top middle of the picture, rests
    // on the target's centre.
    void expectHandOn(const std::string& target) {
        ASSERT_TRUE(w.shown(kHand)) << target;
        auto& ui = platform::UiSystem::of(w.engine());
        const platform::Rect hand = ui.screenRectOf(w.object(kHand));
        const platform::Rect aim = ui.screenRectOf(w.object(target));
        EXPECT_NEAR((hand.xMin + hand.xMax) / 2, (aim.xMin + aim.xMax) / 2, 2) << target;
        EXPECT_NEAR(hand.yMin, (aim.yMin + aim.yMax) / 2, 2) << target;
    }
    // A step ended by the continue button, its hole over the target.
    void continueAt(const std::string& target, const std::string& hintTerm) {
        w.advance(1.2f);
        ASSERT_TRUE(w.shows("TutOverlay")) << target;
        EXPECT_EQ(w.text("TutOverlay/HintLayer/HintText"), ZNGameManager::T(hintTerm));
        platform::Object* aimed = w.shown(target);
        ASSERT_NE(aimed, nullptr) << target << " is not on screen";
        auto& ui = platform::UiSystem::of(w.engine());
        const platform::Rect hole = ui.screenRectOf(w.object("TutOverlay/Hole"));
        const platform::Rect aim = ui.screenRectOf(*aimed);
        EXPECT_NEAR((hole.xMin + hole.xMax) / 2, (aim.xMin + aim.xMax) / 2, 2) << target;
        EXPECT_NEAR((hole.yMin + hole.yMax) / 2, (aim.yMin + aim.yMax) / 2, 2) << target;
        // Nothing but the overlay lies over it: a tap there would reach it.
        std::vector<platform::Graphic*> under = ui.targetsAt({(aim.xMin + aim.xMax) / 2, (aim.yMin + aim.yMax) / 2});
        std::erase_if(under, [](platform::Graphic* g) {
            for (platform::Object* o = &g->gameObject(); o; o = o->parent())
                if (o->name() == "TutOverlay") return true;
            return false;
        });
        ASSERT_FALSE(under.empty()) << target;
        bool reaches = false;
        for (platform::Object* o = &under.front()->gameObject(); o; o = o->parent()) reaches = reaches || o == aimed;
        EXPECT_TRUE(reaches) << target << " lies under " << under.front()->gameObject().name();
        w.tap("TutOverlay/HintLayer/ContinueButton");
        w.frames(1);
    }
};
} // namespace

TEST(FirstVisit, TheHireStageWalksThroughTheTavernAndBack) {
    FirstVisit v;
    auto& dm = ZNDataManager::Instance();
    v.w.load("HomeScene");
    v.w.advance(0.5f);
    ASSERT_TRUE(v.dialogueShown());
    EXPECT_EQ(v.w.text("DialogCanvas/DialogLayer/DialogBox/Title"), ZNGameManager::T("xx1"));
    const std::string line1 = ZNGameManager::T("DIA_hire_part1_1");
    v.w.advance(0.1f); // halfway through the typing
    const std::string typing = v.w.text("DialogCanvas/DialogLayer/DialogBox/Content");
    EXPECT_LT(typing.size(), line1.size());
    EXPECT_EQ(line1.compare(0, typing.size(), typing), 0);
    v.w.advance(1);
    EXPECT_EQ(v.w.text("DialogCanvas/DialogLayer/DialogBox/Content"), line1);
    EXPECT_EQ(v.readDialogue(), 2);
    EXPECT_FALSE(v.dialogueShown());

    v.tapThroughHole("HomeCanvas/TabBar/LeagueButton", "TUT_hire_part1_1");
    v.tapThroughHole("HomeCanvas/League/HireButton", "TUT_hire_part1_2");
    EXPECT_TRUE(v.w.shows("HomeCanvas/HirePanel"));
    EXPECT_EQ(v.readDialogue(), 2);
    const size_t before = owned::heroes(*dm.playerData).size();
    v.tapThroughHole("HomeCanvas/HirePanel/Seats/Seat0", "TUT_hire_part2_1");
    v.tapThroughHole("HomeCanvas/HirePanel/EmployerDetailPanel/HireButton", "TUT_hire_part2_2");
    EXPECT_EQ(owned::heroes(*dm.playerData).size(), before + 1);
    EXPECT_EQ(dm.settingData->tut_hire(), 1);
    EXPECT_EQ(v.readDialogue(), 2);
    v.tapThroughHole("HomeCanvas/HirePanel/CloseButton", "TUT_hire_part3_1");
    v.tapThroughHole("HomeCanvas/League/CloseButton", "TUT_hire_part3_2");
    // The knight is seated before the next stage points at the first level: a level
    // refuses an empty team.
    v.tapThroughHole("HomeCanvas/StartButton", "TUT_hire_part3_3");
    v.tapThroughHole("HomeCanvas/LevelSelect/Seats", "TUT_hire_part3_4");
    v.tapThroughHole("HomeCanvas/HeroSelect/AutoButton", "TUT_hire_part3_5");
    EXPECT_EQ(dm.GetHeroInBattleTeamNum(), 1);
    v.tapThroughHole("HomeCanvas/HeroSelect/CloseButton", "TUT_hire_part3_6");
    v.tapThroughHole("HomeCanvas/LevelSelect/CloseButton", "TUT_hire_part3_7");
    v.w.advance(1);
    EXPECT_FALSE(v.w.shows("HomeCanvas/HirePanel"));
    EXPECT_FALSE(v.w.shows("HomeCanvas/League"));
    EXPECT_FALSE(v.w.shows("HomeCanvas/LevelSelect"));
    // The next stage's dialogue follows at once; leaving now cuts it short.
    ASSERT_TRUE(v.dialogueShown());
    EXPECT_EQ(dm.settingData->tut_start_game(), 0);

    v.w.load("HomeScene");
    v.w.advance(0.5f);
    ASSERT_TRUE(v.dialogueShown());
    EXPECT_EQ(v.w.text("DialogCanvas/DialogLayer/DialogBox/Title"), ZNGameManager::T("xx1"));
    v.w.advance(1);
    EXPECT_EQ(v.w.text("DialogCanvas/DialogLayer/DialogBox/Content"), ZNGameManager::T("DIA_game_start_1"));
}

TEST(FirstVisit, EveryStepOperationOfTheSequencesIsKnown) {
    FirstVisit v;
    v.w.load("HomeScene");
    v.w.advance(0.2f);
    EXPECT_FALSE(v.w.logged("unknown operation"));
    auto* tuts = KVTutsController::Instance()->tutsManager.get();
    ASSERT_NE(tuts, nullptr);
    for (const std::string& name : YWTutsManager::sequenceNames()) EXPECT_TRUE(tuts->has(name)) << name;
}

TEST(FirstVisit, TheHandPointsAtTheTargetOnEveryScreenShape) {
    // The window letterboxes the reference size; a test screen may be any shape.
    for (platform::Vec2 screen : {platform::Vec2{621, 1140}, platform::Vec2{1600, 2280}, platform::Vec2{1242, 3000}}) {
        SCOPED_TRACE(testing::Message() << screen.x << "x" << screen.y);
        FirstVisit v;
        platform::UiSystem::of(v.w.engine()).setScreenSize(screen);
        v.w.load("HomeScene");
        v.w.advance(0.5f);
        EXPECT_EQ(v.readDialogue(), 2);
        v.tapThroughHole("HomeCanvas/TabBar/LeagueButton", "TUT_hire_part1_1");
        v.tapThroughHole("HomeCanvas/League/HireButton", "TUT_hire_part1_2");
    }
}

TEST(FirstVisit, TheTargetsStepUncoversItsButtonAndTheHallOpensAgainForTraining) {
    FirstVisit v(0);
    v.w.load("HomeScene");
    v.w.advance(0.5f);
    v.readDialogue();
    v.tapThroughHole("HomeCanvas/TabBar/LeagueButton", "TUT_deco_part1_1");
    v.tapThroughHole("HomeCanvas/League/UpgradeButton", "TUT_deco_part1_2");
    v.readDialogue();
    v.tapThroughHole("HomeCanvas/DecorationPanel/Buildings/Content/Wall/UpgradeButton", "TUT_deco_part2_1");
    v.tapThroughHole("HomeCanvas/DecorationPanel/CloseButton", "TUT_deco_part2_2");
    ASSERT_TRUE(v.w.shown("HomeCanvas/League")) << "the hall is back over the town";
    v.readDialogue();
    v.continueAt("HomeCanvas/TabBar/TaskButton", "TUT_train_part1_1");
    EXPECT_FALSE(v.w.logged("is covered"));
    EXPECT_FALSE(v.w.logged("not on screen"));
    v.readDialogue();
    v.continueAt("HomeCanvas/League/TrainButton", "TUT_train_part2_1");
    v.readDialogue();
    v.w.advance(1.2f);
    EXPECT_EQ(v.w.text("TutOverlay/HintLayer/HintText"), ZNGameManager::T("TUT_train_part3_1"));
    v.w.tap("TutOverlay/HintLayer/ContinueButton");
    v.readDialogue();
    v.continueAt("HomeCanvas/TabBar/TaskButton", "TUT_target_1");
    EXPECT_EQ(ZNDataManager::Instance().settingData->tut_deco(), 1);
    EXPECT_FALSE(v.w.logged("is covered"));
}
