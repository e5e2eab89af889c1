/*
 * Replaces the step plan with its own coroutine: cast and effect, a wait, one value, a walk over
 * the enemies, then the vampire share and the end of the skill. The inherited walk deals the
 * blows.
 */
#include "skills/careers/KVDarkManster.h"

#include "battle/effects/YWEffectManager.h"
#include "battle/turns/ZNBattleManager.h"
#include "battle/units/ZNBattleUnit.h"
#include "platform/engine/object.h"
#include "platform/ui/world.h"

namespace {
constexpr float kDarkMansterOpeningWait = 1.1f;
} // namespace

platform::Sequence KVDarkManster::IEStartSkill(platform::Ref<ZNBattleUnit> performer, platform::Ref<ZNBattleUnit>) {
    if (!performer) co_return;
    playAnim(performer.get(), ZNConstants::AnimName_CAST, false);
    const platform::Vec2 at = platform::worldPositionOf(performer->gameObject());
    YWEffectManager::Instance().playCommonEffectAssassin(at.x, at.y, 0);
    co_await platform::waitSeconds(kDarkMansterOpeningWait);
    // The performer can go away during a wait, so it is tested again after each one before it is
    // used.
    if (!performer) co_return;
    const Number value = physical(*performer, buff(ZNConstants::CareerType::Assassin, 3), true);
    ZNBattleManager* bm = battleManager();
    // One copy serves both the walk and the count given to vampireOfWalk, so the two agree even if
    // the level's list changes meanwhile.
    const auto enemies = bm ? bm->allEnermyUnits : ZNBattleManager::UnitList{};
    co_await walk(enemies, value, performer, false);
    co_await platform::waitSeconds(skillLastTime);
    if (!performer) co_return;
    vampireOfWalk(*performer, enemies.size());
    startWaitForEnd(performer.get());
}
