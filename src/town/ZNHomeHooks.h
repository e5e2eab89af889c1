#pragma once
// Where the town's later parts plug into the home scene's start and upkeep. Each is
// bound by the part that owns it, in its register function; until then a call logs one
// line and the start goes on in its order.
#include "shell/HXHook.h"

namespace platform {
class Engine;
}
class ZNHomeScene;
class KVSharePanel;

struct ZNHomeHooks {
    // The two home video buttons: each check sets the scene's cool-down (remainT,
    // remainTCoin) and the button's look.
    HXHook<ZNHomeScene&> checkWatchVideoBtn{"checkWatchVideoBtn"};
    HXHook<ZNHomeScene&> checkWatchVideoCoinBtn{"checkWatchVideoCoinBtn"};
    HXHook<ZNHomeScene&> watchVideoBtnTapped{"watchVideoBtnTapped"};
    HXHook<ZNHomeScene&> watchVideoCoinBtnTapped{"watchVideoCoinBtnTapped"};
    // The novice pack's button, shown while its badge is.
    HXHook<ZNHomeScene&> noviceBtnTapped{"noviceBtnTapped"};
    HXHook<ZNHomeScene&> initRebornInfoPanel{"initRebornInfoPanel"};
    HXHook<ZNHomeScene&> checkUserSubscribeState{"checkUserSubscribeState"};
    HXHook<ZNHomeScene&> initChargeGiftState{"initChargeGiftState"};
    HXHook<ZNHomeScene&> initManaGiftPanel{"initManaGiftPanel"};
    HXHook<ZNHomeScene&> chargeGiftBtnTapped{"chargeGiftBtnTapped"};
    // Opens the daily sign-in panel.
    HXHook<ZNHomeScene&> signUpBtnTappped{"signUpBtnTappped"};

    // The kingdom card's rename, share and knight line-up.
    HXHook<KVSharePanel&> renameBtnTapped{"renameBtnTapped"};
    HXHook<KVSharePanel&> ShareButtonTapped{"ShareButtonTapped"};
    HXHook<KVSharePanel&> refershWeiBoWechatMoments{"refershWeiBoWechatMoments"};
    HXHook<KVSharePanel&> showHeroesToShare{"showHeroesToShare"};

    static ZNHomeHooks& of(platform::Engine& engine);
};
