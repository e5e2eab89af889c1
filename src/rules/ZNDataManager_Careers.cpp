// Careers: the first nine unlock from the buildings through "CareerUnlock", the later
// four from the levels their own quests raise.
#include "foundations/ZNGameState.h"
#include "rules/ZNDataManager.h"

#include <array>

namespace {
using League = GDELeagueData;

// Ties a career's name in the table to the league field that stores its unlock level. An entry's
// position in the array below is the career's number, which three lookups further down index by,
// so entries must not be reordered or inserted in the middle.
struct BuildingCareer {
    std::string_view name;  // the "职业" cell
    int (League::*get)() const;
    void (League::*set)(int);
};

// Careers 0 to 8 in career order.
constexpr std::array<BuildingCareer, 9> kBuildingCareers = {{
    {"战士", &League::unlockLvSoldier, &League::set_unlockLvSoldier},
    {"法师", &League::unlockLvMage, &League::set_unlockLvMage},
    {"牧师", &League::unlockLvPriest, &League::set_unlockLvPriest},
    {"弓箭手", &League::unlockLvArcher, &League::set_unlockLvArcher},
    {"圣骑士", &League::unlockLvPaladin, &League::set_unlockLvPaladin},
    {"盗贼", &League::unlockLvThief, &League::set_unlockLvThief},
    {"流浪汉", &League::unlockLvTramp, &League::set_unlockLvTramp},
    {"精灵", &League::unlockLvElf, &League::set_unlockLvElf},
    {"天使", &League::unlockLvAngel, &League::set_unlockLvAngel},
}};

// The requirement columns in building order, wall to theatre.
constexpr std::array<std::string_view, 10> kRequirementColumns = {
    "城墙", "花园", "议会大厅", "骑士住所", "骑士餐厅", "祭坛", "马厩", "杂物室", "魔法师大厅", "剧院",
};

// Text keys by career number: the first nine follow the order of kBuildingCareers, the last four
// are the quest careers. The keys are spelled their own way, such as "Theft" where the league
// field says Thief, so they cannot be derived from the field names.
constexpr std::array<std::string_view, 13> kCareerTerms = {
    "Soldier", "Mage", "Priest", "Archer", "Paladin", "Theft", "Vagrant",
    "Elf", "Angel", "Assassin", "Pugilist", "Dancer", "Tamer",
};

// Career levels 1 to 5 by the quest level of the assassin and the pugilist; outside the
// bands the player's fallback level counts.
int assassinBand(int v, int fallback) {
    // The first four bands hold five quest levels each, the last one six (27 to 32). So 11 gives
    // 1, 12 gives 2 and 32 gives 5, while 6 and 33 both give the fallback.
    if (v >= 7 && v <= 11) return 1;
    if (v >= 12 && v <= 16) return 2;
    if (v >= 17 && v <= 21) return 3;
    if (v >= 22 && v <= 26) return 4;
    if (v >= 27 && v <= 32) return 5;
    return fallback;
}

// The same for the dancer and the tamer, whose value outside the bands stands as it is.
int dancerBand(int v) {
    // These bands start two lower than the assassin's: 9 gives 1, 10 gives 2. The last again holds
    // six values, 25 to 30.
    if (v >= 5 && v <= 9) return 1;
    if (v >= 10 && v <= 14) return 2;
    if (v >= 15 && v <= 19) return 3;
    if (v >= 20 && v <= 24) return 4;
    if (v >= 25 && v <= 30) return 5;
    return v;
}
}  // namespace

int ZNDataManager::getUnlockedSoldierLv() const { return playerData->league()->unlockLvSoldier(); }
int ZNDataManager::getUnlockedMageLv() const { return playerData->league()->unlockLvMage(); }
int ZNDataManager::getUnlockedPriestLv() const { return playerData->league()->unlockLvPriest(); }
int ZNDataManager::getUnlockedArcherLv() const { return playerData->league()->unlockLvArcher(); }
int ZNDataManager::getUnlockedPaladinLv() const { return playerData->league()->unlockLvPaladin(); }
int ZNDataManager::getUnlockedThiefLv() const { return playerData->league()->unlockLvThief(); }
int ZNDataManager::getUnlockedTrampLv() const { return playerData->league()->unlockLvTramp(); }
int ZNDataManager::getUnlockedElfLv() const { return playerData->league()->unlockLvElf(); }
int ZNDataManager::getUnlockedAngelLv() const { return playerData->league()->unlockLvAngel(); }
// The nine setters store what they are given, even a lower level. The rule that unlock levels
// never fall is kept by checkCareerUnlocked, not here.
void ZNDataManager::setUnlockedSoldierLv(int lv) { playerData->league()->set_unlockLvSoldier(lv); }
void ZNDataManager::setUnlockedMageLv(int lv) { playerData->league()->set_unlockLvMage(lv); }
void ZNDataManager::setUnlockedPriestLv(int lv) { playerData->league()->set_unlockLvPriest(lv); }
void ZNDataManager::setUnlockedArcherLv(int lv) { playerData->league()->set_unlockLvArcher(lv); }
void ZNDataManager::setUnlockedPaladinLv(int lv) { playerData->league()->set_unlockLvPaladin(lv); }
void ZNDataManager::setUnlockedThiefLv(int lv) { playerData->league()->set_unlockLvThief(lv); }
void ZNDataManager::setUnlockedTrampLv(int lv) { playerData->league()->set_unlockLvTramp(lv); }
void ZNDataManager::setUnlockedElfLv(int lv) { playerData->league()->set_unlockLvElf(lv); }
void ZNDataManager::setUnlockedAngelLv(int lv) { playerData->league()->set_unlockLvAngel(lv); }

