/*
 * Shows the town's building levels and sells the next ones for coins. A static table maps a
 * building to its texts, panel fields and data manager calls, so one upgrade routine serves them
 * all. Opening copies levels and prices from the data manager into the panel; an upgrade checks
 * those copies, pays, raises the stored level and reads it back. The main castle's level caps the
 * buildings, so it is read again after an upgrade, and its rise may bring more knight places. The
 * copies must be loaded before upgrade runs.
 */
#include "town/buildings/KVDecorationPanel.h"

#include "town/buildings/BuildingPrices.h"

#include "foundations/Number.h"
#include "foundations/Utility.h"
#include "platform/engine/engine.h"
#include "platform/engine/log.h"
#include "platform/engine/object.h"
#include "platform/ui/graphic.h"
#include "platform/ui/scroll_rect.h"
#include "platform/ui/text.h"
#include "rules/ZNDataManager.h"
#include "shell/badges/KVBasicRedDotController.h"
#include "shell/popouts/UIEffectManager.h"
#include "shell/popouts/YWPopoutController.h"
#include "shell/game/ZNGameManager.h"
#include "town/scene/TownPanels.h"
#include "town/scene/ZNHomeScene.h"

namespace {
using B = ZNConstants::BuildingType;

// Packs levels into a bit mask, one bit per level: {5, 13} gives 32 + 8192 = 8224. Levels must
// stay within 0 to 31, as a larger shift is undefined.
constexpr uint32_t levels(std::initializer_list<int> ls) {
    uint32_t m = 0;
    for (int l : ls) m |= uint32_t(1) << l;
    return m;
}

// One building's data: name term, mask of levels with a notice, the panel's cached level and
// price, and the data manager's getter and raiser. Member pointers let the shared code reach the
// right field without a switch.
struct Building {
    const char* term;
    uint32_t popups;
    int KVDecorationPanel::*curr;
    int KVDecorationPanel::*price;
    int (ZNDataManager::*level)() const;
    void (ZNDataManager::*raise)();
};

// Indexed by BuildingType, so the entries must keep the enum's order. The theater's empty mask
// means none of its levels brings a notice.
const Building kBuildings[KVDecorationPanel::kBuildings] = {
    {"Walls", levels({5, 13, 20, 25, 30}), &KVDecorationPanel::wallCurrLv, &KVDecorationPanel::wallUpgradePrice,
     &ZNDataManager::getDecoWallLv, &ZNDataManager::upgradeDecoWallLv},
    {"Garden", levels({20, 23, 26, 29, 30}), &KVDecorationPanel::gardenCurrLv,
     &KVDecorationPanel::gardenUpgradePrice, &ZNDataManager::getDecoGardenLv, &ZNDataManager::upgradeDecoGardenLv},
    {"Concil", levels({20, 23, 26, 29, 30}), &KVDecorationPanel::congressHallCurrLv,
     &KVDecorationPanel::congressHallUpgradePrice, &ZNDataManager::getDecoCongressHallLv,
     &ZNDataManager::upgradeDecoCongressHallLv},
    {"KnightsRooms", levels({15, 20, 24, 28, 30}), &KVDecorationPanel::knightResidenceCurrLv,
     &KVDecorationPanel::knightResidenceUpgradePrice, &ZNDataManager::getDecoKnightResidenceLv,
     &ZNDataManager::upgradeDecoKnightResidenceLv},
    {"DiningHall", levels({5, 11, 21, 25}), &KVDecorationPanel::knightRestaurantCurrLv,
     &KVDecorationPanel::knightRestaurantUpgradePrice, &ZNDataManager::getDecoKnightRestaurantLv,
     &ZNDataManager::upgradeDecoKnightRestaurantLv},
    {"Altar", levels({7, 15, 20, 23, 30}), &KVDecorationPanel::altarCurrLv, &KVDecorationPanel::altarUpgradePrice,
     &ZNDataManager::getDecoAltarLv, &ZNDataManager::upgradeDecoAltarLv},
    {"Stable", levels({12, 17, 22, 27, 30}), &KVDecorationPanel::stableCurrLv,
     &KVDecorationPanel::stableUpgradePrice, &ZNDataManager::getDecoStableLv, &ZNDataManager::upgradeDecoStableLv},
    {"LumberRoom", levels({12, 15, 25, 28, 30}), &KVDecorationPanel::utilityRoomCurrLv,
     &KVDecorationPanel::utilityRoomUpgradePrice, &ZNDataManager::getDecoUtilityRoomLv,
     &ZNDataManager::upgradeDecoUtilityRoomLv},
    {"MagicianHall", levels({10, 15, 20, 25, 30}), &KVDecorationPanel::mageHallCurrLv,
     &KVDecorationPanel::mageHallUpgradePrice, &ZNDataManager::getDecoMageHallLv,
     &ZNDataManager::upgradeDecoMageHallLv},
    {"Theater", 0, &KVDecorationPanel::theaterCurrLv, &KVDecorationPanel::theaterUpgradePrice,
     &ZNDataManager::getDecoTheaterLv, &ZNDataManager::upgradeDecoTheaterLv},
};

const Building& of(B b) { return kBuildings[size_t(b)]; }

// The nine buildings of the opening refresh and of the auto-upgrade, in their order.
constexpr B kNine[] = {B::Wall,   B::Garden, B::CongressHall, B::KnightResidence, B::KnightRestaurant,
                       B::Altar,  B::Stable, B::UtilityRoom,  B::MageHall};

std::string decorationPanelTerm(std::string_view term) { return ZNGameManager::T(term); }

// Level 0 or below reads as not built; level 7 of 30 ends in 7/30.
std::string levelText(int lv, int top) {
    if (lv <= 0) return decorationPanelTerm("NOT_BUILD_YET");
    return decorationPanelTerm("LV.") + std::to_string(lv) + "/" + std::to_string(top);
}
} // namespace

