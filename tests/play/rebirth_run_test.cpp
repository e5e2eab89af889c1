// A kingdom at the end of its first chapter walks into the town, is reborn through the
// door, watches the story again and comes back to the town in the next dimension.
#include "platform/engine/object.h"
#include "platform/ui/text.h"
#include "rules/ZNDataManager.h"
#include "support/town_offers.h"
#include "support/play_world.h"

#include <gtest/gtest.h>

#include <chrono>

namespace {
constexpr const char* kDoor = "HomeCanvas/Map/Content/Ground/ReactiveDoor/Door";
} // namespace

TEST(RebirthRun, FromTheDoorThroughTheStoryToTheNextDimension) {
    PlayWorld w;
    w.fakes().host->setAnswer("checkGoogleSupport", std::vector<platform::HostAnswer>{{"LoginSuccess", ""}});
    auto& dm = ZNDataManager::Instance();
    dm.playerData->set_sex(1);
    dm.playerData->set_kingdomName("Evergard");
    dm.settingData->set_FirstTimeShowVersionContent201901(1);
    dm.settingData->set_openSceneAnimPlayed(1);
    dm.settingData->set_tut_reborn(1);
    dm.settingData->set_missionRefreshTime("20260101120000");
    dm.settingData->set_goodsRefreshTime("20260101");
    dm.settingData->set_employersRefreshTime("20260101120000");
    dm.playerData->set_unlockedChapter(0);
    dm.SetMaxPassLevel(100);
    w.load("Open");
    w.advance(2.0f);
    w.tap("OpenCanvas/StartButton");
    w.reach("HomeScene", 20);
    w.advance(1.0f);
    closeFirstChargeGift(w);
    EXPECT_EQ(w.engine().find("HomeCanvas/TopMenu/Viewport/ElfStoreButton"), nullptr);
    // Ten seconds on: the hall's refresh time, reset by the rebirth, is stamped anew by
    // the congress badge of the next town; a kept stamp would stay at 12:00:00.
    w.engine().testClock()->advance(std::chrono::seconds(10));

    w.tap(kDoor);
    w.advance(0.5f);
    const std::string paid = w.text("HomeCanvas/RelicPanel/StoneBg1/StoneNum");
    w.tap("HomeCanvas/RelicPanel/ConfirmButton");
    w.reach("new", 20);
    for (int page = 1; page <= 4; ++page) { // the pictures and the sword, tap by tap
        w.advance(3.0f);
        w.tap("NewCanvas/TapArea");
    }
    w.reach("HomeScene", 20);
    w.advance(1.0f);

    auto& player = *dm.playerData;
    EXPECT_EQ(dm.GetDimension(), 1);
    EXPECT_EQ(dm.GetMaxPassLevel(), 1);
    EXPECT_EQ(dm.getElfStoneNum().ToString(), paid);
    EXPECT_EQ(dm.settingData->openSceneAnimPlayed(), 1) << "the story was shown again";
    EXPECT_EQ(w.text("HomeCanvas/RebornInfo/ElfStoneTrans/Num"), paid);
    EXPECT_EQ(w.text("HomeCanvas/RebornInfo/RebornTimes"), "Rebirths: 1");
    EXPECT_NE(w.engine().find("HomeCanvas/TopMenu/Viewport/ElfStoreButton"), nullptr);
    EXPECT_EQ(w.engine().find(kDoor), nullptr) << "the door is dark";
    EXPECT_EQ(dm.settingData->missionRefreshTime(), "20260101120010");
    EXPECT_EQ(dm.settingData->goodsRefreshTime(), "19700101");
    EXPECT_EQ(dm.settingData->employersRefreshTime(), "19700101000000");
    EXPECT_EQ(dm.settingData->RefreshEmployersOnce(), 1);
    EXPECT_EQ(player.kingdomName(), "Evergard");
}
