/*
 * Plays a skill's plan from first step to last. StartSkill and PotionStartSkill both go through
 * launch into the IERun coroutine, which calls the subclass's valueCaused and apply when the plan
 * says so; those in turn use the roll, hit and query helpers here. Two members carry results
 * between the calls: isCausedCriDmg goes from the roll to the hit, and areaSum_ from the hits to
 * vampireShare. So a value must be computed before it is dealt, and a Vampire step must come after
 * the Apply it draws on.
 */
#include "skills/careers/KVSkill.h"

#include "battle/effects/YWEffectManager.h"
#include "battle/turns/ZNBattleManager.h"
#include "battle/units/ZNBattleUnit.h"
#include "battle/units/ZNHpController.h"
#include "battle/units/ZNMpController.h"
#include "platform/engine/engine.h"
#include "platform/engine/log.h"
#include "platform/engine/object.h"
#include "platform/ui/world.h"
#include "rules/ZNDataManager.h"

void KVSkill::StartSkill(ZNBattleUnit* performer, ZNBattleUnit* target) {
    // When beginStart refuses, no mana is taken, no value is rolled and the running state stays as
    // it was.
    if (!beginStart(performer, target)) return;
    if (performer && performer->_mpController) performer->_mpController->consumeMp(ConsumeMpPerTime);
    Number value;
    // True tells IERun that the value is final. For a ValueAt::Hit plan it stays false, and the
    // value is computed later at the matching Apply step.
    const bool atStart = plan_.valueAt == ValueAt::Start && performer;
    if (atStart) value = valueCaused(*performer, target);
    turns_ = stateTurns();
    launch(performer, target, value, atStart);
}

void KVSkill::PotionStartSkill(ZNBattleUnit* performer, ZNBattleUnit* target, const Number& value,
                               int turns) {
    if (!beginStart(performer, target)) return;
    turns_ = turns;
    // Passing true makes IERun keep the given value even for a ValueAt::Hit plan, so valueCaused
    // and its critical roll are skipped.
    launch(performer, target, value, true);
}

void KVSkill::launch(ZNBattleUnit* performer, ZNBattleUnit* target, Number value, bool computed) {
    // The same skill object serves run after run. Without these resets a sum left by an earlier
    // run could feed this run's vampire share, and a leftover spotlight flag would make Apply hide
    // a spotlight this run never showed.
    areaSum_ = Number::Zero;
    spotlightOn_ = false;
    startCoroutine(IERun(performer, target, std::move(value), computed));
}

Number KVSkill::valueCaused(ZNBattleUnit&, ZNBattleUnit*) {
    return Number::Zero;
}

// Adds up the waits of IERun, so a wait changed there must be changed here too. Steps that do not
// wait fall to the default. For KVSlash, Swing and AfterHit together give exactly AnimTime_ATTACK,
// as hitTime cancels out, and the total is 2 × moveTowardAndBackTime + AnimTime_ATTACK +
// skillLastTime.
float KVSkill::planSeconds() const {
    float s = 0;
    for (const StepSpec& st : plan_.steps) {
        switch (st.step) {
        case Step::Cast:
            s += castLastTime;
            break;
        case Step::Effect:
            s += effectLastTime;
            break;
        case Step::Bullet:
            s += bulletLastTime;
            break;
        case Step::Approach:
        case Step::Retreat:
            s += moveTowardAndBackTime;
            break;
        case Step::Swing:
            s += ZNConstants::AnimTime_ATTACK - hitTime;
            break;
        case Step::AfterHit:
            s += hitTime;
            break;
        case Step::Hold:
            s += skillLastTime;
            break;
        default:
            break;
        }
    }
    return s;
}

// A missing unit or manager gives a default Vec2 instead of an error. CastCentre alone leaves the
// switch and reads the battle manager below.
platform::Vec2 KVSkill::placeOf(Place place, ZNBattleUnit* performer, ZNBattleUnit* target) const {
    auto anchor = [](ZNBattleUnit* u) {
        if (!u) return platform::Vec2{};
        const platform::Object& o = u->EffectPlayPos ? *u->EffectPlayPos : u->gameObject();
        return platform::worldPositionOf(o);
    };
    switch (place) {
    case Place::PerformerAnchor:
        return anchor(performer);
    case Place::TargetAnchor:
        return anchor(target);
    case Place::TargetPosition:
        return target ? platform::worldPositionOf(target->gameObject()) : platform::Vec2{};
    case Place::CastCentre:
        break;
    }
    const ZNBattleManager* bm = battleManager();
    return bm ? bm->skilCastCenterPos : platform::Vec2{};
}

