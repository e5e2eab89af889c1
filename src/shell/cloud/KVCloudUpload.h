#pragma once
// The one way a save goes up to the cloud record "gameData" of an account, for every
// uploader (the account page, the back key's exit, the publisher account switch):
// log the account in, find its record, set the save fields on it (or make it), save.
// Its invitation fields and anything else it holds are left as they are.
//
// What is uploaded is taken on the main thread when the upload starts; the answer comes
// back on the main thread, and only while `owner` (a component's life token) lives.
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace platform {
class CloudRecord;
struct CloudResult;
class CloudStore;
class Engine;
class GamesService;
} // namespace platform

class KVCloudUpload {
  public:
    struct Data {
        std::string account, save, version;
        int onlineTime = 0, gem = 0;
        bool withOnlineTimeAndVersion = true;
        std::vector<std::pair<const char*, int>> settings; // the eight, in record order
    };
    using Done = std::function<void(bool stored)>;
    using Next = std::function<void(bool ok)>;

    // The eight settings a record carries beside the save, in record order.
    static constexpr const char* kSettingFields[8] = {"firstTimePass100", "firstTimePass500",   "tut_reborn",
                                                      "tut_ending",       "JobsLockState",      "ForgeLockState",
                                                      "mainMissionProgress", "tut_reborn_enter_congress"};

    static Data gather(std::string account);
    static void readSettings(const platform::CloudRecord& record, int (&v)[8]);
    // Puts a downloaded save and its eight settings in place of the live ones (the
    // caller saves). False, with nothing changed, when the save does not decode or
    // cannot be written.
    static bool takeCopy(const std::string& save, const int (&v)[8]);
    // False (and nothing sent) when the account id or the save text is empty: a record
    // under no name would be shared by everyone, and an empty save would overwrite a
    // good copy. Otherwise the answer comes later, through `done`.
    static bool start(platform::Engine& engine, std::weak_ptr<const bool> owner, Data data, Done done);
    static platform::CloudRecord fill(platform::CloudRecord record, const Data& data);

    // Logs the store in as the account when the games service vouches for it, then runs
    // `next` (on the store's thread, or at once when there is nothing to log in). An
    // account the games service does not know goes on as whoever the store has.
    static void logInAccount(platform::CloudStore& cloud, const std::shared_ptr<platform::GamesService>& games,
                             const std::string& account, Next next);
    // Logs the account in, then finds its "gameData" records. A failed log-in reaches
    // `found` as a failed find; a find that cannot start calls `cannotStart` (from any
    // thread) with the reason.
    using Found = std::function<void(const platform::CloudResult&, std::vector<platform::CloudRecord>)>;
    static void findAccountRecords(platform::CloudStore& cloud, const std::shared_ptr<platform::GamesService>& games,
                                   const std::string& account, Found found,
                                   std::function<void(const std::string& why)> cannotStart);
};
