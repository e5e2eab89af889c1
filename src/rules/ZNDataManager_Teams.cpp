// The four kinds of team: the battle line-up of six seats, three mine teams and the
// employees, three seats each. Seats hold hash codes (0 is empty); a knight's state
// tells the pickers where it serves, so it serves in one place at a time.
#include "rules/ZNDataManager.h"

#include "foundations/ZNGameState.h"
#include "platform/engine/log.h"
#include "rules/ZNExchangeSort.h"
#include "rules/ZNOwnedLists.h"

#include <algorithm>

namespace {

// States 1, 2 and 4 each name the team that removeFromTeam must search; it has no case for 0 or
// for any other value, so such a knight is left as it is.
constexpr int kIdle = 0;
constexpr int kInBattle = 1;
constexpr int kAtMine = 2;
constexpr int kEmployed = 4;

// Seating marks the one record the hash lookup returns; a hash code that finds no knight changes
// nothing.
void setFirstState(const ZNDataManager& dm, int hashcode, int state) {
    if (const auto h = dm.GetHeroOwnedByHashcode(hashcode)) h->set_state(state);
}

// Removal walks the whole list without stopping at a match, so records that share a hash code all
// change state together.
void setEveryState(const GDEPlayerData& p, int hashcode, int state) {
    for (const auto& h : owned::heroes(p))
        if (h && h->hashCode() == hashcode) h->set_state(state);
}

// The index counts from 0 but the seat fields count from 1, so index 2 fills knight3. A missing
// team or any other index is ignored.
template <class Team> void seatAtMine(Team* team, int index, int hashcode) {
    if (!team) return;
    switch (index) {
        case 0: team->set_knight1Hashcode(hashcode); break;
        case 1: team->set_knight2Hashcode(hashcode); break;
        case 2: team->set_knight3Hashcode(hashcode); break;
        default: break;
    }
}

// The else-if chain empties one seat at most: with seats 7, 5, 7, removing 7 leaves 0, 5, 7. A
// hash code seated nowhere changes nothing, so a caller may try a team without knowing whether the
// knight is in it.
template <class Team> void leaveMine(Team* team, int hashcode) {
    if (!team) return;
    if (team->knight1Hashcode() == hashcode) team->set_knight1Hashcode(0);
    else if (team->knight2Hashcode() == hashcode) team->set_knight2Hashcode(0);
    else if (team->knight3Hashcode() == hashcode) team->set_knight3Hashcode(0);
}

// The star figure the pickers sort and filter by: lv 3 with 2 star upgrades counts as 5.
int teamStarShown(const GDEHeroData& h) { return h.lv() + h.starNumUpgradeTimes(); }

}  // namespace

// ---- battle line-up ----------------------------------------------------------------------

void ZNDataManager::SetHeroTeam(int index, int hashcode) {
    const auto& team = playerData->heroesTeam;
    // Refused before anything is written, so a bad index leaves both the seats and the knight's
    // state as they were.
    if (!team || index < 0 || size_t(index) >= team->size()) {
        platform::logWarning("SetHeroTeam: there is no battle seat ", index, "; knight ", hashcode, " is not seated");
        return;
    }
    (*team)[size_t(index)] = hashcode;
    setFirstState(*this, hashcode, kInBattle);
    // Called once the seat is written, so the setter works on the new line-up.
    playerData->Set_heroesTeam();
}

void ZNDataManager::removeHeroFromBattleTeam(int hashcode) {
    if (const auto& team = playerData->heroesTeam) {
        // The seat is taken by reference so that writing 0 reaches the list itself; the search
        // ends at the first match.
        for (int& seat : *team)
            if (seat == hashcode) {
                seat = 0;
                break;
            }
        playerData->Set_heroesTeam();
    }
    // This stands outside the list check: the knight becomes idle even when the line-up is missing
    // or did not hold it.
    setEveryState(*playerData, hashcode, kIdle);
}

