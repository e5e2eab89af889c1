/*
 * Works out one blow from the pugilist's buff and the chosen target's run of hits, then walks it
 * over the enemies of the level. The target only decides the bonus; the enemies all get the same
 * value.
 */
#include "skills/careers/FistOfJustice.h"

#include "battle/turns/ZNBattleManager.h"
#include "battle/units/ZNBattleUnit.h"

namespace {
// A target hit more than this many times running takes the extra hundred percent.
constexpr int kFocusedAfter = 2;
constexpr int kFocusBonus = 100;
} // namespace

platform::Sequence FistOfJustice::IEStartSkill(platform::Ref<ZNBattleUnit> performer,
                                               platform::Ref<ZNBattleUnit> target) {
    if (!performer) co_return;
    // With a buff of 120, a battleTimes of 2 passes 120 and 3 passes 220.
    const int bonus = target && target->battleTimes > kFocusedAfter ? kFocusBonus : 0;
    const Number value = physical(*performer, buff(ZNConstants::CareerType::Pugilist, 3) + bonus, true);
    ZNBattleManager* bm = battleManager();
    const auto enemies = bm ? bm->allEnermyUnits : ZNBattleManager::UnitList{};
    co_await walk(enemies, value, performer, false);
    co_await platform::waitSeconds(skillLastTime);
    if (performer) startWaitForEnd(performer.get());
}
