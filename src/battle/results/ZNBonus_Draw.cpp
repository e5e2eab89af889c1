// What a chest holds: the kind of reward by weight (full bags turn into gold), the item
// drawn by rarity and level, the gold of the level, and the gem chests of the day.
#include "battle/results/ZNBonus.h"

#include "foundations/ResourceTable.h"
#include "platform/engine/engine.h"
#include "platform/engine/log.h"
#include "rules/ZNDataManager.h"
#include "shell/game/ZNGameManager.h"

#include <algorithm>
#include <vector>

namespace {
using BonusType = ZNConstants::BonusType;

// Any table other than armor and handheld is read as stone, so a new equipment table needs its own
// branch here.
int subTypeOf(std::string_view table, std::string_view word) {
    if (table == "armor") return ZNDataManager::getArmorTypeByString(word);
    if (table == "handheld") return ZNDataManager::getHandheldTypeByString(word);
    return ZNDataManager::getStoneTypeByString(word);
}
}  // namespace

// Entry 0 is the weight of rarity 1, and each row adds up to 1, so raising one weight means
// lowering another in the same row.
std::array<float, 5> ZNBonus::rarityWeights(int L) {
    if ((L >= 102 && L <= 200) || (L >= 202 && L <= 300)) return {0.21f, 0.40f, 0.36f, 0.03f, 0};
    if (L >= 302 && L <= 400) return {0, 0.21f, 0.40f, 0.36f, 0.03f};
    if (L >= 402 && L <= 500) return {0, 0, 0.60f, 0.36f, 0.04f};
    return {0.60f, 0.36f, 0.04f, 0, 0};
}

// Twenty levels make one item level: level 45 gives 45 / 20 = 2, levels below 20 give 0 and are
// lifted to 1, and from 220 on the cap of 10 holds.
int ZNBonus::equipLevel(int L) { return L > 219 ? 10 : std::max(1, L / 20); }

// The same step of twenty, capped at 5: level 119 gives 5 by division, and level 120 would give 6
// without the cap.
int ZNBonus::potionLevel(int L) { return L > 119 ? 5 : std::max(1, L / 20); }

// L × L passes 32 bits above level 46,340: the product is taken in 64 bits.
Number ZNBonus::goldAmount(int level, float factor) {
    const int64_t square = int64_t(level) * int64_t(level);
    // The cast drops the fraction: level 5 with factor 1.1 gives 27.5, so 27 gold.
    const auto amount = int64_t(double(factor) * double(square));
    return Number(std::to_string(std::max<int64_t>(0, amount)));
}

// Draws evenly from a list of 102 slots, where a kind's weight is its number of slots. A full bag
// keeps its slots but turns them into gold, so the other odds stay put: gold has 40 of 102, and 56
// of 102 while the armor bag is full. Gems are not in the list; applyGemOverride brings them in.
ZNBonus::BonusType ZNBonus::GetBonusType() {
    ZNDataManager& dm = ZNDataManager::Instance();
    const auto orGold = [](bool full, BonusType kind) { return full ? BonusType::Gold : kind; };
    std::vector<BonusType> list(40, BonusType::Gold);
    list.insert(list.end(), 16, orGold(dm.checkArmorUnequipedUpToMaxNum(0), BonusType::Armor));
    list.insert(list.end(), 16, orGold(dm.checkHandheldUnequipedUpToMaxNum(0), BonusType::Handheld));
    list.insert(list.end(), 10, orGold(dm.checkStoneUnequipedUpToMaxNum(0), BonusType::Stone));
    list.insert(list.end(), 20, orGold(dm.checkPotionUpToMaxNum(0), BonusType::Potion));
    return list[size_t(engine().random().Range(0, int(list.size())))];
}

ZNBonus::Reward ZNBonus::goldReward(int level) {
    Reward r;
    r.type = BonusType::Gold;
    r.amount = goldAmount(level, engine().random().Range(0.8f, 1.2f));
    return r;
}

// Settles kind, then item, then the gem override, which can replace whatever was drawn. Nothing is
// credited here; that is left to addBonus.
ZNBonus::Reward ZNBonus::createRandomBonus() {
    const int L = ZNGameManager::Instance().currentLevel;
    Reward r;
    r.type = GetBonusType();
    switch (r.type) {
    case BonusType::Armor:
    case BonusType::Handheld:
    case BonusType::Stone: {
        const char* table = r.type == BonusType::Armor ? "armor" : r.type == BonusType::Handheld ? "handheld" : "stone";
        r.id = getEquipGoodId(table);
        if (r.id == 0) {
            // The whole reward is replaced, so the kind turns to gold along with the amount and
            // addBonus does not look for item 0.
            r = goldReward(L);
            break;
        }
        // bonusLv was set by the getEquipGoodId call above, so it must be read after that call and
        // before another draw.
        r.lv = bonusLv;
        r.equipType = getEquipType(table, r.id);
        break;
    }
    case BonusType::Potion:
        r.id = getPotionGoodId();
        if (r.id == 0) {
            r = goldReward(L);
            break;
        }
        r.lv = bonusLv;
        break;
    default: r = goldReward(L); break;
    }
    applyGemOverride(r);
    return r;
}

