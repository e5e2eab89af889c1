#pragma once
// One action for one of four payments: an ad ticket, a watched advert, a few gems or a
// price in coins. With a ticket held only the ticket face shows; otherwise a draw picks
// the advert face or the gem face. The action itself is `onSuccessEvent` (the advert
// face's reward reaches its owner through the advert controller instead).
#include "foundations/Number.h"
#include "foundations/ZNConstants.h"
#include "platform/engine/component.h"
#include "platform/engine/ref.h"

#include <functional>

namespace platform {
class Object;
class Text;
}  // namespace platform
class YWPlayerInfoController;

class KVCommonAdsBtn : public platform::Component {
public:
    platform::Ref<platform::Object> adsBtn, adsTicketBtn, gemBtn;
    platform::Ref<platform::Text> adsTicketsNumText, gemNumText, goldNumText;
    platform::Ref<YWPlayerInfoController> playerInfoController;
    int adsTicketsNum = 0;
    int gemNum = 2;
    Number goldNum = Number(2000);
    ZNConstants::AdsRewardType type = ZNConstants::AdsRewardType::UpgadeEquip;
    std::function<void()> onSuccessEvent;

    void initAdsBtn();
    bool checkIfShowAds();
    void refreshGoldUpgradePrice(int itemRarity);
    void adsTicketBtnTapped();
    void gemBtnTapped();
    void goldBtnTapped();

protected:
    void Start() override { initAdsBtn(); }

private:
    void succeeded();
};
