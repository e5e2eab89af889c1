/*
 * Declares a panel that redraws itself from the player record. Refresh sets the tab locks and goes
 * through SelectBtnTapped, which fills the chosen tab, and the shared enter button acts on
 * whichever tab selectIndex names. Completing either of the first two steps stores the new step,
 * moves selectIndex and then refreshes, in that order, because a tab above the current step is
 * refused. Knights picked for the third step are kept in the panel, and their points reach the
 * record when they are sent.
 */
#pragma once
// The dancer's unlock quest on three tabs: make three dresses from handed-in materials,
// hand them in with coins and elf stones, then fill a progress bar by sending knights
// away (or with elf stones) and summon the dancer. Each step pays once; the quest only
// moves forward (`DancerUnlock` 0 → 3).
#include "platform/engine/component.h"
#include "platform/engine/ref.h"

#include <string>
#include <vector>

namespace platform {
class Image;
class Object;
class Text;
}  // namespace platform
class DancerDressItem;
class DressSingleMaterial;
class KVSingleTrainItem;
class NewClassUnlockPanel;
class UIModel;
class ZNHeroesSelect;

class DancerUnlockPanel : public platform::Component {
public:
    // Amounts by material position, the same for the three dresses; they pair with the columns of
    // kDressMaterials.
    static constexpr int kNeedPerMaterial[4] = {150, 50, 100, 10};
    // Rows are dresses and columns are materials. Changing the order of a row changes which amount
    // applies to which material.
    static constexpr int kDressMaterials[3][4] = {
        {10083, 10086, 10089, 10092}, {10084, 10087, 10090, 10093}, {10085, 10088, 10091, 10094}};
    static constexpr int kTab1Gems = 50, kTab1Coins = 100000;
    static constexpr int kTab2Coins = 500000000;
    static constexpr int kTab2ElfStones = 100000, kTab2Gems = 200, kTab2Potion = 10086, kTab2PotionNum = 10;
    static constexpr int kSummonStone = 10104, kSummonStoneNum = 5, kTab3Gems = 200;
    // One use trades 5000 stones for 5 points, so filling an empty bar this way takes 20 uses, or
    // 100000 stones.
    static constexpr int kShortcutStones = 5000, kShortcutPoints = 5;
    static constexpr int kFigures = 6;

    platform::Ref<NewClassUnlockPanel> hereSelectPanel;
    std::string selectImage = "Sprites/Knight/tab_on", defaultImage = "Sprites/Knight/tab_off";
    std::vector<platform::Ref<platform::Object>> tabs, tabBtn, tabBtnLockImage;
    platform::Ref<platform::Object> enterBtn, infoPanel;
    platform::Ref<platform::Text> enterBtnText;
    int selectIndex = 0;
    // step 1
    std::vector<platform::Ref<DancerDressItem>> tab1Items;
    // Matched to tab1Items by position.
    std::vector<platform::Ref<platform::Object>> tab1_FinishPosList;
    platform::Ref<platform::Object> tab1BonusPanel;
    // step 2
    std::vector<platform::Ref<DressSingleMaterial>> tab2Items;
    platform::Ref<platform::Text> tab2_dialogText, tab2Gift2Num, tab2Gift3Num;
    platform::Ref<platform::Object> tab2_FinishPos, tab2Footer;
    // step 3
    std::vector<int> knightHashcodeArr;
    std::vector<platform::Ref<KVSingleTrainItem>> heroes;
    std::vector<platform::Ref<UIModel>> tab3_modeles;
    platform::Ref<platform::Image> progressImage;
    platform::Ref<platform::Text> progressText, tab3Gift1Num, tab3Gift2Num, tab3_dialog;
    platform::Ref<platform::Object> addButton, tab3_FinishPos;
    platform::Ref<ZNHeroesSelect> heroesSelectPanel;
    // The slot whose add button was tapped, kept while the picker is open because the picker's
    // answer carries no slot.
    int _selectId = 0;

    void OnEnable() override;
    int DancerRoomLevel() const;

    void Refresh();
    void SelectBtnTapped(int id);
    void EnterBtnTapped();
    void CheckDressMaterialProgress();
    int GetDressMaterialProgress();
    void AddHeroBtnTapped(int id);
    void chooseKnight(int heroHashcode);
    void RemoveHero(int heroHashCode);
    void SendKnightBtnTapped();
    void UseStoneBtnTapped();
    void CloseBtnTapped();
    void ReturnBtnTapped();
    void InfoBtn();
    void CloseInfoPanelBtnTapped();

    void RefreshTab1();
    void RefreshTab2();
    void RefreshTab3();

private:
    // Reached directly for an ordinary knight, and after a confirmed alert for a rare one.
    void addChosen(int heroHashcode);
    void sendChosen();
    void finishStep2();
    void finishStep3();
};
