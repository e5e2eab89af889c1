#pragma once
// A blow that walks a whole list of units one by one, 0.1 s each, fallen ones included
// (they take nothing but still take their time). The assassin's dark blow, the pugilist's
// fists and the boss strike are written on it; each supplies its own timed sequence.
#include "skills/careers/KVSkill.h"

class KVAreaBlow : public KVSkill {
  public:
    static constexpr float kPerUnitWait = 0.1f;

    void StartSkill(ZNBattleUnit* performer, ZNBattleUnit* target) override;

  protected:
    explicit KVAreaBlow(bool paysMana) : KVSkill(Plan{}), paysMana_(paysMana) {}

    virtual platform::Sequence IEStartSkill(platform::Ref<ZNBattleUnit> performer,
                                            platform::Ref<ZNBattleUnit> target) = 0;
    void apply(ZNBattleUnit&, ZNBattleUnit*, const Number&, int) override {}

    // Hands value to every unit of units in order, physical, reduction allowed and no
    // physReduce; the performer is the attacker of the first unit only, or of all.
    // afterHit runs after each hit, before its wait; the sum dealt is kept in walkSum_.
    platform::Sequence walk(std::vector<platform::Ref<ZNBattleUnit>> units, Number value,
                            platform::Ref<ZNBattleUnit> performer, bool attackerForAll);
    virtual void afterHit() {}
    // The vampire share of the last walk over units.
    void vampireOfWalk(ZNBattleUnit& performer, size_t units);

    Number walkSum_;

  private:
    bool paysMana_;
};
