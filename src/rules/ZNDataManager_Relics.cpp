// Relics, rides and special tools bought with elf stones. Ownership only ever turns on
// and levels only grow; the rebirth reset reads the tool flags.
#include "rules/HXCounter.h"
#include "rules/ZNDataManager.h"
#include "rules/ZNOwnedLists.h"

namespace {
using RideType = ZNRideType;
using ToolType = ZNToolType;

constexpr size_t kNotOwnedShown = 3;

// Ties one ride's getter, setter and record key together, so buying and levelling run the same
// code for each ride and a new ride needs only a row in the table below.
struct RideField {
    const std::shared_ptr<GDERelicData>& (GDEPlayerData::*get)() const;
    void (GDEPlayerData::*set)(std::shared_ptr<GDERelicData>);
    const char* key;
};

const RideField* rideField(RideType type) {
    static const RideField kRides[] = {
        {&GDEPlayerData::ride1, &GDEPlayerData::set_ride1, "RelicRide1"},
        {&GDEPlayerData::ride2, &GDEPlayerData::set_ride2, "RelicRide2"},
        {&GDEPlayerData::ride3, &GDEPlayerData::set_ride3, "RelicRide3"},
    };
    const auto i = static_cast<int>(type);
    // The enum value is the index into kRides, so the rows must stay in enum order. A value
    // outside 0 to 2 gives null, and both callers then return without changing anything.
    return i >= 0 && i < 3 ? &kRides[i] : nullptr;
}

// Goes on after a match, so every relic with this id is changed. An id that is not listed changes
// nothing and reports nothing.
template <class Change> void forRelic(GDEPlayerData& p, int id, Change change) {
    for (const auto& r : owned::view(p.relics))
        if (r && r->id() == id) change(*r);
}
}  // namespace

GDERecordList<GDERelicData>& ZNDataManager::getRelics() { return playerData->relics; }

std::vector<std::shared_ptr<GDERelicData>> ZNDataManager::getRelicsOwned() const {
    std::vector<std::shared_ptr<GDERelicData>> out;
    for (const auto& r : owned::view(playerData->relics))
        if (r && r->isOwned()) out.push_back(r);
    return out;
}

std::vector<std::shared_ptr<GDERelicData>> ZNDataManager::getRelicsNotOwned() const {
    std::vector<std::shared_ptr<GDERelicData>> out;
    for (const auto& r : owned::view(playerData->relics)) {
        // Tested before the push, so the result stops at three and is shorter when fewer relics
        // are left. Save order decides which ones are shown.
        if (out.size() == kNotOwnedShown) break;
        if (r && !r->isOwned()) out.push_back(r);
    }
    return out;
}

void ZNDataManager::setRelicOwned(int id) {
    forRelic(*playerData, id, [](GDERelicData& r) { r.set_isOwned(true); });
}

void ZNDataManager::addRelicOwnedLevel(int id) {
    forRelic(*playerData, id, [](GDERelicData& r) { r.set_upLv(HXCounter::add(r.upLv(), 1)); });
}

// A ride keeps its id and level when it is bought again; a save without the record
// gets it under the ride's own key.
void ZNDataManager::setRideOwned(RideType type) {
    const RideField* f = rideField(type);
    if (!f) return;
    GDEPlayerData& p = *playerData;
    std::shared_ptr<GDERelicData> ride = (p.*f->get)();
    // Only a missing record is made and stored. An existing one goes straight to the flag below,
    // which is how its level survives.
    if (!ride) {
        ride = std::make_shared<GDERelicData>(f->key);
        (p.*f->set)(ride);
    }
    ride->set_isOwned(true);
}

void ZNDataManager::addRideLevel(RideType type) {
    const RideField* f = rideField(type);
    if (!f) return;
    // Unlike setRideOwned, this makes no record: levelling a ride the save does not hold does
    // nothing.
    if (const auto& ride = (playerData.get()->*f->get)()) ride->set_upLv(HXCounter::add(ride->upLv(), 1));
}

void ZNDataManager::setSpecialToolOwned(ToolType type) {
    GDEPlayerData& p = *playerData;
    switch (type) {
        case ToolType::keepJob: p.set_keepJob(true); break;
        case ToolType::keepForge: p.set_keepForge(true); break;
        case ToolType::keepDeco: p.set_keepDeco(true); break;
        case ToolType::keepKnightsLv: p.set_keepKnightsLv(true); break;
        case ToolType::keepCoin: p.set_keepCoin(true); break;
        case ToolType::upStarKey: p.set_upStarKey(true); break;
        // The one tool that counts instead of setting a flag. Repeating another purchase leaves
        // its flag true, while each call here adds 1 and changes the hire limit again.
        case ToolType::addKnightNum:
            p.set_addKnightNum(HXCounter::add(p.addKnightNum(), 1));
            changeMaxKnightHireNum(3);
            break;
        default: break;
    }
}
