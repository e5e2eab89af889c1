#pragma once
// The detail view of an elf-store good: its level, picture, effect, and the buy or
// upgrade button. The store's shine effect is switched off while it is open.
#include "platform/engine/component.h"
#include "platform/engine/ref.h"

#include <string>

namespace platform {
class Image;
class Object;
class Text;
} // namespace platform
class KVSingleElfStoneItem;
class KVSingleRide;
class KVElfStorePanel;

class KVElfItemDetail : public platform::Component {
  public:
    platform::Ref<KVSingleElfStoneItem> equipItem;
    platform::Ref<KVSingleRide> rideItem;
    bool isBuyRide = false, isBuyTool = false, isBuyCareer = false;
    platform::Ref<platform::Text> levelText, buyPriceText, itemName, itemDes, UpgradeText, UpgradeHintText;
    platform::Ref<platform::Image> itemImg, frameImg;
    platform::Ref<platform::Object> buyBtn, shinyCamera;
    platform::Ref<KVElfStorePanel> storePanel;

    // The translated description filled with the value at this level, the gain since
    // level 1 in brackets above it; the hint is set alongside.
    static std::string GetDes(const std::string& description, const std::string& special, int upLv,
                              std::string* hint = nullptr);

    void showRelic(KVSingleElfStoneItem& item);
    void initStoreItemDetail();
    void showRide(KVSingleRide& ride);
    void initRideDetail();
    void refreshBtnStates();
    void buyBtnTapped();
    void closeBtnTapped();
};
