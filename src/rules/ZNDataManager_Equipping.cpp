// A knight's five slots. Each slot is a small record copying the worn item's identity;
// the piece itself stays in its bag stack, and the unequipped lists take one piece off
// per wearer. A slot whose item left the bag empties itself the next time it is read.
#include "rules/ZNDataManager.h"

#include "foundations/ZNGameState.h"
#include "rules/ZNItemKinds.h"
#include "rules/ZNOwnedLists.h"

#include <algorithm>
#include <initializer_list>
#include <span>

namespace {

using CareerType = ZNConstants::CareerType;
using SlotRef = std::shared_ptr<GDEEquipmentData>;

// Describes one slot, so that equip, lookUp and slotFightForce can each be written once for all
// five. The member pointers choose which of the knight's records is meant.
struct Slot {
    const char* keyWord;  // followed by the knight's index
    const SlotRef& (GDEHeroData::*get)() const;
    void (GDEHeroData::*set)(SlotRef);
};

// The key words, with the knight's index after them, become the keys of the slot records. They
// must differ from each other, or two slots of one knight would share a key; a changed word gives
// new records other keys than those made before.
constexpr Slot kArmor{"heroEquipedArmor", &GDEHeroData::equipedArmor, &GDEHeroData::set_equipedArmor};
constexpr Slot kMasterHand{"heroEquipedMasterHandheld", &GDEHeroData::equipedMasterHand,
                           &GDEHeroData::set_equipedMasterHand};
constexpr Slot kSlaveHand{"heroEquipedSlaveHandheld", &GDEHeroData::equipedSlaveHand,
                          &GDEHeroData::set_equipedSlaveHand};
constexpr Slot kStone1{"heroEquipedStone1", &GDEHeroData::equipedStone1, &GDEHeroData::set_equipedStone1};
constexpr Slot kStone2{"heroEquipedStone2", &GDEHeroData::equipedStone2, &GDEHeroData::set_equipedStone2};

// The five fields are written together so that a record never mixes two items. All zeros means an
// empty slot, and slotFightForce recognises that by the id.
void setAll(GDEEquipmentData& s, int id, int lv, int upLv, int type, int fightForce) {
    s.set_equipId(id);
    s.set_equipLv(lv);
    s.set_equipUpLv(upLv);
    s.set_equipType(type);
    s.set_equipFightForce(fightForce);
}

// Writes an item into the slot of the knight with this hash code, replacing what was there; an
// unknown code changes nothing. The level passed in includes upLv. Neither the career nor the bag
// is checked here, so callers must choose a fitting item that is owned.
void equip(GDEPlayerData& p, const Slot& slot, int heroHashcode, int id, int level, int upLv, int type,
           int fightForce) {
    for (const auto& hero : owned::heroes(p)) {
        if (!hero || hero->hashCode() != heroHashcode) continue;
        // A slot gets its record the first time it is written to. Later changes overwrite that
        // record, so the player's list does not grow with each change of equipment.
        if (!((*hero).*slot.get)()) {
            // The knight is found by hash code, but the key is built from the index.
            auto made = std::make_shared<GDEEquipmentData>(slot.keyWord + std::to_string(hero->index()));
            setAll(*made, 0, 0, 0, 0, 0);
            owned::make(p.equipments).push_back(made);
            p.Set_equipments();
            ((*hero).*slot.set)(made);
        }
        // The getter is called again so that a record made just above is picked up. The two parts
        // of the level are stored apart: level 12 with upLv 2 is kept as 10 and 2.
        setAll(*((*hero).*slot.get)(), id, level - upLv, upLv, type, fightForce);
    }
}

// Returns the slot's own record, not a copy, after checking it against the bag. R names the kind
// of item and so which bag list is searched. Although the player is passed as const, a record that
// fails the check is cleared.
template <class R> SlotRef lookUp(const GDEPlayerData& p, const Slot& slot, int heroHashcode) {
    for (const auto& hero : owned::heroes(p)) {
        if (!hero || hero->hashCode() != heroHashcode || !((*hero).*slot.get)()) continue;
        const SlotRef& s = ((*hero).*slot.get)();
        const auto& stacks = owned::view(ZNItemKind<R>::list(p));
        // Id and upLv must both match; the rest of the level is not compared. If a knight wears
        // item 7 at upLv 2 and the bag now holds item 7 only at upLv 3, the slot is emptied. Code
        // that raises a worn item must therefore write the slot again before it is next read.
        const bool stands = std::any_of(stacks.begin(), stacks.end(), [&](const auto& st) {
            return st && st->id() == s->equipId() && st->upLv() == s->equipUpLv();
        });
        // The cleared record is still returned, so a caller has to test the id for 0 as well as
        // the pointer for null.
        if (!stands) setAll(*s, 0, 0, 0, 0, 0);
        return s;
    }
    // Null means that no knight has this code, or that the knight's slot has never been given a
    // record.
    return nullptr;
}

// Reads the stored figure without looking at the bag. Once an item has left the bag, its force
// still counts until one of the GetHeroEquip functions clears the slot, so call those first where
// the difference matters.
int slotFightForce(const ZNDataManager& dm, const Slot& slot, int heroHashcode) {
    auto hero = dm.GetHeroOwnedByHashcode(heroHashcode);
    if (!hero) return 0;
    const SlotRef& s = ((*hero).*slot.get)();
    return s && s->equipId() != 0 ? s->equipFightForce() : 0;
}

// Takes the list by value and filters that copy, leaving the caller's list as it was; the items
// themselves are shared. Entries are dereferenced unchecked, so the list must hold no null
// pointers. The order of what remains is unchanged, which keeps the effect of listOrder.
template <class R, class Suits>
std::vector<std::shared_ptr<R>> suitable(std::vector<std::shared_ptr<R>> list, CareerType career, Suits suits) {
    std::erase_if(list, [&](const auto& c) { return !suits(ZNItemKind<R>::type(*c), career); });
    return list;
}

// The span lets career tables of different lengths share one search.
bool among(CareerType c, std::span<const CareerType> careers) {
    return std::find(careers.begin(), careers.end(), c) != careers.end();
}

using C = CareerType;

// The careers that may wear a type, beyond the types every career may wear.
constexpr C kHeavy[] = {C::Soldier, C::Paladin, C::Angel, C::Pugilist, C::Tamer};
// Used for armour type 2 and handheld type 3 alike, as kHeavy is for armour type 1 and handheld
// type 0; an edit changes both. The suit texts further down spell out the careers again and must
// be edited along with these tables.
constexpr C kLeather[] = {C::Archer, C::Thief, C::Angel, C::Assassin, C::Pugilist, C::Dancer};
// Differs from kLeather in one career: the tamer takes the dancer's place.
constexpr C kKnife[] = {C::Archer, C::Thief, C::Angel, C::Assassin, C::Pugilist, C::Tamer};
constexpr C kMagic[] = {C::Mage, C::Priest, C::Elf, C::Angel, C::Dancer};
// The careers of kKnife without the pugilist.
constexpr C kGun[] = {C::Archer, C::Thief, C::Angel, C::Assassin, C::Tamer};
// The careers of kHeavy without the tamer.
constexpr C kWarStone[] = {C::Soldier, C::Paladin, C::Angel, C::Pugilist};
// The four careers that kLeather, kKnife and kGun have in common.
constexpr C kHunterStone[] = {C::Archer, C::Thief, C::Angel, C::Assassin};

// The prefix, then the careers' terms joined by single spaces.
std::string careerText(std::initializer_list<std::string_view> terms) {
    // No space is put between the prefix and the first term, so any gap there has to come from the
    // prefix's own text. An empty list gives the prefix alone.
    std::string text = ZNGameState::T("SUIT_CAREER");
    bool first = true;
    for (auto term : terms) {
        if (!first) text += ' ';
        text += ZNGameState::T(term);
        first = false;
    }
    return text;
}

}  // namespace

