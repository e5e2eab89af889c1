#pragma once
// The choice of what one slot of one knight holds: the worn item, the spare stacks of
// the slot's kind the knight's career may wear, and the detail of one item with the
// knight's stats after the change. Its one action equips the item shown (replacing
// the worn one) or removes the worn item; an item that goes back to a full bag may be
// destroyed instead, once the player confirms.
#include "foundations/Number.h"
#include "foundations/ZNConstants.h"
#include "platform/engine/component.h"
#include "platform/engine/ref.h"
#include "shell/game/HXHook.h"
#include "shell/pages/ZNSingleItem.h"

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace platform {
class Engine;
class Image;
class Object;
class ScrollRect;
class Text;
} // namespace platform
class GDEEquipmentData;
class KVEquipUpTimes;
class ZNBasicProperty;
class ZNPageController;

class ZNEquipSelect : public platform::Component, public ZNEquipCellHost {
  public:
    enum class Slot { Armor, MasterHand, SlaveHand, Stone1, Stone2 };
    struct Hooks {
        HXHook<ZNEquipSelect&> gotoForge{"forge panel from the equipment choice"};
    };
    static Hooks& hooks(platform::Engine& engine);
    // The scene's equipment choice, or none.
    static ZNEquipSelect* find(platform::Engine& engine);

    ZNConstants::EquipType _type = ZNConstants::EquipType::Armor;
    bool isMasterHand = true;
    bool isSecondStone = false;
    int heroHashcode = 0;
    ZNConstants::CareerType careerType = ZNConstants::CareerType::Soldier;
    // The sheet that opened the panel: its shown totals, the chosen slot's stat block,
    // and its refresh after a change (which also refreshes the seats or the roster).
    platform::Ref<ZNBasicProperty> heroTotals, slotBlock;
    std::function<void(int heroHashcode)> refreshSheet;
    std::function<void()> refreshLists; // the seats or the roster, by the picker's purpose

    int currEquipId = 0, currEquipLv = 0, currEquipUpLv = 0, currEquipType = 0, currEquipFightForce = 0;
    bool isRemoveEquip = false;
    int pageIndex = 0, maxPageIndex = 0;

    platform::Ref<ZNPageController> pageController;
    platform::Ref<platform::ScrollRect> scrollRect;
    platform::Ref<platform::Text> titleText, equipedItemName, equipedItemLevel, levelText, equipName, equipHp, equipAtk, equipMp, equipMgDamage, heroHp, heroAtk, heroMp, heroMgDamage,
        heroHpChanged, heroAtkChanged, heroMpChanged, heroMgDamageChange, heroStatus, heroStatusChanged,
        suitCareerText, equipedItemBtnText;
    platform::Ref<platform::Image> equipedItemImg, equipImg, frameImg;
    platform::Ref<KVEquipUpTimes> equipedUpTimes, equipUpTimes;
    platform::Ref<platform::Object> equipedItemBtn, equipDetailPanel, equipedOrRemoveBtn, emptyEquipPanel;
    std::vector<std::string> equipFrameSps;

    // Opens the panel for one slot of a knight; the sheet's parts are set first.
    void openFor(int hashcode, Slot slot, ZNConstants::CareerType career);
    Slot slot() const;

    void InitEquipSelectPanel();
    void initEquipDetailPanel(int equipId, int equipLv, int equipUpLv, int equipType, bool isEquiped);
    void equipedItemBtnTapped();
    void equipOrRemoveBtnTapped();
    void gotoForgeBtnTapped();
    void closeBtnTapped();
    void refeshEmptyEquipPanel(bool state);
    void resetScollViewPosition();
    static std::string getImageName(std::string_view table, int id);
    static std::string getEquipName(std::string_view table, int id);
    static std::string getInventoryFullMessage();
    void previousBtnTapped() { pageIndex = pageIndex > 0 ? pageIndex - 1 : 0; }
    void nextBtnTapped() { pageIndex = pageIndex < maxPageIndex ? pageIndex + 1 : maxPageIndex; }
    void showPage(int) {}
    void showStoneStaticSkill(std::string_view s);
    void showStoneActiveSkill(std::string_view s);
    void refreshState();

    // A tapped list cell shows its item, to be equipped.
    bool picksForUpgrade() const override { return false; }
    void equipChosen(int itemId, int itemLevel, int itemUpLv, ZNConstants::ItemsType type) override {
        initEquipDetailPanel(itemId, itemLevel, itemUpLv, int(type), false);
    }

    // The effect-change text of one item: crit chance, crit damage, dodge, damage
    // reduction, damage reflection, gold rate, magic rate, regeneration, old and new.
    struct Effects {
        int cri = 0, criDamage = 0, dodge = 0, dmgReduction = 0, dmgReflection = 0;
        Number goldRate;
        int mgRate = 0;
        Number hpRegenPerTurn;
    };
    static std::string effectChangeText(const Effects& before, const Effects& after);

  private:
    struct SlotRules;
    const SlotRules& rules() const;
    std::shared_ptr<GDEEquipmentData> wornRecord() const;
    void setEquipDetailPanelEmpty();
    void setEquipStatus(const class TableRow& row, int upLv);
    void setPreview(const class TableRow& row, int upLv, bool isEquiped);
    void setEquipStatusChanged(const class TableRow& row, bool isEquiped);
    void equipNow();
    void removeNow();
    void askToDestroy(std::function<void(ZNEquipSelect&)> onConfirm);
};
