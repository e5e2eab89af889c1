#pragma once
// One tier of the charge rebate: coins and potions for a charge total reached, and per
// tier star-up stones, suits of rarity-5 equipment, a battle potion or a reward knight.
// A tier is claimed once, ever; a full bag or roster refuses it and grants nothing.
#include "foundations/Number.h"
#include "platform/engine/component.h"
#include "platform/engine/ref.h"
#include "shop/offers/RebateRewards.h"

#include <string>
#include <vector>

namespace platform {
class Button;
class Image;
class Text;
}  // namespace platform
class KVBasicRedDotController;
class KVRebatePanel;

class KVSingleCharge : public platform::Component {
  public:
    // What a tier gives beyond its coins and potions, in the order it is granted.
    struct Extra {
        int stoneGrade = 0, stoneNum = 0;
        int suitLevel = 0, suitCount = 0;
        int knightStar = 0;
        int battlePotionId = 0, battlePotionNum = 0;
    };
    static const Extra& extra(int tier);

    int chargeIndex = 0;
    int currNum = 0;
    int reqNum = 0;
    Number rewardCoinNum;
    int rewardPotionID = 0, rewardPotionNum = 0;
    bool isRewardCanGet = false;
    platform::Ref<platform::Text> titleText, rewardText, getText;
    platform::Ref<platform::Button> rewardBtn;
    platform::Ref<platform::Image> btnImg;
    std::vector<std::string> btnBgSps;
    platform::Ref<KVRebatePanel> signUpPanel;
    platform::Ref<KVBasicRedDotController> redDot;

    void initCharge();
    void getRewardBtnTapped();

    // True when each of the three equipment bags has `num` free places.
    static bool canGetSuitReward(int num);
    static std::string extraText(int tier);

  private:
    // The first refusal of the claim's checks, in their order; empty when it may go on.
    std::string refusal() const;
    void getKnight(int starNum);
};
