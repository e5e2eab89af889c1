// Turn-counted status effects: each show appends its glyph to the status line once,
// each hide removes every occurrence; the per-turn tick ends effects in a fixed order.
#include "battle/units/DDAManager.h"
#include "battle/turns/ZNBattleManager.h"
#include "battle/units/ZNBattleUnit.h"
#include "battle/units/ZNHeroController.h"
#include "battle/units/ZNHpController.h"
#include "battle/units/ZNMpController.h"
#include "platform/anim/particles.h"
#include "platform/engine/log.h"
#include "platform/ui/text.h"
#include "shell/game/ZNGameManager.h"

#include <string>

using HealthType = ZNConstants::HealthType;
using DefenseType = ZNConstants::DefenseType;
using BlindType = ZNConstants::BlindType;
using RageType = ZNConstants::RageType;
using TauntType = ZNConstants::TauntType;
using SleepType = ZNConstants::SleepType;
using HideType = ZNConstants::HideType;
using HpAddType = ZNConstants::HpAddType;
using MpAddType = ZNConstants::MpAddType;
using DodgeType = ZNConstants::DodgeType;

// Glyphs stand in the order in which their effects were first shown. The search is by substring,
// so a glyph that forms part of one already on the line counts as present. Without a status text
// nothing is remembered, and the glyph is missing until a later show.
void ZNBattleUnit::appendGlyph(std::string_view glyph) {
    platform::Text* t = actionUnitStatusText.get();
    if (t && t->text.find(glyph) == std::string::npos) t->text += glyph;
}

// Searches again from the start after each erase until nothing is found. The glyph must not be
// empty: an empty string is found at once and erasing it removes nothing, so the loop would not
// end.
void ZNBattleUnit::removeGlyph(std::string_view glyph) {
    platform::Text* t = actionUnitStatusText.get();
    if (!t) return;
    for (size_t at; (at = t->text.find(glyph)) != std::string::npos;) t->text.erase(at, glyph.size());
}

// Writes to the label below the sleep icon, not to the status line. A missing icon or label makes
// it a no-op.
void ZNBattleUnit::setSleepText(const std::string& text) {
    if (auto* sleep = unit_sleep.get())
        if (auto* t = sleep->getComponentInChildren<platform::Text>(true)) t->text = text;
}

// ---- show ---------------------------------------------------------------------------

void ZNBattleUnit::showSleepState() {
    // Reads sleepStateLastTimes, so the counter has to be set before this call. With 3 turns set
    // the label reads "3"; the next checkSleepState rewrites it as the translated prefix followed
    // by 2.
    setShown(unit_sleep, true);
    setSleepText(std::to_string(sleepStateLastTimes));
    appendGlyph(kSleepGlyph);
}

void ZNBattleUnit::showUnhealthState() {
    // The state must be assigned before the call, since the glyph depends on it; with another
    // health state the status line stays as it is. The defence-break and blind versions below
    // follow the same rule.
    if (_currentHealthState == HealthType::Poisoning) appendGlyph(kPoisonGlyph);
}

void ZNBattleUnit::showShield() {
    setShown(unit_shield, true);
    appendGlyph(kShieldGlyph);
}

void ZNBattleUnit::showBreakDefenceState() {
    if (_currentDefenseState == DefenseType::BreakSpeDefense) appendGlyph(kBreakDefenceGlyph);
}

void ZNBattleUnit::showBlindState() {
    if (_currentBlindState == BlindType::Blind) appendGlyph(kBlindGlyph);
}

// These five test no state: the caller decides that the effect is on, and the matching hide resets
// the state field.
void ZNBattleUnit::showRageState() { appendGlyph(kRageGlyph); }
void ZNBattleUnit::showHpAddState() { appendGlyph(kHpAddGlyph); }
void ZNBattleUnit::showMpAddState() { appendGlyph(kMpAddGlyph); }
void ZNBattleUnit::showHideState() { appendGlyph(kHideGlyph); }
void ZNBattleUnit::showDodgeState() { appendGlyph(kDodgeGlyph); }

// Taunt has no glyph on the status line; its object and the particle emitters below it are the
// whole display.
void ZNBattleUnit::showTauntState() {
    setShown(unit_taunt, true);
    if (auto* taunt = unit_taunt.get())
        for (auto* p : taunt->getComponentsInChildren<platform::ParticleEmitter>(true)) p->play();
}

void ZNBattleUnit::ShowBloodShield() {
    setShown(unit_bloodShield, true);
    showBloodShieldState();
}

void ZNBattleUnit::showBloodShieldState() { appendGlyph(kBloodShieldGlyph); }

void ZNBattleUnit::ShowAddHeroHpState() {
    TamerDungeon_addHpstate = true;
    // The count is set, not added to, so showing the mark again while it is active restarts it at
    // five. It is then removed on the fifth tick.
    TamerDungeon_addHpstateLastTimes = 5;
    appendGlyph(kAddHpEnemyGlyph);
    platform::logInfo("add-HP mark on ", gameObject().name());
}

