#pragma once
// The town's page of daily rewards: the seven-day sign-in, the daily sign-in, the
// chapter fund, the daily advert gems and the online-time rewards, with one claim button
// for the tabs that have a reward of the day. It keeps only the open tab; everything
// else lives in the settings record.
#include "platform/engine/component.h"
#include "platform/engine/ref.h"
#include "shell/game/HXHook.h"

#include <string>
#include <vector>

namespace platform {
class Engine;
class Image;
class Object;
class Text;
} // namespace platform
class KVBasicRedDotController;
class KVKnightReveal;
class KVSignUpItem;
class KVSingleFond;
class KVSingleOnline;
class KVSignUpPanel;

// The store's parts of the panel: the fund cells and price, and the advert for gems.
struct KVSignUpHooks {
    HXHook<KVSignUpPanel&> initFondItems{"fund cells"};
    HXHook<KVSignUpPanel&> refreshFondPrice{"fund price"};
    HXHook<KVSignUpPanel&> buyFond{"fund purchase"};
    static KVSignUpHooks& of(platform::Engine& engine);
};

class KVSignUpPanel : public platform::Component {
  public:
    enum Tab { SevenDay = 0, Daily = 1, Fund = 2, AdvertGems = 3, Online = 4 };
    static constexpr int kAdvertGems = 10;

    int signType = -1;
    std::vector<platform::Ref<platform::Image>> btnImgs;
    std::vector<platform::Ref<platform::Object>> signPanels;
    std::vector<std::string> btnSps;
    std::vector<platform::Ref<KVSignUpItem>> signUp7Items, signUpItems;
    std::vector<platform::Ref<KVSingleOnline>> onlineItems;
    std::vector<platform::Ref<KVSingleFond>> fondItems;
    platform::Ref<platform::Object> fondBuyBtn;
    platform::Ref<platform::Text> levelPrice, todayOnlineText;
    platform::Ref<platform::Image> grayScale;
    platform::Ref<KVBasicRedDotController> redDotSignUp, redDotOnline;
    platform::Ref<KVKnightReveal> reveal;
    float time = 1;
    float onlineTime = 0;

    // Opens the panel on the seven-day tab.
    static void open(platform::Engine& engine);

    void Awake() override;
    void Start() override;
    void Update() override;

    void initSignUpPanel();
    void btnTappedByIndex(int index);
    void refershGetrewardBtn(int index);
    void getSignUpReward();
    void watchDailyGemAdsSuccess();
    void getGem(int amount);
    void closeBtnTapped();
    void FondInfoBtnTapped();
    void buyFondSuccess();
    void refreshOnline();
    // Whether today's advert gems were taken; a stored day ahead of the clock counts as taken.
    static bool advertGemsTakenToday();
    bool claimGreyed() const { return greyed_; }

  private:
    void setGreyed(bool on);
    void checkBadge();
    void drawDays(int index);
    bool greyed_ = false;
    std::string drawnDay_; // the day the open tab's cells were drawn for
};
