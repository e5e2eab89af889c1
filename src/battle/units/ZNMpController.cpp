/*
 * Keeps a unit's mana in step with its label and bar. Start finds the unit and a delayed coroutine
 * loads its MP; after that, consumeMp, addMp and setMp change CurrentMp first and then repaint the
 * label and the bar from it. Only addMp also floats a number.
 */
#include "battle/units/ZNMpController.h"

#include "battle/units/BattleFloatingText.h"
#include "battle/units/ZNBattleUnit.h"
#include "platform/tween/tweens.h"
#include "platform/ui/text.h"
#include "shell/game/ZNGameManager.h"

#include <string>

void ZNMpController::Start() {
    _battleUnit = gameObject().getComponentInParent<ZNBattleUnit>();
    if (_battleUnit) _charcterType = _battleUnit->_battleUnitType;
    refreshState();
}

void ZNMpController::refreshState() { startCoroutine(IERefreshState()); }

platform::Sequence ZNMpController::IERefreshState() {
    // The unit's MP is read after this half second, so changes made to CurrentMp earlier are
    // overwritten by the full value.
    co_await platform::waitSeconds(0.5f);
    if (!_battleUnit) co_return;
    MpMaxValue = _battleUnit->getUnitMP();
    CurrentMp = MpMaxValue;
    showMpText();
    checkMpFull();
}

void ZNMpController::showMpText() {
    if (auto* t = mpText.get()) t->text = CurrentMp.ToString();
}

void ZNMpController::consumeMp(int mpVal) {
    if (ZNGameManager::Instance().DEBUG_NOT_CONSUME_MP) return;
    // The cost reaches Number through its decimal text, so 30 is passed as "30".
    CurrentMp = CurrentMp - Number(std::to_string(mpVal));
    showMpText();
    checkMpFull();
}

void ZNMpController::addMp(const Number& mpVal) {
    CurrentMp = CurrentMp + mpVal;
    if (CurrentMp > MpMaxValue) CurrentMp = MpMaxValue;
    showMpText();
    // An inactive object still gains the mana but starts no animation.
    if (gameObject().activeInHierarchy()) startCoroutine(IEShowAddMpAnimation(mpVal));
    checkMpFull();
}

void ZNMpController::setMp(const Number& val) {
    // The cap is the only adjustment here; no gain is shown.
    CurrentMp = val < MpMaxValue ? val : MpMaxValue;
    showMpText();
    checkMpFull();
}

void ZNMpController::checkMpFull() {
    if (auto* t = mpText.get()) t->color = platform::Color::white();
    refreshMpProgressBar();
}

void ZNMpController::refreshMpProgressBar() {
    if (auto* bar = foreImage.get()) bar->transform.localScale.x = Number::ModTwoNumber(CurrentMp, MpMaxValue);
}

// The gain is copied into the coroutine because the caller's reference may be gone while the text
// still floats.
platform::Sequence ZNMpController::IEShowAddMpAnimation(Number mpVal) {
    platform::Text* t = addMpText.get();
    if (!t) co_return;
    platform::Object& o = t->gameObject();
    platform::setLocalPosition(o, {0, 0});
    const auto c = ZNConstants::color_blue_dark;
    t->color = platform::Color::rgba8(c.r, c.g, c.b, c.a);
    t->text = "+" + mpVal.ToString();
    co_await IEFloatBattleText(addMpText, TEXT_FADE_TIME, TEXT_MOVE_TIME, TEXT_MOVE_HEIGHT);
}
