#pragma once
// The publisher edition's start-up check on the title: when the save on the device is not
// bound to the publisher account now signed in, the account's cloud record decides
// whether the local save stays, the cloud copy replaces it, or a fresh kingdom begins.
// Nothing is replaced or wiped without a copy kept first, and a failed request changes
// nothing: the start button can be tapped again.
#include "platform/engine/component.h"
#include "platform/engine/ref.h"
#include "platform/engine/sequence.h"
#include "platform/services/cloud_store.h"

#include <filesystem>
#include <optional>
#include <string>

namespace platform {
class Object;
class Text;
} // namespace platform
class KVStartScene;

class KVTorVenCloudStore : public platform::Component {
  public:
    // The cloud copy is taken from this many play seconds above the local save on.
    static constexpr long long kMorePlaySeconds = 60;
    enum class Decision { KeepLocal, TakeCloud, NewerVersion };

    platform::Ref<platform::Object> loadingPanel;
    platform::Ref<platform::Text> loadingText;
    platform::Ref<KVStartScene> startScene;
    bool canEnterGameFlag = false;
    std::optional<platform::CloudRecord> gameDataFetched;
    std::string versionCloud;
    bool savingData = false, gotoDownLoadFlag = false, downloadDataFailFlag = false, requestFailed = false;

    void Update() override;

    void downloadData();
    std::string getUserUniqId() const;
    void showLoading();
    void hideLoading();
    void popOutMsg(const std::string& text);
    void goToDownload();
    void enterGame(float delayTime) { startCoroutine(IEEnterGame(delayTime)); }
    void enterGameWithEmptySaveData(const std::string& kingdomName);
    // Does nothing in this edition; the periodic save calls it.
    void uploadData() {}

    // The choice for a found cloud copy; play times compared in 64 bits.
    static Decision decide(long long cloudOnline, long long localOnline, const std::string& account,
                           const std::string& boundAccount, bool cloudNewer);
    // Where the save bound to `account` is kept before it is replaced or wiped: beside the
    // save, named for the account (only letters, digits, '-' and '_' of it).
    static std::filesystem::path accountBackupPath(const std::string& account);

    platform::Sequence IESaveData();
    platform::Sequence IEEnterGame(float delayTime);

  private:
    void onCloudRecord();
    void onNoCloudSave();
    void wipeLocalSave();
    static void keepAccountBackup(const std::string& account);
};
