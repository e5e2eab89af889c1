// Item stats come from the kind's table; a stack adds only its base level and up-level.
// The up-level scales the four growing stats and nothing else.
#include "rules/ZNDataManager.h"

#include "platform/engine/log.h"
#include "rules/ZNItemKinds.h"

#include <algorithm>

namespace {

// The first row whose "id" reads as the wanted id.
const TableRow* itemStatsRowById(const ResourceTable& table, int id) {
    // The ids are compared as numbers, not as text. When two rows carry the same id the first one
    // wins, and a null result is how the callers below learn that the table doesn't know the item.
    for (const auto& row : table)
        if (ZNDataManager::getInteger(row["id"]) == id) return &row;
    return nullptr;
}

using AddPiece = void (ZNDataManager::*)(int id, int lv, int upLv, int type, int num);

// Moves one piece from the stack at originUpLv to the one above it: with 3 pieces at up-level 2, 2
// stay there and addPiece gets 1 piece at up-level 3. The base level is not compared, so of two
// stacks that differ only in it, the first in the list gives the piece.
template <class R> void upLevel(ZNDataManager& dm, int id, int originUpLv, AddPiece addPiece) {
    using K = ZNItemKind<R>;
    GDEPlayerData& p = *dm.playerData;
    if (auto& list = K::list(p)) {
        auto it = std::find_if(list->begin(), list->end(),
                               [&](const auto& s) { return s && s->id() == id && s->upLv() == originUpLv; });
        if (it != list->end()) {
            // This copy of the pointer keeps the record alive past the erase below, which
            // invalidates the iterator while the base level and the type are still to be read.
            const std::shared_ptr<R> stack = *it;
            if (stack->num() > 1) {
                stack->set_num(stack->num() - 1);
            } else {
                list->erase(it);
                K::store(p);
            }
            (dm.*addPiece)(id, stack->lv(), originUpLv + 1, K::type(*stack), 1);
            return;
        }
    }
    // Nothing to take: making a piece out of nothing would hand out a free item.
    platform::logError("upgrade of ", K::word, " ", id, " at up-level ", originUpLv, ": there is no such stack");
}

// Worked example: hp 100, str 20, mp 30 and mgDamage 15 give (100 + 40 + 30 + 7) / 5 = 35. Both
// divisions drop the remainder, and an id without a row has force 0.
int tableFightForce(const ResourceTable& table, int id) {
    const TableRow* row = itemStatsRowById(table, id);
    if (!row) return 0;
    return (row->getInteger("hp") + 2 * row->getInteger("str") + row->getInteger("mp") +
            row->getInteger("mgDamage") / 2) /
           5;
}

// A table level of 12 at up-level 3 reads as 15. Without a row only the up-level is left, here 3.
int levelOf(const ResourceTable& table, int id, int upLv) {
    const TableRow* row = itemStatsRowById(table, id);
    return row ? row->getInteger("level") + upLv : upLv;
}

// Counts stacks, not pieces: seven equal five-star pieces in one stack add 1.
template <class R> int countFiveStar(ZNDataManager& dm) {
    const auto& list = ZNItemKind<R>::list(*dm.playerData);
    if (!list) return 0;
    int n = 0;
    for (const auto& s : *list)
        if (s && dm.getEquipStarNum(ZNItemKind<R>::table, s->id()) == 5) ++n;
    return n;
}

}  // namespace

void ZNDataManager::addArmorUpLv(int id, int originUpLv) {
    upLevel<GDEArmorData>(*this, id, originUpLv, &ZNDataManager::addArmor);
}
void ZNDataManager::addHandheldUpLv(int id, int originUpLv) {
    upLevel<GDEHandheldData>(*this, id, originUpLv, &ZNDataManager::addHandheld);
}
void ZNDataManager::addStoneUpLv(int id, int originUpLv) {
    upLevel<GDEStoneData>(*this, id, originUpLv, &ZNDataManager::addStone);
}

// Up-level 0 leaves the value as it is, and each step adds the base once more: 100 becomes 300 at
// up-level 2. The three functions below follow the same rule.
Number ZNDataManager::getEquipHpByUpLv(const Number& num, int upLv) { return num * float(upLv + 1); }
Number ZNDataManager::getEquipMpByUpLv(const Number& num, int upLv) { return num * float(upLv + 1); }
Number ZNDataManager::getEquipStrByUpLv(const Number& num, int upLv) { return num * float(upLv + 1); }
Number ZNDataManager::getEquipMgDamageByUpLv(const Number& num, int upLv) { return num * float(upLv + 1); }

// With HP 100, STR 20, MGDamage 15, MP 30 and Lv 3 the sum is 100 + 40 + 7 + 30 = 177 and the
// result 531. The magic damage is halved while still signed, so it rounds towards zero.
int ZNDataManager::getEquipPower(int HP, int STR, int MGDamage, int MP, int Lv) {
    // 32-bit arithmetic that wraps, as the stored forces always have.
    const uint32_t sum = uint32_t(HP) + 2u * uint32_t(STR) + uint32_t(MGDamage / 2) + uint32_t(MP);
    return int(uint32_t(Lv) * sum);
}

// The up-level is accepted but ignored here and in the two functions below, so a piece has the
// same force at each up-level.
int ZNDataManager::getArmorFightForce(int id, int /*upLv*/) { return tableFightForce(ReadFromCSV("armor"), id); }
int ZNDataManager::getHandheldFightForce(int id, int /*upLv*/) {
    return tableFightForce(ReadFromCSV("handheld"), id);
}
int ZNDataManager::getStoneFightForce(int id, int /*upLv*/) { return tableFightForce(ReadFromCSV("stone"), id); }

Number ZNDataManager::getItemBuyPrice(std::string_view itemFileName, int id) {
    // The row found below points into this table, so the table has to stay in a local for as long
    // as the row is read.
    const ResourceTable table = ReadFromCSV(itemFileName);
    const TableRow* row = itemStatsRowById(table, id);
    return row ? Number((*row)["buyPrice-gold"]) : Number::Zero;
}

int ZNDataManager::getEquipStarNum(std::string_view fileName, int id) {
    const ResourceTable table = ReadFromCSV(fileName);
    const TableRow* row = itemStatsRowById(table, id);
    return row ? row->getInteger("rarity") : 0;
}

int ZNDataManager::getStar5EquipmentsNum() {
    return countFiveStar<GDEArmorData>(*this) + countFiveStar<GDEHandheldData>(*this) +
           countFiveStar<GDEStoneData>(*this);
}

int ZNDataManager::getEquipLevelById(ZNConstants::EquipType kind, int equipId, int upLv) {
    switch (kind) {
        case ZNConstants::EquipType::Armor: return getArmorLevelById(equipId, upLv);
        case ZNConstants::EquipType::Handheld: return getHandheldLevelById(equipId, upLv);
        case ZNConstants::EquipType::Stone: return getStoneLevelById(equipId, upLv);
    }
    // Reached only by a value that none of the cases names.
    return 0;
}

int ZNDataManager::getArmorLevelById(int equipId, int upLv) { return levelOf(ReadFromCSV("armor"), equipId, upLv); }
int ZNDataManager::getHandheldLevelById(int equipId, int upLv) {
    return levelOf(ReadFromCSV("handheld"), equipId, upLv);
}
int ZNDataManager::getStoneLevelById(int equipId, int upLv) { return levelOf(ReadFromCSV("stone"), equipId, upLv); }