void ZNBattleUnit::ShowAddHeroMpState() {
    TamerDungeon_addMpstate = true;
    TamerDungeon_addMpstateLastTimes = 5;
    appendGlyph(kAddMpEnemyGlyph);
    platform::logInfo("add-MP mark on ", gameObject().name());
}

// The core has no turn counter and no place in checkStates, so it stays until hideCoreState is
// called. The flag on the battle manager tells the rest of the battle that a core stands.
void ZNBattleUnit::ShowCoreState() {
    TamerDungeon_Corestate = true;
    // The core may be placed before the turn engine links its units.
    if (auto* m = DDAManager::Instance().BattleManager.get()) m->isCoreExist = true;
    appendGlyph(kCoreGlyph);
    if (auto* core = unit_core.get(); core && !core->activeSelf()) core->setActive(true);
    platform::logInfo("core mark on ", gameObject().name());
}

// ---- hide ---------------------------------------------------------------------------

void ZNBattleUnit::hideSleepState() {
    // Leaves sleepStateLastTimes alone. checkSleepState and PurifyStates bring it to zero before
    // they call this.
    setShown(unit_sleep, false);
    removeGlyph(kSleepGlyph);
    _currentSleepState = SleepType::None;
}

void ZNBattleUnit::hideUnhealthState() {
    // The glyph goes before the state is reset; in the opposite order the test would fail and the
    // glyph would stay on the line. hideBlindState depends on the same order.
    if (_currentHealthState == HealthType::Poisoning) removeGlyph(kPoisonGlyph);
    _currentHealthState = HealthType::Normal;
}

void ZNBattleUnit::hideShield() {
    // Resets state and display but not DEF, which checkDefenseState puts back when the count runs
    // out.
    _currentDefenseState = DefenseType::None;
    setShown(unit_shield, false);
    removeGlyph(kShieldGlyph);
}

void ZNBattleUnit::hideBlindState() {
    if (_currentBlindState == BlindType::Blind) removeGlyph(kBlindGlyph);
    _currentBlindState = BlindType::None;
}

void ZNBattleUnit::hideRageState() {
    removeGlyph(kRageGlyph);
    _currentRageState = RageType::None;
}

void ZNBattleUnit::hideHpAddState() {
    removeGlyph(kHpAddGlyph);
    _currentHpAddState = HpAddType::None;
}

void ZNBattleUnit::hideMpAddState() {
    removeGlyph(kMpAddGlyph);
    _currentMpAddState = MpAddType::None;
}

void ZNBattleUnit::hideHideState() {
    removeGlyph(kHideGlyph);
    _currentHideState = HideType::None;
    // Cleared together with the state, so that the unit does not stay invisible after the effect
    // has ended.
    isInvisibleToEnemy = false;
}

void ZNBattleUnit::hideTauntState() {
    setShown(unit_taunt, false);
    _currentTauntState = TauntType::None;
}

void ZNBattleUnit::hideBloodShield() {
    setShown(unit_bloodShield, false);
    hideBloodShieldState();
}

void ZNBattleUnit::hideBloodShieldState() { removeGlyph(kBloodShieldGlyph); }

void ZNBattleUnit::HideDodgeState() {
    // originalDodge is written back below, so the guard keeps a call without an active bonus from
    // overwriting DODGE with a value stored for some earlier effect.
    if (_currentDodgeAddState != DodgeType::AddDodge) return;
    removeGlyph(kDodgeGlyph);
    // Logged before the write, while getUnitDODGE() can still report the value that is about to be
    // replaced.
    platform::logInfo("added dodge ends: ", originalDodge, " <- ", getUnitDODGE());
    if (auto* s = stats()) s->DODGE = originalDodge;
    _currentDodgeAddState = DodgeType::None;
}

void ZNBattleUnit::hideAddHeroHpState() {
    if (!TamerDungeon_addHpstate) return;
    TamerDungeon_addHpstate = false;
    removeGlyph(kAddHpEnemyGlyph);
    platform::logInfo("add-HP mark off ", gameObject().name());
}

void ZNBattleUnit::hideAddHeroMpState() {
    if (!TamerDungeon_addMpstate) return;
    TamerDungeon_addMpstate = false;
    removeGlyph(kAddMpEnemyGlyph);
    platform::logInfo("add-MP mark off ", gameObject().name());
}

void ZNBattleUnit::hideCoreState() {
    // Without this guard, hiding the core on a unit that has none would clear the manager's flag
    // while another unit still carries the core.
    if (!TamerDungeon_Corestate) return;
    TamerDungeon_Corestate = false;
    if (auto* m = DDAManager::Instance().BattleManager.get()) m->isCoreExist = false;
    if (auto* core = unit_core.get(); core && core->activeSelf()) core->setActive(false);
    removeGlyph(kCoreGlyph);
    platform::logInfo("core mark off ", gameObject().name());
}

void ZNBattleUnit::hideDead() { setShown(unit_die, false); }

