// The ten buildings, the castle level that follows from their experience, and statues.
#include "rules/HXCounter.h"
#include "rules/LevelTableRow.h"
#include "rules/ZNDataManager.h"

#include <stdexcept>

namespace {
using Getter = int (GDEDecorationData::*)() const;
using Setter = void (GDEDecorationData::*)(int);

using CastleRow = LevelTableRow;
// The result carries the matching row and the one before it. The row tests false once exp is past
// the end of the table, so each caller below checks it before reading a column.
CastleRow castleRow(const ResourceTable& table, int exp) { return levelRowForExp(table, exp); }
}  // namespace

int ZNDataManager::getDecoWallLv() const { return playerData->decorations()->WallLv(); }
int ZNDataManager::getDecoGardenLv() const { return playerData->decorations()->GardenLv(); }
int ZNDataManager::getDecoCongressHallLv() const { return playerData->decorations()->CongressHallLv(); }
int ZNDataManager::getDecoKnightResidenceLv() const { return playerData->decorations()->KnightResidenceLv(); }
int ZNDataManager::getDecoKnightRestaurantLv() const { return playerData->decorations()->KnightRestaurantLv(); }
int ZNDataManager::getDecoAltarLv() const { return playerData->decorations()->AltarLv(); }
int ZNDataManager::getDecoStableLv() const { return playerData->decorations()->StableLv(); }
int ZNDataManager::getDecoUtilityRoomLv() const { return playerData->decorations()->UtilityRoomLv(); }
int ZNDataManager::getDecoMageHallLv() const { return playerData->decorations()->MageHallLv(); }
int ZNDataManager::getDecoTheaterLv() const { return playerData->decorations()->TheaterLv(); }

namespace {
// Raises one building by a level through the getter and setter given, then feeds the castle's
// experience. The new level is what gets added, so later upgrades weigh more: taking a building
// from 0 to 4 adds 1 + 2 + 3 + 4 = 10 experience.
void upgrade(ZNDataManager& m, Getter get, Setter set) {
    GDEDecorationData& deco = *m.playerData->decorations();
    int lv = HXCounter::add((deco.*get)(), 1);
    (deco.*set)(lv);
    // lv is already the raised level here; passing the old one would make a building's first
    // upgrade worth nothing.
    m.addMainCastleExp(lv);
}
}  // namespace

// In this and the nine functions after it, getter and setter must name the same building. All ten
// pairs have the same types, so the compiler accepts a mixed pair, which would copy one building's
// level over another's.
void ZNDataManager::upgradeDecoWallLv() {
    upgrade(*this, &GDEDecorationData::WallLv, &GDEDecorationData::set_WallLv);
}
void ZNDataManager::upgradeDecoGardenLv() {
    upgrade(*this, &GDEDecorationData::GardenLv, &GDEDecorationData::set_GardenLv);
}
void ZNDataManager::upgradeDecoCongressHallLv() {
    upgrade(*this, &GDEDecorationData::CongressHallLv, &GDEDecorationData::set_CongressHallLv);
}
void ZNDataManager::upgradeDecoKnightResidenceLv() {
    upgrade(*this, &GDEDecorationData::KnightResidenceLv, &GDEDecorationData::set_KnightResidenceLv);
}
void ZNDataManager::upgradeDecoKnightRestaurantLv() {
    upgrade(*this, &GDEDecorationData::KnightRestaurantLv, &GDEDecorationData::set_KnightRestaurantLv);
}
void ZNDataManager::upgradeDecoAltarLv() {
    upgrade(*this, &GDEDecorationData::AltarLv, &GDEDecorationData::set_AltarLv);
}
void ZNDataManager::upgradeDecoStableLv() {
    upgrade(*this, &GDEDecorationData::StableLv, &GDEDecorationData::set_StableLv);
}
void ZNDataManager::upgradeDecoUtilityRoomLv() {
    upgrade(*this, &GDEDecorationData::UtilityRoomLv, &GDEDecorationData::set_UtilityRoomLv);
}
void ZNDataManager::upgradeDecoMageHallLv() {
    upgrade(*this, &GDEDecorationData::MageHallLv, &GDEDecorationData::set_MageHallLv);
}
void ZNDataManager::upgradeDecoTheaterLv() {
    upgrade(*this, &GDEDecorationData::TheaterLv, &GDEDecorationData::set_TheaterLv);
}

// Only the experience is written. The castle's level is not kept here but worked out from the
// experience whenever getMainCastleLevel runs.
void ZNDataManager::addMainCastleExp(int val) {
    GDEDecorationData& deco = *playerData->decorations();
    deco.set_MainCastleExp(HXCounter::add(deco.MainCastleExp(), val));
}

// Past the last row of the table the castle is at its top level.
int ZNDataManager::getMainCastleLevel() {
    const ResourceTable table = ReadFromCSV("decoration");
    CastleRow r = castleRow(table, playerData->decorations()->MainCastleExp());
    // The 30 is written here and not read from the table, so adding castle levels to the table
    // means changing it too.
    return r.row ? r.row->getInteger("castleLv") : 30;
}

// Experience gathered since the current level began: the total less the allExp of the row before.
// With a total of 130 and a previous allExp of 100 it gives 30. On the first row there is nothing
// to take off, so the total itself is returned.
int ZNDataManager::getMainCastleNextLevelCurrExp() {
    const int exp = playerData->decorations()->MainCastleExp();
    const ResourceTable table = ReadFromCSV("decoration");
    CastleRow r = castleRow(table, exp);
    if (!r.row) return 0;
    // The cast comes before the minus sign, so the negation is done in 64 bits.
    return r.previous ? HXCounter::add(exp, -int64_t(r.previous->getInteger("allExp"))) : exp;
}

// Partner of getMainCastleNextLevelCurrExp. Both give 0 past the last row, so code that divides
// one by the other must handle the top level first.
int ZNDataManager::getMainCastleNextLevelReqExp() {
    const ResourceTable table = ReadFromCSV("decoration");
    CastleRow r = castleRow(table, playerData->decorations()->MainCastleExp());
    return r.row ? r.row->getInteger("reqExp") : 0;
}

// Looks for the statue's own index first, so the order of the list does not matter when the
// entries carry their numbers. Position in the list counts only if no entry matches.
std::shared_ptr<GDEStatueData> ZNDataManager::getStatueByIndex(int index) const {
    const auto& statues = playerData->statues;
    if (statues) {
        for (const auto& s : *statues)
            if (s && s->index() == index) return s;
        if (index >= 0 && size_t(index) < statues->size()) return (*statues)[size_t(index)];
    }
    // A missing list and an unmatched index both end here: failure reaches the caller as an
    // exception, not as a null pointer.
    throw std::out_of_range("there is no statue with index " + std::to_string(index));
}

// The big statue (index 0) bounds the small ones at ten of its levels each.
bool ZNDataManager::chekAllSmallStatueMaxLv(int currLv) const {
    if (!playerData->statues) return true;
    // At currLv 3 the bound is 30: a small statue at 29 fails the check, one at 30 passes. The
    // product is formed in 64 bits so that a large currLv cannot overflow int.
    const int64_t bound = int64_t(currLv) * 10;
    for (const auto& s : *playerData->statues)
        if (s && s->index() >= 1 && s->upLv() < bound) return false;
    // Also reached when the list holds no small statues, which counts as all of them being at
    // their bound, just like a missing list.
    return true;
}
