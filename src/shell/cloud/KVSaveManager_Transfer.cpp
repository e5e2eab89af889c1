// The account page's upload and download of the cloud copy of the save.
#include "data/GDEDataManager.h"
#include "foundations/DateTime.h"
#include "platform/engine/engine.h"
#include "platform/engine/log.h"
#include "platform/services/services.h"
#include "platform/ui/text.h"
#include "rules/ZNDataManager.h"
#include "shell/cloud/KVCloudUpload.h"
#include "shell/controls/KVCountDown.h"
#include "shell/cloud/KVSaveManager.h"
#include "shell/popouts/YWPopoutController.h"
#include "shell/game/ZNGameManager.h"

using Alert = YWPopoutController::PopoutWindowAlertType;
using Answer = YWPopoutController::PopoutWindowAlertActionType;

namespace {
constexpr int kPopoutOrder = 901;
// The settings store may hold another page address under this key; the default below serves when
// it does not.
constexpr const char* kStorePageSetting = "store.pageUrl";
constexpr const char* kStorePageDefault = "https://play.google.com/store/apps/details?id=com.quillfen.vantorels";

std::string replaced(std::string text, std::string_view from, const std::string& to) {
    // The search goes on after the inserted text, so a replacement that holds the pattern is not
    // replaced again: in "v{0}" with "{0}!" the match is at 1, the text becomes "v{0}!" and the
    // next search starts at 5, its end.
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

// The device's date and time as the player reads it.
std::string shownTime(std::chrono::system_clock::time_point t) {
    DateTime d = DateTime::fromLocal(t);
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", d.year(), d.month(), d.day(), d.hour(), d.minute(),
                  d.second());
    return text;
}

// For alert answers, which may come after the page is gone: a reference that no longer gives a
// page calls nothing.
template <class Page> void withPage(const platform::Ref<Page>& ref, void (Page::*fn)()) {
    if (auto* p = ref.get()) (p->*fn)();
}
} // namespace

void KVSaveManager::uploadBtnTapped() {
    if (requestRunning()) return;
    std::string version = engine().services().device->appVersion();
    std::string message = replaced(ZNGameManager::T("uploadHint"), "{0}", version) + ZNGameManager::T("UPLOAD_DATA_HINT");
    platform::Ref<KVSaveManager> self(this);
    YWPopoutController::CreatePopoutAlert(
        "", message, kPopoutOrder, true, Alert::ConfrimOrCancel,
        [self](YWPopoutController&, Answer a) {
            if (a == Answer::OnConfirm) withPage(self, &KVSaveManager::checkUserLogInStateToUpload);
        },
        "con");
}

void KVSaveManager::checkUserLogInStateToUpload() {
    // Tested again because another request may have started while the alert waited for its answer.
    if (requestRunning()) return;
    if (!isPlayerLogin()) return popOutMsg(ZNGameManager::T("NOT_LOGIN"));
    if (auto* t = loadingText.get()) t->text = ZNGameManager::T("ac_uploading");
    showLoading();
    uploadData();
}

// The outcome is left in a flag, not handled here: a stored copy sets uploadDataSuccessFlag, while
// a refused start or a failed upload sets downloadDataFailFlag, which the download shares.
void KVSaveManager::uploadData() {
    bool started = KVCloudUpload::start(engine(), lifeToken(), KVCloudUpload::gather(getUserUniqId()), [this](bool stored) {
        // Runs only while this page lives (the life token).
        (stored ? uploadDataSuccessFlag : downloadDataFailFlag) = true;
    });
    if (!started) downloadDataFailFlag = true;
}

void KVSaveManager::onUploadStored() {
    hideLoading();
    // The remembered time belongs to the copy before this upload; left in place,
    // checkLastUploadDataTime would offer it without asking the cloud.
    lastUploadTime.clear();
    if (auto* cd = uploadCD.get()) {
        // Saved first, because initState works out the cool-down from the stored time; the other
        // way round it would count from the use before.
        cd->saveRefreshTime();
        cd->initState();
    }
    popUploadSuccessMsg();
}

