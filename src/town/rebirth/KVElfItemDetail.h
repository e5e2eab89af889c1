#pragma once
// The detail view of an elf-store good: its level, picture, effect, and the buy or
// upgrade button, for relic goods, rides and tools alike. The store's shine effect is switched off while it is open.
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
class KVSingleSpecialTool;
class KVElfStorePanel;

class KVElfItemDetail : public platform::Component {
  public:
    platform::Ref<KVSingleElfStoneItem> equipItem;
    platform::Ref<KVSingleRide> rideItem;
    platform::Ref<KVSingleSpecialTool> toolItem;
    bool isBuyRide = false, isBuyTool = false, isBuyCareer = false;
    platform::Ref<platform::Text> levelText, buyPriceText, itemName, itemDes, UpgradeText, UpgradeHintText;
    // For a ride: where and when it is ridden, which nothing else in the store says.
    platform::Ref<platform::Text> rideUseText;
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
    void showTool(KVSingleSpecialTool& tool);
    void initToolDetail();
    void refreshBtnStates();
    void buyBtnTapped();
    void closeBtnTapped();
};