// Binder and caller meet here: registerTown binds knightsInit, and closeBtnTapped calls it.
KVDecorationPanel::Hooks& KVDecorationPanel::hooks(platform::Engine& engine) { return engine.state<Hooks>(); }

// Reloads the figures at each opening, since levels and coins may have changed while the panel was
// hidden. Does nothing if no panel is found.
void KVDecorationPanel::open(platform::Engine& engine) {
    auto* panel = showTownPanel<KVDecorationPanel>(engine, "building panel");
    if (!panel) return;
    panel->initDecoration();
    panel->resetScollViewPosition();
}

const char* KVDecorationPanel::nameTerm(BuildingType b) { return of(b).term; }
uint32_t KVDecorationPanel::popupLevels(BuildingType b) { return of(b).popups; }

bool KVDecorationPanel::isPopupLevel(BuildingType b, int level) {
    // The restaurant's levels stop at 25; the others are read up to 30.
    const int top = b == BuildingType::KnightRestaurant ? 25 : 30;
    // The range test comes first because shifting by a negative or too large level is undefined.
    // For the wall, level 13 finds its bit set and 14 does not.
    return level >= 0 && level <= top && (popupLevels(b) >> level & 1u);
}

// Returns a reference into this panel, so callers can write the cached level through it.
int& KVDecorationPanel::currLv(BuildingType b) { return this->*of(b).curr; }
int& KVDecorationPanel::upgradePrice(BuildingType b) { return this->*of(b).price; }

int KVDecorationPanel::getUpgradePriceByLv(int lv) { return buildingUpgradePrice(lv); }

void KVDecorationPanel::initDecoration() {
    if (auto* dot = redDot.get()) {
        // Opening the panel counts as having seen the news, so the badge is cleared first.
        dot->isShowRedDot = false;
        dot->refreshRedDotState();
    }
    for (B b : kNine) initBuilding(b);
    ShowCrossInfoTip();
    refreshMainCastle();
    // The button appears from kingdomLv() 4 on: 3 + 1 is not above 4, but 4 + 1 is.
    if (auto* btn = autoUpgradeBtn.get())
        btn->setActive(ZNDataManager::Instance().playerData->kingdomLv() + 1 > 4);
}

void KVDecorationPanel::resetScollViewPosition() {
    if (auto* s = scrollView.get()) UIEffectManager::Instance().ScrollToTopNoDelay(*s);
}

