// The data manager's start-up: the record store and the seeding when it is made, the
// timed reading of the cached tables from its first frame, and the developer tools
// that work on the whole save.
#include "rules/ZNDataManager.h"

#include "data/GDEDataManager.h"
#include "platform/engine/engine.h"
#include "platform/engine/log.h"

// Only the instance that stays gets here: a duplicate destroyed itself in Awake.
void ZNDataManager::SingletonAwake() {
    // A store that fails to start has said why in the log; seeding then works on
    // whatever it holds.
    GDEDataManager::Init("gde_data", false);
    SetupDatas();
    // The translation lookup is installed by the game manager; nothing to attach here.
}

void ZNDataManager::Start() {
    if (isDuplicate()) return;
    startCoroutine(IELoadFileAsynchronously());
}

// Each step replaces what its field held, also rows an earlier caller read on demand. A
// table that cannot be read (logged by the reader) leaves the field as it was, so an
// on-demand read can still try again.
platform::Sequence ZNDataManager::IELoadFileAsynchronously() {
    for (const CachedTable& t : cachedTables()) {
        ResourceTable rows = t.animation ? ReadAnimDataFromCSV(t.name) : ReadDataFromCSV(t.name);
        if (rows.read()) dataListResults_[size_t(t.field)] = std::move(rows);
        co_await platform::waitSeconds(ZNConstants::READ_CSV_TIME);
    }
}

#if VANTORELS_DEV_TOOLS
// The live records stay as they are; the next start begins a new game.
void ZNDataManager::ResetDatas() {
    platform::Engine& e = engine();
    e.settings().deleteAll();
    GDEDataManager::ClearSaved();
}

void ZNDataManager::Debug_Equips_Bug() {
    constexpr int kTracedKnight = -1393158758;
    if (playerData && playerData->heroesOwned)
        for (const auto& h : *playerData->heroesOwned) {
            if (!h || h->hashCode() != kTracedKnight) continue;
            if (auto armor = h->equipedArmor()) platform::logInfo("armour of ", kTracedKnight, ": ", armor->equipId());
            else platform::logInfo("armour of ", kTracedKnight, ": empty");
        }
    invoke("Debug_Equips_Bug", [this] { Debug_Equips_Bug(); }, 0.5f);
}
#endif
