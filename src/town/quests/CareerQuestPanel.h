#pragma once
// What the two later careers' unlock quests share: three stage tabs with lock marks
// (a stage's tab opens once the stages before it are done), three gifts per stage paid
// on completion, the action button of the current stage, the third stage's progress
// bar, the info panel, and the way back to the later careers' panel.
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

class CareerQuestPanel : public platform::Component {
  public:
    static constexpr int kFull = 100; // the third stage's progress at completion

    platform::Ref<platform::Object> hereSelectPanel; // the later careers' panel to return to
    std::string selectImage, defaultImage;
    std::vector<platform::Ref<platform::Object>> tabs, tabBtnLockImage;
    std::vector<platform::Ref<platform::Image>> tabBtn;
    platform::Ref<platform::Object> enterBtn, infoPanel;
    platform::Ref<platform::Text> enterBtnLabel;
    int selectIndex = 0;
    std::vector<platform::Ref<FightingTavernItem>> tab1Items;
    std::array<std::array<platform::Ref<platform::Text>, 3>, 3> giftTexts; // [tab][gift]
    platform::Ref<platform::Image> progressImage;
    platform::Ref<platform::Text> progressText;
    platform::Ref<platform::Object> finishImage, addButton;
    // Gift 1 (a number of the career's summon stones), gift 2 (gems), gift 3.
    std::array<int, 3> _tab1GiftNum{}, _tab2GiftNum{}, _tab3GiftNum{};

    void OnEnable() override;
    void Refresh();
    void SelectBtnTapped(int id);
    void CloseBtnTapped();
    void ReturnBtnTapped();
    void InfoBtn();
    void CloseInfoPanelBtnTapped();

  protected:
    // Opens the quest's panel with the standard animation, for the later careers' panel.
    static void openPanel(platform::Object& panel);
    // The quest's stage: 0 to 2 while it runs, 3 or more once the career is unlocked.
    virtual int stage() const = 0;
    virtual void RefreshTab1() = 0;
    virtual void RefreshTab2() = 0;
    virtual void RefreshTab3() = 0;
    // The career's summon stone, paid as each stage's first gift.
    virtual int giftMaterial() const = 0;
    // Pays the third gift of stage `stage` (coins, elf stones, crystals or potions).
    virtual void payThirdGift(int stage, int amount) = 0;

    void showGifts(int tab);
    void showEnter(bool shown, const char* term);
    // "PROGRESS:p/100" and the bar filled to `fill`.
    void showProgress(int p, float fill);
    void payGifts(int stage);
    // Tells the career is unlocked; the answer leads back to the later careers' panel.
    void announceUnlocked(const char* term);
};
