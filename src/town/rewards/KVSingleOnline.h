#pragma once
// One online-time cell of the sign-in panel: gems for minutes played today, paid once a
// day at each threshold. Its button is disabled while the reward can not be taken.
#include "foundations/ZNConstants.h"
#include "platform/engine/component.h"
#include "platform/engine/ref.h"

#include <string>
#include <vector>

namespace platform {
class Button;
class Image;
class Text;
} // namespace platform

class KVSingleOnline : public platform::Component {
  public:
    struct Threshold {
        int minutes, gems;
    };
    static constexpr Threshold kThresholds[7] = {{5, 5}, {10, 5}, {20, 5}, {30, 15}, {60, 15}, {90, 15}, {120, 30}};

    int onlineIndex = 0;
    int reqNum = 0;
    int rewardGemNum = 0;
    ZNConstants::SignUpType type = ZNConstants::SignUpType::Gem;
    bool isRewardCanGet = false;
    platform::Ref<platform::Button> rewardBtn;
    platform::Ref<platform::Image> btnImg, contentImg;
    std::vector<std::string> btnBgSps, contentSprites;
    platform::Ref<platform::Text> gemText, titleText, getText;

    void initOnlineItem();
    void getRewardBtnTapped();
    void getCoin(int amount);
    void getGem(int amount);
};