// Returns 0 for a missing line-up, an index out of range and an empty seat alike, so callers need
// no range check but cannot tell these cases apart.
int ZNDataManager::GetHeroHashcodeByTeamIndex(int index) const {
    const auto& team = playerData->heroesTeam;
    return team && index >= 0 && size_t(index) < team->size() ? (*team)[size_t(index)] : 0;
}

int ZNDataManager::GetHeroIdByTeamIndex(int index) const {
    const int hash = GetHeroHashcodeByTeamIndex(index);
    return hash == 0 ? 0 : getHeroIdByHashCode(hash);
}

int ZNDataManager::GetHeroInBattleTeamNum() const {
    const auto& team = playerData->heroesTeam;
    return team ? int(std::count_if(team->begin(), team->end(), [](int h) { return h != 0; })) : 0;
}

// Empty seats hold 0, so asking for 0 answers true while a seat is free; pass a real hash code.
bool ZNDataManager::checkHeroInTeam(int heroHashcode) const {
    const auto& team = playerData->heroesTeam;
    return team && std::find(team->begin(), team->end(), heroHashcode) != team->end();
}

bool ZNDataManager::checkIFHeroTeamEmpty() const { return GetHeroInBattleTeamNum() == 0; }

int ZNDataManager::getCurrKnightBattleNum() const {
    int n = 1;  // the first seat is always open
    // The flags are added up rather than tested, so they have to be 0 or 1. Flag 0 is skipped
    // because the first seat is already counted, and the limit of 5 caps the sum at six seats.
    // Flags 0, 1, 1, 0, 0, 0 give 3.
    if (const auto& flags = settingData->seatUnlocked)
        for (size_t i = 1; i < flags->size() && i <= 5; ++i) n += (*flags)[i];
    return n;
}

// Employees and knights on a mission are drawn in when they are strong enough; miners
// never are. Seats past the usable ones lose their knights in the first sweep.
void ZNDataManager::autoChooseKnightToBattle() {
    const int seats = getCurrKnightBattleNum();
    // The ranking is taken once for both passes; the first pass changes knights' states, and the
    // second reads those states afresh.
    const auto ranked = GetHeroOwnedByFightForce();
    for (const auto& h : ranked)
        if (h->state() == kInBattle) removeFromTeam(h->hashCode());
    int seat = 0;
    // With two usable seats and a ranking of A at a mine, B employed, C and D idle, A is passed
    // over without using up a seat, B leaves the employees for seat 0, C takes seat 1 and the loop
    // stops before D.
    for (const auto& h : ranked) {
        if (seat >= seats) break;
        if (h->state() == kAtMine) continue;
        // Has to come before SetHeroTeam: removal goes by the current state and ends in idle, so
        // after seating it would take the knight straight out of the line-up again.
        removeFromTeam(h->hashCode());
        SetHeroTeam(seat++, h->hashCode());
    }
}

// ---- mines -----------------------------------------------------------------------------

void ZNDataManager::addToDispatchTeam(int index, int hashcode) {
    // The mine is not a parameter but comes from the game state, so currentMineType must name the
    // intended mine before this is called.
    switch (ZNGameState::current().currentMineType) {
        case ZNConstants::MineType::WoodMine: addHeroToWoodTeam(index, hashcode); break;
        case ZNConstants::MineType::StoneMine: addHeroToStoneTeam(index, hashcode); break;
        case ZNConstants::MineType::CopperMine: addHeroToCopperTeam(index, hashcode); break;
    }
    setFirstState(*this, hashcode, kAtMine);
}

