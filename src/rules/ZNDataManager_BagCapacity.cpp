// Room in the bag. Each kind has a number of unlocked places; an equipment entry is a
// stack with at least one piece nobody wears, a potion or material entry is a stack.
// The checks answer "would it overflow?" and change nothing; the adds never ask, so the
// screen asks first and refuses, confirms or destroys the overflow itself.
#include "rules/ZNDataManager.h"

#include "platform/engine/log.h"
#include "rules/HXCounter.h"
#include "rules/ZNOwnedLists.h"

#include <algorithm>
#include <type_traits>

namespace {

using SlotRef = std::shared_ptr<GDEEquipmentData>;

// The kind is picked at compile time from R, so each branch returns its own vector type. Because
// dm is taken by non-const reference, the equipment checks built on this cannot be const, while
// the potion and material checks can.
template <class R> std::vector<std::shared_ptr<R>> entries(ZNDataManager& dm) {
    if constexpr (std::is_same_v<R, GDEArmorData>) return dm.GetAllUnequipArmors(false);
    else if constexpr (std::is_same_v<R, GDEHandheldData>) return dm.GetAllUnequipHandheld(false);
    else return dm.GetAllUnequipStones(false);
}

// The last branch catches every R that is not armor or handheld. A new kind needs its own branch
// here and in unwornPieces, or it would compile and be measured with the stone numbers.
template <class R> int unlocked(const ZNDataManager& dm) {
    if constexpr (std::is_same_v<R, GDEArmorData>) return dm.getArmorUnlockedNum();
    else if constexpr (std::is_same_v<R, GDEHandheldData>) return dm.getHandheldUnlockedNum();
    else return dm.getStoneUnlockedNum();
}

template <class R> int unwornPieces(const ZNDataManager& dm, int id, int upLv) {
    if constexpr (std::is_same_v<R, GDEArmorData>) return dm.getUnequipedArmorNumById(id, upLv);
    else if constexpr (std::is_same_v<R, GDEHandheldData>) return dm.getUnequipedHandheldNumById(id, upLv);
    else return dm.getUnequipedStoneNumById(id, upLv);
}

// Id and upgrade level must both match: the same item at another level is a separate entry and
// takes its own place. The elements are dereferenced untested, so the list must hold no null
// pointers.
template <class R> bool holds(const std::vector<std::shared_ptr<R>>& list, int id, int upLv) {
    return std::any_of(list.begin(), list.end(), [&](const auto& e) { return e->id() == id && e->upLv() == upLv; });
}

// Fewer than `incoming` free places: U - k < N, in 64 bits so no count wraps.
template <class R> bool upToMax(ZNDataManager& dm, int incoming) {
    // With 50 places and 41 entries, ten incoming give 40 < 41, so true; with 40 entries, 40 < 40
    // is false and the ten fit exactly. Each incoming piece is counted as a new entry, even if it
    // would join an existing one.
    return int64_t(unlocked<R>(dm)) - incoming < int64_t(entries<R>(dm).size());
}

// Asks about the bag as it stands, with nothing incoming: 20 entries in 20 places is full but
// gives false, 21 gives true.
template <class R> bool exceedsMax(ZNDataManager& dm) { return unlocked<R>(dm) < int64_t(entries<R>(dm).size()); }

// A piece taken off joins its entry when one is there, else it makes a new one.
template <class R> bool removeOverflows(ZNDataManager& dm, int id, int upLv) {
    const auto list = entries<R>(dm);
    const int returning = holds(list, id, upLv) ? 0 : 1;
    // With 20 places and 20 entries, a piece that joins its entry gives 20 > 20, false; one that
    // needs a new entry gives 21 > 20, true.
    return int64_t(list.size()) + returning > unlocked<R>(dm);
}

// The piece put on leaves its entry; that entry vanishes when it was the last unworn
// piece, and the returning piece can take its place.
template <class R>
bool replaceOverflows(ZNDataManager& dm, int equipedId, int equipedUpLv, int willEquipId, int willEquipUpLv) {
    // Must run before the swap, since the count of unworn pieces still has to include the one
    // about to be put on. With 20 of 20 places used and no entry for the returning piece, one
    // unworn piece of the new item frees its place and the swap fits; with two, that entry stays
    // and 21 > 20 reports an overflow.
    const auto list = entries<R>(dm);
    int returning = 0;
    if (!holds(list, equipedId, equipedUpLv)) returning = unwornPieces<R>(dm, willEquipId, willEquipUpLv) > 1 ? 1 : 0;
    return int64_t(list.size()) + returning > unlocked<R>(dm);
}

// A worn piece that would come back as a new entry. `twin` is the other slot of the same
// kind already counted: the same item in both adds one entry, not two.
template <class R>
bool returnsAsEntry(const std::vector<std::shared_ptr<R>>& list, const SlotRef& slot, const SlotRef* twin) {
    // A slot counts as empty both when it has no record and when its record carries id 0.
    if (!slot || slot->equipId() == 0) return false;
    if (twin && *twin && (*twin)->equipId() == slot->equipId()) return false;
    return !holds(list, slot->equipId(), slot->equipUpLv());
}

// The getter and setter passed in must belong to the same counter, as the setter receives the new
// total and not the step. All five kinds grow by the same step.
void addUnlocked(int (GDEPlayerData::*get)() const, void (GDEPlayerData::*set)(int), GDEPlayerData& p) {
    (p.*set)(HXCounter::add((p.*get)(), ZNConstants::bagItemUnlockedNumPerTime));
}

}  // namespace

