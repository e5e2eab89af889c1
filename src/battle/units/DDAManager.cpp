/*
 * Raises or lowers the difficulty level stored in the player record, by comparing the two sides of
 * the current battle. A win goes through CheckBattleLevel, which decides whether this level is due
 * a check, and a loss through GameFail; both reach GetDDALevel, which does the comparison and
 * stores the result. The comparison reads the unit lists of BattleManager, so that link must be
 * set first. Init starts a new run's counters, while the flag for the recompute lives on across
 * runs.
 */
#include "battle/units/DDAManager.h"

#include "battle/turns/ZNBattleManager.h"
#include "battle/units/ZNBattleUnit.h"
#include "battle/units/ZNHpController.h"
#include "foundations/Timer.h"
#include "platform/engine/log.h"
#include "platform/engine/resources.h"
#include "rules/ZNDataManager.h"

#include <algorithm>
#include <type_traits>
#include <nlohmann/json.hpp>

namespace {
constexpr const char* kTuningAsset = "Config/DDA";

// One value of the tuning: whole numbers for the ints, any number for the factor; a
// value outside `ok` is refused and the default stays.
template <class T, class Ok> void readValue(const nlohmann::json& asset, const char* name, T& field, Ok ok) {
    const auto it = asset.find(name);
    if (it == asset.end()) {
        platform::logWarning(kTuningAsset, ": ", name, " is missing; ", field, " is used");
        return;
    }
    // The type is tested before get is called, because get throws on a value such as a string. An
    // int field refuses 10.0, while a float field accepts a plain 1.
    const bool typed = std::is_integral_v<T> ? it->is_number_integer() : it->is_number();
    if (!typed || !ok(it->get<T>())) {
        platform::logWarning(kTuningAsset, ": ", name, " = ", it->dump(), " is refused; ", field, " is used");
        return;
    }
    field = it->get<T>();
}
}  // namespace

void DDAManager::SingletonAwake() { loadTuning(); }

void DDAManager::loadTuning() {
    const auto asset = engine().resources().loadJson(kTuningAsset);
    if (!asset || !asset->is_object()) {
        platform::logWarning(kTuningAsset, " is missing or not an object; the built-in tuning is used");
        return;
    }
    const auto notNegative = [](auto v) { return v >= 0; };
    readValue(*asset, "StartLevel", StartLevel, notNegative);
    readValue(*asset, "IntervalLevel", IntervalLevel, [](int v) { return v >= 1; });  // a divisor
    readValue(*asset, "DDALEvelSub", DDALEvelSub, [](float v) { return v >= 0 && v <= 1; });
    readValue(*asset, "MaxFailureTimes", MaxFailureTimes, notNegative);
    readValue(*asset, "DDALimit", DDALimit, notNegative);
    readValue(*asset, "DDAMaxLevel", DDAMaxLevel, notNegative);
}

int DDAManager::DDALevel() const { return ZNDataManager::Instance().playerData->DDALevel(); }
void DDAManager::setDDALevel(int level) { ZNDataManager::Instance().playerData->set_DDALevel(level); }

// IsReCheck is left as it is, so a recompute made in an earlier run still counts in this one.
void DDAManager::Init() {
    FailureTimes = ZNDataManager::Instance().playerData->FailureTimes();
    _times = 0;
}

void DDAManager::CheckBattleLevel(int level) {
    const int best = ZNDataManager::Instance().playerData->SumMaxPassLevel();
    if (level < StartLevel || level < best) return;
    if (best < level) FailureTimes = 0;
    // With the defaults, levels 50, 60, 70 and so on are regular. The max guards the modulo, since
    // the field is public and can change after loading.
    const bool regular = (level - StartLevel) % std::max(IntervalLevel, 1) == 0;
    // The first check must fall on a regular level; the two after it may fall on any level.
    // Starting at 60, levels 61 and 62 are checked too, 63 is not, and 70 is again.
    if (!regular && _times != 1 && _times != 2) return;
    ++_times;
    GetDDALevel();
}

// Stores a new level rather than returning one. With no battle manager, or knights no stronger
// than the doubled enemy total, the level stays as it was, which after GameFail's reset means 0.
void DDAManager::GetDDALevel() {
    const ZNBattleManager* battle = BattleManager.get();
    if (!battle) return;
    const Number h = GetBattleLevel(battle->allHeroUnits, ZNConstants::CharacterType::Hero);
    const Number e = GetBattleLevel(battle->allEnermyUnits, ZNConstants::CharacterType::Enemy) * 2.0f;
    if (h <= e) return;
    platform::logInfo("DDA(hero): ", h.ConvertNumberToString());
    platform::logInfo("DDA(enemy): ", e.ConvertNumberToString());
    const int k = Number::DivTowNumber(h, e, DDALimit);
    platform::logInfo("DDA(level): ", k);
    setDDALevel(std::min(DDALevel() + k, DDAMaxLevel));
    platform::logInfo("DDA level now ", DDALevel());
}

Number DDAManager::GetBattleLevel(const std::vector<platform::Ref<ZNBattleUnit>>& units,
                                  ZNConstants::CharacterType type) {
    Number sum;
    for (const auto& ref : units) {
        const ZNBattleUnit* u = ref.get();
        const ZNHpController* hp = u ? u->_hpController.get() : nullptr;
        if (!hp) continue;
        const Number& max = hp->MaxHp;
        sum = sum + max;
        // Knights count by HP alone. An enemy with 1000 HP, a magic shield, 50 physical and 20
        // magic reduction counts as 1000 + 1000 + 500 + 200 = 2700, before the caller doubles it.
        if (type != ZNConstants::CharacterType::Enemy) continue;
        if (u->hasMagicShield) sum = sum + max;
        sum = sum + max * float(u->magicReduce) / 100.0f;
        sum = sum + max * float(u->physReduce) / 100.0f;
    }
    return sum;
}

void DDAManager::GameFail(int level) {
    if (ZNDataManager::Instance().playerData->lastPassLevel() == level) ++FailureTimes;
    if (FailureTimes > MaxFailureTimes && DDALevel() >= 1 && !IsReCheck) {
        // The level goes to 0 first because GetDDALevel adds to the current level; the result is
        // then one check's raise at most.
        setDDALevel(0);
        GetDDALevel();
        IsReCheck = true;
    } else if (FailureTimes > 2 * MaxFailureTimes && IsReCheck) {
        // With 3 tolerated failures this starts at the seventh and repeats at each later call. The
        // cast drops the fraction, so by 0.8 a level of 10 falls to 8, 6, then 4.
        setDDALevel(std::max(0, int(DDALEvelSub * float(DDALevel()))));
    }
}

void DDAManager::Update() { Timer::Update(); }
