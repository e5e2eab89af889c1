/*
 * Sends role events to the host by name, with the role's details as text arguments. The public
 * submit methods all end in summbit, which checks the channel first, so other editions touch
 * neither the host nor the player data there.
 */
#include "shell/game/KVSubmitController.h"

#include "platform/engine/engine.h"
#include "platform/engine/log.h"
#include "platform/engine/wall_clock.h"
#include "platform/services/services.h"
#include "rules/ZNDataManager.h"
#include "shell/game/ZNGameManager.h"

// Whole seconds; the division drops the rest, so 1,999 ms gives "1".
std::string KVSubmitController::getCurrUnixTime() { return std::to_string(engine().clock().unixMillis() / 1000); }

bool KVSubmitController::InitGP() {
    // Only success is remembered; a failure is tried again at the next report.
    if (hasActivity_) return true;
    auto& host = engine().services().host;
    if (!host) {
        platform::logInfo("Merrow Init GP Not Found");
        return false;
    }
    if (!host->available()) {
        platform::logInfo("Merrow Init GP Fail");
        return false;
    }
    hasActivity_ = true;
    return true;
}

void KVSubmitController::createRoleSubmit() {
    if (ZNGameManager::Instance().channelType == ZNConstants::ChannelType::TORVEN)
        ZNDataManager::Instance().playerData->set_roleCreateUnixTime(getCurrUnixTime());
    // Sent after the stamp above, so the report carries the new creation time.
    summbit("createRoleSubmit");
}

void KVSubmitController::summbit(const std::string& type) {
    if (ZNGameManager::Instance().channelType != ZNConstants::ChannelType::TORVEN || !InitGP()) return;
    auto& dm = ZNDataManager::Instance();
    auto& player = *dm.playerData;
    if (player.WQAccount().empty() || player.kingdomName().empty()) {
        platform::logInfo("Merrow 角色没有创建完");
        return;
    }
    // Fills in a missing time only, so later reports repeat the same one.
    if (player.roleCreateUnixTime().empty()) player.set_roleCreateUnixTime(getCurrUnixTime());
    engine().services().host->call(
        type, {std::to_string(dm.GetDimension()), player.WQAccount(), player.kingdomName(), player.roleCreateUnixTime()});
}
