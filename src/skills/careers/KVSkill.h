#pragma once
// The frame every career skill is written in. A skill is a plan: a list of steps from a
// small vocabulary (cast, effect, spotlight, bullet, approach, swing, apply, after-hit,
// hold, idle, retreat, vampire share, full end, short end), when its value is computed (at the
// start, so its critical roll falls then, or at the hit) and whether it pays mana. The
// class itself supplies only its value, what its apply does and its automatic-release
// condition; the one sequence below plays every plan.
//
// Arithmetic: every × and ÷ of a value is one multiplication of a Number by a float, in
// the written order; ÷ 100 is × 0.01f. So a reduction of 100 makes a hit 0.
#include "battle/turns/ZNBasicSkillController.h"
#include "foundations/ZNConstants.h"
#include "platform/engine/transform.h"

#include <string_view>
#include <vector>

class ZNBattleManager;

class KVSkill : public ZNBasicSkillController {
  public:
    enum class Step {
        Cast,
        Effect,
        Spotlight,
        Bullet,
        Approach,
        Swing,
        Apply,
        AfterHit,
        Hold,
        Idle,
        Retreat,
        Vampire,
        FullEnd,
        ShortEnd
    };
    // Where an effect plays: a unit's effect anchor, the target's position, the cast centre.
    enum class Place { PerformerAnchor, TargetAnchor, TargetPosition, CastCentre };
    struct StepSpec {
        Step step;
        std::string_view effect = {}; // effect name for Effect and Swing; empty: none
        Place place = Place::CastCentre;
        bool idle = false; // Apply and Retreat: the performer plays "idle" first
        int phase = 0;     // Apply: which of the skill's apply phases
    };
    enum class ValueAt { None, Start, Hit };
    struct Plan {
        std::vector<StepSpec> steps;
        ValueAt valueAt = ValueAt::None;
        int valuePhase = 0; // ValueAt::Hit: computed just before this apply phase
    };

    void StartSkill(ZNBattleUnit* performer, ZNBattleUnit* target) override;
    void EndSkill() override { ZNBasicSkillController::EndSkill(); }
    // The potion entry: no mana, the given value (and turn count) in place of the computed.
    void PotionStartSkill(ZNBattleUnit* performer, ZNBattleUnit* target, const Number& value, int turns = 0);

    const Plan& plan() const { return plan_; }
    // The plan's seconds from the start to the start of its end sequence.
    float planSeconds() const;

  protected:
    explicit KVSkill(Plan plan) : plan_(std::move(plan)) {}

    // damageCaused or healValCaused, with any roll it needs.
    virtual Number valueCaused(ZNBattleUnit& performer, ZNBattleUnit* target);
    virtual void apply(ZNBattleUnit& performer, ZNBattleUnit* target, const Number& value, int phase) = 0;
    // A status effect's turn count, when the skill sets one.
    virtual int stateTurns() const { return 0; }

    // buff(career, n), n from 1 to 3, as the temple makes it now.
    static int buff(ZNConstants::CareerType career, int n);
    // STR, the critical roll and the buff in the written order, then the floor at 1.
    Number physical(ZNBattleUnit& performer, int buffValue, bool critBeforeBuff);
    // MGDamage × (MGRate + 100) ÷ 100 × buff ÷ 100, then the floor at 1.
    static Number magic(ZNBattleUnit& performer, int buffValue);
    void hitPhysical(ZNBattleUnit& target, const Number& value, ZNBattleUnit* attacker);
    static void hitMagic(ZNBattleUnit& target, const Number& value, ZNBattleUnit* attacker);
    // One value over the level's whole enemy list (fallen ones take nothing); the sum
    // dealt is kept for the vampire share.
    void hitAllEnemies(const Number& value, bool isMagic, bool copyCritical);
    void vampireShare(ZNBattleUnit& performer);
    // A remaining knight with HP at most 60 % of its maximum: the first or the last.
    ZNBattleUnit* woundedKnight(bool last) const;
    int remainingEnemyCount() const;
    // Plays a battle effect at a unit's effect anchor (its own position without one).
    static void playAtAnchor(std::string_view effect, ZNBattleUnit& unit);
    int turns_ = 0;

  private:
    void launch(ZNBattleUnit* performer, ZNBattleUnit* target, Number value, bool computed);
    platform::Sequence IERun(platform::Ref<ZNBattleUnit> performer, platform::Ref<ZNBattleUnit> target,
                             Number value, bool computed);
    platform::Vec2 placeOf(Place place, ZNBattleUnit* performer, ZNBattleUnit* target) const;
    Plan plan_;
    Number areaSum_;
    bool spotlightOn_ = false;
};
