#pragma once
// The kingdom card: the kingdom's name, level, title and progress, a short record of
// play, and the upgrade that collects the kingdom levels the best level has earned
// (20 best levels each) for gems and, from level 10 on, potions; renaming the kingdom
// for gems, and sharing the card as a screenshot through the host. A share the host
// reports finished pays its one-time reward once.
#include "foundations/ZNConstants.h"
#include "platform/engine/component.h"
#include "platform/engine/ref.h"
#include "platform/engine/sequence.h"

#include <array>
#include <string>

namespace platform {
class Button;
class FrameCycler;
class Image;
class InputField;
class Object;
class Text;
} // namespace platform
class KVTutsController;
class ZNHomeScene;

class KVSharePanel : public platform::Component {
  public:
    static constexpr int kPotionId = 10092;
    static constexpr int kGemsPerLevel = 10;
    static constexpr int kRenameGems = 50;
    static constexpr int kShareRewardGems = 100;
    static constexpr const char* kObjectName = "SharePanel";
    static constexpr const char* kScreenshotName = "screenshot.png";

    platform::Ref<platform::Text> kingdomNameInfo1, kingdomLvText, kingdomTitleText, nextTitleText;
    platform::Ref<platform::Object> progressImg;
    platform::Ref<platform::Text> hintText, levelHintText, statsText, shareHintText;
    platform::Ref<platform::Image> portraitImg;
    std::array<std::string, 2> portraitSps;
    platform::Ref<platform::Button> upgradeBtn;
    platform::Ref<platform::FrameCycler> upgradeBtnAnim;
    platform::Ref<platform::Image> upgradeBtnImg;
    std::string upgradeBtnGreySp;
    platform::Ref<platform::Object> upgradePanel;
    platform::Ref<platform::Text> upgradeRewardText;
    platform::Ref<platform::Image> headlineImg;
    std::array<std::string, 3> headlineSps; // Simplified Chinese, Traditional Chinese, English
    platform::Ref<platform::Image> codeImg;
    std::array<std::string, 2> codeSps;
    platform::Ref<platform::Object> heroList;
    platform::Ref<ZNHomeScene> homeScene;

    // Sharing and renaming.
    bool shareFlag = false;
    ZNConstants::ShareType shareType = ZNConstants::ShareType::ALL;
    platform::Ref<platform::Object> weiboBtn, momentsBtn, weiboBtnText, momentsBtnText;
    platform::Ref<platform::Object> kingdomNamePanel, kingdomNameHint;
    platform::Ref<platform::Text> kingdomName;
    platform::Ref<platform::InputField> inputField;
    platform::Ref<KVTutsController> tutsController;

    KVSharePanel();
    void Awake() override;
    void Update() override;

    void showSharePanel();
    void closeBtnTapped();
    void upgradeKindomLvBtnTapped();
    // True while no upgrade is due (|B - 20k| < 20).
    static bool CheckUpgradeLv();
    void SetUpgradeBtn();
    void initSharePanel();
    void closeUpgradePanel();
    void renameBtnTapped();
    void closeRenamePanel();
    void getRandomNameBtnTapped();
    void confirmNameBtnTapped();
    void infoBtnTapped();
    void ShareButtonTapped();
    platform::Sequence IEShareScreenShotAndroid();
    void refershWeiBoWechatMoments();
    bool InitNotificator();
    // The host's answer to "ShareApp"; counts only for the share this panel started.
    void ShareResult(const std::string& result);

    static std::string getHintTextByKindomLv(int lv);
    // Play seconds as minutes, rounded to two decimals with halves to even.
    static std::string playMinutesText(int seconds);

  private:
    void grantPotions(int levels, int newShownLevel);
    void payShareReward();
    bool shareOutstanding_ = false;
    std::string statistics() const;
};
