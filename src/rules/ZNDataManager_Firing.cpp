// Firing takes a knight off the roster for good: out of its seat, out of the owned list,
// its slots emptied. The record is wiped, since the next knight to join reuses its index
// and so its record key; the worn pieces stay in their stacks, now unequipped.
#include "rules/ZNDataManager.h"

#include "foundations/NotificationCenter.h"
#include "platform/engine/log.h"
#include "rules/ZNOwnedLists.h"

#include <algorithm>

namespace {

// Empties a seat holding the code; true when it did.
template <class Record> bool clearSeat(Record& r, int (Record::*get)() const, void (Record::*set)(int), int hashCode) {
    if ((r.*get)() != hashCode) return false;
    (r.*set)(0);
    return true;
}

template <class Team> bool clearMineSeats(Team* team, int hashCode) {
    if (!team) return false;
    const bool a = clearSeat(*team, &Team::knight1Hashcode, &Team::set_knight1Hashcode, hashCode);
    const bool b = clearSeat(*team, &Team::knight2Hashcode, &Team::set_knight2Hashcode, hashCode);
    const bool c = clearSeat(*team, &Team::knight3Hashcode, &Team::set_knight3Hashcode, hashCode);
    return a || b || c;
}

bool clearEmployeeSeats(GDEEmployeeTeamData* team, int hashCode) {
    using T = GDEEmployeeTeamData;
    if (!team) return false;
    const bool a = clearSeat(*team, &T::employee1Hashcode, &T::set_employee1Hashcode, hashCode);
    const bool b = clearSeat(*team, &T::employee2Hashcode, &T::set_employee2Hashcode, hashCode);
    const bool c = clearSeat(*team, &T::employee3Hashcode, &T::set_employee3Hashcode, hashCode);
    return a || b || c;
}

bool clearBattleSeats(GDEPlayerData& p, int hashCode) {
    if (!p.heroesTeam) return false;
    bool found = false;
    for (int& seat : *p.heroesTeam)
        if (seat == hashCode) {
            seat = 0;
            found = true;
        }
    if (found) p.Set_heroesTeam();
    return found;
}

// The knight's state names one team, but a caller that seated it elsewhere without
// taking it out first leaves a second seat. Such a seat would name nobody after the
// firing, or a later knight that happens to get the same code.
void clearEverySeat(ZNDataManager& dm, int hashCode) {
    const bool battle = clearBattleSeats(*dm.playerData, hashCode);
    const bool wood = clearMineSeats(dm.woodTeam.get(), hashCode);
    const bool stone = clearMineSeats(dm.stoneTeam.get(), hashCode);
    const bool copper = clearMineSeats(dm.copperTeam.get(), hashCode);
    const bool employed = clearEmployeeSeats(dm.playerData->employeeTeam().get(), hashCode);
    if (battle || wood || stone || copper || employed)
        platform::logWarning("fired knight ", hashCode,
                             " also sat in a team its state did not name; that seat is empty now");
}

void wipe(GDEHeroData& h) {
    h.set_id(0);
    h.set_index(0);
    h.set_n_exp("0");
    h.set_lv(0);
    h.set_name("");
    h.set_n_fightForce("0");
    h.set_state(0);
    h.set_hashCode(0);
    h.set_starNumUpgradeTimes(0);
    h.set_n_hpPotionAdd("0");
    h.set_n_strPotionAdd("0");
    h.set_n_defPotionAdd("0");
    h.set_n_mpPotionAdd("0");
    h.set_n_mgDamagePotionAdd("0");
    // Awakenings go too: left behind, they would pass to the knight that reuses the key.
    h.set_wakeNum(0);
}

}  // namespace

void ZNDataManager::fireHeroOwned(int hashCode) {
    if (hashCode == 0) {
        platform::logWarning("fireHeroOwned: the hash code 0 names no knight; nothing is fired");
        return;
    }
    const auto hero = GetHeroOwnedByHashcode(hashCode);
    if (!hero) return;
    switch (hero->state()) {
        case 4: removeHeroFromEmployeeTeam(hashCode); break;
        case 2: removeHeroFromDispatchTeam(hashCode); break;
        case 1: removeHeroFromBattleTeam(hashCode); break;
        default: break;  // idle, or on a mission, which keeps no seat
    }
    clearEverySeat(*this, hashCode);

    auto& list = *playerData->heroesOwned;
    list.erase(std::find(list.begin(), list.end(), hero));
    wipe(*hero);
    for (const auto* slot : {&hero->equipedArmor(), &hero->equipedMasterHand(), &hero->equipedSlaveHand(),
                             &hero->equipedStone1(), &hero->equipedStone2()})
        if (*slot) (*slot)->set_equipId(0);

    NotificationCenter::DefaultCenter().PostNotification(this, "KnightsNumberChanged");
    playerData->Set_heroesOwned();
}

#ifdef VANTORELS_DEV_TOOLS
void ZNDataManager::fireAllKnights() {
    ChangeGem(2000);
    std::vector<int> codes;
    for (const auto& h : owned::heroes(*playerData))
        if (h) codes.push_back(h->hashCode());
    for (int code : codes) fireHeroOwned(code);
}
#endif
