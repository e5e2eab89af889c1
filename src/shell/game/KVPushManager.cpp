/*
 * Chooses one step of the notice sequence at each pause, using marks kept in settingData, and
 * saves when a mark changes. With notices on and no marks set, the first pause takes the 10-minute
 * notice, the second the 20-minute one, and later pauses the daily one. KVAndroidPush flips the
 * enablePush setting that the pause handler tests.
 */
#include "shell/game/KVPushManager.h"

#include "data/GDEDataManager.h"
#include "platform/engine/log.h"
#include "platform/ui/text.h"
#include "rules/ZNDataManager.h"
#include "shell/game/ZNGameManager.h"

namespace {
KVPushManager::Notice notice(const char* title, const char* text) {
    return {ZNGameManager::T(title), ZNGameManager::T(text)};
}
}  // namespace

KVPushManager::Notice KVPushManager::pushNotiAfter10Min() { return notice("NOTI_TITLE_HERO", "NOTI_1"); }
KVPushManager::Notice KVPushManager::pushNotiAfter20Min() { return notice("NOTI_TITLE", "NOTI_2"); }
KVPushManager::Notice KVPushManager::pushNotiDaily() { return notice("NOTI_TITLE", "NOTI_3"); }
void KVPushManager::clearPush() { platform::logInfo("notices: cleared"); }

void KVPushManager::OnApplicationPause(bool paused) {
    platform::logInfo(paused ? "notices: the game is paused" : "notices: the game resumes");
    if (!paused) return;
    auto* dm = ZNDataManager::InstanceIfExists();
    // playerData is not read here, but this pause can end in a save, and the title-scene save
    // makes the same check first.
    if (!dm || !dm->settingData || !dm->playerData) return;
    auto& s = *dm->settingData;
    if (!s.enablePush()) return;
    bool changed = false;
    // This step does not replace the choice below: a first pause sets both PushPermission and
    // PushNoti10.
    if (!s.PushPermission()) {
        s.set_PushPermission(1);
        changed = true;
        pushNotiAfter10Min();
    }
    if (!s.PushNoti10()) {
        s.set_PushNoti10(1);
        changed = true;
        pushNotiAfter10Min();
    } else if (!s.PushNoti20()) {
        s.set_PushNoti20(1);
        changed = true;
        pushNotiAfter20Min();
    } else {
        pushNotiDaily();
    }
    // The pause save of the scene may already have run this pause: a process killed in
    // the background must not pick the same notice again at its next pause.
    if (changed) GDEDataManager::Save();
}

void KVPushManager::OnApplicationFocus(bool focused) {
    platform::logInfo(focused ? "notices: the game has the focus" : "notices: the game lost the focus");
    // Losing the focus is only logged; choosing a notice belongs to the pause handler.
    if (focused) clearPush();
}

// settingData must be loaded before the panel starts, because Start calls this at once.
void KVAndroidPush::UpdatePushState() {
    if (auto* t = stateText.get()) t->text = ZNGameManager::T(ZNDataManager::Instance().settingData->enablePush() ? "ON" : "OFF");
}

void KVAndroidPush::pushBtnTapped() {
    auto& s = *ZNDataManager::Instance().settingData;
    s.set_enablePush(!s.enablePush());
    // Refreshed after the flip, so the label shows the new state.
    UpdatePushState();
}
