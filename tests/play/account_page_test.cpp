/*
 * Drives the account page through the real widgets against fake games, cloud and device services.
 * Account opens the page and wraps the usual steps: a tap starts a request, settle() lets the
 * store answer and the page react, and the popup text, the stored record or the request counts are
 * then checked. Some tests call the page's methods directly, to reach them while a button is
 * disabled or a request is running. The game data is reached through the ZNDataManager singleton,
 * so changes made there are what the next upload sends.
 */
#include "data/GDEDataManager.h"
#include "platform/engine/object.h"
#include "platform/ui/input_field.h"
#include "platform/ui/selectable.h"
#include "platform/ui/text.h"
#include "rules/ZNDataManager.h"
#include "shell/controls/KVCountDown.h"
#include "shell/cloud/KVSaveManager.h"
#include "shell/game/ZNGameManager.h"
#include "support/play_world.h"

#include <gtest/gtest.h>

namespace {
// Both prefixes end in a slash so that a child's name can be appended directly.
const std::string kPage = "SettingCanvas/SettingPanel/Account/SavePanel/";
const std::string kLogin = "SettingCanvas/SettingPanel/Account/LoginPanel/";
// PopoutConfirmCon asks a question with two answers, while PopoutConfirm only reports and has the
// single okay button.
const char* kConfirm = "PopoutConfirmCon/AlertWindow/ConfirmButton";
const char* kCancel = "PopoutConfirmCon/AlertWindow/CancelButton";
const char* kOkay = "PopoutConfirm/AlertWindow/OkayButton";

// The account page on its own settings panel, signed in to the games service unless
// told otherwise.
struct Account {
    // Must stay declared before fakes, whose initializer calls world.fakes(); members are
    // initialized in declaration order.
    PlayWorld world;
    platform::FakeServices fakes = world.fakes();
    KVSaveManager* page = nullptr;

    // The sign-in comes before the panel opens, so the page finds the player's state already set
    // when it first draws its buttons.
    explicit Account(bool signedIn = true) {
        ZNDataManager::Instance();
        world.advance(0.5f);
        if (signedIn) fakes.games->signIn({});
        page = &KVSaveManager::openAccountPanel(world.engine());
        world.advance(1);
    }
    std::string account() const { return fakes.games->userId(); }
    // Lets the store's thread finish and the page see every answer.
    void settle() {
        // One answer can make the page send the next request, as when an upload looks up the
        // record and then saves it, so waiting and stepping alternate. The six rounds also pass
        // 1.2 seconds of game time, which countdowns will show.
        for (int i = 0; i < 6; ++i) {
            fakes.cloud->waitIdle();
            world.advance(0.2f);
        }
    }
    // Returns with the result popup still open, so a caller can read message() before it calls
    // okay().
    void upload() {
        world.tap(kPage + "UploadBtn");
        world.tap(kConfirm);
        settle();
    }
    std::string message() { return world.text("PopoutConfirm/AlertWindow/MessageText"); }
    std::string question() { return world.text("PopoutConfirmCon/AlertWindow/MessageText"); }
    void okay() {
        world.tap(kOkay);
        world.advance(1);
    }
    // Reads the store directly, past the page. The callback writes into the local vector, so
    // waitIdle() must come before the return.
    std::vector<platform::CloudRecord> records() {
        std::vector<platform::CloudRecord> out;
        fakes.cloud->find("gameData", "userName", platform::CloudValue(account()),
                          [&](const platform::CloudResult&, std::vector<platform::CloudRecord> r) { out = r; });
        fakes.cloud->waitIdle();
        return out;
    }
    // Changes one field of the account's first record and saves it back, keeping the others. Needs
    // an earlier upload: at(0) throws when there is no record.
    void setOnRecord(const std::string& field, platform::CloudValue value) {
        auto r = records().at(0);
        r.set(field, std::move(value));
        fakes.cloud->save(r, [](const platform::CloudResult&, platform::CloudRecord) {});
        fakes.cloud->waitIdle();
    }
    bool usable(const std::string& path) { return world.object(path).getComponent<platform::Button>()->interactable; }
    std::string savedCopy() {
        return world.engine().settings().getString(GDEDataManager::kSettingsCopyKey, "");
    }
};
} // namespace

