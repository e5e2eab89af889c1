/*
 * Drives ZNGameManager inside a PlayWorld and checks the effects through popup texts, recorded
 * sounds, scene objects and saved settings. Each test builds its world before it reaches for a
 * singleton, and tests that loop over cases build a new one per pass, so no popup or setting
 * carries over. Input goes in by direct calls, taps on popup paths or advancing the clock. The two
 * helper structs replace the virtual methods through which the manager reaches a store or a
 * settings panel, so a call can be recorded without building that screen.
 */
#include "platform/ui/builder.h"
#include "rules/ZNDataManager.h"
#include "shell/game/KVAndroidBackController.h"
#include "shell/game/YWPlayerInfoController.h"
#include "shell/pages/KVSettingPanel.h"
#include "shell/popouts/YWPopoutController.h"
#include "shell/game/YWSoundManager.h"
#include "shell/game/ZNGameManager.h"
#include "support/play_world.h"

#include <gtest/gtest.h>

namespace {
// Records each request as a (tab2, tab3) pair in call order, so a test can tell both how often the
// store was asked for and with which tab.
struct StoreOpener : YWPlayerInfoController {
    std::vector<std::pair<bool, bool>> opened;
    void inPurchaseStoreBtnTapped(bool tab2, bool tab3) override { opened.emplace_back(tab2, tab3); }
};
// Counts the fills, so a panel that is filled twice during one opening would be noticed.
struct SettingsPanel : KVSettingPanel {
    int filled = 0;
    void initSettingPanel() override { ++filled; }
};
} // namespace

// Music follows only isMusicOn; every other sound only isSoundEffectOn.
TEST(GameManager, MusicAndEffectsFollowTheirOwnSwitches) {
    // All four combinations run, because a manager that tied one switch to the other would still
    // pass when both are on or both are off.
    for (bool music : {true, false})
        for (bool effects : {true, false}) {
            SCOPED_TRACE(testing::Message() << "music " << music << ", effects " << effects);
            PlayWorld world;
            auto& settings = *ZNDataManager::Instance().settingData;
            settings.set_isMusicOn(music);
            settings.set_isSoundEffectOn(effects);
            auto& gm = ZNGameManager::Instance();
            // The setters change the saved data; this call comes after them and before the sounds,
            // so the volumes checked below reflect the new switches.
            gm.UpdateMusicAndSoundState();
            gm.audioManager->ChangeMusicTo("musicHomeScene");
            gm.audioManager->PlayButtonSound(0);
            EXPECT_EQ(world.audio().music, "musicHomeScene");
            // Muting works through the volume: with music off the track is still selected and its
            // name still recorded, at volume 0.
            EXPECT_FLOAT_EQ(world.audio().musicVolume, music ? 1 : 0);
            // A muted effect is recorded too, with volume 0. The assertion must stop the test when
            // nothing was recorded, since back() on an empty vector is undefined.
            ASSERT_FALSE(world.audio().sounds.empty());
            EXPECT_FLOAT_EQ(world.audio().sounds.back().volume, effects ? 1 : 0);
        }
}

// The Home scene adds a ZNGameManager of its own. After the load and two frames one manager and
// one YWSoundManager may remain; a second sound holder would mean two sources of music.
TEST(GameManager, ASecondManagerLeavesOneSoundHolder) {
    PlayWorld world;
    world.engine().scenes().registerScene(
        "Home", [](platform::Engine& e) { e.createObject("GameManager").addComponent<ZNGameManager>(); });
    world.load("Home");
    world.frames(2);
    EXPECT_EQ(world.engine().findObjectsOfType<ZNGameManager>().size(), 1u);
    EXPECT_EQ(world.engine().findObjectsOfType<YWSoundManager>().size(), 1u);
    EXPECT_TRUE(world.fakes().device->keepAwake());
}

// The clock runs at double speed, so 1.5 seconds of advance add 3 to runTime. The difference is
// compared because runTime need not be zero at the start. deviceUseTime is the same value cut down
// to whole seconds.
TEST(GameManager, CountsRunTimeOnTheGameClock) {
    PlayWorld world;
    auto& gm = ZNGameManager::Instance();
    world.engine().time().setTimeScale(2);
    float before = gm.runTime;
    world.advance(1.5f);
    EXPECT_NEAR(gm.runTime - before, 3, 1e-3);
    EXPECT_EQ(gm.deviceUseTime, int(gm.runTime));
}

TEST(GameManager, GoToStoreOpensTheAskedTabOnlyWhenConfirmed) {
    struct Case {
        const char* button;
        bool opens;
    } cases[] = {{"ConfirmButton", true}, {"CancelButton", false}};
    // Both cases make the same request and differ in the tapped button, so the recorded list shows
    // that it is the answer, not the call, that opens the store.
    for (const auto& c : cases) {
        PlayWorld world;
        auto& bar = world.engine().createObject("PlayerInfo").addComponent<StoreOpener>();
        ZNGameManager::Instance().goToStore(&bar, false, true);
        EXPECT_EQ(world.text("PopoutConfirmCon/AlertWindow/MessageText"), ZNGameManager::T("C7ShareText17"));
        world.tap(std::string("PopoutConfirmCon/AlertWindow/") + c.button);
        using Opened = std::vector<std::pair<bool, bool>>;
        // The arguments (false, true) of goToStore must arrive unchanged and in the same order, so
        // a confirm yields one {false, true} and a cancel an empty list.
        EXPECT_EQ(bar.opened, (c.opens ? Opened{{false, true}} : Opened{}));
    }
    PlayWorld world;
    auto& gm = ZNGameManager::Instance();
    // A null bar is allowed: the popup still appears and can be confirmed.
    gm.goToStore(nullptr, true, false);
    world.tap("PopoutConfirmCon/AlertWindow/ConfirmButton"); // nothing to open: nothing happens
    auto& bar = world.engine().createObject("PlayerInfo").addComponent<StoreOpener>();
    // This variant calls the bar at once, so no tap comes before the check. The single {true,
    // false} entry also shows that the earlier confirm did not reach this bar.
    gm.goToStoreWithoutPopoutWindow(&bar, true, false);
    EXPECT_EQ(bar.opened, (std::vector<std::pair<bool, bool>>{{true, false}}));
}

