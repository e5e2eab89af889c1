#pragma once
// The building panel: the ten town buildings upgraded for coins, each bounded by the main
// castle's level, and the castle row whose level follows from the buildings' experience.
// The panel keeps only copies: the decoration record is the truth, changed through the
// data manager. The castle level it holds is the bound for every upgrade and the mark
// against which a level change is noticed.
#include "foundations/ZNConstants.h"
#include "platform/engine/component.h"
#include "platform/engine/ref.h"
#include "shell/game/HXHook.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace platform {
class Button;
class Engine;
class Image;
class Object;
class ScrollRect;
class Text;
} // namespace platform
class KVBasicRedDotController;
class ZNHomeScene;

class KVDecorationPanel : public platform::Component {
  public:
    using BuildingType = ZNConstants::BuildingType;
    static constexpr int kBuildings = 10;

    // The knight roster plugs in here: it opens this panel and is rebuilt when the panel
    // closes (knightsInit(1)) while the game manager's isFromKnightManagerPanel is set.
    struct Hooks {
        HXHook<int> knightsInit{"knight roster rebuild"};
    };
    static Hooks& hooks(platform::Engine& engine);

    // Opens the panel with the standard fade-in, refreshes it and scrolls its list to the
    // top: what the hub's "Decoration" button, the main target and the roster call.
    static void open(platform::Engine& engine);

    // Sorting orders of the panel's messages, by kind.
    enum MessageOrder : int {
        kOrderCastleBound = 904,
        kOrderMaxLevel = 905,
        kOrderCoins = 906,
        kOrderNotice = 907,
        kOrderCastleHint = 908,
        kOrderSuccess = 909,
    };

    // A building's name term and its pop-up levels (bit n: level n shows
    // "MSG_BUILDING_UPGRADE"), by BuildingType.
    static const char* nameTerm(BuildingType b);
    static uint32_t popupLevels(BuildingType b);
    static bool isPopupLevel(BuildingType b, int level);

    // ---- state --------------------------------------------------------------------------
    int wallCurrLv = 0, gardenCurrLv = 0, congressHallCurrLv = 0, knightResidenceCurrLv = 0,
        knightRestaurantCurrLv = 0, altarCurrLv = 0, stableCurrLv = 0, utilityRoomCurrLv = 0, mageHallCurrLv = 0,
        theaterCurrLv = 0;
    int wallUpgradePrice = 0, gardenUpgradePrice = 0, congressHallUpgradePrice = 0,
        knightResidenceUpgradePrice = 0, knightRestaurantUpgradePrice = 0, altarUpgradePrice = 0,
        stableUpgradePrice = 0, utilityRoomUpgradePrice = 0, mageHallUpgradePrice = 0, theaterUpgradePrice = 0;
    int maxDecoLevel = 30;
    int mainCastleCurrLv = 0;
    int mainCastleNextLvReqExp = 0;
    // Cleared whenever a coin shortage is reported; the auto-upgrade stops on it.
    bool coinEnoughtFlag = true;

    // ---- scene references ---------------------------------------------------------------
    struct BuildingRow {
        platform::Ref<platform::Text> lvText, priceText;
        platform::Ref<platform::Image> image;
    };
    std::array<BuildingRow, kBuildings> rows;
    std::vector<platform::Ref<platform::Image>> upgradeImgs; // effect anchors by BuildingType
    platform::Ref<platform::Text> mainCastleLvText, mainCastleExpText, upgradeHintText, CrossInfo;
    platform::Ref<platform::Object> mainCastleProgressFg, CrossInfoButton, autoUpgradeBtn;
    platform::Ref<platform::ScrollRect> scrollView;
    platform::Ref<KVBasicRedDotController> redDot;
    platform::Ref<ZNHomeScene> homeScene;

    // ---- opening ------------------------------------------------------------------------
    void initDecoration();
    void resetScollViewPosition();

    void initWall() { initBuilding(BuildingType::Wall); }
    void initGarden() { initBuilding(BuildingType::Garden); }
    void initCongressHall() { initBuilding(BuildingType::CongressHall); }
    void initKnightResidence() { initBuilding(BuildingType::KnightResidence); }
    void initKnightRestaurant() { initBuilding(BuildingType::KnightRestaurant); }
    void initAltar() { initBuilding(BuildingType::Altar); }
    void initStable() { initBuilding(BuildingType::Stable); }
    void initUtilityRoom() { initBuilding(BuildingType::UtilityRoom); }
    void initMageHall() { initBuilding(BuildingType::MageHall); }
    void initTheater() { initBuilding(BuildingType::Theater); }

    // 40 (lv + 1)² coins from level lv to lv + 1.
    static int getUpgradePriceByLv(int lv);

    // ---- upgrades -----------------------------------------------------------------------
    void wallUpgradeBtnTapped() { upgrade(BuildingType::Wall); }
    void gardenUpgradeBtnTapped() { upgrade(BuildingType::Garden); }
    void congressHallUpgradeBtnTapped() { upgrade(BuildingType::CongressHall); }
    void knightResidenceUpgradeBtnTapped() { upgrade(BuildingType::KnightResidence); }
    void knightRestaurantUpgradeBtnTapped() { upgrade(BuildingType::KnightRestaurant); }
    void altarUpgradeBtnTapped() { upgrade(BuildingType::Altar); }
    void stableUpgradeBtnTapped() { upgrade(BuildingType::Stable); }
    void utilityRoomUpgradeBtnTapped() { upgrade(BuildingType::UtilityRoom); }
    void mageHallUpgradeBtnTapped() { upgrade(BuildingType::MageHall); }
    void theaterUpgradeBtnTapped() { upgrade(BuildingType::Theater); }
    void upgradeBtnTapped(BuildingType b) { upgrade(b); }
    void autoUpgradeBtnTapped();

    // ---- castle row ---------------------------------------------------------------------
    void refreshMainCastle();
    void initMainCastle();
    void refreshProgressBar();
    void refreshUpgradeHintText();
    void ShowCrossInfoTip();
    void closeBtnTapped();

#if VANTORELS_DEV_TOOLS
    void DBUG_Add_All_Level1();
    void DBUG_Add_All_Level10();
#endif

    int& currLv(BuildingType b);
    int& upgradePrice(BuildingType b);

  private:
    void initBuilding(BuildingType b);
    void upgrade(BuildingType b);
    void setCastleLevelText();
    void message(const std::string& term, int order, int arg = -1) const;
};