// Values 0 to 39 of the 100 pass, so four draws in ten go on to the daily limit. The counter is
// only compared here; addBonus raises it when the gems are credited, so a chest that is drawn but
// not opened uses up nothing.
void ZNBonus::applyGemOverride(Reward& r) {
    if (engine().random().Range(0, 100) >= 40) return;
    GDESettingData& s = *ZNDataManager::Instance().settingData;
    if (s.lastGetGem10Time().empty()) s.set_lastGetGem10Time("19700101");
    const std::string today = ZNDataManager::getMyCurrTime().dayText();
    // The first passing draw of a new day clears the counter before the limit is checked, or
    // yesterday's count would still block today's gems.
    if (today != s.lastGetGem10Time()) {
        s.set_getLevelGemNum(0);
        s.set_lastGetGem10Time(today);
    }
    if (s.getLevelGemNum() >= kDailyGemChests) return;
    r.type = BonusType::Gem;
    // For gems the id field carries the amount, and that is the field addBonus credits.
    r.id = kGemAmount;
    r.lv = 10;
    r.amount = Number(kGemAmount);
}

// 0 when no row has the drawn rarity and level; the chest then holds gold (logged).
int ZNBonus::getEquipGoodId(std::string_view table) {
    const int L = ZNGameManager::Instance().currentLevel;
    const auto w = rarityWeights(L);
    const std::string rarity = std::to_string(ZNDataManager::getRandomRarityByProb(w[0], w[1], w[2], w[3], w[4]));
    const std::string level = std::to_string(equipLevel(L));
    const ResourceTable rows = ZNDataManager::Instance().ReadFromCSV(table);
    // The candidates point into rows, so the table must stay alive until the picked row has been
    // read.
    std::vector<const TableRow*> candidates;
    for (const TableRow& row : rows)
        if (row["rarity"] == rarity && row["level"] == level && row["id"] != "9999") candidates.push_back(&row);
    if (candidates.empty()) {
        platform::logWarning("chest: no ", table, " of rarity ", rarity, " and level ", level, "; gold instead");
        return 0;
    }
    const TableRow& pick = *candidates[size_t(engine().random().Range(0, int(candidates.size())))];
    bonusLv = pick.getInteger("level");
    return pick.getInteger("id");
}

// Works like getEquipGoodId without a rarity: the level and showPermanetPotion decide which rows
// may be drawn. It also leaves the level in bonusLv, and returns 0 without touching it when no row
// fits.
int ZNBonus::getPotionGoodId() {
    const std::string level = std::to_string(potionLevel(ZNGameManager::Instance().currentLevel));
    const ResourceTable rows = ZNDataManager::Instance().ReadFromCSV("potion");
    std::vector<const TableRow*> candidates;
    for (const TableRow& row : rows)
        if (row["level"] == level && row["id"] != "99999" && ZNDataManager::showPermanetPotion(row["id"]))
            candidates.push_back(&row);
    if (candidates.empty()) {
        platform::logWarning("chest: no potion of level ", level, "; gold instead");
        return 0;
    }
    const TableRow& pick = *candidates[size_t(engine().random().Range(0, int(candidates.size())))];
    bonusLv = pick.getInteger("level");
    return pick.getInteger("id");
}

// Returns the subtype of the first row with this id, or 0 when the table has none.
int ZNBonus::getEquipType(std::string_view table, int id) {
    const std::string key = std::to_string(id);
    for (const TableRow& row : ZNDataManager::Instance().ReadFromCSV(table))
        if (row["id"] == key) return subTypeOf(table, row["type"]);
    return 0;
}

// Besides finding the picture, a potion lookup stores canUseInGame, which addBonus passes on. It
// must therefore run for the drawn potion before that potion is credited; an unknown id returns an
// empty name and leaves the flag as it was.
std::string ZNBonus::getImageName(std::string_view table, int id) {
    const std::string key = std::to_string(id);
    for (const TableRow& row : ZNDataManager::Instance().ReadFromCSV(table))
        if (row["id"] == key) {
            if (table == "potion") canUseInGame = row["canUseInGame"] == "1";
            return row.getString("image");
        }
    return "";
}

// Credits one reward, and each call adds again, so a reward must be passed in once. Gold is the
// default case and the one kind that reads amount.
void ZNBonus::addBonus(const Reward& r) {
    ZNDataManager& dm = ZNDataManager::Instance();
    switch (r.type) {
    case BonusType::Armor: dm.addArmor(r.id, r.lv, 0, r.equipType, 1); break;
    case BonusType::Handheld: dm.addHandheld(r.id, r.lv, 0, r.equipType, 1); break;
    case BonusType::Stone: dm.addStone(r.id, r.lv, 0, r.equipType, 1); break;
    case BonusType::Potion: dm.addPotion(r.id, canUseInGame, 1); break;
    case BonusType::Gem:
        dm.ChangeGem(r.id);
        dm.settingData->set_getLevelGemNum(dm.settingData->getLevelGemNum() + 1);
        break;
    default: dm.AddCoin(r.amount); break;
    }
}