// First half of the download: this only asks when the cloud copy was made. The record itself is
// fetched by downloadData, once the player has confirmed that time in createGetDownloadTimePopout.
void KVSaveManager::downloladBtnTapped() {
    if (requestRunning()) return;
    if (!isPlayerLogin()) return popOutMsg(ZNGameManager::T("NOT_LOGIN"));
    GDEDataManager::SaveDownloadingBackup();
    if (auto* t = loadingText.get()) t->text = ZNGameManager::T("ac_downloading");
    showLoading();
    checkLastUploadDataTime();
}

void KVSaveManager::checkLastUploadDataTime() {
    // A time already known is used again without a query, until onUploadStored clears it.
    if (!lastUploadTime.empty()) {
        getLastUploadTimeSuccess = true;
        return;
    }
    if (!isPlayerLogin()) return;
    // The callbacks below hold knock and plain values instead of this, so they reach the page only
    // through the reference that knock hands over.
    Knock knock = knocker();
    auto found = [knock](const platform::CloudResult& r, std::vector<platform::CloudRecord> records) {
        // A failed query says nothing: the overlay goes at its time limit.
        if (!r.ok()) return;
        // Emptiness is tested first because front() of an empty vector is undefined; a record
        // without a time is treated like no record.
        if (records.empty() || !records.front().updatedAt())
            return knock([](KVSaveManager& p) { p.getLastUploadTimeFail = true; });
        std::string when = shownTime(*records.front().updatedAt());
        knock([when](KVSaveManager& p) {
            p.lastUploadTime = when;
            p.getLastUploadTimeSuccess = true;
        });
    };
    // Unlike a query that fails, one that cannot even begin sets the fail flag, the same as
    // finding no record.
    KVCloudUpload::findAccountRecords(cloud(), engine().services().games, getUserUniqId(), found, [knock](const std::string& why) {
        platform::logWarning("account: the upload time cannot be asked: ", why);
        knock([](KVSaveManager& p) { p.getLastUploadTimeFail = true; });
    });
}

void KVSaveManager::createGetDownloadTimePopout() {
    // Both texts are joined before the replacement, so "{0}" is filled in whichever of them holds
    // it.
    std::string message = replaced(ZNGameManager::T("ac_data_updateTime") + "\n" + ZNGameManager::T("ac_data_updateTime2"),
                                   "{0}", lastUploadTime);
    platform::Ref<KVSaveManager> self(this);
    YWPopoutController::CreatePopoutAlert(
        "", message, kPopoutOrder, true, Alert::ConfrimOrCancel,
        [self](YWPopoutController&, Answer a) {
            if (a == Answer::OnConfirm) withPage(self, &KVSaveManager::checkUserLogInStateToDownload);
        },
        "con");
}

void KVSaveManager::createNoDownloadTimePopout() {
    YWPopoutController::CreatePopoutAlert(ZNGameManager::T("ac_NoDataTitle"), ZNGameManager::T("ac_NoDataMsg"),
                                          kPopoutOrder, true, Alert::ConfrimOrCancel, {}, "con");
}

// The log-in was tested by downloladBtnTapped before the time was asked; here only a request begun
// meanwhile stops the download.
void KVSaveManager::checkUserLogInStateToDownload() {
    if (requestRunning()) return;
    if (auto* t = loadingText.get()) t->text = ZNGameManager::T("ac_downloading");
    showLoading();
    downloadData();
}

// The callback does not touch the save: it parks the record in gameDataFetched and raises one
// flag, gotoDownLoadFlag for a copy from a newer game version, savingData for one this build can
// take.
void KVSaveManager::downloadData() {
    Knock knock = knocker();
    auto fail = [knock] { knock([](KVSaveManager& p) { p.downloadDataFailFlag = true; }); };
    auto found = [knock, fail](const platform::CloudResult& r, std::vector<platform::CloudRecord> records) {
        // A failed query, no record and a record without the save itself end alike; has() is
        // reached only when a first record exists.
        if (!r.ok() || records.empty() || !records.front().has("GDEData")) return fail();
        platform::CloudRecord record = std::move(records.front());
        knock([record](KVSaveManager& p) {
            p.gameDataFetched = record;
            p.versionCloud = record.getText("version");
            // Against the version the uploads write, so a copy of this very build is never "newer".
            std::string running = p.engine().services().device->appVersion();
            (ZNDataManager::checkVersionGreaterThan(running, p.versionCloud) ? p.gotoDownLoadFlag : p.savingData) = true;
        });
    };
    KVCloudUpload::findAccountRecords(cloud(), engine().services().games, getUserUniqId(), found, [fail](const std::string& why) {
        platform::logWarning("account: the download cannot start: ", why);
        fail();
    });
}

