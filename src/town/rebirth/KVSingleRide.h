#pragma once
// A ride: bought and upgraded with elf stones in the elf store, used from the level
// select's ride panel to skip levels toward the best level for coins, then resting for
// its cool-down. One class serves as the store cell and as the panel's use cell.
#include "foundations/Number.h"
#include "platform/engine/component.h"
#include "platform/engine/ref.h"
#include "rules/ZNRecordKinds.h"

#include <string>
#include <vector>

namespace platform {
class Image;
class Object;
class Text;
} // namespace platform
class KVCountDown;
class KVElfItemDetail;
class KVRidePanel;

class KVSingleRide : public platform::Component {
  public:
    using RideType = ZNRideType;
    struct Row {
        const char* name;
        int basicLv;
        int buyPrice, coinNum;
    };
    static const Row& row(RideType type);

    RideType type = RideType::ride1;
    bool isSold = false;
    int itemUpLv = 0;
    int maxUpLevel = 9;
    int itemAddPerLv = 10;
    int basicLv = 0;
    Number buyPrice, coinNum;
    platform::Ref<platform::Image> img;
    std::vector<std::string> iconSps;
    platform::Ref<platform::Text> nameText, buyPriceText, passLvText, coinText, rideLvText;
    platform::Ref<platform::Object> passBtn, cdTrans;
    platform::Ref<KVCountDown> countDown;
    platform::Ref<KVElfItemDetail> elfstoneItemDetail;
    platform::Ref<KVRidePanel> ridePanel;

    // buyPrice × lv + 10 × lv + (lv − 1)², lv the level reached.
    static Number getUpLvPrice(const Number& price, int lv);
    Number currentPrice() const { return isSold ? getUpLvPrice(buyPrice, itemUpLv + 1) : buyPrice; }
    int skip() const { return basicLv + itemAddPerLv * itemUpLv; }

    void initRide();
    void BtnTapped();
    void buyBtnTapped();
    void initRideUse();
    void useBtnTapped();
    // A cool-down that ends while the panel is open redraws the cell.
    void Update() override;

  private:
    void readRecord();
    void ride(int to);
};
