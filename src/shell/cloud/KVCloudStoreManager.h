#pragma once
// The game centre's small cloud-save panel: the same "gameData" record and upload as the
// account page, under the game-centre player id, without the play time and version, the
// overlay, the cool-downs and the download backup. It shows the record's last update.
// Completions reach the main thread through the inbox and are handled one a frame.
#include "platform/engine/component.h"
#include "platform/engine/ref.h"
#include "platform/services/cloud_store.h"

#include <optional>
#include <string>

namespace platform {
class Text;
}

class KVCloudStoreManager : public platform::Component {
  public:
    std::string UserUniqId;
    bool uploadDataSuccessFlag = false, downloadDataFailFlag = false;
    platform::Ref<platform::Text> uploadDataTimeText;
    std::optional<platform::CloudRecord> downloaded; // handed over by the download
    std::optional<std::string> lastUploadTime;       // handed over by the time query

    void Start() override;
    void Update() override;

    std::string getUserUniqId();
    void refreshLastUploadDataTime();
    void uploadBtnTapped();
    void downloladBtnTapped();
    void checkUserLogInStateToUpload();
    void checkUserLogInStateToDownload();
    void uploadData();
    void downloadData();
    void savePlayerPrefsData(const std::string& save, const int (&settings)[8]);
    void popOutMsg(const std::string& text);
    void popUploadSuccessMsg();
    void popOutFailMsg();
    void deliveryGiftToAllUser() {}

    // The panel "GameCentreCloud" under `parent`: UploadBtn, DownloadBtn, UploadTimeText.
    static KVCloudStoreManager& build(platform::Object& parent);

  private:
    bool signedIn() const;
    void post(std::function<void(KVCloudStoreManager&)> fn);
};