TEST(AccountPage, UploadStoresTheSaveUnderTheAccountAndKeepsOtherFields) {
    Account t;
    ZNDataManager::Instance().ChangeGem(37);
    t.upload();
    EXPECT_EQ(t.message(), ZNGameManager::T("UPLOAD_DATA_SUCCESS_HINT"));
    t.okay();
    auto records = t.records();
    ASSERT_EQ(records.size(), 1u);
    // Compared inside EXPECT_TRUE, so a failure does not print two whole saves.
    EXPECT_TRUE(records[0].getString("GDEData") == GDEDataManager::GetSavedData());
    EXPECT_EQ(records[0].getInt("gem"), ZNDataManager::Instance().GetGem());
    EXPECT_EQ(records[0].getString("version"), t.fakes.device->appVersion());
    ASSERT_TRUE(t.fakes.cloud->currentUser()); // the account was logged in first
    EXPECT_FALSE(t.usable(kPage + "UploadBtn"));
    // The 20 minute wait has just begun; seven characters accept anything from 00:19:50 to
    // 00:19:59, so the seconds spent settling do not matter.
    EXPECT_EQ(t.world.text(kPage + "UploadBtn/CDText").substr(0, 7), "00:19:5");

    // A later upload rewrites the save fields of the same record and nothing else.
    t.setOnRecord("inviteCode", std::string("ABCDEFGHJKLM"));
    ZNDataManager::Instance().ChangeGem(5);
    // Called directly because the button is still disabled by the countdown; this path asks no
    // confirmation.
    t.page->checkUserLogInStateToUpload();
    t.settle();
    records = t.records();
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].getString("inviteCode"), "ABCDEFGHJKLM");
    EXPECT_EQ(records[0].getInt("gem"), ZNDataManager::Instance().GetGem());
}

// "this build" stands for the running app's version and is replaced below. An empty version, as on
// a record that has none, counts as acceptable.
TEST(AccountPage, DownloadTakesTheSameOrAnOlderVersionAndRefusesANewerOne) {
    struct Case {
        const char* version;
        bool taken;
    } cases[] = {{"this build", true}, {"0.0.9", true}, {"", true}, {"99.10.0", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.version);
        Account t;
        auto& data = ZNDataManager::Instance();
        data.ChangeGem(100);
        t.upload();
        t.okay();
        std::string cloudSave = t.records().at(0).getString("GDEData");
        // The std::string on the right makes this compare text; two const char* would compare
        // addresses.
        std::string version = c.version == std::string("this build") ? t.fakes.device->appVersion() : c.version;
        t.setOnRecord("version", version);
        // Without this change the local and cloud saves could be equal, and the checks below could
        // not tell a download from no download.
        data.ChangeGem(5); // the device moves on after the upload
        std::string local = t.savedCopy();

        t.world.tap(kPage + "DownloadBtn");
        // The first round fetches the upload time for the question; the one after the confirmation
        // carries out the download.
        t.settle();
        t.world.tap(kConfirm); // "uploaded at ..., download?"
        t.settle();
        if (c.taken) {
            EXPECT_EQ(t.message(), ZNGameManager::T("DOWNLOAD_DATA_SUCCESS_HINT"));
            EXPECT_TRUE(GDEDataManager::GetSavedData() == cloudSave);
            std::string downloaded = t.savedCopy();
            EXPECT_FALSE(downloaded == local);
            // Until the restart the old game in memory writes nothing over it.
            data.ChangeGem(7);
            t.world.advance(61);
            EXPECT_TRUE(t.savedCopy() == downloaded);
            t.okay();
            EXPECT_TRUE(t.fakes.device->quitAsked());
        } else {
            t.okay(); // the update hint opens the store page
            EXPECT_EQ(t.fakes.device->openedUrls().size(), 1u);
            EXPECT_EQ(t.message(), ZNGameManager::T("OP_FAIL"));
            // A refusal must leave both the local copy and normal saving as they were, since the
            // player goes on with this game.
            EXPECT_TRUE(t.savedCopy() == local);
            EXPECT_FALSE(GDEDataManager::savesHeld());
        }
    }
}

TEST(AccountPage, ADownloadThatDoesNotDecodeChangesNothing) {
    Account t;
    t.upload();
    t.okay();
    // Only the cloud's save text is spoilt; the version stays valid, so the failure comes from
    // decoding and not from the version check.
    t.setOnRecord("GDEData", std::string("00zz-not-a-save"));
    std::string local = t.savedCopy();
    t.world.tap(kPage + "DownloadBtn");
    t.settle();
    t.world.tap(kConfirm);
    t.settle();
    EXPECT_EQ(t.message(), ZNGameManager::T("OP_FAIL"));
    EXPECT_TRUE(t.savedCopy() == local);
    EXPECT_FALSE(GDEDataManager::savesHeld());
    EXPECT_FALSE(t.world.shows("SettingCanvas/SettingPanel/Account/Loading"));
}