// armorLevel is the full level with armorUpLv included, since equip subtracts the one from the
// other; the handheld and stone versions work alike.
void ZNDataManager::equipArmor(int heroHashcode, int armorId, int armorLevel, int armorUpLv, int armorType,
                               int fightForce) {
    equip(*playerData, kArmor, heroHashcode, armorId, armorLevel, armorUpLv, armorType, fightForce);
}

void ZNDataManager::equipHandheld(int heroHashcode, int handheldId, int handheldLv, int handheldUpLv, int handheldType,
                                  int fightForce, bool isMasterHand) {
    equip(*playerData, isMasterHand ? kMasterHand : kSlaveHand, heroHashcode, handheldId, handheldLv, handheldUpLv,
          handheldType, fightForce);
}

// The flag is true for the second stone, whereas for handhelds true means the master hand, the
// first of that pair.
void ZNDataManager::equipStone(int heroHashcode, int stoneId, int stoneLevel, int stoneUpLv, int stoneType,
                               int fightForce, bool isSecondStone) {
    equip(*playerData, isSecondStone ? kStone2 : kStone1, heroHashcode, stoneId, stoneLevel, stoneUpLv, stoneType,
          fightForce);
}

// Taking an item off is equipping one made of zeros; the bag is not touched, as the piece never
// left it. On a knight whose slot has no record yet, this creates an empty one, so later lookups
// return a record and not null.
void ZNDataManager::removeEquipedArmor(int heroHashcode) { equipArmor(heroHashcode, 0, 0, 0, 0, 0); }
void ZNDataManager::removeEquipedMasterHand(int heroHashcode) { equipHandheld(heroHashcode, 0, 0, 0, 0, 0, true); }
void ZNDataManager::removeEquipedSlaveHand(int heroHashcode) { equipHandheld(heroHashcode, 0, 0, 0, 0, 0, false); }
void ZNDataManager::removeEquipedStone1(int heroHashcode) { equipStone(heroHashcode, 0, 0, 0, 0, 0, false); }
void ZNDataManager::removeEquipedStone2(int heroHashcode) { equipStone(heroHashcode, 0, 0, 0, 0, 0, true); }

