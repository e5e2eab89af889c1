#pragma once
// The dancer's charm: each living enemy whose special defence is not broken yet may have
// it broken, and has its reductions cut whatever the roll gave.
#include "skills/careers/KVSkill.h"

class KVBadgerGame : public KVSkill {
  public:
    KVBadgerGame();
    bool isSkillMeetConditionToAutoRelease() override;
    void PotionStartSkill(ZNBattleUnit* performer, ZNBattleUnit* target) {
        KVSkill::PotionStartSkill(performer, target, Number::Zero);
    }

    // A magic shield or a reduction above 0, on an enemy not in BreakSpeDefense.
    static bool hasUnbrokenSpecialDefence(const ZNBattleUnit& enemy);
    // Whether any remaining enemy still has one: the dancer's other skills wait for none.
    static bool anyUnbrokenSpecialDefence(const ZNBattleManager* bm);
    // m + (buff ÷ −100) × m in single precision, rounded half to even, at least 0.
    static int cutReduction(int m, int buffValue);

  protected:
    void apply(ZNBattleUnit& performer, ZNBattleUnit* target, const Number& value, int phase) override;
};
