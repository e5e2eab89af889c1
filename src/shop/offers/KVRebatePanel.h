#pragma once
// The rebate panel: the charge list and the spending list of ten tiers each on two tabs,
// the two totals, and the countdown to the end of the spending window. When the window
// runs out while the panel is open the spending total goes back to 0.
#include "platform/engine/component.h"
#include "platform/engine/ref.h"

#include <string>
#include <vector>

namespace platform {
class Image;
class Object;
class Text;
}  // namespace platform
class KVBasicRedDotController;
class KVKnightReveal;
class KVSingleCharge;
class KVSingleConsumeGem;

class KVRebatePanel : public platform::Component {
  public:
    std::vector<platform::Ref<KVSingleCharge>> chargeItems;
    std::vector<platform::Ref<KVSingleConsumeGem>> consumeItems;
    std::vector<platform::Ref<platform::Image>> btnImgs;
    std::vector<std::string> btnSps;
    platform::Ref<platform::Object> consumePanel;
    platform::Ref<platform::Text> chargeNumText, consumeNumText, cdTimeText;
    int chargeNum = 0, consumeNum = 0;
    // The reward knight's animation and card.
    platform::Ref<KVKnightReveal> reveal;
    double remainT = -1;
    platform::Ref<KVBasicRedDotController> redDot;

    // Opens the town's rebate panel.
    static void open(platform::Engine& engine);

    void Update() override;

    void rebateBtnTapped();
    void initRebatePanel();
    void chargeBtnTapped();
    void consumeBtnTapped();
    void initChargePanel();
    void initConsumePanel();
    void closeBtnTapped();

  private:
    void selectTab(int tab);
};