void ZNDataManager::addArmorUnlockedNum() {
    addUnlocked(&GDEPlayerData::armorUnlockedNum, &GDEPlayerData::set_armorUnlockedNum, *playerData);
}
void ZNDataManager::addHandheldUnlockedNum() {
    addUnlocked(&GDEPlayerData::handheldUnlockedNum, &GDEPlayerData::set_handheldUnlockedNum, *playerData);
}
void ZNDataManager::addStoneUnlockedNum() {
    addUnlocked(&GDEPlayerData::stoneUnlockedNum, &GDEPlayerData::set_stoneUnlockedNum, *playerData);
}
void ZNDataManager::addPotionUnlockedNum() {
    addUnlocked(&GDEPlayerData::potionUnlockedNum, &GDEPlayerData::set_potionUnlockedNum, *playerData);
}
void ZNDataManager::addMaterialUnlockedNum() {
    addUnlocked(&GDEPlayerData::materialUnlockedNum, &GDEPlayerData::set_materialUnlockedNum, *playerData);
}

bool ZNDataManager::checkArmorUnequipedUpToMaxNum(bool isTen) { return upToMax<GDEArmorData>(*this, isTen ? 10 : 1); }
bool ZNDataManager::checkHandheldUnequipedUpToMaxNum(bool isTen) {
    return upToMax<GDEHandheldData>(*this, isTen ? 10 : 1);
}
bool ZNDataManager::checkStoneUnequipedUpToMaxNum(bool isTen) { return upToMax<GDEStoneData>(*this, isTen ? 10 : 1); }
// Here the argument is the number of places needed, and 0 asks the same as the exceed check. The
// argument type selects the overload: a bool means one or ten, an int is taken as the count
// itself.
bool ZNDataManager::checkArmorUnequipedUpToMaxNum(int remainPos) { return upToMax<GDEArmorData>(*this, remainPos); }
bool ZNDataManager::checkHandheldUnequipedUpToMaxNum(int remainPos) {
    return upToMax<GDEHandheldData>(*this, remainPos);
}
bool ZNDataManager::checkStoneUnequipedUpToMaxNum(int remainPos) { return upToMax<GDEStoneData>(*this, remainPos); }

// The conditional yields an int, so this reaches the overload below; passing the bool on would
// call this function again.
bool ZNDataManager::checkPotionUpToMaxNum(bool isTen) const { return checkPotionUpToMaxNum(isTen ? 10 : 1); }
bool ZNDataManager::checkPotionUpToMaxNum(int num) const {
    return int64_t(getPotionUnlockedNum()) - num < int64_t(owned::view(playerData->potions).size());
}

bool ZNDataManager::checkMaterialUpToMaxNum() const {
    // Same test as for one incoming stack: a bag filled to its last place already answers true.
    return int64_t(owned::view(playerData->materials).size()) >= getMaterialUnlockedNum();
}

bool ZNDataManager::checkArmorUnequipedExceedMaxNum() { return exceedsMax<GDEArmorData>(*this); }
bool ZNDataManager::checkHandheldUnequipedExceedMaxNum() { return exceedsMax<GDEHandheldData>(*this); }
bool ZNDataManager::checkStoneUnequipedExceedMaxNum() { return exceedsMax<GDEStoneData>(*this); }

bool ZNDataManager::checkArmorInUnequipedArmors(int id, int upLv) {
    return holds(entries<GDEArmorData>(*this), id, upLv);
}
bool ZNDataManager::checkHandheldInUnequipedHandhelds(int id, int upLv) {
    return holds(entries<GDEHandheldData>(*this), id, upLv);
}
bool ZNDataManager::checkStoneInUnequipedStones(int id, int upLv) {
    return holds(entries<GDEStoneData>(*this), id, upLv);
}

