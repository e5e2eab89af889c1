/*
 * Reports the player's dimension to the host when the component starts, then hands the loading
 * panel to the back controller. A report that is refused or fails its checks just returns, so that
 * second step still takes place.
 */
#include "town/KVCrossDimensionSubmitt.h"

#include "platform/engine/engine.h"
#include "platform/engine/log.h"
#include "platform/services/services.h"
#include "rules/ZNDataManager.h"
#include "shell/KVAndroidBackController.h"
#include "shell/ZNGameManager.h"

#include <chrono>

void KVCrossDimensionSubmitt::Start() {
    // Dimension 0 sends no report.
    if (ZNDataManager::Instance().GetDimension() != 0) crossDimensionSubmit();
    auto& back = KVAndroidBackController::Instance();
    back.loadingPanel = loadingPanel;
    back.isExiting = false;
}

// TODO: call KVSubmitController::crossDimensionSubmit once it exists; until then this is
// its rule for this one report: the publisher edition only, and only for a created role.
void KVCrossDimensionSubmitt::crossDimensionSubmit() {
    if (ZNGameManager::Instance().channelType != ZNConstants::ChannelType::TORVEN) return;
    auto& host = engine().services().host;
    if (!host || !host->available()) {
        platform::logError("KVCrossDimensionSubmitt: no host activity");
        return;
    }
    auto& dm = ZNDataManager::Instance();
    auto& player = *dm.playerData;
    // An empty account or kingdom name counts as a role not yet created.
    if (player.WQAccount().empty() || player.kingdomName().empty()) {
        platform::logInfo("KVCrossDimensionSubmitt: the role is not created yet; no report");
        return;
    }
    // Stored only when empty, so later reports repeat the first time. Milliseconds become whole
    // seconds: 5999 gives 5.
    if (player.roleCreateUnixTime().empty())
        player.set_roleCreateUnixTime(std::to_string(engine().clock().unixMillis() / 1000));
    host->call("crossDimensionSubmit",
               {std::to_string(dm.GetDimension()), player.WQAccount(), player.kingdomName(), player.roleCreateUnixTime()});
}
