#pragma once
// The forge of the castle town: tab 0 forges weapons, armour, rings and potions from
// materials and shows the forge level with its experience bar and the purchase of the
// missing experience; tab 1 hosts the equipment upgrade. The panel keeps no state of its
// own between openings: every refresh rebuilds it from the saved forge experience.
#include "foundations/ZNConstants.h"
#include "platform/engine/component.h"
#include "platform/engine/ref.h"
#include "platform/engine/sequence.h"
#include "shell/game/HXHook.h"

#include <array>
#include <string>

namespace platform {
class Button;
class Engine;
class Image;
class Object;
class Text;
} // namespace platform
class KVBagPanel;
class KVEquipUpPanel;
class KVForgeMaterial;
class KVReddotForge;
class YWPlayerInfoController;
class ZNEquipSelect;

class KVForgePanel : public platform::Component {
  public:
    using Kind = ZNConstants::ForgeType;
    static constexpr int kMaxLevel = 10;
    struct Hooks {
        // The sale panel of the get-material button.
        HXHook<> salePanel{"sale panel from the forge"};
    };
    static Hooks& hooks(platform::Engine& engine);
    static KVForgePanel* find(platform::Engine& engine);
    // Opens the panel; on the kind whose materials suffice when asked, else on weapons.
    static KVForgePanel* open(platform::Engine& engine, bool onReadyKind);

    int forgeLv = 1;
    int forgeUpgradeCoin = 0;
    int forgeUpgradeGem = 0;
    float EVERY_LEVEL_UP_TIME = 0.5f;

    platform::Ref<platform::Object> forgeMaterialLayer, forgeUpgradePanel;
    platform::Ref<KVForgeMaterial> forgeMaterial;
    platform::Ref<KVEquipUpPanel> equipUpPanel;
    platform::Ref<platform::Text> forgeLevel, forgeUpgradeCoinNum, forgeUpgradeGemNum, expText, forgeTitleText, CrossInfo;
    platform::Ref<platform::Object> expForeImg, CrossInfoButton;
    std::array<platform::Ref<platform::Image>, 4> typeBtnImages;
    std::array<platform::Ref<platform::Button>, 4> typeBtns;
    std::array<platform::Ref<platform::Image>, 2> tabs;
    std::array<platform::Ref<platform::Object>, 2> tabPanels;
    std::array<platform::Ref<platform::Button>, 2> btns;
    std::array<std::string, 2> sps;
    platform::Ref<KVReddotForge> redDotController;
    platform::Ref<ZNEquipSelect> equipSelect;
    platform::Ref<KVBagPanel> bagPanel;
    platform::Ref<YWPlayerInfoController> playerInfoController;

    void initForgePanel();
    void forgeMaterialEnoughBtnTapped();
    void forgeHandheldBtnTapped() { openKind(Kind::Handheld); }
    void forgeArmorBtnTapped() { openKind(Kind::Armor); }
    void forgeStoneBtnTapped() { openKind(Kind::Stone); }
    void forgePotionBtnTapped() { openKind(Kind::Potion); }
    void tap1BtnTapped();
    void tap2BtnTapped();
    void upgradeBtnTapped();
    void addForgeExp();
    void closeBtnTapped();
    void GetMaterial();
    void infoBtnTapped();
    void infoBtn2Tapped();

    // Prices of the experience missing to the next level at a level.
    static int getUpdgradeCoin(int lack, int level) { return lack * level * 10; }
    static int getUpdgradeGem(int lack, int level) { return level * (lack / 3); }
    int getUpdgradeCoin() const { return forgeUpgradeCoin; }
    int getUpdgradeGem() const { return forgeUpgradeGem; }
    void refreshProgressBar(int exp, int nextLvExp);
    void refreshBtns(int index);
    void setTypeBtnActived(int index);
    void ShowCrossInfoTip();
    void checkTut();

  private:
    void openKind(Kind kind);
    void buyLevel();
    float barScale() const;
    void setBarScale(float scale);
    platform::Sequence IEAddExpAnim();
};
