#pragma once
// One best-level milestone of the pass-level rewards: unreached, reached and open, or
// received (stored, never cleared: each milestone pays once for the whole game).
#include "foundations/ZNConstants.h"
#include "platform/engine/component.h"
#include "platform/engine/ref.h"

#include <string>
#include <vector>

namespace platform {
class Image;
class Object;
class Text;
} // namespace platform
class KVActivityPanel;

class KVPassLvItem : public platform::Component {
  public:
    using SignUpType = ZNConstants::SignUpType;
    struct Milestone {
        int level;
        SignUpType type;
        int num;
    };
    static constexpr int kCount = 8;
    static const Milestone kMilestones[kCount];

    int lvIndex = 0;
    int reqLv = 0;
    SignUpType type = SignUpType::Gem;
    int rewardNum = 0;
    bool isCurrGetReward = false;
    bool isRewardReceived = false;
    platform::Ref<KVActivityPanel> activityPanel;
    platform::Ref<platform::Image> bgImg, contentImg;
    std::vector<std::string> bgSprites, contentSprites;
    platform::Ref<platform::Object> receivedImg, canReceivedAnim;
    platform::Ref<platform::Text> rewardNumText, lvText;

    void initPassLvRewardItem();
    void getReawrd();
    void getKnight();
    void getCoin(int amount);
    void getGem(int amount);
};