// Copies a building's stored level, derives the price of the next one and refreshes the row's two
// texts. At the top level a price is still computed, but the row shows MAX instead.
void KVDecorationPanel::initBuilding(BuildingType b) {
    const int lv = (ZNDataManager::Instance().*of(b).level)();
    currLv(b) = lv;
    upgradePrice(b) = getUpgradePriceByLv(lv);
    const BuildingRow& row = rows[size_t(b)];
    if (auto* t = row.lvText.get()) t->text = levelText(lv, maxDecoLevel);
    if (auto* t = row.priceText.get()) t->text = lv >= maxDecoLevel ? decorationPanelTerm("MAX") : Number(upgradePrice(b)).ToString();
}

// Buys one level, or reports the first reason that forbids it. The tests run in the order top
// level, coins, castle level, and nothing is changed before all three pass.
void KVDecorationPanel::upgrade(BuildingType b) {
    auto& dm = ZNDataManager::Instance();
    int& lv = currLv(b);
    if (lv >= maxDecoLevel) return message("MAXLevel", kOrderMaxLevel);
    if (dm.GetCoin() < Number(upgradePrice(b))) {
        // Tells autoUpgradeBtnTapped to stop; the other two refusals leave the flag alone so that
        // it can go on to the next building.
        coinEnoughtFlag = false;
        return message("CoinsNotEnough", kOrderCoins);
    }
    // A building may not pass the castle: with the castle at 3, a building at 3 is refused and the
    // message names castle level 4.
    if (lv >= mainCastleCurrLv) return message("UpgradeGuildFirst", kOrderCastleBound, mainCastleCurrLv + 1);
    // Paid before initBuilding runs, because that call replaces the cached price with the next
    // level's.
    dm.SubCoin(upgradePrice(b));
    lv += 1;
    (dm.*of(b).raise)();
    // Reads the raised level back into the field that lv refers to, so the notice test below uses
    // the stored value.
    initBuilding(b);
    dm.checkCareerUnlocked();
    initMainCastle();
    if (isPopupLevel(b, lv)) message("MSG_BUILDING_UPGRADE", kOrderNotice);
    const size_t anchor = size_t(b);
    if (anchor < upgradeImgs.size())
        if (auto* img = upgradeImgs[anchor].get()) UIEffectManager::Instance().showUpgradeEffect(*img);
}

// At most thirty passes; a building at its bound or at the top only repeats its message.
void KVDecorationPanel::autoUpgradeBtnTapped() {
    // Must be set again here, since an earlier purchase that lacked coins leaves it false.
    coinEnoughtFlag = true;
    for (int pass = 0; pass < 30 && coinEnoughtFlag; ++pass)
        for (B b : kNine) {
            // Going round all nine raises them evenly, one level per pass, instead of spending
            // everything on the wall.
            upgrade(b);
            if (!coinEnoughtFlag) return;
        }
}

// Loads the castle's state without any message, for the opening of the panel. The level and
// required experience must be set first, as the three refreshes read them.
void KVDecorationPanel::refreshMainCastle() {
    auto& dm = ZNDataManager::Instance();
    mainCastleCurrLv = dm.getMainCastleLevel();
    mainCastleNextLvReqExp = dm.getMainCastleNextLevelReqExp();
    refreshProgressBar();
    refreshUpgradeHintText();
    setCastleLevelText();
}

// The counterpart of refreshMainCastle after a purchase: it also compares the old level with the
// new one and announces the result.
void KVDecorationPanel::initMainCastle() {
    auto& dm = ZNDataManager::Instance();
    // Taken before the field is overwritten; without it a castle rise could not be told from a
    // plain building upgrade.
    const int before = mainCastleCurrLv;
    mainCastleCurrLv = dm.getMainCastleLevel();
    mainCastleNextLvReqExp = dm.getMainCastleNextLevelReqExp();
    refreshProgressBar();
    refreshUpgradeHintText();
    const int lv = mainCastleCurrLv;
    if (lv == before) {
        message("UpgradeSuccess", kOrderSuccess);
    } else if (lv % 3 != 0) {
        message("GuildUpgradeHint", kOrderCastleHint, lv);
        message("MSG_CASTLE_UPGRADE", kOrderNotice, lv);
        dm.setLastMainCastleMaxLevel();
    } else {
        // Once per third level over the whole game: the record survives rebirth.
        if (dm.settingData->LastMainCastleMaxLevel() < lv) {
            // Going from 5 to 6 with a record below 6 lands here and adds 3 knight places.
            // Reaching 6 again after a rebirth skips this, as the record is already 6.
            message("UpgradeGuildMsg", kOrderNotice, lv);
            dm.changeMaxKnightHireNum(3);
            message("MSG_KNIGHT_NUM_ADD", kOrderNotice);
        }
        dm.setLastMainCastleMaxLevel();
        message("MSG_CASTLE_UPGRADE", kOrderNotice, lv);
    }
    setCastleLevelText();
}

