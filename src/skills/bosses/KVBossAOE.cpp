/*
 * Strikes the knights of the level with one lightning value, fixed before the cast begins. The
 * sequence plays the cast, then the lightning under the skill camera, and leaves the blows to the
 * inherited walk before it ends the turn.
 */
#include "skills/bosses/KVBossAOE.h"

#include "battle/effects/YWEffectManager.h"
#include "battle/turns/ZNBattleManager.h"
#include "battle/units/ZNBattleUnit.h"
#include "platform/engine/object.h"
#include "platform/ui/world.h"

namespace {
// STR × 0.8, at least 1; a blind boss's successful blindness draw makes it 0 for every knight.
Number strikeValue(ZNBattleUnit& boss, const KVBossAOE& skill) {
    // An STR of 50 gives 40. The floor comes before the blindness draw, so a miss stays at 0 and
    // isn't lifted back to 1.
    Number v = boss.getUnitSTR() * 0.8f;
    if (v <= 0) v = Number(1);
    if (boss._currentBlindState == ZNConstants::BlindType::Blind &&
        skill.ifMeetProbability(float(boss.blindDegree) * 0.01f))
        v = Number::Zero;
    return v;
}
} // namespace

platform::Sequence KVBossAOE::IEStartSkill(platform::Ref<ZNBattleUnit> performer, platform::Ref<ZNBattleUnit>) {
    if (!performer) co_return;
    const Number value = strikeValue(*performer, *this);
    YWEffectManager& fx = YWEffectManager::Instance();
    playAnim(performer.get(), ZNConstants::AnimName_CAST, false);
    const platform::Vec2 at = platform::worldPositionOf(performer->gameObject());
    fx.playCommonEffectCast(at.x, at.y, 0);
    co_await platform::waitSeconds(castLastTime);
    ZNBattleManager* bm = battleManager();
    if (bm) bm->showSkillCameraEffect();
    const platform::Vec2 centre = bm ? bm->skilCastCenterPos : platform::Vec2{};
    fx.playCommonEffectBossLightning(centre.x, centre.y, 0);
    co_await platform::waitSeconds(effectLastTime);
    if (!performer) co_return;
    // Fetched again, since the pointer taken before the wait may no longer hold.
    if ((bm = battleManager())) bm->hideSkillCameraEffect();
    playAnim(performer.get(), ZNConstants::AnimName_IDLE, true);
    isCausedCriDmg = false;
    // A copy, so changes to the manager's list during the timed walk don't disturb the loop.
    const auto knights = bm ? bm->allHeroUnits : ZNBattleManager::UnitList{};
    co_await walk(knights, value, performer, true);
    co_await platform::waitSeconds(skillLastTime);
    if (performer) startWaitForEnd(performer.get());
}
