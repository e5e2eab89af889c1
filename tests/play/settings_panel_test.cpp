// The town's settings panel, reached from the top bar: the music switch, the statistics
// and the one-time feedback reward.
#include "data/GDEDataManager.h"
#include "platform/engine/engine.h"
#include "platform/engine/object.h"
#include "platform/services/fake_services.h"
#include "platform/services/local_device.h"
#include "platform/ui/selectable.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_system.h"
#include "rules/ZNDataManager.h"
#include "shell/controls/KVCountDown.h"
#include "shell/pages/KVSettingPanel.h"
#include "shell/game/ZNGameManager.h"
#include "support/play_world.h"

#include <gtest/gtest.h>

namespace {
// kPanel has no slash at its end and kWindow has one, so a child's name is appended to kWindow
// directly, while kPanel needs its own "/" first.
const std::string kPanel = "HomeCanvas/SettingPanel";
const std::string kWindow = kPanel + "/Window/";

// The data manager is a singleton outside this struct, so a test writes the settings it depends on
// through dm() after building the world and before openPanel() loads the scene.
struct SettingsWorld {
    PlayWorld w;
    ZNDataManager& dm() { return ZNDataManager::Instance(); }
    void openPanel() {
        w.load("HomeScene");
        w.advance(1);
        w.tap("HomeCanvas/TopBar/SettingButton");
        w.advance(0.5f);
    }
};
} // namespace

TEST(SettingsPanel, TheTopBarOpensItAndTheMusicSwitchStopsTheMusicAndIsSaved) {
    SettingsWorld s;
    s.dm().settingData->set_isMusicOn(true);
    s.dm().settingData->set_IsDebug(true);
    s.openPanel();
    ASSERT_TRUE(s.w.object(kPanel).activeSelf());
    EXPECT_TRUE(s.w.shows(kWindow + "DebugButton")) << "the debug button follows IsDebug";
    EXPECT_FALSE(s.w.shows(kWindow + "BackHomeButton")) << "only in a level";
    EXPECT_GT(s.w.audio().musicVolume, 0);
    EXPECT_EQ(s.w.text(kWindow + "MusicButton/State"), ZNGameManager::T("ON")) << "the switch says its state";
    // One tap has to change three things together: the stored flag, the volume that is playing and
    // the label. A label refreshed without the volume would fail here.
    s.w.tap(kWindow + "MusicButton");
    EXPECT_FALSE(s.dm().settingData->isMusicOn());
    EXPECT_EQ(s.w.audio().musicVolume, 0);
    EXPECT_EQ(s.w.text(kWindow + "MusicButton/State"), ZNGameManager::T("OFF"));
    // The flag is read back through a newly built GDESettingData after a save and a load, because
    // dm().settingData was already seen to hold the new value in memory.
    ASSERT_TRUE(GDEDataManager::Save());
    GDEDataManager::LoadModData();
    EXPECT_FALSE(GDESettingData("settings").isMusicOn()) << "the switch is in the save";

    s.w.tap(kWindow + "MusicButton");
    EXPECT_GT(s.w.audio().musicVolume, 0);
}

TEST(SettingsPanel, StatisticsShowPlayTimeBattlesAndTheBestLevel) {
    SettingsWorld s;
    s.dm().settingData->set_battleTimes(12);
    s.dm().playerData->set_kingdomName("Evergard");
    s.openPanel();
    // The counter is cleared once the panel is open, so that time counted while the scene loaded
    // cannot add to the 90 seconds. 90 / 60 gives the 1.5 minutes expected in the first line.
    s.dm().resetPlayerOnlineTime();
    s.dm().ChangePlayerOnlineTime(90);
    s.w.tap(kWindow + "PlayerInfoButton");
    const std::string values = s.w.text(kPanel + "/PlayerInfoPanel/PlayerInfoText2");
    EXPECT_EQ(values.substr(0, values.find('\n')), "1.5" + ZNGameManager::T("MINUTE"));
    // The line breaks on both sides make 12 a whole line of its own: 112 or 120 would not match.
    EXPECT_NE(values.find("\n12\n"), std::string::npos) << values;
    EXPECT_EQ(s.w.text(kPanel + "/PlayerInfoPanel/KingdomNameInfo1"), "Evergard");
}

TEST(SettingsPanel, TheFeedbackRewardIsGivenOnce) {
    SettingsWorld s;
    s.dm().settingData->set_feedback(false);
    s.openPanel();
    // The balance is taken just before the tap and compared by difference, so the gems a new game
    // starts with do not matter.
    const int gems = s.dm().GetGem();
    s.w.tap(kWindow + "FeedbackButton");
    // The reward hangs on the alert's button, so the alert gets 0.6 s to come up before it is
    // tapped, and the same again afterwards to finish.
    s.w.advance(0.6f);
    s.w.tap("PopoutConfirm/AlertWindow/OkayButton");
    s.w.advance(0.6f);
    EXPECT_EQ(s.dm().GetGem(), gems + 20);
    EXPECT_TRUE(s.dm().settingData->feedback());
    KVSettingPanel& panel = *s.w.engine().findObjectOfType<KVSettingPanel>();
    EXPECT_FALSE(panel.FeedBackBtn->activeSelf());
    EXPECT_EQ(s.w.fakes().device->openedUrls().size(), 1u);

    // With the hidden button forced back, the tap reaches its handler again, so it is the handler
    // that has to refuse a second reward. The gems stay at +20 while the opened pages go from one
    // to two.
    panel.FeedBackBtn->setActive(true); // still reachable somehow
    s.w.tap(kWindow + "FeedbackButton");
    s.w.advance(0.6f);
    EXPECT_FALSE(s.w.shows("PopoutConfirm")) << "no second alert";
    EXPECT_EQ(s.dm().GetGem(), gems + 20);
    EXPECT_EQ(s.w.fakes().device->openedUrls().size(), 2u) << "only the store page again";
}