// ---- ticks --------------------------------------------------------------------------

namespace {
// Counts one turn off; true when the effect has just run out.
bool tick(int& counter) {
    // From 2 the calls give 1 and false, then 0 and true, and after that false with the counter
    // unchanged. The clean-up behind a true result therefore runs once per effect, not on each
    // idle turn.
    if (counter <= 0) return false;
    return --counter == 0;
}
}  // namespace

void ZNBattleUnit::checkSleepState() {
    // Does the counting itself instead of using tick(), because the label has to change on each
    // turn and not just on the last. From 2 it writes 1, then 0, and hides the icon in the same
    // call.
    if (sleepStateLastTimes <= 0) return;
    --sleepStateLastTimes;
    setSleepText(ZNGameManager::T("SleepTimesLeft") + std::to_string(sleepStateLastTimes));
    if (sleepStateLastTimes == 0) hideSleepState();
}

void ZNBattleUnit::checkHealthState() {
    if (!tick(healthStateLastTimes)) return;
    hideUnhealthState();
    poisonDamagePerTurn = Number::Zero;
}

void ZNBattleUnit::checkDefenseState() {
    if (!tick(defenseStateLastTimes)) return;
    hideShield();
    // Writes back an absolute value, so originalDEF must be stored before the effect changes DEF,
    // and DEF changes made in the meantime are lost. Rage, HP regeneration and damage reflection
    // are restored the same way.
    setUnitDEF(originalDEF);
}

void ZNBattleUnit::checkBlindState() {
    if (!tick(blindStateLastTimes)) return;
    hideBlindState();
    blindDegree = 0;
}

void ZNBattleUnit::checkRageState() {
    if (!tick(rageStateLastTimes)) return;
    hideRageState();
    setUnitSTR(originalSTR);
    setUnitMGDamage(originalMgDamage);
}

void ZNBattleUnit::checkTauntState() {
    if (tick(tauntStateLastTimes)) hideTauntState();
}

void ZNBattleUnit::checkHpAddState() {
    if (!tick(hpAddStateLastTimes)) return;
    hideHpAddState();
    setUnitHpRegen(originalHpRegen);
}

void ZNBattleUnit::checkHideState() {
    if (tick(hideStateLastTimes)) hideHideState();
}

void ZNBattleUnit::checkMpAddState() {
    if (!tick(mpAddStateLastTimes)) return;
    hideMpAddState();
    setUnitMpRegen(Number::Zero);
}

void ZNBattleUnit::checkbBloodShieldState() {
    if (!tick(BloodShieldStateLastTimes)) return;
    hideBloodShield();
    setUnitDmgReflection(originalDmgRef);
}

void ZNBattleUnit::checkDodgeState() {
    // HideDodgeState restores the stat itself, so unlike the defence and rage checks nothing is
    // left to put back here.
    if (tick(dodgeAddStateLastTimes)) HideDodgeState();
}

void ZNBattleUnit::checkAddHeroHpState() {
    if (tick(TamerDungeon_addHpstateLastTimes)) hideAddHeroHpState();
}

void ZNBattleUnit::checkAddHeroMpState() {
    if (tick(TamerDungeon_addMpstateLastTimes)) hideAddHeroMpState();
}

// Meant to run once per turn for a unit, since each call takes a turn off the running counters. A
// new counted effect needs its check added here or it will not expire.
void ZNBattleUnit::checkStates() {
    checkSleepState();
    checkHealthState();
    checkDefenseState();
    checkBlindState();
    checkRageState();
    checkTauntState();
    checkHpAddState();
    checkHideState();
    checkMpAddState();
    checkbBloodShieldState();
    checkDodgeState();
    checkAddHeroHpState();
    checkAddHeroMpState();
}

void ZNBattleUnit::checkHpRegenStates() {
    // Regeneration is applied apart from checkStates, so the caller decides whether a bonus that
    // ends this turn still pays out: calling this first includes it, calling it afterwards does
    // not.
    const Number r = getUnitHPRegenPerTurn();
    if (r != Number::Zero && _hpController) _hpController->addHp(r);
}

void ZNBattleUnit::checkMpRegenStates() {
    const Number r = getUnitMPRegenPerTurn();
    if (r != Number::Zero && _mpController) _mpController->addMp(r);
}

void ZNBattleUnit::PurifyStates() {
    // The counters are zeroed before the hides, so the next checkStates finds nothing left to
    // count for poison and sleep. Other effects keep running.
    healthStateLastTimes = 0;
    hideUnhealthState();
    sleepStateLastTimes = 0;
    hideSleepState();
}

// Resets pictures, glyphs and state fields. Stats changed by an effect are restored in the check
// methods, not here, so a caller cannot rely on this for the original values.
void ZNBattleUnit::hideAllState() {
    hideBloodShield();
    hideDead();
    hideShield();
    hideUnhealthState();
    hideRageState();
    hideHpAddState();
    hideMpAddState();
    hideHideState();
    hideSleepState();
}