// Not const, because reading a slot can empty it.
std::shared_ptr<GDEEquipmentData> ZNDataManager::GetHeroEquipArmor(int heroHashcode) {
    return lookUp<GDEArmorData>(*playerData, kArmor, heroHashcode);
}
std::shared_ptr<GDEEquipmentData> ZNDataManager::GetHeroEquipMasterHand(int heroHashcode) {
    return lookUp<GDEHandheldData>(*playerData, kMasterHand, heroHashcode);
}
// Both hands are checked against the same handheld list; only the slot differs.
std::shared_ptr<GDEEquipmentData> ZNDataManager::GetHeroEquipSlaveHand(int heroHashcode) {
    return lookUp<GDEHandheldData>(*playerData, kSlaveHand, heroHashcode);
}
std::shared_ptr<GDEEquipmentData> ZNDataManager::GetHeroEquipStone(int heroHashcode, bool isSecondStone) {
    return lookUp<GDEStoneData>(*playerData, isSecondStone ? kStone2 : kStone1, heroHashcode);
}

int ZNDataManager::getHeroEquipedArmorFightForce(int heroHashcode) const {
    return slotFightForce(*this, kArmor, heroHashcode);
}
int ZNDataManager::getHeroEquipedMasterHandFightForce(int heroHashcode) const {
    return slotFightForce(*this, kMasterHand, heroHashcode);
}
int ZNDataManager::getHeroEquipedSlaveHandFightForce(int heroHashcode) const {
    return slotFightForce(*this, kSlaveHand, heroHashcode);
}
int ZNDataManager::getHeroEquipedStone1FightForce(int heroHashcode) const {
    return slotFightForce(*this, kStone1, heroHashcode);
}
int ZNDataManager::getHeroEquipedStone2FightForce(int heroHashcode) const {
    return slotFightForce(*this, kStone2, heroHashcode);
}

