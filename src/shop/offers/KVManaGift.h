#pragma once
// The mana gift: random potions of two sets and one material sold for gems while its
// time window is open; the town's button shows only then.
#include "platform/engine/component.h"
#include "platform/engine/ref.h"

#include <string>

namespace platform {
class Object;
class Text;
}  // namespace platform
class YWPlayerInfoController;

class KVManaGift : public platform::Component {
public:
    // The window's end when the first run has not chosen one.
    static constexpr const char* kFixedEnd = "20190530235959";
    static constexpr int kPotionSet1[4] = {10078, 10081, 10084, 10087};
    static constexpr int kPotionSet2[4] = {10080, 10083, 10086, 10089};
    static constexpr int kMaterial = 10072;
    static constexpr int kPrice1 = 98, kPrice2 = 498, kPrice3 = 298;

    double remainT = -1;  // seconds left; negative stops the countdown
    bool activityState = false;
    platform::Ref<platform::Text> cdTimeText;
    platform::Ref<platform::Object> manBtn;
    platform::Ref<platform::Object> panel;  // the offer's panel; the countdown runs while it is closed
    platform::Ref<YWPlayerInfoController> playerInfoController;

    void Update() override;
    void initManaGiftPanel();
    void manaBtnTapped();
    void closeBtnTapped();
    void buyBtn1Tapped();
    void buyBtn2Tapped();
    void buyBtn3Tapped();

    // Whole seconds as hours:minutes:seconds, with the days in front past 24 hours.
    static std::string countdownText(long long seconds);
    // The panel "ManaGiftPanel" under the canvas, closed, its town button, and the
    // always active "ManaGift" that counts down.
    static KVManaGift& build(platform::Object& canvas);

private:
    bool pay(int gems, bool needsPotionPlace);
    void buyPotion(const int (&set)[4], int price);
};
