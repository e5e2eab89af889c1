// A scene the game starts in directly (--scene), without a change of scene before it,
// answers the back key as it does when reached through the loading screen.
#include "rules/ZNDataManager.h"
#include "shell/game/KVAndroidBackController.h"
#include "shell/popouts/YWPopoutController.h"
#include "support/play_world.h"

#include <gtest/gtest.h>

namespace {
void directScenesReach(PlayWorld& w, const std::string& scene) {
    for (int i = 0; i < 10 * 60 && w.activeScene() != scene; ++i) w.frames(1);
    ASSERT_EQ(w.activeScene(), scene);
}
}  // namespace

TEST(DirectStart, TheBackKeyInTheCastleTownGoesToTheTitle) {
    PlayWorld w;
    w.load("HomeScene");
    EXPECT_NE(KVAndroidBackController::InstanceIfExists(), nullptr) << "from the scene's start";
    w.advance(0.5f);  // the key's cool-down
    w.pressBack();
    directScenesReach(w, "Open");
}

TEST(DirectStart, TheBackKeyInALevelAsksToGoHome) {
    PlayWorld w;
    ZNDataManager::Instance().settingData->set_Intro_Help(1);  // the battle's help was seen
    w.load("GameScene");
    w.advance(0.5f);
    w.pressBack();
    w.advance(0.5f);
    EXPECT_TRUE(w.shows("PopoutConfirmCon"));
    EXPECT_TRUE(YWPopoutController::isShowingPopout());
    w.tap("PopoutConfirmCon/AlertWindow/ConfirmButton");
    directScenesReach(w, "HomeScene");
}
