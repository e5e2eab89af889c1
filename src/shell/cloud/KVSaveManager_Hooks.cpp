// What other parts of the shell ask of the cloud account: the settings panel's cool-down
// buttons and the invitation badge's count.
#include "platform/engine/engine.h"
#include "platform/engine/log.h"
#include "platform/engine/object.h"
#include "platform/services/services.h"
#include "shell/cloud/KVCloudUpload.h"
#include "shell/controls/KVCountDown.h"
#include "shell/badges/KVRedDots.h"
#include "shell/cloud/KVSaveManager.h"
#include "shell/pages/KVSettingPanel.h"

// The account hooks look up the services each time they are called, so they work while no account
// page exists. They hold the engine by reference and must not be called after it is gone.
void KVSaveManager::bindHooks(platform::Engine& engine) {
    KVSettingPanel::hooks(engine).initCountDown.bind([](platform::Object& button) {
        if (auto* cd = button.getComponent<KVCountDown>()) cd->initState();
    });
    auto& dots = KVRedDotHooks::of(engine);
    dots.isPlayerLogin = [&engine] {
        auto* g = engine.services().games.get();
        return g && g->signedIn();
    };
    dots.getUserUniqId = [&engine] {
        auto* g = engine.services().games.get();
        return g ? g->userId() : std::string();
    };
    // The return value says whether a query was started. For an empty account it is false and done
    // is not called; otherwise the result comes through done, possibly on another thread.
    dots.queryInviteCount = [&engine](const std::string& account, std::function<void(bool, std::optional<int>)> done) {
        if (account.empty()) return false;
        auto found = [done](const platform::CloudResult& r, std::vector<platform::CloudRecord> records) {
            // Keeps two cases apart: a good answer without a record gives (true, none), a failed
            // query gives (false, none).
            if (!r.ok() || records.empty()) return done(r.ok(), std::nullopt);
            done(true, static_cast<int>(records.front().getInt("inviteCodeNum")));
        };
        KVCloudUpload::findAccountRecords(*engine.services().cloud, engine.services().games, account, found,
                                          // May come from the store's thread, after this returned.
                                          [done](const std::string& why) {
                                              platform::logWarning("invite badge: ", why);
                                              done(false, std::nullopt);
                                          });
        return true;
    };
}
