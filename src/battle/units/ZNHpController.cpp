/*
 * Keeps a unit's HP, its bar and its floating numbers in step. Start finds the unit, then a
 * delayed coroutine copies its HP into CurrentHp and MaxHp; later changes write CurrentHp first
 * and then repaint through checkHpFull. Floating numbers run as coroutines of their own, so they
 * do not hold up the HP change. The label hpText is shared by HP and the magic shield, and
 * whichever is written last is what the player sees.
 */
#include "battle/units/ZNHpController.h"

#include "battle/units/BattleFloatingText.h"
#include "battle/figures/CharacterModelController.h"
#include "battle/effects/YWEffectManager.h"
#include "battle/units/ZNBattleUnit.h"
#include "platform/ui/world.h"
#include "platform/tween/tweens.h"
#include "platform/ui/graphic.h"
#include "platform/ui/text.h"
#include "shell/game/ZNGameManager.h"

namespace {
platform::Color colorOf(ZNConstants::Color32 c) { return platform::Color::rgba8(c.r, c.g, c.b, c.a); }
}  // namespace

void ZNHpController::Start() {
    _battleUnit = gameObject().getComponentInParent<ZNBattleUnit>();
    if (_battleUnit) _charcterType = _battleUnit->_battleUnitType;
    initHpPanel();
}

void ZNHpController::initHpPanel() {
    if (_charcterType == ZNConstants::CharacterType::Enemy) {
        showHpStatus = ZNGameManager::Instance().showEnemyState;
        if (auto* bar = foreShieldImage.get())
            bar->transform.localScale.x = _battleUnit && _battleUnit->hasMagicShield ? 1.0f : 0.0f;
    } else {
        showHpStatus = true;
    }
    refreshState();
}

void ZNHpController::refreshState() { startCoroutine(IERefreshState()); }

platform::Sequence ZNHpController::IERefreshState() {
    // The unit's HP is read after this wait, so its stats must be in place by then.
    co_await platform::waitSeconds(0.1f);
    if (auto* g = HpMpStatus.get()) g->alpha = showHpStatus ? 1.0f : 0.0f;
    if (!_battleUnit) co_return;
    CurrentHp = _battleUnit->getUnitHP();
    // The maximum is taken from the same reading, so a refresh also refills the unit.
    MaxHp = CurrentHp;
    showHpText(CurrentHp);
    if (_battleUnit->hasMagicShield) {
        // The shield holds five times the unit's HP: 200 HP gives a shield of 1000.
        CurrentMShieldHp = CurrentHp * 5.0f;
        MaxMShieldHp = CurrentMShieldHp;
        showHpText(CurrentMShieldHp);
    }
    // The order matters: checkHpFull puts HP in the shared label, then checkShieldFull replaces it
    // with the shield value, so a shielded unit ends up showing its shield.
    checkHpFull();
    if (_battleUnit->hasMagicShield) checkShieldFull();
}

// Updates visibility alone; unlike refreshState it leaves the HP values as they are.
void ZNHpController::checkIfShowHpStatus() {
    showHpStatus = _charcterType == ZNConstants::CharacterType::Enemy ? ZNGameManager::Instance().showEnemyState : true;
    if (auto* g = HpMpStatus.get()) g->alpha = showHpStatus ? 1.0f : 0.0f;
}

void ZNHpController::showHpText(const Number& n) {
    if (auto* t = hpText.get()) t->text = n.ToString();
}

void ZNHpController::checkHpFull() {
    if (auto* t = hpText.get()) {
        t->text = CurrentHp.ToString();
        t->color = platform::Color::white();
    }
    refreshHpProgressBar();
}

void ZNHpController::refreshHpProgressBar() {
    if (auto* bar = foreImage.get()) bar->transform.localScale.x = Number::ModTwoNumber(CurrentHp, MaxHp);
}

void ZNHpController::checkShieldFull() {
    showHpText(CurrentMShieldHp);
    if (auto* bar = foreShieldImage.get())
        bar->transform.localScale.x = Number::ModTwoNumber(CurrentMShieldHp, MaxMShieldHp);
}

// Without a unit the answer is false, so a panel with no unit still accepts HP changes.
bool ZNHpController::unitDead() const { return _battleUnit && _battleUnit->isDead; }

// Repaints nothing itself; the caller must follow with checkHpFull to bring the label and bar to
// zero.
void ZNHpController::die() {
    CurrentHp = Number::Zero;
    if (auto* u = _battleUnit.get()) {
        u->isDead = true;
        u->playDieAnimation();
    }
}

void ZNHpController::getExtraDamaged(Number damage, bool isCounter) {
    if (unitDead()) return;
    if (ZNGameManager::Instance().DEBUG_GODLIKE && _charcterType == ZNConstants::CharacterType::Hero)
        damage = Number::Zero;
    // The number must start before die() runs, because showExtraDamageAnimation shows nothing for
    // a unit already marked dead. Damage set to Zero by god mode appears as a miss.
    showExtraDamageAnimation(damage, isCounter);
    // Damage equal to the remaining HP kills: 50 against 50 takes this branch, 49 leaves 1.
    if (damage >= CurrentHp) {
        die();
        showHpText(CurrentHp);
    } else {
        CurrentHp = CurrentHp - damage;
        showHpText(CurrentHp);
    }
    checkHpFull();
}

