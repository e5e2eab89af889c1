/*
 * Keeps the list of chosen hashcodes and the visible slots in agreement while a group is put
 * together, then fires the group. Choosing, removing and clearing edit both sides, whereas the
 * send walks the slots rather than the list, so it takes the knights on display.
 */
#include "knights/careers/KnightSending.h"

#include "data/GDEHeroData.h"
#include "knights/growth/KVSingleTrainItem.h"
#include "knights/roster/ZNHeroesSelect.h"
#include "rules/ZNDataManager.h"

#include <algorithm>

namespace knightsend {

int starOf(int hashcode) {
    auto k = ZNDataManager::Instance().GetHeroOwnedByHashcode(hashcode);
    return k ? k->lv() + k->starNumUpgradeTimes() : 0;
}

bool isRare(int hashcode) {
    const int id = ZNDataManager::Instance().getHeroIdByHashCode(hashcode);
    // Both ends of the id range count; outside it, lv 2 with two star upgrades gives 4 and is
    // enough.
    return (id >= 10000001 && id <= 10000007) || starOf(hashcode) >= 4;
}

void openPicker(ZNHeroesSelect& picker, ZNConstants::KnightSelectType purpose, std::vector<int>& chosen) {
    picker.openFor(purpose);
    picker.trainKnightsInit(&chosen, 0);
}

void choose(std::vector<int>& chosen, const Slots& slots, int slot, int hashcode) {
    // A repeat returns here, before the slot is touched.
    if (std::find(chosen.begin(), chosen.end(), hashcode) != chosen.end()) return;
    chosen.push_back(hashcode);
    if (slot >= 0 && size_t(slot) < slots.size())
        if (auto* s = slots[size_t(slot)].get()) s->InitKnight(hashcode);
}

void remove(std::vector<int>& chosen, const Slots& slots, int hashcode) {
    std::erase(chosen, hashcode);
    for (auto& s : slots)
        if (auto* slot = s.get(); slot && slot->itemHashcode == hashcode) slot->initEmpty();
}

void clear(std::vector<int>& chosen, const Slots& slots) {
    chosen.clear();
    for (auto& s : slots)
        if (auto* slot = s.get()) slot->initEmpty();
}

int sendAll(std::vector<int>& chosen, const Slots& slots) {
    auto& dm = ZNDataManager::Instance();
    int stars = 0;
    for (auto& s : slots) {
        auto* slot = s.get();
        if (!slot || slot->itemHashcode == 0) continue;
        const int hash = slot->itemHashcode;
        // Read before the firing, because starOf gives 0 once the hashcode has no owned knight.
        stars += starOf(hash);
        std::erase(chosen, hash);
        dm.fireHeroOwned(hash);
        slot->initEmpty();
    }
    return stars;
}

} // namespace knightsend