// Performer, target and value are taken by value, so the coroutine holds its own copies across the
// waits, after the caller's arguments are gone.
platform::Sequence KVSkill::IERun(platform::Ref<ZNBattleUnit> performer, platform::Ref<ZNBattleUnit> target,
                                  Number value, bool computed) {
    YWEffectManager& fx = YWEffectManager::Instance();
    for (const StepSpec& st : plan_.steps) {
        // Checked before each step, not just once, because time passes in the waits between steps.
        // The target is tested only where a step uses it, so a run goes on without one.
        if (!performer) co_return;
        ZNBattleUnit* p = performer.get();
        switch (st.step) {
        case Step::Cast: {
            playAnim(p, ZNConstants::AnimName_CAST, false);
            const platform::Vec2 at = platform::worldPositionOf(p->gameObject());
            fx.playCommonEffectCast(at.x, at.y, 0);
            co_await platform::waitSeconds(castLastTime);
            break;
        }
        case Step::Effect: {
            const platform::Vec2 at = placeOf(st.place, p, target.get());
            fx.playCommonEffect(st.effect, at.x, at.y, 0);
            co_await platform::waitSeconds(effectLastTime);
            break;
        }
        case Step::Spotlight:
            if (ZNBattleManager* bm = battleManager()) bm->showSkillCameraEffect();
            spotlightOn_ = true;
            break;
        case Step::Bullet:
            // Without a bullet or a target only the animation is left out. The wait below still
            // runs, which keeps the run as long as planSeconds says.
            if (bullet && target)
                p->playBulletCastAnimation(*bullet, platform::worldPositionOf(p->gameObject()),
                                           platform::worldPositionOf(target->gameObject()));
            co_await platform::waitSeconds(bulletLastTime);
            break;
        case Step::Approach:
            if (target) p->playMoveTowardAnimation(platform::worldPositionOf(target->gameObject()));
            co_await platform::waitSeconds(moveTowardAndBackTime);
            break;
        case Step::Swing:
            playAnim(p, ZNConstants::AnimName_ATTACK, false);
            if (!st.effect.empty() && target) {
                const platform::Vec2 at = platform::worldPositionOf(target->gameObject());
                fx.playCommonEffect(st.effect, at.x, at.y, 0);
            }
            // The blow lands hitTime before the attack animation ends. AfterHit waits out that
            // remainder, so Apply belongs between the two steps.
            co_await platform::waitSeconds(ZNConstants::AnimTime_ATTACK - hitTime);
            break;
        case Step::Apply:
            // The spotlight goes out before the first Apply after it takes effect. Clearing the
            // flag keeps a later apply phase from hiding it again.
            if (spotlightOn_) {
                if (ZNBattleManager* bm = battleManager()) bm->hideSkillCameraEffect();
                spotlightOn_ = false;
            }
            if (st.idle) playAnim(p, ZNConstants::AnimName_IDLE, true);
            // Computed this late, the value sees the units as they are after the approach and
            // swing. It stays in the local variable, so later phases receive the same number
            // without a new roll.
            if (!computed && plan_.valueAt == ValueAt::Hit && st.phase == plan_.valuePhase)
                value = valueCaused(*p, target.get());
            apply(*p, target.get(), value, st.phase);
            break;
        case Step::AfterHit:
            co_await platform::waitSeconds(hitTime);
            break;
        case Step::Hold:
            co_await platform::waitSeconds(skillLastTime);
            break;
        case Step::Idle:
            playAnim(p, ZNConstants::AnimName_IDLE, true);
            break;
        case Step::Retreat:
            if (st.idle) playAnim(p, ZNConstants::AnimName_IDLE, true);
            p->playMoveBackAnimation();
            co_await platform::waitSeconds(moveTowardAndBackTime);
            break;
        case Step::Vampire:
            vampireShare(*p);
            break;
        case Step::FullEnd:
            // Both end steps leave the coroutine, so a step listed after one of them would not
            // run.
            startWaitForEnd(p);
            co_return;
        case Step::ShortEnd:
            startWaitForShortEnd(p);
            co_return;
        }
    }
}

// Relies on the three skill entries of ZNTempleType being consecutive: n = 1 gives Skill1 itself,
// n = 3 the entry two after it.
int KVSkill::buff(ZNConstants::CareerType career, int n) {
    return ZNDataManager::Instance().getSkillBuffByType(career,
                                                        ZNTempleType(int(ZNTempleType::Skill1) + n - 1));
}

// With STR 200, buff 150 and CRIDmg 50, a critical hit goes 200 → 300 → 450, and a plain one stops
// at 300. The outcome of the roll stays in isCausedCriDmg, where hitPhysical and hitAllEnemies
// pick it up.
Number KVSkill::physical(ZNBattleUnit& performer, int buffValue, bool critBeforeBuff) {
    Number v = performer.getUnitSTR();
    auto applyBuff = [&] { v = v * float(buffValue) * 0.01f; };
    if (!critBeforeBuff) applyBuff();
    isCausedCriDmg = engine().random().Range(0, 100) < performer.getUnitCRI();
    if (isCausedCriDmg) v = v * float(performer.getUnitCRIDmg() + 100) * 0.01f;
    if (critBeforeBuff) applyBuff();
    // Raises only results at or below zero, so a performer with no STR still deals 1.
    if (v <= 0) v = Number(1);
    return v;
}