void ZNHpController::addHp(const Number& val) {
    // The full value is shown before the cap: at 90 of 100 HP, a heal of 25 shows +25 and ends at
    // 100.
    showHealAnimation(val);
    CurrentHp = CurrentHp + val;
    if (CurrentHp >= MaxHp) CurrentHp = MaxHp;
    showHpText(CurrentHp);
    checkHpFull();
}

// Sets HP without a floating number; a value above MaxHp becomes MaxHp.
void ZNHpController::setHp(const Number& val) {
    CurrentHp = val < MaxHp ? val : MaxHp;
    checkHpFull();
}

void ZNHpController::recoverHp() {
    CurrentHp = MaxHp;
    checkHpFull();
}

// ---- floating numbers ---------------------------------------------------------------

void ZNHpController::showDamageAnimation(const Number& damage) {
    if (!unitDead()) ShowDamageAnimation(damage);
}

void ZNHpController::ShowDamageAnimation(const Number& damage) { startCoroutine(IEShowHurtAnim(damage)); }

CharacterModel* ZNHpController::figure() const {
    const ZNBattleUnit* u = _battleUnit.get();
    const CharacterModelController* c = u ? u->unit_character_model.get() : nullptr;
    return c ? c->currentCharacterModel() : nullptr;
}

// The damage is passed by value because the coroutine outlives the call that started it, and a
// reference could dangle after the wait.
platform::Sequence ZNHpController::IEShowHurtAnim(Number damage) {
    if (const ZNBattleUnit* u = _battleUnit.get(); u && u->EffectPlayPos) {
        const platform::Vec2 at = platform::worldPositionOf(*u->EffectPlayPos);
        YWEffectManager::Instance().playCommonEffectHurt(at.x, at.y, 0);
    }
    // Started without co_await, so the number floats while the hurt animation plays.
    startCoroutine(IEShowTextAnimation(damageText, damage, false, false));
    if (CharacterModel* m = figure()) m->changeModelAnim(ZNConstants::AnimName_HURT, false);
    co_await platform::waitSeconds(0.3f);
    // The figure is looked up again because it may have changed or gone during the wait.
    if (CharacterModel* m = figure()) m->changeModelAnim(ZNConstants::AnimName_IDLE, true);
}

void ZNHpController::showExtraDamageAnimation(const Number& damage, bool isCounter) {
    if (!unitDead()) ShowExtraDamageAnimation(damage, isCounter);
}

void ZNHpController::ShowExtraDamageAnimation(const Number& damage, bool isCounter) {
    startCoroutine(IEShowExtraDamage(damage, isCounter));
}

platform::Sequence ZNHpController::IEShowExtraDamage(Number damage, bool isCounter) {
    // The death check was made before this delay, so the number still appears if the unit dies
    // within the half second.
    co_await platform::waitSeconds(0.5f);
    co_await IEShowTextAnimation(extraDamageText, damage, isCounter, false);
}

void ZNHpController::showHealAnimation(const Number& val) {
    if (!unitDead()) ShowHealAnimation(val);
}

void ZNHpController::ShowHealAnimation(const Number& val) {
    if (auto* t = healText.get()) t->color = colorOf(ZNConstants::color_green);
    startCoroutine(IEShowTextAnimation(healText, val, false, true));
}

platform::Sequence ZNHpController::IEShowTextAnimation(platform::Ref<platform::Text> text, Number val, bool isCounter,
                                                       bool isAddVal) {
    platform::Text* t = text.get();
    if (!t) co_return;
    platform::Object& o = t->gameObject();
    // The label is reused, so position and scale are reset first; otherwise a number could inherit
    // the 1.2 scale of an earlier critical hit.
    platform::setLocalPosition(o, {0, 0});
    o.transform.localScale = {1, 1};
    t->text = (isAddVal ? "+" : "-") + val.ToString();
    t->color = colorOf(ZNConstants::color_red);
    if (val == Number::Zero) {
        t->color = colorOf(ZNConstants::color_blue_light);
        t->text = ZNGameManager::T("MISS");
    } else {
        if (isAddVal) t->color = colorOf(ZNConstants::color_green);
        // The flag is cleared on use, so one critical hit marks one number, and a heal leaves it
        // for the damage that follows. A critical 120 reads as the CRI text and "120", without the
        // minus sign.
        if (isCriDmg && !isAddVal) {
            isCriDmg = false;
            t->color = colorOf(ZNConstants::color_orange);
            t->text = ZNGameManager::T("CRI") + " " + val.ToString();
            o.transform.localScale = {1.2f, 1.2f};
        }
        // The prefix goes in front of the text built so far, so a counter of 30 keeps its "-30"
        // after the word. A miss gets no prefix.
        if (isCounter) t->text = ZNGameManager::T("Counter") + t->text;
    }
    co_await IEFloatBattleText(text, TEXT_FADE_TIME, TEXT_MOVE_TIME, TEXT_MOVE_HEIGHT);
}
