/*
 * Checks the helpers around the start of the game: screen shapes, the language choice and the
 * objects that follow it, the choice of sex, the bridge to the host's account answers, and the
 * title's labels. Plain functions are called directly on tables of cases. Components run in a
 * PlayWorld, where the fake device or host is set up before the component is added, because the
 * component reads it as it starts. Results are read from the objects themselves, from the
 * ZNDataManager and ZNGameManager singletons and from the log.
 */
#include "platform/engine/object.h"
#include "platform/ui/graphic.h"
#include "platform/ui/text.h"
#include "rules/ZNDataManager.h"
#include "shell/cloud/KVGooglePlayManager.h"
#include "shell/controls/KVScreenHelpers.h"
#include "shell/startup/KVSelectSex.h"
#include "shell/startup/KVSetupLanguage.h"
#include "shell/startup/KVStartScene.h"
#include "shell/game/ZNGameManager.h"
#include "support/play_world.h"

#include <gtest/gtest.h>

TEST(ScreenShape, TallAndTabletRatiosAtTheirBounds) {
    struct Case { int w, h; bool tall, tablet; };
    // Think of long side over short side. 2.0 (1080x2160, 2x1) and 2.17 (18x39) are tall, 1.82
    // (11x20) is not. 1.2 (6x5), 1.33 (4x3) and 1.4 (7x5) are tablets, while 1.18 (17x20) and 1.54
    // (13x20) are not. Both portrait and landscape sizes occur.
    for (auto c : {Case{1080, 2160, true, false}, Case{1080, 1920, false, false}, Case{9, 5, false, false},
                   Case{11, 20, false, false}, Case{2, 1, true, false}, Case{18, 39, true, false},
                   Case{1536, 2048, false, true}, Case{1600, 2560, false, false}, Case{6, 5, false, true},
                   Case{7, 5, false, true}, Case{13, 20, false, false}, Case{17, 20, false, false},
                   Case{4, 3, false, true}, Case{16, 9, false, false}}) {
        EXPECT_EQ(KVScreenShape::checkIfIPhoneX(c.w, c.h), c.tall) << c.w << "x" << c.h;
        EXPECT_EQ(KVScreenShape::checkIfIPad(c.w, c.h), c.tablet) << c.w << "x" << c.h;
    }
}

TEST(ScreenShape, HelpersFollowTheDevice) {
    PlayWorld w;
    w.fakes().device->setScreen({1080, 2160});
    auto& top = w.engine().createObject("Top");
    auto& bar = w.engine().createObject("Bar");
    {
        platform::Engine::BuildScope layout(w.engine());  // fields are set before the helper wakes
        bar.transform.localScale = {2, 2};
        auto& phone = bar.addComponent<IPhoneXHelper>();
        phone.TopMask = top;
        phone.Scale = 0.5f;
        phone.OffsetY = 40;
    }
    // No frame is run before these checks: the helper does its work on waking, when the scope
    // closes.
    EXPECT_TRUE(top.activeSelf());
    // The phone helper multiplies the scale that is already there: 2 x 0.5 = 1.
    EXPECT_FLOAT_EQ(bar.transform.localScale.x, 1.0f);
    EXPECT_FLOAT_EQ(bar.transform.localPosition.y, 40.0f);

    w.fakes().device->setScreen({1536, 2048});
    auto& pad = w.engine().createObject("Pad");
    auto& hidden = w.engine().createObject("Hidden");
    {
        platform::Engine::BuildScope layout(w.engine());
        pad.transform.localScale = {2, 2};
        pad.addComponent<iPadHelper>().Scale = 0.8f;
        // 1536x2048 is not a tall screen, so the phone helper switches its mask object off instead
        // of on.
        w.engine().createObject("Flat").addComponent<IPhoneXHelper>().BottomMask = hidden;
    }
    EXPECT_FLOAT_EQ(pad.transform.localScale.x, 0.8f);  // replaced, not multiplied
    EXPECT_FALSE(hidden.activeSelf());
}

TEST(Language, FromTheDevice) {
    struct Case { const char* device; const char* host; const char* want; };
    // Simplified and plain Chinese both become Traditional, and Japanese and French fall back to
    // English. In the "ct" row the host's answer wins over the device's English.
    for (auto c : {Case{"Chinese (Simplified)", "", "Chinese (Traditional)"}, Case{"Chinese", "", "Chinese (Traditional)"},
                   Case{"Chinese (Traditional)", "", "Chinese (Traditional)"}, Case{"Japanese", "", "English"},
                   Case{"English", "ct", "Chinese (Traditional)"}, Case{"French", "", "English"}}) {
        PlayWorld w;
        w.fakes().device->setLanguage(c.device);
        w.fakes().host->setQuery("systemLanguage", [h = std::string(c.host)](const std::string&) { return h; });
        w.engine().createObject("Language").addComponent<KVSetupLanguage>();
        w.frames(1);
        EXPECT_EQ(w.engine().localization().currentLanguage(), c.want) << c.device;
        // The second look after 1.2 s would catch a language that is changed again later.
        w.advance(1.2f);
        EXPECT_EQ(w.engine().localization().currentLanguage(), c.want) << c.device;
        EXPECT_TRUE(w.logged(std::string("Current Language:") + c.want));
    }
}

