// A new game walks from the title into the castle town; after 45 levels the next visit
// collects the two kingdom levels by itself.
#include "platform/engine/object.h"
#include "rules/ZNDataManager.h"
#include "shell/startup/YWLoadingSceneController.h"
#include "foundations/Number.h"
#include "support/play_world.h"

#include <gtest/gtest.h>

namespace {
// Steps single frames, 60 to the second, so 12 seconds are at most 720 frames, and returns on the
// frame the scene becomes active. A failed assert here leaves only this helper; the calling test
// runs on.
void townEntryReach(PlayWorld& w, const std::string& scene, float seconds = 12) {
    for (int i = 0; i < int(seconds * 60) && w.activeScene() != scene; ++i) w.frames(1);
    ASSERT_EQ(w.activeScene(), scene);
}

// A lock icon's part, shown or hidden.
bool shown(PlayWorld& w, const std::string& part) {
    // The part is split at its first slash: "Lock2/LockImg" looks up Lock2 on the map and then its
    // child LockImg. A part without a slash would not name a child. Only the child's own active
    // flag is read, not that of its parents.
    return w.object("HomeCanvas/Map/Content/Ground/" + part.substr(0, part.find('/'))).find(part.substr(part.find('/') + 1))->activeSelf();
}
} // namespace

TEST(TownEntry, FortyFiveLevelsOnTheCardOpensByItselfAndRaisesTheKingdomTwice) {
    PlayWorld w;
    // The login answer must be in place before the title scene loads and the start button is
    // tapped.
    w.fakes().host->setAnswer("checkGoogleSupport", std::vector<platform::HostAnswer>{{"LoginSuccess", ""}});
    auto& dm = ZNDataManager::Instance();
    dm.playerData->set_sex(2);
    dm.playerData->set_kingdomName("Evergard");
    dm.settingData->set_FirstTimeShowVersionContent201901(1);
    dm.settingData->set_openSceneAnimPlayed(1);
    w.load("Open");
    w.advance(2.0f);
    w.tap("OpenCanvas/StartButton");
    townEntryReach(w, "HomeScene");
    w.advance(2);
    EXPECT_EQ(w.text("HomeCanvas/Banner/NameText"), "Evergard");
    EXPECT_EQ(w.text("HomeCanvas/Banner/LevelText"), "LV.1");
    EXPECT_FALSE(w.shows("HomeCanvas/SharePanel"));
    EXPECT_TRUE(shown(w, "Lock2/LockImg"));

    dm.playerData->set_newBestLevel(45);
    // Taken before the second visit, so the 20 gems checked below are the reward for both kingdom
    // levels together.
    const int gems = dm.GetGem();
    YWLoadingSceneController::LoadScene("HomeScene");
    townEntryReach(w, "HomeScene");
    w.advance(3);
    ASSERT_TRUE(w.shows("HomeCanvas/SharePanel"));
    EXPECT_EQ(dm.GetGem(), gems + 20);
    // The stored level counts from 0 and the labels from 1: a stored 2 is shown as LV.3, as the
    // new game's first level showed LV.1.
    EXPECT_EQ(dm.playerData->kingdomLv(), 2);
    EXPECT_EQ(w.text("HomeCanvas/SharePanel/LevelText"), "LV.3");
    w.tap("HomeCanvas/SharePanel/UpgradePanel/CloseButton");
    w.tap("HomeCanvas/SharePanel/CloseButton");
    w.advance(1);
    EXPECT_EQ(w.text("HomeCanvas/Banner/LevelText"), "LV.3");
    EXPECT_EQ(w.text("HomeCanvas/TopBar/Gem/GemText"), Number(gems + 20).ToString());
    // The two new levels open Lock2 and Lock17, which trade the lock for the new mark, while Lock3
    // stays locked.
    EXPECT_FALSE(shown(w, "Lock2/LockImg"));
    EXPECT_TRUE(shown(w, "Lock2/NewImg"));
    EXPECT_TRUE(shown(w, "Lock17/NewImg"));
    EXPECT_TRUE(shown(w, "Lock3/LockImg"));
}
