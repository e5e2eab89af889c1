#pragma once
// One reward row of the invitation panel: row n needs n invited accounts; its reward is
// taken once, and only after the row above it.
#include "platform/engine/component.h"
#include "platform/engine/ref.h"

#include <string>

namespace platform {
class Button;
class Image;
class Text;
} // namespace platform
class KVInvitePanel;

class KVSingleInvite : public platform::Component {
  public:
    platform::Ref<KVInvitePanel> invitePanel;
    int reqNum = 1;
    platform::Ref<platform::Text> gemText, inviteText, GetText;
    platform::Ref<platform::Button> rewardBtn;
    platform::Ref<platform::Image> btnImg;
    std::string btnBgSps[2] = {"Sprites/UI/btn_claim", "Sprites/UI/btn_off"};
    bool isRewardGot = false;

    void initInvite();
    void getRewardBtnTapped();
};
