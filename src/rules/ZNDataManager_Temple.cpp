// Temple levels and the buffs they give, and the levels of the four later careers. The
// temple lists are the record store's own list objects: a level raised in place is in
// the next save without another store call.
#include "rules/ZNDataManager.h"

#include "platform/engine/log.h"

namespace {

constexpr size_t kTempleNodes = 9;

// Returns the player's own list pointer by reference, so an assignment through it replaces the
// list in the player data.
GDEIntListRef& dancerOrTamer(GDEPlayerData& p, bool isDancer) { return isDancer ? p.templeDancer : p.templeTamer; }

void storeDancerOrTamer(GDEPlayerData& p, bool isDancer) {
    if (isDancer) p.Set_templeDancer();
    else p.Set_templeTamer();
}

// Uses find so that a missing entry reads as 0 and the table does not grow.
int lookup(const std::map<ZNDataManager::TempleType, int>& m, ZNDataManager::TempleType t) {
    auto it = m.find(t);
    return it == m.end() ? 0 : it->second;
}

}  // namespace

// Only the dancer's and tamer's lists are repaired here. The others are returned as they stand and
// may be null, which is why the level methods check. A career without a case gets the Tramp list.
GDEIntListRef ZNDataManager::getTempleByCareer(CareerType careerType) {
    GDEPlayerData& p = *playerData;
    switch (careerType) {
        case CareerType::Soldier: return p.templeSoldier;
        case CareerType::Mage: return p.templeMage;
        case CareerType::Priest: return p.templePriest;
        case CareerType::Archer: return p.templeArcher;
        case CareerType::Paladin: return p.templePaladin;
        case CareerType::Thief: return p.templeThief;
        case CareerType::Tramp: return p.templeTramp;
        case CareerType::Elf: return p.templeElf;
        case CareerType::Angel: return p.templeAngel;
        case CareerType::Assassin: return p.templeAssasin;
        case CareerType::Pugilist: return p.templePugilist;
        case CareerType::Dancer:
        case CareerType::Tamer: break;
        default: return p.templeTramp;
    }
    // The two later careers' lists came late to old saves: restore or re-create them.
    const bool isDancer = careerType == CareerType::Dancer;
    GDEIntListRef& list = dancerOrTamer(p, isDancer);
    if (!list) {
        auto backup = templeBackup.find(int(careerType));
        // An entry can exist and still hold null, since SetTempleBackup stores a missing list too;
        // both cases fall through to a fresh list.
        if (backup != templeBackup.end() && backup->second) {
            list = backup->second;
            storeDancerOrTamer(p, isDancer);
        } else {
            FixNewCareerBug(isDancer);
        }
    }
    // Runs after the restore, so a short backup is completed as well: a list of seven nodes gains
    // two zeros, in place, and keeps its levels.
    if (list->size() <= kTempleNodes - 1) FixTempleListError(list);
    return list;
}

int ZNDataManager::getTempleLevelByType(CareerType careerType, TempleType templeType) {
    GDEIntListRef list = getTempleByCareer(careerType);
    // A negative node turns into a huge size_t, so the one comparison with the size rejects it
    // along with nodes past the end.
    const size_t t = size_t(templeType);
    if (!list || t >= list->size()) {
        platform::logError("temple of career ", int(careerType), " has no node ", int(templeType),
                           "; its level reads as 0");
        return 0;
    }
    return (*list)[t];
}

void ZNDataManager::addTempleLevelByType(CareerType careerType, TempleType templeType) {
    GDEIntListRef list = getTempleByCareer(careerType);
    const size_t t = size_t(templeType);
    if (!list || t >= list->size()) {
        platform::logError("temple of career ", int(careerType), " has no node ", int(templeType),
                           "; nothing raised");
        return;
    }
    ++(*list)[t];
    // The backup shares the list object rather than copying it, so later raises show in it too; it
    // helps when the player's pointer is lost, not when the levels themselves change.
    SetTempleBackup(int(careerType), getTempleByCareer(careerType));
}

int ZNDataManager::getSkillBuffByType(CareerType careerType, TempleType templeType) {
    const int level = getTempleLevelByType(careerType, templeType);
    // Nodes up to MgDmg have no base value and do not depend on the career except through the
    // level: a step of 2 at level 3 gives 6.
    if (int(templeType) <= int(TempleType::MgDmg)) return lookup(propBuffs, templeType) * level;
    auto origin = skillOriginBuffs.find(careerType);
    auto per = skillBuffs.find(careerType);
    const int base = origin == skillOriginBuffs.end() ? 0 : lookup(origin->second, templeType);
    const int step = per == skillBuffs.end() ? 0 : lookup(per->second, templeType);
    // A skill node starts from its base even at level 0: base 10 and step 5 give 10 at level 0 and
    // 25 at level 3.
    return base + level * step;
}

float ZNDataManager::getSkillTempleValByType(int skill) {
    // Skills are numbered three to a career: skill 7 is career 2 with remainder 1, the node one
    // past Skill1. The buff is in hundredths, so 25 is returned as 0.25.
    const auto career = CareerType(skill / 3);
    const auto node = TempleType(skill % 3 + int(TempleType::Skill1));
    return float(getSkillBuffByType(career, node)) / 100.0f;
}

// Assassin and Pugilist levels are stored 2 higher than they are reported: a stored 5 reads as 3.
// The setter adds the same 2, so the two methods must change together. Other careers read as 0.
int ZNDataManager::getCareerLevelByType(CareerType careerType) const {
    switch (careerType) {
        case CareerType::Assassin: return playerData->AssassinLv() - 2;
        case CareerType::Pugilist: return playerData->PugilistLv() - 2;
        case CareerType::Dancer: return playerData->DancerLv();
        case CareerType::Tamer: return playerData->TamerLv();
        default: return 0;
    }
}

void ZNDataManager::setCareerLevelByType(CareerType careerType, int value) {
    switch (careerType) {
        case CareerType::Assassin: playerData->set_AssassinLv(value + 2); break;
        case CareerType::Pugilist: playerData->set_PugilistLv(value + 2); break;
        case CareerType::Dancer: playerData->set_DancerLv(value); break;
        case CareerType::Tamer: playerData->set_TamerLv(value); break;
        default: break;
    }
}

void ZNDataManager::FixNewCareerBug(bool isDancer) {
    // Replaces whatever list is there with nine zero levels, so call it only when there is nothing
    // to keep. The new object then has to be stored.
    dancerOrTamer(*playerData, isDancer) = std::make_shared<std::vector<int>>(kTempleNodes, 0);
    storeDancerOrTamer(*playerData, isDancer);
}

void ZNDataManager::FixTempleListError(const GDEIntListRef& list) {
    if (!list) return;
    while (list->size() < kTempleNodes) list->push_back(0);
}

void ZNDataManager::SetTempleBackup(int career, GDEIntListRef list) {
    if (!list) platform::logWarning("temple backup of career ", career, ": the list is missing");
    templeBackup[career] = std::move(list);
}
