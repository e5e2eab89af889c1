#pragma once
// One cell of the achievement panel: a lifetime counter against its goal, paid once.
#include "platform/engine/component.h"
#include "platform/engine/ref.h"

#include <string>

namespace platform {
class Button;
class CanvasGroup;
class Object;
class Text;
} // namespace platform
class KVAchievementPanel;

class KVSingleAchieve : public platform::Component {
  public:
    int id = 0;
    std::string achieveType;
    int achieveReqNum = 0, achieveCurrNum = 0;
    int achieveBonusGoldNum = 0, achieveBonusGemNum = 0;
    bool isAchieveFinished = false, isAchieveReceived = false;
    platform::Ref<KVAchievementPanel> achievePanel;
    platform::Ref<platform::Object> redDotAchieve, receivedImg, notFinishText;
    platform::Ref<platform::Text> titleText, desText, progressText, goldText, gemText, stateText;
    platform::Ref<platform::Button> achieveReceiveBtn;
    platform::Ref<platform::CanvasGroup> achieveReceiveGroup;

    void initAchieve();
    static int getAchieveCurrNum(const std::string& type);
    void achieveBtnTapped();
    // Pays `scale` times the reward and marks it received; a received achievement pays
    // nothing again.
    void GetRewards(int scale);
};
