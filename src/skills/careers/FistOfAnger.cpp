#include "skills/careers/FistOfAnger.h"

#include "battle/turns/ZNBattleManager.h"
#include "battle/units/ZNBattleUnit.h"

namespace {
constexpr float kOpeningWait = 1.1f;
} // namespace

platform::Sequence FistOfAnger::IEStartSkill(platform::Ref<ZNBattleUnit> performer,
                                             platform::Ref<ZNBattleUnit> target) {
    co_await platform::waitSeconds(kOpeningWait);
    if (!performer) co_return;
    const Number value = physical(*performer, 150, true);
    sleeper_ = target;
    sleepChance_ = float(buff(ZNConstants::CareerType::Pugilist, 2)) * 0.01f;
    ZNBattleManager* bm = battleManager();
    const auto enemies = bm ? bm->allEnermyUnits : ZNBattleManager::UnitList{};
    co_await walk(enemies, value, performer, false);
    co_await platform::waitSeconds(skillLastTime);
    if (performer) startWaitForEnd(performer.get());
}

// Each successful roll adds a turn to the chosen target's sleep, whoever was just hit;
// the roll does not look at immunity.
void FistOfAnger::afterHit() {
    if (!ifMeetProbability(sleepChance_) || !sleeper_) return;
    sleeper_->_currentSleepState = ZNConstants::SleepType::Sleep;
    sleeper_->sleepStateLastTimes += 1;
    sleeper_->showSleepState();
}
