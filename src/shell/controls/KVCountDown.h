#pragma once
// A cool-down button: after a use it stays dimmed and disabled for refreshDuration
// seconds, showing the time left as hh:mm:ss. The last use is kept in the settings store
// under TAG + "RefreshTime" as "yyyyMMddHHmmss" of the game clock, so the cool-down
// outlasts the run; the countdown itself is rebuilt by initState.
#include "platform/engine/component.h"
#include "platform/engine/ref.h"

#include <string>

namespace platform {
class Button;
class CanvasGroup;
class Text;
} // namespace platform

class KVCountDown : public platform::Component {
  public:
    int refreshDuration = 1200; // seconds; 0 or less turns the component off
    std::string TAG = "upoadData";
    float remainT = -1; // counting while >= 0
    platform::Ref<platform::Button> cdBtn;
    platform::Ref<platform::CanvasGroup> cg;   // optional
    platform::Ref<platform::Text> cdTimeText; // optional: without it the button is left alone

    std::string storageKey() const { return TAG + "RefreshTime"; }
    void initState();
    void refreshBtnState(bool showBtn);
    void saveRefreshTime();
    bool usable() const;

    void Update() override;

  private:
    void showRemaining();
};
