#pragma once
// Local notices: when the game goes to the background with notices on, the next notice
// is chosen (the 10-minute one first, then the 20-minute one, then the daily one) and its
// texts looked up; no notice service is scheduled here. Coming back clears them.
#include "platform/engine/ref.h"
#include "platform/engine/singleton.h"

#include <string>
#include <utility>

namespace platform {
class Text;
}

class KVPushManager : public platform::Singleton<KVPushManager> {
public:
    using Notice = std::pair<std::string, std::string>;  // title, text

    Notice pushNotiAfter10Min();
    Notice pushNotiAfter20Min();
    Notice pushNotiDaily();
    void clearPush();
    void requestPushPermission() {}
    bool InitNotificator() { return true; }

    void OnApplicationPause(bool paused) override;
    void OnApplicationFocus(bool focused) override;
};

// The notices switch of the settings panel.
class KVAndroidPush : public platform::Component {
public:
    platform::Ref<platform::Text> stateText;
    void UpdatePushState();
    void pushBtnTapped();

protected:
    void Start() override { UpdatePushState(); }
};