TEST(Language, ObjectsAndSizesFollowTheLanguage) {
    PlayWorld w;
    w.engine().localization().setCurrentLanguage("English");
    auto& cn = w.engine().createObject("CN");
    auto& en = w.engine().createObject("EN");
    // Both start inactive, so the English object can be active at the end only if the helper
    // switched it on.
    cn.setActive(false);
    en.setActive(false);
    auto& fonts = w.engine().createObject("Fonts").addComponent<KVFontObjHelper>();
    fonts.cnTrans = {cn};
    fonts.enTrans = {en};
    auto& label = w.engine().createObject("Label");
    label.addComponent<platform::Text>().fontSize = 30;
    label.addComponent<KVFontSizeHelper>();
    auto& only = w.engine().createObject("OnlySimplified");
    only.addComponent<KVEnHelper>();
    w.frames(1);
    EXPECT_TRUE(en.activeSelf());
    EXPECT_FALSE(cn.activeSelf());
    // In English the size helper halves the font: 30 becomes 15.
    EXPECT_FLOAT_EQ(label.getComponent<platform::Text>()->fontSize, 15.0f);
    EXPECT_FALSE(only.activeSelf());
}

TEST(SelectSex, FemaleThenConfirmStoresTwoAndConfirmAtOnceStoresOne) {
    for (bool female : {true, false}) {
        PlayWorld w;
        ZNDataManager::Instance();
        auto& canvas = w.engine().createObject("Canvas");
        KVSelectSex& sex = KVSelectSex::build(canvas);
        sex.gameObject().setActive(true);
        w.frames(1);
        // The button of the current choice is the one switched off, so the panel opens with male
        // chosen.
        EXPECT_FALSE(sex.maleBtn->interactable);
        EXPECT_TRUE(sex.femaleBtn->interactable);
        if (female) {
            sex.femaleBtnTapped();
            EXPECT_FALSE(sex.maleBtn->interactable);  // both off while the frame turns
            w.advance(0.5f);
            EXPECT_TRUE(sex.maleBtn->interactable);
            EXPECT_FALSE(sex.femaleBtn->interactable);
            // The portrait index runs from 0, the stored value from 1: female is headSps[1] but is
            // saved as 2.
            EXPECT_EQ(sex.headImg->sprite, sex.headSps[1]);
        }
        // Neither opening the panel nor tapping a side may touch the player data; 0 is the value
        // before the confirm.
        EXPECT_EQ(ZNDataManager::Instance().playerData->sex(), 0);  // only the confirm writes
        sex.confirmBtnTapped();
        EXPECT_EQ(ZNDataManager::Instance().playerData->sex(), female ? 2 : 1);
    }
}

TEST(AccountBridge, HostAnswersReachTheTitle) {
    PlayWorld w;
    ZNDataManager::Instance();
    auto& title = w.engine().createObject("Title").addComponent<KVStartScene>();
    // Disabled, so the title's own frame work stays out of the test; the bridge can still write
    // its flags.
    title.setEnabled(false);
    auto& gp = w.engine().createObject("GP").addComponent<KVGooglePlayManager>();
    gp.startScene = title;
    w.frames(1);
    // The answers arrive by object name and method name as plain strings, so renaming a handler
    // breaks the bridge without a compile error.
    w.engine().sendMessage(KVGooglePlayManager::kObjectName, "LoginSuccess");
    w.engine().sendMessage(KVGooglePlayManager::kObjectName, "CheckPermissionSuccess", "x");
    EXPECT_TRUE(title.isDeviceSupportGooglePlay);
    EXPECT_TRUE(title.isAllPermissionOK);
    // Failures must clear flags that an earlier success set, so they are sent second.
    w.engine().sendMessage(KVGooglePlayManager::kObjectName, "LoginFail");
    w.engine().sendMessage(KVGooglePlayManager::kObjectName, "CheckPermissionFail", "x");
    EXPECT_FALSE(title.isDeviceSupportGooglePlay);
    EXPECT_FALSE(title.isAllPermissionOK);
    w.engine().sendMessage(KVGooglePlayManager::kObjectName, "WQLoginSuccess", "acc-7");
    EXPECT_TRUE(ZNGameManager::Instance().isWQLogin);
    EXPECT_EQ(KVGooglePlayManager::currentWQAccount(), "acc-7");
    w.engine().sendMessage(KVGooglePlayManager::kObjectName, "WQLoginFail");
    EXPECT_FALSE(ZNGameManager::Instance().isWQLogin);
    gp.startScene = nullptr;  // outside the title the answers touch nothing
    w.engine().sendMessage(KVGooglePlayManager::kObjectName, "LoginSuccess");
    // The flag was false since LoginFail; with no title attached, the success above must leave it
    // so.
    EXPECT_FALSE(title.isDeviceSupportGooglePlay);
}

TEST(TitleLabels, ChannelAndRandomNames) {
    struct Case { const char* language; const char* label; };
    // Plain "Chinese" gets gp_other here, although the language set-up turns the same word into
    // Traditional Chinese.
    for (auto c : {Case{"English", "gp_en"}, Case{"Japanese", "gp_jp"}, Case{"Korean", "gp_ko"},
                   Case{"Chinese (Simplified)", "gp_cn"}, Case{"Chinese (Traditional)", "gp_cnt"},
                   Case{"Chinese", "gp_other"}, Case{"German", "gp_other"}}) {
        EXPECT_EQ(KVStartScene::channelLabel(c.language), c.label);
    }
    // The name lists differ in length by language, so an index drawn for one list may not fit the
    // other.
    EXPECT_EQ(KVStartScene::randomNames("English").size(), 17u);
    EXPECT_EQ(KVStartScene::randomNames("Chinese (Traditional)").size(), 18u);
}
