#pragma once
// Where the town's later parts plug into the home scene's start and upkeep. Each is
// bound by the part that owns it, in its register function; until then a call logs one
// line and the start goes on in its order.
#include "shell/game/HXHook.h"

namespace platform {
class Engine;
class Object;
}
class ZNHomeScene;
class KVSharePanel;
class YWPlayerInfoController;

struct ZNHomeHooks {
    // The two home video buttons: each check sets the scene's cool-down (remainT,
    // remainTCoin) and the button's look.
    HXHook<ZNHomeScene&> checkWatchVideoBtn{"checkWatchVideoBtn"};
    HXHook<ZNHomeScene&> checkWatchVideoCoinBtn{"checkWatchVideoCoinBtn"};
    HXHook<ZNHomeScene&> watchVideoBtnTapped{"watchVideoBtnTapped"};
    HXHook<ZNHomeScene&> watchVideoCoinBtnTapped{"watchVideoCoinBtnTapped"};
    // The shop's panels of the town, built into the home canvas with the scene.
    HXHook<ZNHomeScene&, platform::Object&> buildShopPanels{"shop panels"};
    // The interstitial check once the scene has opened.
    HXHook<ZNHomeScene&> checkInteAds{"checkInteAds"};
    // The novice pack's button, shown while its badge is.
    HXHook<ZNHomeScene&> noviceBtnTapped{"noviceBtnTapped"};
    HXHook<ZNHomeScene&> initRebornInfoPanel{"initRebornInfoPanel"};
    HXHook<ZNHomeScene&> checkUserSubscribeState{"checkUserSubscribeState"};
    HXHook<ZNHomeScene&> initChargeGiftState{"initChargeGiftState"};
    HXHook<ZNHomeScene&> initManaGiftPanel{"initManaGiftPanel"};
    HXHook<ZNHomeScene&> chargeGiftBtnTapped{"chargeGiftBtnTapped"};
    // Opens the daily sign-in panel.
    HXHook<ZNHomeScene&> signUpBtnTappped{"signUpBtnTappped"};

    // The panels the town's buttons and the hub open, once their gates passed; each
    // binder sizes, fills and fades in its own panel.
    HXHook<> jobsPanel{"jobs panel"};
    HXHook<> forgePanel{"forge"};
    HXHook<> storePanel{"goods store"};
    HXHook<> fieldPanel{"field map"};
    HXHook<> skillTemple{"skill temple"};
    HXHook<> decorationPanel{"building upgrade panel"};
    HXHook<> congressPanel{"congress panel"};
    HXHook<> knightList{"knight list"};
    HXHook<> bagPanel{"bag"};
    // The knight improvement screen on one of its tabs.
    static constexpr int kTrainingTab = 1, kAwakeningTab = 3, kPromotionTab = 4;
    HXHook<int> knightImprovePanel{"knight improvement screen"};
    // The knight replacement panel, which checks its own gate.
    HXHook<> replacePanel{"knight replacement"};
    HXHook<> showTutField{"field tutorial"};
    HXHook<> showTutSkillTemple{"temple tutorial"};
    // The purchase panel the top bar's store button opens, built under the home canvas.
    HXHook<ZNHomeScene&, YWPlayerInfoController&, platform::Object&> buildPurchasePanel{"purchase panel"};
    // The edition's double-coin entries and their panel.
    HXHook<ZNHomeScene&> refreshDoubleCoin{"refreshDoubleCoin"};

    // The kingdom card's knight line-up.
    HXHook<KVSharePanel&> showHeroesToShare{"showHeroesToShare"};

    static ZNHomeHooks& of(platform::Engine& engine);
};