// The flag goes from 0 to 1 as soon as the notes are shown. It is read before the cancel tap, so a
// change that moved the write into the button's handler would fail here.
TEST(GameManager, VersionNotesAreMarkedSeenBeforeTheyAreAnswered) {
    PlayWorld world;
    auto& settings = *ZNDataManager::Instance().settingData;
    settings.set_FirstTimeShowVersionContent201901(0); // a save of an earlier version
    ZNGameManager::Instance().popVersionContent();
    EXPECT_EQ(settings.FirstTimeShowVersionContent201901(), 1);
    EXPECT_EQ(world.text("PopoutConfirmConLongNewVersion1/AlertWindow/NotesText"),
              ZNGameManager::T("VERSION_NOTES_1"));
    world.tap("PopoutConfirmConLongNewVersion1/AlertWindow/CancelButton");
    // The popup is given a second to go away after the tap before its absence is checked.
    world.advance(1);
    EXPECT_FALSE(world.shows("PopoutConfirmConLongNewVersion1"));
}

TEST(GameManager, SharedMessagesAndHints) {
    PlayWorld world;
    auto& gm = ZNGameManager::Instance();
    // The level is put into the translated sentence, so 12 must turn up in the text.
    gm.createUnlockPopMsg(12);
    EXPECT_EQ(world.text("PopoutMessage/AlertWindow/MessageText"), "Unlocks at castle level 12.");
    gm.createHintPopout("BACK_HOME_HINT"); // shown as given, untranslated
    EXPECT_EQ(world.text("PopoutConfirm/AlertWindow/MessageText"), "BACK_HOME_HINT");
    EXPECT_TRUE(world.shows("PopoutConfirm/AlertWindow/OkayButton"));
    EXPECT_FALSE(world.shows("PopoutConfirm/AlertWindow/CancelButton"));
    // Both messages use the path PopoutMessage. The time in between keeps the first one, if still
    // open, from being read in place of the second.
    world.advance(3);
    gm.popUpploadingMessage();
    EXPECT_EQ(world.text("PopoutMessage/AlertWindow/MessageText"),
              "Please upload your cloud save from the settings page of the home screen.");
}

TEST(GameManager, TheEditionsSettingsPanelOpensWithTheFadeIn) {
    PlayWorld world;
    auto& gm = ZNGameManager::Instance();
    // This call must come before settingPanelTorven is assigned, since it checks the empty
    // reference: nothing is pushed on the back stack.
    gm.gotoSettingPanelTorVen(); // no such panel: nothing
    EXPECT_EQ(KVAndroidBackController::Instance().stackCount(), 0u);
    auto canvas = platform::ui::canvas(world.engine(), "Canvas");
    auto panel = platform::ui::panel(canvas, "SettingPanel", {800, 1000}).active(false);
    auto& settings = panel.add<SettingsPanel>();
    // The panel starts inactive and at half size, so the later checks for active and scale 1 prove
    // that the opening changed both.
    panel.transform().localScale = {0.5f, 0.5f};
    gm.settingPanelTorven = platform::Ref<KVSettingPanel>(settings);
    gm.gotoSettingPanelTorVen();
    world.advance(0.5f);
    EXPECT_TRUE(panel.object().activeSelf());
    EXPECT_FLOAT_EQ(panel.transform().localScale.x, 1);
    EXPECT_EQ(settings.filled, 1);
    // One opening adds one entry to the back stack.
    EXPECT_EQ(KVAndroidBackController::Instance().stackCount(), 1u);
}

TEST(GameManager, RunStateStartsAtItsDefaults) {
    PlayWorld world;
    auto& gm = ZNGameManager::Instance();
    EXPECT_TRUE(gm.canRevive);
    // The flags are joined with ||, so one wrong default fails the line without telling which;
    // look at each of them when it does.
    EXPECT_FALSE(gm.isGaming || gm.isGameFinished || gm.isGamePaused || gm.isUsingPotion);
    EXPECT_EQ(gm.knightSelectType, ZNConstants::KnightSelectType::NewClass);
    EXPECT_EQ(gm.type, ZNConstants::AdsRewardType::REVIVE);
    EXPECT_TRUE(gm.gameStartGoldNum == Number::Zero);
    EXPECT_TRUE(gm.DEBUG_CN_VERSION && gm.DEBUG_ENABLE_TCN && gm.DEBUG_ENBLE_PAY);
    EXPECT_FALSE(gm.DEBUG_GODLIKE || gm.DEBUG_HIDE_EQUIP || gm.isDebug);
    EXPECT_EQ(gm.getDefaultFont(), "") << "no font file ships yet";
}
