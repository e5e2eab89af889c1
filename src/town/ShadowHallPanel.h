#pragma once
// The shadow hall: the assassin's unlock quest in three stages, one tab each. A stage's
// tab opens once the stages before it are done; completing the third unlocks the
// career. The stage lives in the player record (`AssassinLv`).
#include "platform/engine/component.h"
#include "platform/engine/ref.h"

#include <array>
#include <string>
#include <vector>

namespace platform {
class Engine;
class Image;
class Object;
class Text;
} // namespace platform
class FightingTavernItem;

class ShadowHallPanel : public platform::Component {
  public:
    static constexpr int kStoneCost = 5000, kStoneStep = 5, kFull = 100;
    static constexpr int kStage1Need = 40, kStage2Need = 100;
    static constexpr std::array<int, 3> kStage1Materials{10080, 10081, 10082};
    static constexpr int kGiftMaterial = 10079;
    // Opens the hall, for the later careers' panel.
    static void open(platform::Engine& engine);

    platform::Ref<platform::Object> hereSelectPanel; // the later careers' panel to return to
    std::string selectImage, defaultImage;
    std::vector<platform::Ref<platform::Object>> tabs, tabBtnLockImage;
    std::vector<platform::Ref<platform::Image>> tabBtn;
    platform::Ref<platform::Object> enterBtn, infoPanel;
    platform::Ref<platform::Text> enterBtnLabel;
    int selectIndex = 0;
    std::vector<platform::Ref<FightingTavernItem>> tab1Items;
    std::array<std::array<platform::Ref<platform::Text>, 3>, 3> giftTexts; // [tab][gift]
    std::vector<std::vector<platform::Ref<platform::Text>>> tab2Needs;
    std::vector<platform::Ref<platform::Object>> tab2Finish;
    std::vector<std::vector<int>> tab2NeedItemId{
        {10058, 10063, 10048, 10053}, {10059, 10064, 10049, 10054}, {10060, 10065, 10050, 10055}};
    platform::Ref<platform::Image> progressImage;
    platform::Ref<platform::Text> progressText;
    platform::Ref<platform::Object> finishImage, addButton;
    std::array<int, 3> _tab1GiftNum{5, 50, 50000}, _tab2GiftNum{5, 50, 50000}, _tab3GiftNum{5, 50, 5};

    static int ShadowHallLevel();

    void OnEnable() override;
    void Refresh();
    void SelectBtnTapped(int id);
    void EnterBtnTapped();
    void UseStoneBtnTapped();
    void CloseBtnTapped();
    void ReturnBtnTapped();
    void InfoBtn();
    void CloseInfoPanelBtnTapped();

  private:
    void RefreshTab1();
    void RefreshTab2();
    void RefreshTab3();
    void showGifts(int tab);
    void showEnter(bool shown, const char* term);
    void payGifts(int stage);
    bool tab2Ready() const;
};
