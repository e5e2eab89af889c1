// From an empty data folder the game walks the start-up chain and the first-run steps
// to the castle town; a second start goes from the title straight to the town.
#include "support/play_world.h"
#include "platform/engine/object.h"
#include "platform/ui/input_field.h"
#include "rules/ZNDataManager.h"
#include "shell/startup/KVStartScene.h"
#include "shell/game/ZNGameManager.h"

#include <gtest/gtest.h>

namespace {
void signInAnswers(PlayWorld& w) {
    w.fakes().host->setAnswer("checkGoogleSupport", std::vector<platform::HostAnswer>{{"LoginSuccess", ""}});
}

// Waits, a frame at a time, for the scene to be active; fails after `seconds`.
void reach(PlayWorld& w, const std::string& scene, float seconds = 12) {
    for (int i = 0; i < int(seconds * 60) && w.activeScene() != scene; ++i) w.frames(1);
    ASSERT_EQ(w.activeScene(), scene);
}

void typeName(PlayWorld& w, const std::string& name) {
    w.object("OpenCanvas/NamePanel/NameInput").getComponent<platform::InputField>()->setText(name);
    w.tap("OpenCanvas/NamePanel/ConfirmButton");
}
}  // namespace

TEST(FirstRun, WalksFromTheLogoToTheCastleTown) {
    PlayWorld w;
    signInAnswers(w);
    w.load("Logo");
    reach(w, "begin");
    w.tap("BeginCanvas/SkipButton");  // the first two openings cannot be skipped
    w.advance(1.0f);
    EXPECT_EQ(w.activeScene(), "begin");
    reach(w, "Open");
    auto& settings = *ZNDataManager::Instance().settingData;
    auto& player = *ZNDataManager::Instance().playerData;
    EXPECT_EQ(settings.StartAnimWatchTimes(), 1);
    EXPECT_TRUE(w.object("OpenCanvas/SexPanel").activeSelf());
    EXPECT_TRUE(w.object("OpenCanvas/NamePanel").activeSelf());

    w.tap("OpenCanvas/SexPanel/FemaleButton");
    w.advance(0.5f);
    w.tap("OpenCanvas/SexPanel/ConfirmButton");
    w.advance(1.0f);
    EXPECT_EQ(player.sex(), 2);

    typeName(w, "   ");
    EXPECT_TRUE(w.object("OpenCanvas/NamePanel/Hint").activeSelf());
    EXPECT_EQ(player.kingdomName(), "");
    typeName(w, " <Ever\x01gard>");  // shown cleaned first, kept at the next confirm
    EXPECT_EQ(player.kingdomName(), "");
    w.tap("OpenCanvas/NamePanel/ConfirmButton");
    EXPECT_EQ(player.kingdomName(), "Evergard");
    w.tap("OpenCanvas/StartButton");  // inside the spinner's 1.5 s: nothing
    w.advance(2.0f);
    // A new game has no earlier version: no version notes come between the tap and the story.
    EXPECT_EQ(settings.FirstTimeShowVersionContent201901(), 1);
    w.tap("OpenCanvas/StartButton");
    reach(w, "new");
    EXPECT_FALSE(w.shows("PopoutConfirmConLongNewVersion1"));

    for (int page = 1; page <= 3; ++page) {
        w.advance(3.0f);  // the picture, then the text, then the prompt
        EXPECT_TRUE(w.shows("NewCanvas/" + std::to_string(page) + "/tap")) << page;
        w.tap("NewCanvas/TapArea");
    }
    w.advance(3.0f);  // the sword waits for its prompt
    EXPECT_TRUE(w.shows("NewCanvas/4"));
    w.tap("NewCanvas/TapArea");  // one tap pulls the whole sword
    EXPECT_TRUE(settings.enableHapticTouch());
    reach(w, "HomeScene", 20);
    EXPECT_EQ(settings.openSceneAnimPlayed(), 1);
}

