#pragma once
// One tier of the spending rebate: coins, potions and elf stones for gems spent while
// the spending window is open, and star-up stones on the upper tiers. Claimed once, ever.
#include "foundations/Number.h"
#include "platform/engine/component.h"
#include "platform/engine/ref.h"

#include <string>
#include <vector>

namespace platform {
class Button;
class Image;
class Text;
}  // namespace platform
class KVBasicRedDotController;

class KVSingleConsumeGem : public platform::Component {
  public:
    static constexpr int kElfStones[10] = {50, 300, 1000, 2000, 5000, 10000, 20000, 20000, 30000, 30000};
    struct Stones {
        int grade, num;
    };
    // Tiers 6 to 9 add star-up stones.
    static constexpr Stones kStones[10] = {{0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0},
                                           {0, 0}, {3, 50}, {3, 100}, {4, 100}, {4, 200}};

    int consumeIndex = 0;
    int currNum = 0;
    int reqNum = 0;
    Number rewardCoinNum;
    int rewardPotionID = 0, rewardPotionNum = 0, rewardElfStoneNum = 0;
    bool isRewardCanGet = false;
    platform::Ref<platform::Text> titleText, rewardText, getText;
    platform::Ref<platform::Button> rewardBtn;
    platform::Ref<platform::Image> btnImg;
    std::vector<std::string> btnBgSps;
    platform::Ref<KVBasicRedDotController> redDot;

    void initConsume();
    void getRewardBtnTapped();
};