// Every row whose building levels are met raises its career to the row's level; unlock
// levels never go down.
void ZNDataManager::checkCareerUnlocked() {
    // The building upgrades do not call this themselves, so a raised building opens careers only
    // once this has run. Running it again with unchanged buildings changes nothing.
    League& league = *playerData->league();
    for (const TableRow& row : ReadFromCSV("CareerUnlock")) {
        std::array<int, 10> req{};
        // The index links three lists that must keep one order: the column names, req, and the
        // parameters of checkCareerUnlockLv. All ten values are plain ints, so a swap would
        // compile and test the wrong building.
        for (size_t i = 0; i < req.size(); ++i) req[i] = row.getInteger(kRequirementColumns[i]);
        const int level = row.getInteger("等级");
        if (!checkCareerUnlockLv(req[0], req[1], req[2], req[3], req[4], req[5], req[6], req[7], req[8], req[9]))
            continue;
        const std::string_view career = row["职业"];
        for (const auto& c : kBuildingCareers) {
            // A row whose career name matches none of the nine is passed over without effect.
            if (c.name != career) continue;
            // Writing only upwards makes the order of the rows irrelevant. If rows for levels 1, 2
            // and 3 are all met, the career ends at 3 in whatever order they come; a career
            // already at 4 stays at 4.
            if ((league.*c.get)() < level) (league.*c.set)(level);
            break;
        }
    }
}

// Every one of the ten buildings must reach its requirement; a single one below it fails the whole
// row. A requirement equal to the current level is met, and a 0 asks nothing of a building at
// level 0 or above.
bool ZNDataManager::checkCareerUnlockLv(int reqWall, int reqGarden, int reqCongressHall, int reqKnightResidence,
                                        int reqKnightRestaurant, int reqAltar, int reqStable, int reqUtilityRoom,
                                        int reqMageHall, int reqTheater) const {
    return getDecoWallLv() >= reqWall && getDecoGardenLv() >= reqGarden &&
           getDecoCongressHallLv() >= reqCongressHall && getDecoKnightResidenceLv() >= reqKnightResidence &&
           getDecoKnightRestaurantLv() >= reqKnightRestaurant && getDecoAltarLv() >= reqAltar &&
           getDecoStableLv() >= reqStable && getDecoUtilityRoomLv() >= reqUtilityRoom &&
           getDecoMageHallLv() >= reqMageHall && getDecoTheaterLv() >= reqTheater;
}

bool ZNDataManager::checkCareerUnlocked(CareerType careerType) const {
    const int c = int(careerType);
    // The range test has to come before the array is indexed, because the quest careers have no
    // entry there. For the nine building careers, unlocked means a stored level other than 0.
    if (c >= 0 && c < int(kBuildingCareers.size()))
        return (*playerData->league().*kBuildingCareers[size_t(c)].get)() != 0;
    switch (careerType) {
    // Quest level 3 is the first that unlocks the assassin or the pugilist, while 1 is enough for
    // the dancer and the tamer. getUnlockedCareers repeats these limits, so change both together.
    case CareerType::Assassin: return playerData->AssassinLv() > 2;
    case CareerType::Pugilist: return playerData->PugilistLv() > 2;
    case CareerType::Dancer: return playerData->DancerLv() > 0;
    case CareerType::Tamer: return playerData->TamerLv() > 0;
    default: return false;
    }
}

// The result is in career order: building careers by number, then assassin, pugilist, dancer and
// tamer. It is empty when nothing is unlocked.
std::vector<ZNDataManager::CareerType> ZNDataManager::getUnlockedCareers() const {
    std::vector<CareerType> careers;
    const League& league = *playerData->league();
    // The cast from position to CareerType relies on the enum's first nine values being 0 to 8 in
    // the array's order.
    for (size_t i = 0; i < kBuildingCareers.size(); ++i)
        if ((league.*kBuildingCareers[i].get)() != 0) careers.push_back(CareerType(i));
    if (playerData->AssassinLv() > 2) careers.push_back(CareerType::Assassin);
    if (playerData->PugilistLv() > 2) careers.push_back(CareerType::Pugilist);
    if (playerData->DancerLv() != 0) careers.push_back(CareerType::Dancer);
    if (playerData->TamerLv() != 0) careers.push_back(CareerType::Tamer);
    return careers;
}

// Building careers return their stored unlock level, quest careers a level worked out from the
// quest level; an AssassinLv of 13 gives 2. Being unlocked is a separate matter: AssassinLv 3
// already unlocks the assassin, though its bands begin only at 7.
int ZNDataManager::getMaxCareerLv(int careerIndex) const {
    if (careerIndex >= 0 && careerIndex < int(kBuildingCareers.size()))
        return (*playerData->league().*kBuildingCareers[size_t(careerIndex)].get)();
    switch (CareerType(careerIndex)) {
    case CareerType::Assassin: return assassinBand(playerData->AssassinLv(), playerData->AssassinLevel());
    case CareerType::Pugilist: return assassinBand(playerData->PugilistLv(), playerData->AssassinLevel());
    case CareerType::Dancer: return dancerBand(playerData->DancerLv());
    case CareerType::Tamer: return dancerBand(playerData->TamerLv());
    // An unknown career number gives 0, the same answer as a building career that is still locked.
    default: return 0;
    }
}

std::string ZNDataManager::getCareerStr(int careerIndex) {
    // A number outside the list gives an empty text, so callers need no range check of their own.
    if (careerIndex < 0 || careerIndex >= int(kCareerTerms.size())) return "";
    return ZNGameState::T(kCareerTerms[size_t(careerIndex)]);
}
