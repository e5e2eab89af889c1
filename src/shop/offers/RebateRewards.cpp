/*
 * Pays the rewards of the rebate lists and writes their texts. Each grant function changes the
 * player's data and shows a message; none of them checks for free places or an earlier claim, so
 * the caller must do that first. A suit takes two steps: drawSuit picks three pieces without
 * adding them and getSuit adds them, which lets a caller give up in between. gotState and setGot
 * work on a flag list that the caller passes in and must store itself.
 */
#include "shop/offers/RebateRewards.h"

#include "foundations/ResourceTable.h"
#include "items/StoreGoodsDraw.h"
#include "platform/engine/engine.h"
#include "platform/engine/log.h"
#include "platform/engine/object.h"
#include "rules/ZNDataManager.h"
#include "shell/popouts/YWPopoutController.h"
#include "shell/game/ZNGameManager.h"
#include "town/scene/ZNHomeHooks.h"
#include "town/scene/ZNHomeScene.h"

#include <utility>

namespace rebaterewards {
namespace {
constexpr int kSuitRarity = 5;
ZNDataManager& dm() { return ZNDataManager::Instance(); }
void say(const std::string& text) { YWPopoutController::CreatePopoutMessage(text, kPopoutOrder); }

// If rows 4 and 9 share the id, first = true gives row 4 and first = false gives row 9. The result
// points into rows, so the table must stay alive while it is used; null means no match.
const TableRow* lastRow(const ResourceTable& rows, int id, bool first) {
    const TableRow* found = nullptr;
    for (const TableRow& row : rows)
        if (ZNDataManager::getInteger(row["id"]) == id) {
            found = &row;
            if (first) break;
        }
    return found;
}

// The piece of a table at the suit's level, or at the nearest level that has one.
StoreGoodsDraw::Pick drawPiece(const std::string& table, int level) {
    // The window of a level holds that level alone, so an exact match is not mixed with its
    // neighbours.
    auto exact = [](int l) { return StoreGoodsDraw::Window{l, l}; };
    StoreGoodsDraw::Pick p = StoreGoodsDraw::pickNearWindow(table, kSuitRarity, level, exact);
    // An id of 0 means no piece was found; drawSuit reports that case, so there is no warning for
    // it here.
    if (p.id && p.level != level)
        platform::logWarning("rebate: no rarity-5 ", table, " of level ", level, "; the suit takes one of level ", p.level);
    return p;
}
}  // namespace

// Tier 5 gives 100 * 10000 = 1,000,000. The product is worked out as an int, which the largest
// tier, 3,000,000, fits easily.
Number coins(int tier) { return Number(kCoinTens[tier] * 10000); }

std::string getCoinText(const Number& num) { return "<color=#FFFFFF>\u2460</color> x" + num.ConvertNumberToString() + ","; }

std::string getPotionText(int id, int num) {
    return ZNGameManager::T("POTION_NAME_" + std::to_string(id)) + " x" + std::to_string(num);
}

std::string getElfStoneText(int num) { return ZNGameManager::T("ElfStone") + " x" + std::to_string(num); }

void getCoin(const Number& n) {
    say(ZNGameManager::T("YouGetRewards") + " <color=#FFFFFF>\u2460</color>" + n.ConvertNumberToString());
    dm().AddCoin(n);
}

void getPotion(int id, bool canUseInGame, int num) {
    say(dm().getPotionNameById(id) + "+" + std::to_string(num));
    dm().addPotion(id, canUseInGame, num);
}

void getElfStone(int num) {
    say(ZNGameManager::T("ElfStone") + "+" + std::to_string(num));
    dm().addElfStoneNum(Number(num));
    // The town's widget shows the balance once there is one.
    if (auto* home = platform::Engine::current().findObjectOfType<ZNHomeScene>())
        ZNHomeHooks::of(platform::Engine::current()).initRebornInfoPanel(*home);
}

// Grade 3 gives material 10020 + 3 = 10023.
void getStarUpStone(int grade, int num) {
    const int id = kStarUpStoneBase + grade;
    dm().addMaterial(id, num);
    say(dm().getMaterialNameById(id) + "+" + std::to_string(num));
}

std::optional<Suit> drawSuit(int level) {
    const auto handheld = drawPiece("handheld", level);
    const auto armor = drawPiece("armor", level);
    const auto stone = drawPiece("stone", level);
    // One missing piece refuses the whole suit. The log names the first missing table in the order
    // handheld, armor, stone.
    if (!handheld.id || !armor.id || !stone.id) {
        platform::logError("rebate: a suit of level ", level, " has no rarity-5 ",
                           !handheld.id ? "handheld" : !armor.id ? "armor" : "stone", " at any level; not granted");
        return std::nullopt;
    }
    // The levels are those of the drawn pieces, not the level asked for, since a piece may come
    // from a nearby level; getSuit adds each at its own.
    return Suit{handheld.id, armor.id, stone.id, handheld.level, armor.level, stone.level};
}

void getSuit(const Suit& s) {
    auto& d = dm();
    d.addHandheld(s.handheld, s.handheldLv, 0, getEquipType("handheld", s.handheld), 1);
    d.addArmor(s.armor, s.armorLv, 0, getEquipType("armor", s.armor), 1);
    d.addStone(s.stone, s.stoneLv, 0, getEquipType("stone", s.stone), 1);
    // The messages come after all three pieces are in the bags.
    const std::pair<const char*, int> pieces[] = {{"handheld", s.handheld}, {"armor", s.armor}, {"stone", s.stone}};
    for (const auto& [table, id] : pieces) say(ZNGameManager::T("YouGetRewards") + " " + getEquipNameById(table, id));
}

// The table name also chooses the word converter, so a name other than these three gives 0 even
// when the row exists.
int getEquipType(const std::string& table, int id) {
    const ResourceTable rows = dm().ReadFromCSV(table);
    const TableRow* row = lastRow(rows, id, false);
    if (!row) return 0;
    const std::string_view word = (*row)["type"];
    if (table == "armor") return ZNDataManager::getArmorTypeByString(word);
    if (table == "handheld") return ZNDataManager::getHandheldTypeByString(word);
    if (table == "stone") return ZNDataManager::getStoneTypeByString(word);
    return 0;
}

std::string getEquipNameById(const std::string& table, int id) {
    const ResourceTable rows = dm().ReadFromCSV(table);
    const TableRow* row = lastRow(rows, id, true);
    return row ? ZNDataManager::getEquipNameTranslation((*row)["name"]) : std::string();
}

std::string countdownText(long long seconds) {
    const long long h = seconds / 3600;
    // Compares whole hours, so up to 24:59:59 is still shown as hours. 90,000 seconds is 25 hours:
    // 1 day, and 90,000 % 86,400 = 3,600 seconds for the rest.
    if (h <= 24) return ZNHomeScene::countdownText(int(seconds));
    return std::to_string(h / 24) + ZNGameManager::T("C5_Days") + " " + ZNHomeScene::countdownText(int(seconds % 86400));
}

// A missing or short list reads as 0, unclaimed.
int gotState(const std::shared_ptr<std::vector<int>>& list, int i) {
    return list && size_t(i) < list->size() ? (*list)[size_t(i)] : 0;
}

// The pointer is taken by reference so that a newly made list reaches the caller's settings.
// Setting i = 4 in a list of two grows it to five, with zeros at 2 and 3, so those tiers stay
// unclaimed. i must not be negative.
void setGot(std::shared_ptr<std::vector<int>>& list, int i) {
    if (!list) list = std::make_shared<std::vector<int>>();
    if (list->size() <= size_t(i)) list->resize(size_t(i) + 1, 0);
    (*list)[size_t(i)] = 1;
}

}  // namespace rebaterewards
