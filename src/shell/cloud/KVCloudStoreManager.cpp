/*
 * Runs the game-centre cloud panel: a button tap asks for confirmation, then sign-in is checked,
 * then KVCloudUpload carries out the transfer. Cloud callbacks do not touch the panel themselves;
 * they post to the engine's inbox under the panel's life token, and the posted step only sets a
 * flag or an optional. Update turns those into messages, a new label text or the replacement of
 * the local save. After a successful download saving is held, and confirming the message quits the
 * game.
 */
#include "shell/cloud/KVCloudStoreManager.h"

#include "data/GDEDataManager.h"
#include "foundations/DateTime.h"
#include "platform/engine/engine.h"
#include "platform/engine/log.h"
#include "platform/services/services.h"
#include "platform/ui/builder.h"
#include "rules/ZNDataManager.h"
#include "shell/cloud/KVCloudUpload.h"
#include "shell/popouts/YWPopoutController.h"
#include "shell/game/ZNGameManager.h"

using Alert = YWPopoutController::PopoutWindowAlertType;
using Answer = YWPopoutController::PopoutWindowAlertActionType;

namespace {
// The usual text is 19 characters and a terminator, so it fits the buffer; snprintf would cut
// anything longer rather than overrun it.
std::string shownTime(std::chrono::system_clock::time_point t) {
    DateTime d = DateTime::fromLocal(t);
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", d.year(), d.month(), d.day(), d.hour(), d.minute(),
                  d.second());
    return text;
}
} // namespace

void KVCloudStoreManager::post(std::function<void(KVCloudStoreManager&)> fn) {
    KVCloudStoreManager* self = this;
    engine().inbox().post(lifeToken(), [self, fn = std::move(fn)] { fn(*self); });
}

bool KVCloudStoreManager::signedIn() const {
    auto* gc = engine().services().gameCentre.get();
    return gc && gc->signedIn();
}

// Gives an empty id while nobody is signed in, even if one is already kept, and
// KVCloudUpload::start refuses an empty id. The service is asked only while UserUniqId is empty;
// signedIn has already shown that the pointer is not null.
std::string KVCloudStoreManager::getUserUniqId() {
    if (!signedIn()) return {};
    if (UserUniqId.empty()) UserUniqId = engine().services().gameCentre->playerId();
    return UserUniqId;
}

void KVCloudStoreManager::Start() {
    uploadDataSuccessFlag = false;
    downloadDataFailFlag = false;
    refreshLastUploadDataTime();
}

void KVCloudStoreManager::Update() {
    // Reads a flag and clears it in the same step, so each outcome is reported once.
    auto take = [](bool& flag) { return flag ? (flag = false, true) : false; };
    // The else chain handles one outcome per call. Whatever is set further down stays set for a
    // later frame, so two alerts are not opened together.
    if (take(uploadDataSuccessFlag)) {
        popUploadSuccessMsg();
    } else if (take(downloadDataFailFlag)) {
        popOutFailMsg();
    } else if (downloaded) {
        // The record is moved out and the optional reset before the save is replaced, so the next
        // frame does not apply the same download again.
        platform::CloudRecord r = std::move(*downloaded);
        downloaded.reset();
        int settings[8];
        KVCloudUpload::readSettings(r, settings);
        savePlayerPrefsData(r.getString("GDEData"), settings);
    } else if (lastUploadTime) {
        // The time is dropped even when the label is gone; otherwise this branch would be taken
        // again every frame.
        if (auto* t = uploadDataTimeText.get()) t->text = *lastUploadTime;
        lastUploadTime.reset();
    }
}

void KVCloudStoreManager::refreshLastUploadDataTime() {
    auto* label = uploadDataTimeText.get();
    if (!label) return;
    // Cleared before asking, so no old time remains if the player is signed out or the query
    // fails.
    label->text.clear();
    if (!signedIn()) return;
    KVCloudStoreManager* self = this;
    std::weak_ptr<const bool> life = lifeToken();
    auto& e = engine();
    // May run off the main thread, so it only formats the time and passes self on. The pointer is
    // used inside the posted step, which runs only while the life token is alive.
    auto found = [&e, self, life](const platform::CloudResult& r, std::vector<platform::CloudRecord> records) {
        if (!r.ok() || records.empty() || !records.front().updatedAt()) return;
        std::string when = shownTime(*records.front().updatedAt());
        e.inbox().post(life, [self, when] { self->lastUploadTime = when; });
    };
    // With no games service given, logInAccount goes straight on and the find runs as whoever the
    // store already has.
    KVCloudUpload::findAccountRecords(*e.services().cloud, nullptr, getUserUniqId(), found, [](const std::string& why) {
        platform::logWarning("game centre: the upload time cannot be asked: ", why);
    });
}

void KVCloudStoreManager::uploadBtnTapped() {
    // The answer can come after the panel is destroyed. The reference then yields null and the tap
    // is forgotten, where a captured raw pointer would dangle.
    platform::Ref<KVCloudStoreManager> self(this);
    YWPopoutController::CreatePopoutAlert("", ZNGameManager::T("UPLOAD_DATA_HINT"), 901, true, Alert::ConfrimOrCancel,
                                          [self](YWPopoutController&, Answer a) {
                                              if (auto* m = self.get(); m && a == Answer::OnConfirm)
                                                  m->checkUserLogInStateToUpload();
                                          },
                                          "con");
}