TEST(AccountPage, TheUploadTimeIsAskedOnceUntilTheNextUpload) {
    Account t;
    t.upload();
    t.okay();
    int finds = t.fakes.cloud->requestCount(platform::CloudOp::Find);
    t.world.tap(kPage + "DownloadBtn");
    t.settle();
    EXPECT_NE(t.question().find(t.page->lastUploadTime), std::string::npos);
    // Needed beside the check above, because searching for an empty string succeeds in any text.
    EXPECT_FALSE(t.page->lastUploadTime.empty());
    // Cancelling ends the flow after the time lookup, so the download itself adds no request to
    // the count.
    t.world.tap(kCancel);
    t.world.advance(1);
    EXPECT_EQ(t.fakes.cloud->requestCount(platform::CloudOp::Find), finds + 1);

    t.world.tap(kPage + "DownloadBtn");
    t.settle();
    t.world.tap(kCancel);
    t.world.advance(1);
    EXPECT_EQ(t.fakes.cloud->requestCount(platform::CloudOp::Find), finds + 1); // cached

    t.page->checkUserLogInStateToUpload();
    t.settle();
    t.okay();
    // The upload made the cached time stale, so it is cleared and the next question has to ask the
    // store again.
    EXPECT_TRUE(t.page->lastUploadTime.empty());
    // Counted afresh, because the upload looked up the record too.
    finds = t.fakes.cloud->requestCount(platform::CloudOp::Find);
    t.world.tap(kPage + "DownloadBtn");
    t.settle();
    EXPECT_EQ(t.fakes.cloud->requestCount(platform::CloudOp::Find), finds + 1);
}

TEST(AccountPage, ARecordWithoutASaveOrNoRecordIsNoCloudSave) {
    Account t;
    t.world.tap(kPage + "DownloadBtn");
    t.settle();
    EXPECT_EQ(t.question(), ZNGameManager::T("ac_NoDataMsg"));
    t.world.tap(kConfirm);
    t.world.advance(1);

    // Only invitation fields: the time is shown, the download then fails.
    platform::CloudRecord invite("gameData");
    // This record has neither a save nor a version.
    invite.set("userName", t.account());
    invite.set("inviteCode", "ABCDEFGHJKLM");
    t.fakes.cloud->save(invite, [](const platform::CloudResult&, platform::CloudRecord) {});
    t.fakes.cloud->waitIdle();
    t.world.tap(kPage + "DownloadBtn");
    t.settle();
    t.world.tap(kConfirm);
    t.settle();
    EXPECT_EQ(t.message(), ZNGameManager::T("OP_FAIL"));
}

TEST(AccountPage, SignedOutTheTransferButtonsAreOffAndRefuse) {
    Account t(false);
    const int finds = t.fakes.cloud->requestCount(platform::CloudOp::Find); // the invitation switch
    EXPECT_FALSE(t.usable(kPage + "UploadBtn"));
    EXPECT_FALSE(t.usable(kPage + "DownloadBtn"));
    EXPECT_TRUE(t.world.shows(kPage + "LoginBtn"));
    EXPECT_FALSE(t.world.shows(kPage + "AccountBtn"));
    // The disabled button cannot be tapped, so the calls show that the methods refuse by
    // themselves, before any request is sent.
    t.page->downloladBtnTapped();
    t.world.advance(1);
    EXPECT_EQ(t.message(), ZNGameManager::T("NOT_LOGIN"));
    t.okay();
    t.page->checkUserLogInStateToUpload();
    t.world.advance(1);
    EXPECT_EQ(t.message(), ZNGameManager::T("NOT_LOGIN"));
    t.okay();
    EXPECT_EQ(t.fakes.cloud->requestCount(platform::CloudOp::Find), finds);

    auto& settings = *ZNDataManager::Instance().settingData;
    // Set first so that the login has something to clear; the logout below sets it again.
    settings.set_GPDontLogin(true);
    t.world.tap(kPage + "LoginBtn");
    t.world.advance(1);
    EXPECT_FALSE(settings.GPDontLogin());
    EXPECT_TRUE(t.world.shows(kPage + "AccountBtn"));
    EXPECT_EQ(t.world.text(kPage + "AccountBtn/AccountText"), t.account());
    EXPECT_TRUE(t.usable(kPage + "UploadBtn"));

    t.world.tap(kPage + "AccountBtn/LogoutBtn");
    t.world.tap(kConfirm);
    t.world.advance(1);
    EXPECT_TRUE(settings.GPDontLogin());
    EXPECT_FALSE(t.fakes.games->signedIn());
    EXPECT_TRUE(t.world.shows(kPage + "LoginBtn"));
}