void KVSaveManager::goToDownload() {
    // The inner call fills in the cloud's version, the outer one the running version: "{0} > {1}"
    // with 2.0 and 1.9 becomes "2.0 > 1.9".
    std::string message = replaced(replaced(ZNGameManager::T("downloadVersionHint"), "{0}", versionCloud), "{1}",
                                   engine().services().device->appVersion());
    platform::Ref<KVSaveManager> self(this);
    YWPopoutController::CreatePopoutAlert(
        "", message, kPopoutOrder, true, Alert::ConfrimMessage,
        [self](YWPopoutController&, Answer a) {
            auto* page = self.get();
            if (!page || a != Answer::OnConfirm) return;
            auto& e = page->engine();
            e.services().device->openUrl(e.settings().getString(kStorePageSetting, kStorePageDefault));
            page->downloadDataFailFlag = true;
        },
        "");
}

void KVSaveManager::onRecordFetched() {
    if (!gameDataFetched) return;
    // The length is part of savePlayerPrefsData's parameter type, so an array of another size does
    // not compile; both must change together.
    int settings[8];
    KVCloudUpload::readSettings(*gameDataFetched, settings);
    savePlayerPrefsData(gameDataFetched->getString("GDEData"), settings);
}

void KVSaveManager::savePlayerPrefsData(const std::string& save, const int (&v)[8]) {
    // A copy that does not decode, or cannot be written, changes nothing.
    if (!KVCloudUpload::takeCopy(save, v)) {
        // Leaving here does not start the cool-down, so a failed copy costs the player no waiting
        // time.
        hideLoading();
        return popOutFailMsg();
    }
    if (auto* cd = downloadCD.get()) {
        cd->saveRefreshTime();
        cd->initState();
    }
    GDEDataManager::Save();
    // The live records are still the old game's: until the restart nothing may be saved
    // over the downloaded one.
    GDEDataManager::HoldSavesUntilRestart();
    platform::Ref<KVSaveManager> self(this);
    YWPopoutController::CreatePopoutAlert(
        "", ZNGameManager::T("DOWNLOAD_DATA_SUCCESS_HINT"), kPopoutOrder, true, Alert::ConfrimMessage,
        [](YWPopoutController&, Answer a) {
            // The running engine is asked for directly, so quitting does not depend on this page
            // still being there.
            if (a == Answer::OnConfirm) platform::Engine::current().services().device->quit();
        },
        "");
}

// The cloud makes an account's user only at its first log-in with the installation's
// key; a user name and a shared password would let anyone sign up as anyone.
void KVSaveManager::registerUser() {
    std::string id = getUserUniqId();
    if (id.empty()) return;
    // The catch covers only a log-in that cannot start; one refused later arrives as ok == false
    // and is not logged here.
    try {
        KVCloudUpload::logInAccount(cloud(), engine().services().games, id, [id](bool ok) {
            if (ok) platform::logInfo("account: cloud user of ", id, " ready");
        });
    } catch (const platform::CloudError& err) {
        platform::logWarning("account: the cloud log-in cannot start: ", err.what());
    }
}

// Without VANTORELS_DEV_TOOLS the body is empty and a call does nothing.
void KVSaveManager::testUpload() {
#if VANTORELS_DEV_TOOLS
    platform::CloudRecord record("gameData");
    record.set("userName", TEST_USER_UPLAD_NAME);
    record.set("coin", 20);
    record.set("gem", 123456);
    try {
        cloud().save(record, [knock = knocker()](const platform::CloudResult& r, platform::CloudRecord saved) {
            if (!r.ok()) return;
            platform::logInfo("account: test record ", saved.objectId());
            knock([](KVSaveManager& p) { p.uploadDataSuccessFlag = true; });
        });
    } catch (const platform::CloudError& err) {
        platform::logWarning("account: the test upload cannot start: ", err.what());
    }
#endif
}

void KVSaveManager::DEBUG_SAVE_GDEData() {
#if VANTORELS_DEV_TOOLS
    if (!GDEDataManager::SaveByCloudStoreData("")) popOutFailMsg();
#endif
}