// There is no critical roll here, and isCausedCriDmg is left alone. MGDamage 100 with MGRate 20
// and buff 150 goes 100 → 120 → 180.
Number KVSkill::magic(ZNBattleUnit& performer, int buffValue) {
    Number v = performer.getUnitMGDamage() * float(performer.getUnitMGRate() + 100) * 0.01f;
    v = v * float(buffValue) * 0.01f;
    if (v <= 0) v = Number(1);
    return v;
}

void KVSkill::hitPhysical(ZNBattleUnit& target, const Number& value, ZNBattleUnit* attacker) {
    ZNHpController* hp = target._hpController.get();
    if (!hp) return;
    // Set before getDamaged so that the controller already holds this hit's critical state when
    // the damage arrives.
    hp->isCriDmg = isCausedCriDmg;
    const Number d = value * float(100 - target.physReduce) * 0.01f;
    // Adds what getDamaged returns, not the d passed in. The sum grows over several calls within
    // one run; launch clears it.
    areaSum_ = areaSum_ + hp->getDamaged(d, false, attacker, true);
    target.showPhysReduceAnim(false);
}

// Unlike hitPhysical, this neither adds to areaSum_ nor sets isCriDmg, so a Vampire step after it
// finds nothing from this hit.
void KVSkill::hitMagic(ZNBattleUnit& target, const Number& value, ZNBattleUnit* attacker) {
    ZNHpController* hp = target._hpController.get();
    if (!hp) return;
    const Number d = value * float(100 - target.magicReduce) * 0.01f;
    hp->getDamaged(d, true, attacker, true);
    target.showMagicReduceAnim();
}

void KVSkill::hitAllEnemies(const Number& value, bool isMagic, bool copyCritical) {
    ZNBattleManager* bm = battleManager();
    if (!bm) return;
    // Each sweep starts its own sum, so the vampire share covers the latest sweep only.
    areaSum_ = Number::Zero;
    for (auto& ref : bm->allEnermyUnits) {
        ZNBattleUnit* enemy = ref.get();
        if (!enemy || !enemy->_hpController) continue;
        ZNHpController& hp = *enemy->_hpController;
        // Written for both outcomes, so a true left by an earlier hit does not carry over into
        // this one.
        hp.isCriDmg = copyCritical && isCausedCriDmg;
        const int reduce = isMagic ? enemy->magicReduce : enemy->physReduce;
        const Number d = value * float(100 - reduce) * 0.01f;
        areaSum_ = areaSum_ + hp.getDamaged(d, isMagic, nullptr, true);
        if (isMagic)
            enemy->showMagicReduceAnim();
        else
            enemy->showPhysReduceAnim(false);
    }
}

void KVSkill::vampireShare(ZNBattleUnit& performer) {
    ZNBattleManager* bm = battleManager();
    if (!bm || bm->abilityVampireRate == 0 || bm->allEnermyUnits.empty() || !performer._hpController) return;
    // Takes the average over the whole enemy list, fallen ones included, then the rate as a
    // percentage. A sum of 600 over 3 enemies at rate 20 heals 600 ÷ 3 × 20 × 0.01 = 40. The
    // empty-list check above also prevents a division by zero.
    const Number share = areaSum_ / float(bm->allEnermyUnits.size()) * float(bm->abilityVampireRate) * 0.01f;
    performer._hpController->addHp(share);
}

ZNBattleUnit* KVSkill::woundedKnight(bool last) const {
    const ZNBattleManager* bm = battleManager();
    if (!bm) return nullptr;
    ZNBattleUnit* found = nullptr;
    for (const auto& ref : bm->remainingHeroUnits) {
        ZNBattleUnit* u = ref.get();
        if (!u || !u->_hpController) continue;
        if (u->_hpController->CurrentHp <= u->_hpController->MaxHp * 0.6f) {
            // With last set, each later match replaces the one before; otherwise the loop stops at
            // the first. Null means nobody qualifies.
            found = u;
            if (!last) break;
        }
    }
    return found;
}

int KVSkill::remainingEnemyCount() const {
    const ZNBattleManager* bm = battleManager();
    // Without a manager the count is 0, which satisfies neither the "exactly one" test of KVShoot
    // nor the "more than one" test of KVStorm.
    return bm ? int(bm->remainingEnermyUnits.size()) : 0;
}

void KVSkill::playAtAnchor(std::string_view effect, ZNBattleUnit& unit) {
    const platform::Object& o = unit.EffectPlayPos ? *unit.EffectPlayPos : unit.gameObject();
    const platform::Vec2 at = platform::worldPositionOf(o);
    YWEffectManager::Instance().playCommonEffect(effect, at.x, at.y, 0);
}