TEST(AccountPage, WhileARequestRunsTheOverlayStaysAndFurtherTapsAreIgnored) {
    Account t;
    const int finds = t.fakes.cloud->requestCount(platform::CloudOp::Find); // the invitation switch
    // The delay keeps the upload's request pending while the two calls below are made.
    t.fakes.cloud->setDelay(std::chrono::milliseconds(300));
    t.world.tap(kPage + "UploadBtn");
    t.world.tap(kConfirm);
    t.world.advance(0.1f);
    t.page->downloladBtnTapped();
    t.page->checkUserLogInStateToUpload();
    t.settle();
    t.okay();
    EXPECT_EQ(t.fakes.cloud->requestCount(platform::CloudOp::Save), 1);
    // The one extra lookup is the upload's own, so neither ignored call reached the store.
    EXPECT_EQ(t.fakes.cloud->requestCount(platform::CloudOp::Find), finds + 1);

    // Each overlay lasts its own 30 s: an earlier one's limit does not uncover it.
    auto& overlay = *t.page->loadingPanel.get();
    // The first overlay would expire at 30 s. The second starts at 20 s, so it must still show at
    // 35 s and be gone at 51 s, after 31 s of its own.
    t.page->showLoading();
    t.world.advance(20);
    t.page->hideLoading();
    t.page->showLoading();
    t.world.advance(15);
    EXPECT_TRUE(overlay.activeSelf());
    t.world.advance(16);
    EXPECT_FALSE(overlay.activeSelf());
}

TEST(AccountPage, PhoneAndCodeRulesTakeOnlyTheWholeText) {
    // A phone number is eleven digits starting with 1, and a second digit of 2 is refused; a code
    // is exactly six digits. The comma row has the right length, so only the check of each
    // character can reject it.
    struct Case {
        const char* text;
        bool phone, code;
    } cases[] = {
        {"13812345678", true, false},   {"19912345678", true, false}, {"13812345678x", false, false},
        {"1,812345678", false, false},  {"12812345678", false, false}, {"1381234567", false, false},
        {"123456", false, true},        {"a123456", false, false},     {"12345", false, false},
        {"1234567", false, false},      {"", false, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(KVSaveManager::phoneRule(c.text), c.phone) << c.text;
        EXPECT_EQ(KVSaveManager::codeRule(c.text), c.code) << c.text;
    }
}

TEST(AccountPage, FiveCodesADayThenTheNextDayAgainAndTheCodeLogsIn) {
    Account t;
    // Two minutes before midnight, so the five requests and the refused sixth fall on one day.
    t.world.engine().testClock()->setLocal({2026, 5, 4, 23, 58, 0});
    t.world.tap(kPage + "PhoneLoginBtn");
    t.world.advance(1);
    auto& phone = *t.world.object(kLogin + "PhoneInput").getComponent<platform::InputField>();
    phone.setText("13812345678");
    for (int i = 0; i < 5; ++i)
        t.page->getCodeBtnTapped();
    t.fakes.cloud->waitIdle();
    EXPECT_EQ(t.fakes.cloud->requestCount(platform::CloudOp::RequestSms), 5);
    t.page->getCodeBtnTapped();
    t.world.advance(1);
    EXPECT_EQ(t.message(), ZNGameManager::T("验证码获取次数过多"));
    t.okay();
    EXPECT_EQ(t.fakes.cloud->requestCount(platform::CloudOp::RequestSms), 5);

    t.world.engine().testClock()->setLocal({2026, 5, 5, 0, 0, 5});
    t.page->getCodeBtnTapped();
    t.fakes.cloud->waitIdle();
    EXPECT_EQ(t.fakes.cloud->requestCount(platform::CloudOp::RequestSms), 6);
    // The count started again at midnight, and this is the new day's first request.
    EXPECT_EQ(ZNDataManager::Instance().playerData->getCodeTimes(), 1);

    auto& code = *t.world.object(kLogin + "CodeInput").getComponent<platform::InputField>();
    // Picks a code sure to be wrong, even if the store happened to send 000000.
    code.setText("000000" == t.fakes.cloud->lastSmsCode("13812345678") ? "111111" : "000000");
    t.world.tap(kLogin + "LoginBtn");
    t.settle();
    EXPECT_TRUE(t.world.shows(kLogin + "CodeHint"));

    code.setText(t.fakes.cloud->lastSmsCode("13812345678"));
    t.world.tap(kLogin + "LoginBtn");
    t.settle();
    EXPECT_EQ(ZNDataManager::Instance().playerData->lastLoginPhoneNumber(), "5678"); // never the whole number
    EXPECT_FALSE(t.world.shows(kLogin + "CodeHint"));

    EXPECT_FALSE(t.world.shows(kLogin)); // closed
    // One digit short: the hint appears and the request count stays at 6.
    phone.setText("1381234567");
    t.page->getCodeBtnTapped();
    EXPECT_TRUE(t.page->phoneHintText.get()->gameObject().activeSelf());
    EXPECT_EQ(t.fakes.cloud->requestCount(platform::CloudOp::RequestSms), 6);
}