void KVCloudStoreManager::downloladBtnTapped() {
    platform::Ref<KVCloudStoreManager> self(this);
    YWPopoutController::CreatePopoutAlert("", ZNGameManager::T("DOWNLOAD_DATA_HINT"), 901, true, Alert::ConfrimOrCancel,
                                          [self](YWPopoutController&, Answer a) {
                                              if (auto* m = self.get(); m && a == Answer::OnConfirm)
                                                  m->checkUserLogInStateToDownload();
                                          },
                                          "con");
}

// Sign-in is tested after the confirmation, so signing out while the alert is open still ends in
// the message and not in an upload.
void KVCloudStoreManager::checkUserLogInStateToUpload() {
    if (!signedIn()) return popOutMsg(ZNGameManager::T("NOT_LOGIN_GAME_CENTER"));
    uploadData();
}

void KVCloudStoreManager::checkUserLogInStateToDownload() {
    if (!signedIn()) return popOutMsg(ZNGameManager::T("NOT_LOGIN_GAME_CENTER"));
    downloadData();
}

void KVCloudStoreManager::uploadData() {
    auto data = KVCloudUpload::gather(getUserUniqId());
    // With this off, fill leaves the record's onlineTime and version untouched.
    data.withOnlineTimeAndVersion = false;
    // Capturing this is sound because start delivers the answer through the inbox under the life
    // token. A failed upload sets the download's failure flag, as both end in the same message.
    bool started = KVCloudUpload::start(engine(), lifeToken(), std::move(data), [this](bool stored) {
        (stored ? uploadDataSuccessFlag : downloadDataFailFlag) = true;
    });
    // A refused start never calls the callback, so the failure has to be raised here or the tap
    // would bring no reaction.
    if (!started) downloadDataFailFlag = true;
}

// A failed find, an empty result, a record without "GDEData" and a find that cannot start all go
// through fail. It posts to the inbox because the callbacks may run on another thread. On success
// the first record is handed to Update.
void KVCloudStoreManager::downloadData() {
    auto& e = engine();
    KVCloudStoreManager* self = this;
    std::weak_ptr<const bool> life = lifeToken();
    auto fail = [&e, self, life] { e.inbox().post(life, [self] { self->downloadDataFailFlag = true; }); };
    auto found = [&e, self, life, fail](const platform::CloudResult& r, std::vector<platform::CloudRecord> records) {
        if (!r.ok() || records.empty() || !records.front().has("GDEData")) return fail();
        platform::CloudRecord record = std::move(records.front());
        e.inbox().post(life, [self, record] { self->downloaded = record; });
    };
    KVCloudUpload::findAccountRecords(*e.services().cloud, nullptr, getUserUniqId(), found, [fail](const std::string& why) {
        platform::logWarning("game centre: the download cannot start: ", why);
        fail();
    });
}

void KVCloudStoreManager::savePlayerPrefsData(const std::string& save, const int (&v)[8]) {
    // A copy that does not decode, or cannot be written, changes nothing.
    if (!KVCloudUpload::takeCopy(save, v)) return popOutFailMsg();
    // Must come before the hold: takeCopy leaves the saving to its caller, and once saves are held
    // the eight settings would no longer be written.
    GDEDataManager::Save();
    // The live records are the old game's: nothing may be saved over the download.
    GDEDataManager::HoldSavesUntilRestart();
    YWPopoutController::CreatePopoutAlert("", ZNGameManager::T("DOWNLOAD_DATA_SUCCESS_HINT"), 901, true,
                                          Alert::ConfrimMessage,
                                          [](YWPopoutController&, Answer a) {
                                              // The game keeps running on its old records until
                                              // the player confirms, which is the time the hold
                                              // covers.
                                              if (a == Answer::OnConfirm)
                                                  platform::Engine::current().services().device->quit();
                                          },
                                          "");
}

void KVCloudStoreManager::popOutMsg(const std::string& text) {
    YWPopoutController::CreatePopoutAlert("", text, 901, true, Alert::ConfrimMessage, {}, "");
}
void KVCloudStoreManager::popUploadSuccessMsg() { popOutMsg(ZNGameManager::T("UPLOAD_DATA_SUCCESS_HINT")); }
void KVCloudStoreManager::popOutFailMsg() { popOutMsg(ZNGameManager::T("OP_FAIL")); }

// Builds the panel with its two buttons and the time label. The button callbacks hold a reference
// that becomes null with the panel, not the component's address.
KVCloudStoreManager& KVCloudStoreManager::build(platform::Object& parent) {
    namespace ui = platform::ui;
    ui::Node panel = ui::panel(parent, "GameCentreCloud", {900, 400});
    auto& m = panel.add<KVCloudStoreManager>();
    platform::Ref<KVCloudStoreManager> self(m);
    auto& up = ui::button(panel, "UploadBtn", ZNGameManager::T("ac_upload"), [self] {
        if (auto* p = self.get()) p->uploadBtnTapped();
    }, {380, 100});
    ui::Node(up.gameObject()).at(-210, 60);
    auto& down = ui::button(panel, "DownloadBtn", ZNGameManager::T("ac_download"), [self] {
        if (auto* p = self.get()) p->downloladBtnTapped();
    }, {380, 100});
    ui::Node(down.gameObject()).at(210, 60);
    auto& time = ui::text(panel, "UploadTimeText", "", 30, platform::TextAnchor::MiddleCenter, platform::Color::white(),
                          {800, 60});
    ui::Node(time.gameObject()).at(0, -100);
    // Has to be set before Start runs, since refreshLastUploadDataTime returns at once without a
    // label.
    m.uploadDataTimeText = time;
    return m;
}
