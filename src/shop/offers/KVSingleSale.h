#pragma once
// One row of the daily sale: a bundle of materials for gems, bought up to its daily limit.
// The gems spent count for the spending rebate.
#include "platform/engine/component.h"
#include "platform/engine/ref.h"

#include <string>
#include <vector>

namespace platform {
class Button;
class Image;
class Text;
}  // namespace platform
class YWPlayerInfoController;

class KVSingleSale : public platform::Component {
  public:
    struct Row {
        int price, perDay;
        std::vector<int> ids;
        int count;
    };
    static constexpr int kRows = 10;
    static const Row& row(int index);
    static std::string rowText(int index);

    int saleIndex = 0;
    int reqGemNum = 0;
    int rewardMateriallNum = 0;
    std::vector<int> rewardIDs;
    int buyTimes = 0;
    platform::Ref<platform::Text> rewardText, reqGemText, buyTimeText;
    platform::Ref<platform::Image> reqGemImg, iconImg;
    std::vector<std::string> btnSps, iconSps;
    platform::Ref<platform::Button> buyBtn;
    platform::Ref<YWPlayerInfoController> playerInfoController;

    void initSale();
    void setRewardIds();
    void buyBtnTapped();
    // A developer's button: the materials without the gems and without a purchase counted.
    void DebugBuyBtnTapped();

  private:
    void grantMaterials();
};