TEST(FirstRun, TheStartButtonAsksForWhatIsMissingAndTheSecondRunGoesHome) {
    PlayWorld w;
    signInAnswers(w);
    auto& player = *ZNDataManager::Instance().playerData;
    auto& settings = *ZNDataManager::Instance().settingData;
    player.set_kingdomName("Avalon");
    w.load("Open");
    w.advance(2.0f);
    EXPECT_FALSE(w.shows("OpenCanvas/NamePanel"));
    w.object("OpenCanvas/SexPanel").setActive(false);
    w.tap("OpenCanvas/StartButton");  // no sex yet: the panel comes back
    EXPECT_TRUE(w.object("OpenCanvas/SexPanel").activeSelf());
    w.tap("OpenCanvas/SexPanel/ConfirmButton");
    w.advance(1.0f);
    EXPECT_EQ(player.sex(), 1);
    settings.set_FirstTimeShowVersionContent201901(1);
    settings.set_openSceneAnimPlayed(1);
    w.tap("OpenCanvas/StartButton");
    reach(w, "HomeScene");
}

TEST(FirstRun, WithoutSignInEveryTapAsksToSignIn) {
    PlayWorld w;  // the host never reports a sign-in
    ZNDataManager::Instance().playerData->set_sex(1);
    ZNDataManager::Instance().playerData->set_kingdomName("Avalon");
    ZNDataManager::Instance().settingData->set_FirstTimeShowVersionContent201901(1);
    w.load("Open");
    w.advance(2.0f);
    w.tap("OpenCanvas/StartButton");
    w.advance(1.0f);
    EXPECT_EQ(w.activeScene(), "Open");
    EXPECT_TRUE(w.logged("LOGIN_GP_BEFORE_GAME") || w.shows("PopoutConfirm"));
}

TEST(FirstRun, KingdomNamesAreCleaned) {
    struct Case { const char* typed; int limit; const char* want; };
    for (auto c : {Case{"  Avalon  ", 12, "Avalon"}, Case{"A<color=red>", 0, "Acolor=red"},
                   Case{"\u200FAva\u200Elon\u2067", 12, "Avalon"}, Case{"Ava\xF3\xA0\x80\x81lon", 12, "Avalon"},
                   Case{"\t\n ", 12, ""}, Case{"ABCDEFGHIJKLMNOP", 12, "ABCDEFGHIJKL"},
                   Case{"威廉王国的长长名字再长一点", 12, "威廉王国的长长名字再长一"}, Case{"Ab      cd", 3, "Ab"}}) {
        EXPECT_EQ(KVStartScene::cleanKingdomName(c.typed, c.limit), c.want) << c.typed;
    }
}

TEST(Opening, SkipWorksFromTheThirdStartAndChangesSceneOnce) {
    for (int watched : {0, 1, 2}) {
        SCOPED_TRACE(watched);
        PlayWorld w;
        ZNDataManager::Instance().settingData->set_StartAnimWatchTimes(watched);
        w.load("begin");
        EXPECT_EQ(w.text("BeginCanvas/Publish"), ZNGameManager::T("PUBLISH_BY_QUILLFEN"));
        w.tap("BeginCanvas/SkipButton");
        w.tap("BeginCanvas/SkipButton");
        w.advance(1.0f);
        if (watched <= 1) {
            EXPECT_EQ(w.activeScene(), "begin");
            continue;
        }
        reach(w, "Open", 3);
        EXPECT_EQ(ZNDataManager::Instance().settingData->StartAnimWatchTimes(), 3);
        w.advance(6.0f);  // the animation's own end, long after the skip, changes nothing
        EXPECT_EQ(ZNDataManager::Instance().settingData->StartAnimWatchTimes(), 3);
    }
}

TEST(Opening, TheStoryStopsAtItsEndWhileAnAccountUploadRuns) {
    PlayWorld w;
    w.load("new");
    ZNGameManager::Instance().isUploadingWQData = true;
    w.engine().find("NewCanvas/1")->setActive(false);
    for (auto& child : w.engine().find("NewCanvas")->children())
        if (child->name() == "Black") child->setActive(true);  // the closing
    w.advance(5.0f);
    EXPECT_EQ(ZNDataManager::Instance().settingData->openSceneAnimPlayed(), 1);
    EXPECT_EQ(w.activeScene(), "new");
}
