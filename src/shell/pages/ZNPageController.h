#pragma once
// One scrolling grid of list cells, three to a row: the owned knights for the picker's
// purpose, the management roster with its free seats, the battle team for the share
// card, or the spare equipment a knight may wear. Hosts set the fields, call one fill
// and read itemsCount.
#include "foundations/ZNConstants.h"
#include "platform/engine/component.h"
#include "platform/engine/ref.h"
#include "shell/pages/ZNSingleItem.h"

#include <functional>
#include <memory>
#include <vector>

namespace platform {
class ScrollRect;
}
class GDEHeroData;

class ZNPageController : public platform::Component {
  public:
    using Heroes = std::vector<std::shared_ptr<GDEHeroData>>;

    std::vector<platform::Ref<ZNSingleItem>> items;
    ZNConstants::CareerType careerType = ZNConstants::CareerType::Soldier;
    int pageIndex = 0;
    bool isSecondStone = false;
    bool isMasterHand = false;
    // The knight the equipment lists are for; 0: the knight in the seat being filled.
    int equipHeroHashcode = 0;
    int itemsCount = 0;
    // The equipment choice's empty-list hint, told after each equipment fill.
    std::function<void(bool empty)> refeshEmptyEquipPanel;
    platform::Ref<platform::ScrollRect> scrollRect;
    int singleKnightHeight = 250;
    int singleEquipHeight = 250;

    void ItemsInit(ZNConstants::ItemsType type);
    void TrainItemsInit(const std::vector<int>* arrs, int trainKnightHashcode);
    void PromoteItemsInit(const std::vector<int>& arrs, int trainKnightHashcode, int starNum);
    static bool checkKnightInTrainTeam(int hashcode, const std::vector<int>& arrs);

    void showHeroesOwnedToBattle() { purposeList(1, &ZNSingleItem::InitBattleHero); }
    void showHeroesOwnedToDispatch() { purposeList(2, &ZNSingleItem::InitHero); }
    void showHeroesOwnedToMission() { purposeList(3, &ZNSingleItem::InitHero); }
    void showHeroesOwnedToRecruit() { purposeList(4, &ZNSingleItem::InitHero); }
    void showHeroesOwned();
    void showHeroesOwnedByLevel();
    void showHeroesOwnedByFightForce();
    void showHeroesToUsePotion();
    void showHeroesOwnedToTrain();
    void showHeroesOwnedToStarUp() { starFilter(false); }
    void showHeroesOwnedToReplace() { starFilter(true); }
    void showHeroesOwnedToWake() { starFilter(true); }
    void showHeroesOwnedToPromote() { starFilter(true); }
    void showHeroesToShare();
    void showArmorsUnequiped();
    void showHandheldsUnequiped();
    void showStonesUnequiped();

    static int starCount(const GDEHeroData& hero);

  private:
    using CellFill = void (ZNSingleItem::*)(std::shared_ptr<GDEHeroData>);

    ZNSingleItem* cell(int i) const;
    void setCellActive(int i, bool active) const;
    void hideFrom(int first) const;
    void setHeight(int rowHeight, int count) const;
    void purposeList(int state, CellFill fill);
    void roster(const Heroes& owned);
    void starFilter(bool fiveOrMore);
    void candidates(const std::vector<int>* arrs, int skipHashcode, int starNum, bool log);
    template <class Stack> void equipmentList(std::vector<std::shared_ptr<Stack>> list, ZNConstants::ItemsType kind);
};