TEST(SettingsPanel, TheAccountTabShowsTheCloudPageWhoseUploadStartsItsCoolDown) {
    SettingsWorld s;
    auto fakes = s.w.fakes();
    // The sign-in comes before the panel opens because the page shows this user id, and the
    // uploaded record is looked up by it further down.
    fakes.games->signIn({});
    s.openPanel();
    const std::string page = kWindow + "AccountSlot/SavePanel/";
    EXPECT_FALSE(s.w.shows(page + "UploadBtn")) << "the panel opens on its basic page";
    s.w.tap(kWindow + "Tabs/AccountTab");
    ASSERT_TRUE(s.w.shows(page + "UploadBtn"));
    EXPECT_EQ(s.w.text(page + "AccountBtn/AccountText"), fakes.games->userId());
    {
        // The page lies over none of the basic page's buttons, and the id stays in its block.
        platform::UiSystem& ui = platform::UiSystem::of(s.w.engine());
        // Both rectangles are taken in screen space, so buttons under different parents can be
        // compared with the page.
        const platform::Rect pageRect = ui.screenRectOf(s.w.object(kWindow + "AccountSlot/SavePanel"));
        const platform::Object* slot = &s.w.object(kWindow + "AccountSlot");
        for (platform::Button* b : s.w.object(kPanel + "/Window").getComponentsInChildren<platform::Button>()) {
            const platform::Rect r = ui.screenRectOf(b->gameObject());
            bool onPage = false;
            // The walk starts at the button itself and climbs to the root. A button that meets the
            // slot on the way belongs to the page and is left out, or the page would be found to
            // overlap its own buttons.
            for (const platform::Object* o = &b->gameObject(); o; o = o->parent()) onPage = onPage || o == slot;
            if (onPage) continue;
            // Two boxes overlap when each begins before the other ends, on both axes. The
            // comparisons are strict, so a button ending at x = 100 beside a page starting at 100
            // passes.
            EXPECT_FALSE(r.xMin < pageRect.xMax && pageRect.xMin < r.xMax && r.yMin < pageRect.yMax &&
                         pageRect.yMin < r.yMax)
                << b->gameObject().name() << " lies under the account page";
        }
        platform::Text& id = *s.w.object(page + "AccountBtn/AccountText").getComponent<platform::Text>();
        // Both widths are in the text's own units, and the half unit absorbs rounding.
        EXPECT_LE(id.geometry().width, ui.rectOf(id.gameObject()).width() + 0.5f);
    }

    s.w.tap(page + "UploadBtn");
    s.w.tap("PopoutConfirmCon/AlertWindow/ConfirmButton");
    // Each round lets the fake cloud finish its work and then runs the game for 0.2 s to take the
    // answer in. Six rounds leave room for a request that is sent only after an earlier answer.
    for (int i = 0; i < 6; ++i) {
        fakes.cloud->waitIdle();
        s.w.advance(0.2f);
    }
    EXPECT_EQ(s.w.text("PopoutConfirm/AlertWindow/MessageText"), ZNGameManager::T("UPLOAD_DATA_SUCCESS_HINT"));
    s.w.tap("PopoutConfirm/AlertWindow/OkayButton");
    s.w.advance(1);
    std::vector<platform::CloudRecord> found;
    // The callback fills found by reference, so it may be read only after waitIdle().
    fakes.cloud->find("gameData", "userName", platform::CloudValue(fakes.games->userId()),
                      [&](const platform::CloudResult&, std::vector<platform::CloudRecord> r) { found = r; });
    fakes.cloud->waitIdle();
    // This has to be an ASSERT, as front() on an empty vector is undefined.
    ASSERT_EQ(found.size(), 1u);
    EXPECT_FALSE(found.front().getString("GDEData").empty());

    // Closed and opened again, the panel rebuilds the cool-down from the stored time.
    auto& upload = *s.w.object(page + "UploadBtn").getComponent<KVCountDown>();
    s.w.tap(kWindow + "CloseButton");
    s.w.advance(1);
    // The remaining time is overwritten while the panel is closed, so a cool-down seen after
    // reopening cannot be the old value left in the component.
    upload.remainT = -1;
    s.w.tap("HomeCanvas/TopBar/SettingButton");
    s.w.advance(0.5f);
    EXPECT_FALSE(upload.usable());
    EXPECT_FALSE(s.w.text(page + "UploadBtn/CDText").empty());

    s.w.tap(kWindow + "Tabs/BasicTab");
    EXPECT_FALSE(s.w.shows(page + "UploadBtn"));
}