void KVDecorationPanel::setCastleLevelText() {
    auto* t = mainCastleLvText.get();
    if (!t) return;
    t->text = mainCastleCurrLv >= 30 ? decorationPanelTerm("MAX") : levelText(mainCastleCurrLv, 30);
}

// Draws progress towards the next castle level. From level 30 there is no next one, so the bar is
// full and the numbers are removed.
void KVDecorationPanel::refreshProgressBar() {
    auto& dm = ZNDataManager::Instance();
    auto* fg = mainCastleProgressFg.get();
    auto* text = mainCastleExpText.get();
    if (mainCastleCurrLv >= 30) {
        if (fg) fg->transform.localScale = {1, 1};
        if (text) text->text.clear();
        return;
    }
    const int curr = dm.getMainCastleNextLevelCurrExp();
    const int need = mainCastleNextLvReqExp;
    if (text) text->text = std::to_string(curr) + "/" + std::to_string(need);
    // The cast avoids integer division, which would give 0 for any part below the whole; a need of
    // 0 yields an empty bar instead of a division by zero.
    if (fg) fg->transform.localScale = {need > 0 ? float(curr) / float(need) : 0.0f, 1};
}

void KVDecorationPanel::refreshUpgradeHintText() {
    auto* t = upgradeHintText.get();
    if (!t) return;
    // The higher of record and current level counts, so after a rebirth the hint skips rewards
    // already given, and it is right even before the record is updated.
    const int reached = std::max(ZNDataManager::Instance().settingData->LastMainCastleMaxLevel(), mainCastleCurrLv);
    // Finds the next multiple of three above the reached level: 6 and 7 both give 9, 29 gives 30,
    // and 30 gives 33, which selects the text for the top.
    const int next = reached / 3 * 3 + 3;
    t->text = next > 30 ? decorationPanelTerm("GuildMAXLevel") : Utility::ReplaceAll(decorationPanelTerm("UpgradeGuild"), "{0}", std::to_string(next));
}

void KVDecorationPanel::ShowCrossInfoTip() {
    showCrossInfoTip(CrossInfo.get(), CrossInfoButton.get(), ZNDataManager::Instance().playerData->keepDeco());
}

void KVDecorationPanel::closeBtnTapped() {
    auto& gm = ZNGameManager::Instance();
    if (gm.isFromKnightManagerPanel) {
        // The 1 asks the roster to show its empty detail. The flag is cleared next, so a later
        // close from the hub does not rebuild the roster.
        hooks(engine()).knightsInit(1);
        gm.isFromKnightManagerPanel = false;
    }
    if (auto* home = homeScene.get()) home->refreshHomeInfo();
    UIEffectManager::Instance().hideAnimFadeOut(gameObject());
}

// Translates the term and puts arg in place of {0}; a negative arg leaves the text as it is, while
// 0 is a valid number to show.
void KVDecorationPanel::message(const std::string& term, int order, int arg) const {
    std::string text = decorationPanelTerm(term);
    if (arg >= 0) text = Utility::ReplaceAll(text, "{0}", std::to_string(arg));
    YWPopoutController::CreatePopoutMessage(text, order);
}

#if VANTORELS_DEV_TOOLS
// Raises the nine buildings directly, without the coin and castle checks of upgrade, then reloads
// the panel to show the stored levels.
void KVDecorationPanel::DBUG_Add_All_Level1() {
    auto& dm = ZNDataManager::Instance();
    for (B b : kNine) (dm.*of(b).raise)();
    initDecoration();
}

void KVDecorationPanel::DBUG_Add_All_Level10() {
    auto& dm = ZNDataManager::Instance();
    // Raises level by level, as the data manager's call takes no amount; the panel is refreshed
    // once at the end.
    for (int i = 0; i < 10; ++i)
        for (B b : kNine) (dm.*of(b).raise)();
    initDecoration();
}
#endif
