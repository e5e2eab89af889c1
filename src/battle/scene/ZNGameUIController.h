#pragma once
// The battle's own buttons: the three battle speeds with their unlocks and the boost
// bought by an advert (counted down in real time), the auto-battle button, the page
// that offers the boost, the home button and, in developer builds, the quick passes.
#include "platform/engine/component.h"
#include "platform/engine/ref.h"

#include <array>
#include <string>

namespace platform {
class Image;
class Object;
class Text;
}  // namespace platform

class ZNGameUIController : public platform::Component {
public:
    static constexpr float kBoostSeconds = 600;
    static constexpr float kTimeScales[3] = {1.5f, 2.0f, 4.0f};

    platform::Ref<platform::Image> imgAutoBattle, imgSpeed;
    std::array<std::string, 2> spsAutoBattle{};  // off, on
    std::string spAutoBattleLocked;               // with the lock badge, before level 20
    std::array<std::string, 3> spsSpeed{};
    std::array<std::string, 2> spsSpeedNoVip{};
    platform::Ref<platform::Text> autoBattleText, speed3ModeLeftTimeText;
    platform::Ref<platform::Object> debugPanel, autoBattleHint, adsPage, VIPInfoPage;
    int currentSpeed = 0;

    void Start() override;
    void Update() override;

    // Speeds 0..2 are free once the best level reaches 50 or a dimension exists.
    static bool speedsUnlocked();
    static bool autoBattleUnlocked();
    // "hh:mm:ss" of whole seconds.
    static std::string boostText(int seconds);

    void refreshSpeedBtn();
    void speedBtnTapped();
    void normalSpeedBtnTapped();
    void twoSpeedBtnTapped();
    void threeSpeedBtnTapped();
    void autoBattleBtnTapped();
    void WatchBattleSpeedSuccess();
    void enableSpeed3ModeSuccess();
    void purchaseVipSuccess();
    void CloseVipPage();
    void AdsBtnTapped();
    void BuyVipBtnTapped();
    void CloseVipInfoPage();
    void homeBtnTapped();
    void debugBtnTapped();
    void quickPass1LvBtnTapped() { quickPass(0); }
    void quickPass3LvBtnTapped() { quickPass(2); }
    void quickPass10LvBtnTapped() { quickPass(9); }
    void quickPass9LvBtnTapped() { quickPass(99); }

private:
    void quickPass(int levels);
    void showBoostText(bool shown, const std::string& text);
    void showAutoState();
    void watchAdsForBattleSpeed();
    bool autoShownLocked_ = false;
};