bool ZNDataManager::checkRemoveArmorUpToMaxNum(int id, int upLv) {
    return removeOverflows<GDEArmorData>(*this, id, upLv);
}
bool ZNDataManager::checkRemoveHandheldUpToMaxNum(int id, int upLv) {
    return removeOverflows<GDEHandheldData>(*this, id, upLv);
}
bool ZNDataManager::checkRemoveStoneUpToMaxNum(int id, int upLv) {
    return removeOverflows<GDEStoneData>(*this, id, upLv);
}

// The piece coming back is given first and the one to put on second; exchanging the pairs asks
// about the opposite swap.
bool ZNDataManager::checkReplaceArmorUpToMaxNum(int equipedId, int equipedUpLv, int willEquipId, int willEquipUpLv) {
    return replaceOverflows<GDEArmorData>(*this, equipedId, equipedUpLv, willEquipId, willEquipUpLv);
}
bool ZNDataManager::checkReplaceHandheldUpToMaxNum(int equipedId, int equipedUpLv, int willEquipId, int willEquipUpLv) {
    return replaceOverflows<GDEHandheldData>(*this, equipedId, equipedUpLv, willEquipId, willEquipUpLv);
}
bool ZNDataManager::checkReplaceStoneUpToMaxNum(int equipedId, int equipedUpLv, int willEquipId, int willEquipUpLv) {
    return replaceOverflows<GDEStoneData>(*this, equipedId, equipedUpLv, willEquipId, willEquipUpLv);
}

bool ZNDataManager::checkFireHeroEquipsUnequipedUpToMaxNum(int heroHashcode) {
    const auto armors = entries<GDEArmorData>(*this);
    const auto handhelds = entries<GDEHandheldData>(*this);
    const auto stones = entries<GDEStoneData>(*this);
    const auto hero = GetHeroOwnedByHashcode(heroHashcode);
    // An unknown knight is logged and reported as no overflow, so false alone does not prove that
    // the knight exists.
    if (!hero || hero->id() == 0) {
        platform::logWarning("bag room after firing: no knight has the hash code ", heroHashcode,
                             "; nothing comes back");
        return false;
    }
    const int64_t armorCount = int64_t(armors.size()) + returnsAsEntry(armors, hero->equipedArmor(), nullptr);
    // Each bool adds 0 or 1 to the count. The second hand is given the first as its twin, so a
    // pair of the same item is not counted twice.
    const int64_t handheldCount = int64_t(handhelds.size()) +
                                  returnsAsEntry(handhelds, hero->equipedMasterHand(), nullptr) +
                                  returnsAsEntry(handhelds, hero->equipedSlaveHand(), &hero->equipedMasterHand());
    const int64_t stoneCount = int64_t(stones.size()) + returnsAsEntry(stones, hero->equipedStone1(), nullptr) +
                               returnsAsEntry(stones, hero->equipedStone2(), &hero->equipedStone1());
    // One overflowing kind is enough, as free places of one kind do not help another. Filling the
    // last place exactly is still allowed.
    return armorCount > getArmorUnlockedNum() || handheldCount > getHandheldUnlockedNum() ||
           stoneCount > getStoneUnlockedNum();
}

// Expects the pieces to be back in the bag already, because the tests look at the current entries.
// Id 0 marks a slot that had nothing in it. At most one piece is sold per slot, and the order
// decides what is kept: with 21 stone entries in 20 places, if selling the first stone removes its
// entry, the second stays.
void ZNDataManager::checkEquipsToDiscard(int armorId, int armorUpLv, int masterHandheldId, int masterHandheldUpLv,
                                         int slaveHandheldId, int slaveHandheldUpLv, int stone1Id, int stone1UpLv,
                                         int stone2Id, int stone2UpLv) {
    // Each test is made afresh, after the sales before it.
    if (stone1Id != 0 && checkStoneUnequipedExceedMaxNum()) sellStone(stone1Id, stone1UpLv, 1);
    if (stone2Id != 0 && checkStoneUnequipedExceedMaxNum()) sellStone(stone2Id, stone2UpLv, 1);
    // The slave hand goes before the master hand, so when one sale is enough the master hand piece
    // is kept.
    if (slaveHandheldId != 0 && checkHandheldUnequipedExceedMaxNum())
        sellHandheld(slaveHandheldId, slaveHandheldUpLv, 1);
    if (masterHandheldId != 0 && checkHandheldUnequipedExceedMaxNum())
        sellHandheld(masterHandheldId, masterHandheldUpLv, 1);
    if (armorId != 0 && checkArmorUnequipedExceedMaxNum()) sellArmor(armorId, armorUpLv, 1);
}
