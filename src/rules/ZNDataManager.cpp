/*
 * Turns table names into parsed CSV tables, passes clock and chance questions to GameClock and
 * RandomDraws, and compares version texts. A table request looks its name up in one constant list,
 * which gives the slot of dataListResults_ that keeps the result; names not listed go straight to
 * the file readers. The constructor fills the temple maps and nothing else, so the play-time,
 * offline-time and VersionCheck methods, which dereference playerData or settingData without a
 * test, need SetupDatas to have run first. The draws all take their randomness from the current
 * engine's generator.
 */
#include "rules/ZNDataManager.h"

#include "foundations/GameClock.h"
#include "foundations/RandomDraws.h"
#include "platform/engine/engine.h"

#include <climits>
#include <stdexcept>

namespace {
// The last number is an index into dataListResults_, so it must be unique and within 1 to 30. It
// is not the row's position: 19 is skipped, which puts knightAnim0 at 20, and mainTarget takes 29
// between knightAnim8 and knightAnim9. A new row also needs the array size raised here and in the
// header.
constexpr std::array<ZNDataManager::CachedTable, 29> kCachedTables = {{
    {"achievement", false, 1},     {"armor", false, 2},        {"decoration", false, 3},
    {"enemy", false, 4},           {"femaleHeadOffset", false, 5}, {"femaleNames", false, 6},
    {"forgeLvUp", false, 7},       {"forgeMaterial", false, 8}, {"handheld", false, 9},
    {"maleHeadOffset", false, 10}, {"maleNames", false, 11},   {"material", false, 12},
    {"knightLvUp", false, 13},     {"potion", false, 14},      {"relic", false, 15},
    {"stone", false, 16},          {"target", false, 17},      {"enemyAnim", true, 18},
    {"knightAnim0", true, 20},     {"knightAnim1", true, 21},  {"knightAnim2", true, 22},
    {"knightAnim3", true, 23},     {"knightAnim4", true, 24},  {"knightAnim5", true, 25},
    {"knightAnim6", true, 26},     {"knightAnim7", true, 27},  {"knightAnim8", true, 28},
    {"mainTarget", false, 29},     {"knightAnim9", true, 30},
}};

// Both the name and the folder flag must match. "enemyAnim" asked for through ReadFromCSV
// therefore finds no row and is looked for under "Data/", uncached.
const ZNDataManager::CachedTable* cachedTable(std::string_view name, bool animation) {
    for (const auto& t : kCachedTables)
        if (t.name == name && t.animation == animation) return &t;
    return nullptr;
}

// Fetched at each draw instead of being kept, so a draw follows whichever engine is current.
platform::Random& generator() { return platform::Engine::current().random(); }

// Two to four dot-separated non-negative integers; a missing part is lower than any
// present one (1.1 is lower than 1.1.0).
bool parseVersion(std::string_view text, std::array<int64_t, 4>& parts) {
    // -1 marks a part that is not there. 1.1 becomes {1, 1, -1, -1} and 1.1.0 becomes {1, 1, 0,
    // -1}, so the array comparison puts 1.1 first.
    parts.fill(-1);
    size_t count = 0;
    std::string_view rest = text;
    while (true) {
        size_t dot = rest.find('.');
        std::string_view part = rest.substr(0, dot);
        // The count test must come before the write to parts[count], which has four places. Nine
        // digits at most keep the sum far inside int64_t. The empty test also rejects "1..2" and a
        // trailing dot, since "1." leaves an empty rest for the next round.
        if (part.empty() || count == 4 || part.size() > 9) return false;
        int64_t v = 0;
        for (char c : part) {
            if (c < '0' || c > '9') return false;
            v = v * 10 + (c - '0');
        }
        parts[count++] = v;
        if (dot == std::string_view::npos) break;
        rest.remove_prefix(dot + 1);
    }
    // A lone number such as "7" parses but is still refused.
    return count >= 2;
}
}  // namespace

ZNDataManager::ZNDataManager() { buildTempleTables(); }

