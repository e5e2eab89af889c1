#pragma once
// The tamer's unlock quest on three tabs: build five structures from handed-in
// materials, bring three side quests to 50 points, then send one strong knight alone
// into the tamer dungeon, pass level 100 there and summon the tamer. The quest only
// moves forward (`TamerUnlock` 0 → 3); the dungeon admits one entry a day.
#include "platform/engine/component.h"
#include "platform/engine/ref.h"

#include <string>
#include <vector>

namespace platform {
class Object;
class Text;
}  // namespace platform
class KVSingleStructure;
class KVSingleTrainItem;
class KVTamerQuest;
class NewClassUnlockPanel;
class ZNHeroesSelect;

class KVTamerPanel : public platform::Component {
public:
    static constexpr int kTab1Gems = 50, kTab1Coins = 200000;
    static constexpr int kTab2Gems = 200, kTab2Potion = 10083, kTab2PotionNum = 10;
    static constexpr int kSummonStone = 10105, kSummonStoneNum = 5, kTab3Gems = 200;
    static constexpr int kDungeonPower = 1500000;
    static constexpr int kEntryWaitSeconds = 86400;

    platform::Ref<NewClassUnlockPanel> hereSelectPanel;
    std::string selectImage = "Sprites/Knight/tab_on", defaultImage = "Sprites/Knight/tab_off";
    std::vector<platform::Ref<platform::Object>> tabs, tabBtn, tabBtnLockImage;
    platform::Ref<platform::Object> enterBtn, infoPanel;
    platform::Ref<platform::Text> enterBtnText;
    int selectIndex = 0;
    // step 1
    platform::Ref<platform::Object> tab1BonusPanel, tab1_FinishPos;
    std::vector<platform::Ref<KVSingleStructure>> tab1Items;
    // step 2
    std::vector<platform::Ref<KVTamerQuest>> tab2Items;
    platform::Ref<platform::Text> tab2Gift2Num, tab2Gift3Num;
    std::vector<platform::Ref<platform::Object>> tab2_FinishPosList;
    // step 3
    platform::Ref<platform::Object> tab3_FinishPos, tab3_go, tab3_enterDungeonBtn, tab3_infoPanel, tab3_infoButton;
    bool tab3_DungeonCanEnter = false;
    platform::Ref<platform::Text> tab3_FightText, tab3_remainTimeText, tab3Gift2Num, tab3Gift3Num;
    platform::Ref<KVSingleTrainItem> selectHero;
    platform::Ref<ZNHeroesSelect> heroesSelectPanel;
    // Lifts the daily entry rule: a developer switch, off in every build.
    bool debug_DungeonNoLimit = false;

    void OnEnable() override;
    int AnimalHouseLevel() const;

    void Refresh();
    void SelectBtnTapped(int id);
    void EnterBtnTapped();
    void CheckStructureQuest();
    bool CheckStructureProgress();
    void AddHeroBtnTapped(int id);
    void chooseKnight(int heroHashcode);
    void RemoveHero();
    void EnterDungeon();
    void CloseBtnTapped();
    void ReturnBtnTapped();
    void InfoBtn();
    void CloseInfoPanelBtnTapped();
    void DungeonInfoBtn();
    void CloseDungeonInfoPanelBtnTapped();

    void RefreshTab1();
    void RefreshTab2();
    void RefreshTab3();
    // The daily entry rule: true when the dungeon may be entered now.
    bool RefreshDungeonState();

private:
    bool allBuilt() const;
    void finishStep2();
    void finishStep3();
};
