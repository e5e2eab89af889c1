#pragma once
// The first-charge gift: once any gem pack has been bought, a five-star priest, coins and
// materials, claimed once. Everything is granted and saved at the tap; the timed reveal
// that follows only shows it, so closing the panel or tapping again loses or doubles nothing.
#include "platform/engine/component.h"
#include "platform/engine/ref.h"
#include "platform/engine/sequence.h"

namespace platform {
class Object;
class Text;
}  // namespace platform
class KVHeroInfo;
class YWPlayerInfoController;

class KVChargeGift : public platform::Component {
public:
    static constexpr int kCoins = 58888;
    static constexpr int kMaterials[4] = {10001, 10006, 10011, 10016};
    static constexpr int kMaterialNum = 100;

    platform::Ref<platform::Object> ChargeGiftBtn, GetBtn, getKnightAnim;
    platform::Ref<platform::Text> GetText;
    platform::Ref<KVHeroInfo> rareHeroInfoPanel;
    platform::Ref<YWPlayerInfoController> playerInfoController;

    static bool checkChargeGemState();
    void initChargeGiftState();
    void chargeGiftBtnTapped();
    void closeBtnTapped();
    void chargeGotBtnTapped();
    // Experience of a knight of that star: uniform within the star's range.
    static int getRandomExpByLevel(int lv);

    // The panel "ChargeGiftPanel" under the canvas, closed, with its knight card.
    static KVChargeGift& build(platform::Object& canvas);

private:
    void getRandomRareKnightPriest();
    platform::Sequence IEGet5StarKnightPriest();
};