void ZNDataManager::buildTempleTables() {
    using T = TempleType;
    using C = CareerType;
    // Assignment replaces the whole map, so a second call would give the same tables and no
    // doubled entries.
    propBuffs = {{T::Dodge, 1}, {T::CriDmg, 10}, {T::Cri, 2}, {T::Hp, 30}, {T::Str, 20}, {T::MgDmg, 20}};
    struct Row {
        C career;
        int base1, base2, base3, per1, per2, per3;
    };
    // The soldier's first skill weakens with each temple level (-5).
    static constexpr Row kSkills[] = {
        {C::Soldier, 60, 30, 150, -5, 5, 20},  {C::Mage, 100, 75, 250, 10, 10, 15},
        {C::Priest, 100, 80, 80, 10, 5, 10},   {C::Archer, 50, 200, 100, 10, 20, 15},
        {C::Paladin, 180, 30, 50, 10, 3, 5},   {C::Thief, 150, 60, 100, 10, 3, 10},
        {C::Tramp, 100, 300, 40, 10, 20, 5},   {C::Elf, 40, 150, 60, 2, 10, 3},
        {C::Angel, 200, 50, 50, 20, 5, 5},     {C::Assassin, 200, 300, 200, 15, 20, 10},
        {C::Pugilist, 250, 30, 200, 10, 5, 15}, {C::Dancer, 200, 100, 30, 10, 10, 3},
        {C::Tamer, 40, 250, 30, 2, 20, 5},
    };
    // Splits each row into two maps with the same keys: for the mage, Skill1 gets 100 in
    // skillOriginBuffs and 10 in skillBuffs. A career without a row has no entry in either map.
    for (const auto& r : kSkills) {
        skillOriginBuffs[r.career] = {{T::Skill1, r.base1}, {T::Skill2, r.base2}, {T::Skill3, r.base3}};
        skillBuffs[r.career] = {{T::Skill1, r.per1}, {T::Skill2, r.per2}, {T::Skill3, r.per3}};
    }
}

// ---- resource tables -------------------------------------------------------------------

const std::array<ZNDataManager::CachedTable, 29>& ZNDataManager::cachedTables() { return kCachedTables; }

ResourceTable& ZNDataManager::dataListResult(int field) {
    // Slots 0 and 19 exist in the array but belong to no table, so a plain bounds check would let
    // them through. Testing before the cast also keeps a negative field from turning into a huge
    // index.
    if (field < 1 || field > 30 || field == 19)
        throw std::out_of_range("there is no cached table field " + std::to_string(field));
    return dataListResults_[size_t(field)];
}

ResourceTable ZNDataManager::ReadDataFromCSV(std::string_view filename) {
    return ResourceTable::load("Data/" + std::string(filename));
}

ResourceTable ZNDataManager::ReadAnimDataFromCSV(std::string_view filename) {
    return ResourceTable::load("Data/animation/" + std::string(filename));
}

// The file is loaded into a local table first and moved into the slot only if it was read. A
// failed load is handed back as it is and leaves the slot unread, which is what makes the next
// call try again.
ResourceTable ZNDataManager::ReadFromCSV(std::string_view filename) {
    const CachedTable* t = cachedTable(filename, false);
    if (!t) return ReadDataFromCSV(filename);
    ResourceTable& slot = dataListResults_[size_t(t->field)];
    if (!slot.read()) {
        ResourceTable fresh = ReadDataFromCSV(filename);
        if (!fresh.read()) return fresh;
        slot = std::move(fresh);
    }
    return slot;
}

// The same steps as ReadFromCSV, for rows flagged as animation; both share one slot array, so
// field numbers may not overlap between the two kinds.
ResourceTable ZNDataManager::ReadAnimFromCSV(std::string_view filename) {
    const CachedTable* t = cachedTable(filename, true);
    if (!t) return ReadAnimDataFromCSV(filename);
    ResourceTable& slot = dataListResults_[size_t(t->field)];
    if (!slot.read()) {
        ResourceTable fresh = ReadAnimDataFromCSV(filename);
        if (!fresh.read()) return fresh;
        slot = std::move(fresh);
    }
    return slot;
}

int ZNDataManager::getInteger(const std::string_view* s) { return s ? getInteger(*s) : 0; }