std::vector<std::shared_ptr<GDEArmorData>> ZNDataManager::GetAllUnequipArmorsByCareerType(CareerType careerType,
                                                                                          bool listOrder) {
    // The worn pieces are taken off first, then the types the career cannot wear. The check is
    // passed as a plain function pointer, which works only while it stays a static member; the two
    // functions below depend on the same.
    return suitable(GetAllUnequipArmors(listOrder), careerType, &checkArmorSuitCareer);
}
std::vector<std::shared_ptr<GDEHandheldData>> ZNDataManager::GetAllUnequipHandheldsByCareerType(CareerType careerType,
                                                                                               bool listOrder) {
    return suitable(GetAllUnequipHandheld(listOrder), careerType, &checkHandheldSuitCareer);
}
std::vector<std::shared_ptr<GDEStoneData>> ZNDataManager::GetAllUnequipStonesByCareerType(CareerType careerType,
                                                                                          bool listOrder) {
    return suitable(GetAllUnequipStones(listOrder), careerType, &checkStoneSuitCareer);
}

// Type 0 suits everybody, and a type not listed suits nobody. getArmorSuitCareerText must be kept
// in step with these cases.
bool ZNDataManager::checkArmorSuitCareer(int armorType, CareerType careerType) {
    switch (armorType) {
        case 0: return true;
        case 1: return among(careerType, kHeavy);
        case 2: return among(careerType, kLeather);
        default: return false;
    }
}

// Here type 5, not 0, is the one that every career may hold. A pugilist, for example, is accepted
// for types 0, 1, 3 and 5 but refused for 2, 4 and 6.
bool ZNDataManager::checkHandheldSuitCareer(int handheldType, CareerType careerType) {
    switch (handheldType) {
        case 0: return among(careerType, kHeavy);
        case 1: return among(careerType, kKnife);
        case 2:
        case 6: return among(careerType, kMagic);
        case 3: return among(careerType, kLeather);
        case 4: return among(careerType, kGun);
        case 5: return true;
        default: return false;
    }
}

// A tamer may wear only type 0: neither stone table lists that career, though kHeavy does.
bool ZNDataManager::checkStoneSuitCareer(int stoneType, CareerType careerType) {
    switch (stoneType) {
        case 0: return true;
        case 1: return among(careerType, kWarStone);
        case 2: return among(careerType, kHunterStone);
        default: return false;
    }
}

std::string ZNDataManager::getArmorSuitCareerText(int armorType) {
    switch (armorType) {
        case 0: return careerText({"ALL_CAREER"});
        case 1: return careerText({"Soldier", "Paladin", "Angel", "Pugilist", "Tamer"});
        case 2: return careerText({"Archer", "Theft", "Angel", "Assassin", "Pugilist", "Dancer"});
        // An unknown type gives the bare prefix, as it does for stones.
        default: return careerText({});
    }
}

std::string ZNDataManager::getHandheldSuitCareerText(int handheldType) {
    switch (handheldType) {
        case 0: return careerText({"Soldier", "Paladin", "Angel", "Pugilist", "Tamer"});
        case 1: return careerText({"Archer", "Theft", "Angel", "Assassin", "Pugilist", "Tamer"});
        case 2:
        case 6: return careerText({"Mage", "Priest", "Elf", "Angel", "Dancer"});
        case 3: return careerText({"Archer", "Theft", "Angel", "Assassin", "Pugilist", "Dancer"});
        case 4: return careerText({"Archer", "Theft", "Angel", "Assassin", "Tamer"});
        case 5: return careerText({"ALL_CAREER"});
        // Unlike armour and stones, an unknown handheld type adds the "NONE" term after the
        // prefix.
        default: return careerText({"NONE"});
    }
}

std::string ZNDataManager::getStoneSuitCareerText(int stoneType) {
    switch (stoneType) {
        case 0: return careerText({"ALL_CAREER"});
        case 1: return careerText({"Soldier", "Paladin", "Angel", "Pugilist"});
        // This text has always looked up its own spelling of the assassin's term.
        case 2: return careerText({"Archer", "Theft", "Angel", "Asssasin"});
        default: return careerText({});
    }
}
