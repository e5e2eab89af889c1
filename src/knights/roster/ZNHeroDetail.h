#pragma once
// The sheet of one owned knight: its totals (own stats, what it wears, the relic
// percentages), five slots, skills by its star, and the buttons that act on it. Every
// fill reads the records afresh; after a change the sheet refreshes the screen that
// opened it, chosen by the current knight-selection purpose.
#include "rules/ZNBasicProperty.h"
#include "shell/game/HXHook.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace platform {
class Engine;
class Image;
class Object;
class Text;
}  // namespace platform
class CharacterModelController;
class GDEEquipmentData;
class GDEHeroData;
class KVKnightGemController;
class KVKnightManagePanel;
class KVKnightWakeNum;
class KVRedDotAutoEquip;
class ZNArmor;
class ZNHero;
class ZNHeroesSelect;
class ZNHeroSelect;
class ZNMasterHand;
class ZNSkillPanelController;
class ZNSlaveHand;
class ZNStone;

class ZNHeroDetail : public ZNBasicProperty {
public:
    enum class Slot { Armor, MasterHand, SlaveHand, Stone1, Stone2 };
    // The panels of later screens the sheet opens or refreshes.
    struct Hooks {
        HXHook<ZNHeroDetail&, Slot> equipSelect{"equipment choice"};
        HXHook<ZNHeroDetail&> starUp{"star-up tab"};
        HXHook<> initDispatchPanel{"mine dispatch panel"};
        HXHook<> initHireTenKnights{"ten-knight hire panel"};
        std::function<bool()> hireTenOpen;  // the ten-knight hire panel is open
    };
    static Hooks& hooks(platform::Engine& engine);

    int heroId = 0;
    int _id = 0;
    int heroHashcode = 0;
    int heroState = 0;
    CareerType careerType = CareerType::Soldier;
    bool canEquipTwoStones = false;
    std::vector<std::string> skills;

    platform::Ref<ZNHero> _hero;
    platform::Ref<ZNArmor> _armor;
    platform::Ref<ZNMasterHand> _masterHand;
    platform::Ref<ZNSlaveHand> _slaveHand;
    platform::Ref<ZNStone> _stone1, _stone2;

    platform::Ref<CharacterModelController> heroHeadImg;
    platform::Ref<platform::Text> heroName, heroLevel, heroCareerText, heroHp, heroAtk, heroMp, heroMgDamage,
        heroStatus, fightForce, currentStatus;
    platform::Ref<platform::Image> heroCareerIconImg, heroFrameImg, heroStatusImg, armorImg, masterHandImg,
        slaveHandImg, stone1Img, stone2Img;
    platform::Ref<platform::Object> stone2Button, removeFromTeamBtn, fireFromTeamBtn, starUpBtn;
    bool removeClosesSheet = false;  // the remove button's own setting
    platform::Ref<ZNSkillPanelController> skillPanelController;
    platform::Ref<KVRedDotAutoEquip> redDotController;
    platform::Ref<KVKnightWakeNum> knightWakeNum;
    platform::Ref<KVKnightGemController> knightPromoteNum;

    platform::Ref<ZNHeroSelect> heroSelect;
    platform::Ref<ZNHeroesSelect> heroesSelect;
    platform::Ref<KVKnightManagePanel> knightManagePanel;

    void Awake() override;

    void InitHeroDetailPanel(int hashcode);
    void armorBtnTapped() { slotTapped(Slot::Armor); }
    void masterHandBtnTapped() { slotTapped(Slot::MasterHand); }
    void slaveHandBtnTapped() { slotTapped(Slot::SlaveHand); }
    void stone1BtnTapped() { slotTapped(Slot::Stone1); }
    void stone2BtnTapped() { slotTapped(Slot::Stone2); }
    void autoEquipBtnTapped();
    void removeFromTeamBtnTapped(bool ifCloseDetailPanel);
    void fireBtnTapped();
    void fireHero();
    void altarBtnTapped();
    void closeBtnTapped();

    // The fixed status line of a knight state.
    static std::string statusText(int state);
    // A star above 3, or one of the first seven special knights.
    static bool isHighRarity(int starNum, int heroId);

private:
    void findStatBlocks();
    void setHero(const GDEHeroData& record);
    void setSlot(Slot slot);
    void InitHeroBasicProperties();
    void setStatus();
    void showState(int state);
    void refreshFireBtn();
    void slotTapped(Slot slot);
    void checkEquipsToAddBeforeFiredKnight();
    bool purposeIs(ZNConstants::KnightSelectType k) const;
};