void ZNDataManager::addHeroToWoodTeam(int index, int hashcode) { seatAtMine(woodTeam.get(), index, hashcode); }
void ZNDataManager::addHeroToStoneTeam(int index, int hashcode) { seatAtMine(stoneTeam.get(), index, hashcode); }
void ZNDataManager::addHeroToCopperTeam(int index, int hashcode) { seatAtMine(copperTeam.get(), index, hashcode); }
void ZNDataManager::removeHeroFromWoodTeam(int hashcode) { leaveMine(woodTeam.get(), hashcode); }
void ZNDataManager::removeHeroFromStoneTeam(int hashcode) { leaveMine(stoneTeam.get(), hashcode); }
void ZNDataManager::removeHeroFromCopperTeam(int hashcode) { leaveMine(copperTeam.get(), hashcode); }

// The state kAtMine does not say which mine, so all three are tried; those without the knight are
// unaffected.
void ZNDataManager::removeHeroFromDispatchTeam(int hashcode) {
    removeHeroFromWoodTeam(hashcode);
    removeHeroFromStoneTeam(hashcode);
    removeHeroFromCopperTeam(hashcode);
    setEveryState(*playerData, hashcode, kIdle);
}

// ---- employees and general removal -----------------------------------------------------------

void ZNDataManager::addToEmployeeTeam(int index, int hashcode) {
    if (const auto& team = playerData->employeeTeam()) {
        switch (index) {
            case 0: team->set_employee1Hashcode(hashcode); break;
            case 1: team->set_employee2Hashcode(hashcode); break;
            case 2: team->set_employee3Hashcode(hashcode); break;
            default: break;
        }
    }
    setFirstState(*this, hashcode, kEmployed);
}

void ZNDataManager::removeHeroFromEmployeeTeam(int hashcode) {
    if (const auto& team = playerData->employeeTeam()) {
        if (team->employee1Hashcode() == hashcode) team->set_employee1Hashcode(0);
        else if (team->employee2Hashcode() == hashcode) team->set_employee2Hashcode(0);
        else if (team->employee3Hashcode() == hashcode) team->set_employee3Hashcode(0);
    }
    setEveryState(*playerData, hashcode, kIdle);
}

// Missions keep no seats.
void ZNDataManager::removeHeroFromMissionTeam(int /*hashcode*/) {}

void ZNDataManager::removeFromTeam(int hashCode) {
    const auto h = GetHeroOwnedByHashcode(hashCode);
    if (!h) return;
    // The state alone decides which team is searched, so state and seats must be changed together:
    // a knight marked idle would keep a seat it still holds.
    switch (h->state()) {
        case kEmployed: removeHeroFromEmployeeTeam(hashCode); break;
        case kAtMine: removeHeroFromDispatchTeam(hashCode); break;
        case kInBattle: removeHeroFromBattleTeam(hashCode); break;
        default: break;
    }
}

// ---- knight lists for the pickers ----------------------------------------------------------

std::vector<std::shared_ptr<GDEHeroData>> ZNDataManager::GetHeroOwnedByLevel() const {
    std::vector<std::shared_ptr<GDEHeroData>> list;
    std::vector<int> stars;
    // Knights and star figures are added in step, because the sort compares the figures and swaps
    // both lists by the same index. Figures 2, 5, 3 become 5, 2, 3 and then 5, 3, 2.
    for (const auto& h : owned::heroes(*playerData))
        if (h) {
            list.push_back(h);
            stars.push_back(teamStarShown(*h));
        }
    exchangeSortDescending(list, stars);
    return list;
}

// The first seven special knights never serve in these teams; the dancer and the tamer do.
std::vector<std::shared_ptr<GDEHeroData>> ZNDataManager::GetLevelHeroOwnedIdle(int level) const {
    std::vector<std::shared_ptr<GDEHeroData>> list;
    // The level is an inclusive upper bound: at level 5 a knight of lv 3 with 2 upgrades is
    // listed, one of lv 4 with 2 is not. The result keeps the order of the owned list.
    for (const auto& h : owned::heroes(*playerData))
        if (h && teamStarShown(*h) <= level && h->state() == kIdle && !(h->id() >= 10000001 && h->id() <= 10000007))
            list.push_back(h);
    return list;
}
