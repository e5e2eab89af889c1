#pragma once
// The kingdom card: the kingdom's name, level, title and progress, a short record of
// play, and the upgrade that collects the kingdom levels the best level has earned
// (20 best levels each) for gems and, from level 10 on, potions. Renaming and sharing
// plug in through ZNHomeHooks.
#include "platform/engine/component.h"
#include "platform/engine/ref.h"

#include <array>
#include <string>

namespace platform {
class Button;
class FrameCycler;
class Image;
class Object;
class Text;
} // namespace platform
class ZNHomeScene;

class KVSharePanel : public platform::Component {
  public:
    static constexpr int kPotionId = 10092;
    static constexpr int kGemsPerLevel = 10;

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

    void showSharePanel();
    void closeBtnTapped();
    void upgradeKindomLvBtnTapped();
    // True while no upgrade is due (|B - 20k| < 20).
    static bool CheckUpgradeLv();
    void SetUpgradeBtn();
    void initSharePanel();
    void closeUpgradePanel();
    void renameBtnTapped();
    void ShareButtonTapped();

    static std::string getHintTextByKindomLv(int lv);
    // Play seconds as minutes, rounded to two decimals with halves to even.
    static std::string playMinutesText(int seconds);

  private:
    void grantPotions(int levels, int newShownLevel);
    std::string statistics() const;
};
