/*
 * Uses one buff value twice on the level's enemies: as the percent chance to break a defence and
 * as the percent taken off each reduction. The auto-release check reads the same state that apply
 * writes, so an enemy broken here stops counting for it. KVEncore and KVEsotericDance ask the same
 * static check and hold back while it is true.
 */
#include "skills/careers/KVBadgerGame.h"

#include "battle/turns/ZNBattleManager.h"
#include "battle/units/ZNBattleUnit.h"
#include "platform/ui/text.h"

#include <cmath>
#include <string>

KVBadgerGame::KVBadgerGame()
    : KVSkill(Plan{{{Step::Cast},
                    {Step::Apply},
                    {Step::Effect, "BadgerGame", Place::CastCentre},
                    {Step::Idle},
                    {Step::ShortEnd}},
                   ValueAt::None}) {}

bool KVBadgerGame::hasUnbrokenSpecialDefence(const ZNBattleUnit& enemy) {
    if (enemy._currentDefenseState == ZNConstants::DefenseType::BreakSpeDefense) return false;
    return enemy.hasMagicShield || enemy.physReduce > 0 || enemy.magicReduce > 0;
}

bool KVBadgerGame::anyUnbrokenSpecialDefence(const ZNBattleManager* bm) {
    if (!bm) return false;
    for (const auto& ref : bm->remainingEnermyUnits)
        if (ref && hasUnbrokenSpecialDefence(*ref)) return true;
    return false;
}

// The default rounding mode of nearbyint is to nearest, halves to even.
int KVBadgerGame::cutReduction(int m, int buffValue) {
    // With m 30 and a buff of 25, f is -0.25 and cut is 22.5, which rounds to the even 22. A buff
    // above 100 would turn the result negative, hence the clamp to 0.
    const float f = float(buffValue) / -100.0f;
    const float cut = float(m) + f * float(m);
    const int r = int(std::nearbyint(cut));
    return r < 0 ? 0 : r;
}

// An enemy already broken is skipped whole: neither rolled nor cut again.
void KVBadgerGame::apply(ZNBattleUnit&, ZNBattleUnit*, const Number&, int) {
    ZNBattleManager* bm = battleManager();
    if (!bm) return;
    const int b = buff(ZNConstants::CareerType::Dancer, 3);
    for (auto& ref : bm->allEnermyUnits) {
        ZNBattleUnit* e = ref.get();
        // The state is tested before the roll, so an enemy broken by this very cast still goes on
        // to the cuts below.
        if (!e || e->isDead || e->_currentDefenseState == ZNConstants::DefenseType::BreakSpeDefense) continue;
        if (ifMeetProbability(float(b) / 100.0f)) {
            e->_currentDefenseState = ZNConstants::DefenseType::BreakSpeDefense;
            e->showBreakDefenceState();
            e->hasMagicShield = false;
        }
        if (e->magicReduce > 0) {
            e->magicReduce = cutReduction(e->magicReduce, b);
            // The label may be absent; the stored reduction changes either way.
            if (auto* t = e->magicReduceText.get()) t->text = std::to_string(e->magicReduce) + "%";
        }
        if (e->physReduce > 0) {
            e->physReduce = cutReduction(e->physReduce, b);
            if (auto* t = e->physReduceText.get()) t->text = std::to_string(e->physReduce) + "%";
        }
        e->refreshIcons();
    }
}

bool KVBadgerGame::isSkillMeetConditionToAutoRelease() { return anyUnbrokenSpecialDefence(battleManager()); }