int ZNDataManager::getInteger(std::string_view s) {
    int v = 0;
    // The result of the parse decides, not v, so whatever a failed parse left in v is never
    // returned.
    return parseTableInteger(s, v) ? v : 0;
}

// ---- game clock ------------------------------------------------------------------------

DateTime ZNDataManager::getMyCurrTime() { return GameClock::now(); }

int ZNDataManager::GetPlayerOnlineTime() const { return playerData->onlineTime(); }

// Today's counter goes up by one per call whatever val is, and stays at INT_MAX because signed
// overflow is undefined. Only the total takes val, through GameClock::addPlayTime.
void ZNDataManager::ChangePlayerOnlineTime(int val) {
    int today = settingData->onlineTimeToday();
    settingData->set_onlineTimeToday(today < INT_MAX ? today + 1 : today);
    playerData->set_onlineTime(GameClock::addPlayTime(playerData->onlineTime(), val));
}

void ZNDataManager::resetPlayerOnlineTime() { playerData->set_onlineTime(0); }

int ZNDataManager::getOfflineSeconds() const {
    // The cap is passed in seconds: 8 hours x 3600 = 28800.
    return GameClock::offlineSeconds(settingData->lastDispatchCalculateTime(), getMyCurrTime(),
                                     getMaxOfflineBonusHours() * 3600);
}

void ZNDataManager::setLastDispatchCalculateTime(const DateTime& t) {
    settingData->set_lastDispatchCalculateTime(GameClock::dispatchTimeText(t));
}

// ---- draws -----------------------------------------------------------------------------

int ZNDataManager::getRandomRarityByProb(float prob1, float prob2, float prob3, float prob4, float prob5) {
    return RandomDraws::drawByChances({prob1, prob2, prob3, prob4, prob5}, 1, generator(), "rarity draw");
}

int ZNDataManager::getLuckyWheelProb(float prob1, float prob2, float prob3, float prob4, float prob5, float prob6) {
    return RandomDraws::drawByChances({prob1, prob2, prob3, prob4, prob5, prob6}, 0, generator(), "lucky wheel draw");
}

// The five chances add up to 1: half for the first outcome, a fifth each for the next two and a
// twentieth each for the last two.
int ZNDataManager::getForgeEquipRarityByProb() { return getRandomRarityByProb(0.5f, 0.2f, 0.2f, 0.05f, 0.05f); }

float ZNDataManager::getKnightHireProb(int level, int maxUnlockLv) {
    return RandomDraws::knightHireProb(level, maxUnlockLv);
}

// The types of a and b choose between this overload and the float one. Mixing an int with a float,
// or passing doubles, is ambiguous and does not compile.
int ZNDataManager::Rand(int a, int b, int id, int key) { return RandomDraws::seeded(generator(), a, b, id, key); }

float ZNDataManager::Rand(float a, float b, int id, int key) {
    return RandomDraws::seeded(generator(), a, b, id, key);
}

// ---- versions --------------------------------------------------------------------------

std::string ZNDataManager::getCurrVersion() { return std::string(ZNConstants::CURR_VERSION_CODE); }

bool ZNDataManager::checkVersionGreaterThanCurr(std::string_view versionCloud) {
    return checkVersionGreaterThan(VANTORELS_VERSION, versionCloud);
}

bool ZNDataManager::checkVersionGreaterThan(std::string_view appVersion, std::string_view versionCloud) {
    platform::logInfo("version of this build: ", appVersion, "; version of the cloud copy: ", versionCloud);
    std::array<int64_t, 4> app{}, cloud{};
    // One unreadable text is enough to answer false, whichever side it is on.
    if (!parseVersion(appVersion, app) || !parseVersion(versionCloud, cloud)) {
        platform::logWarning("a version is not two to four numbers joined by dots; the cloud copy counts as not newer");
        return false;
    }
    return app < cloud;
}

// Sets both flags on every call, without looking at any version or at their earlier values.
void ZNDataManager::VersionCheck() {
    settingData->set_DancerVersion(true);
    settingData->set_TamerVersion(true);
}
