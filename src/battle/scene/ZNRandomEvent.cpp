/*
 * Runs one visit to the event layer, from two closed doors to the hand-over back to the game
 * controller. InitEvent readies the layer, and a tap or the auto-battle timer then meets in
 * doorTapped, which draws one event and starts its coroutine. The coroutines leave skillLastTime
 * seconds between what is seen and what it does to the game, and they end in finishEvent. The flag
 * isProcessing ties this together: it is set when a door is taken and stays set after the layer
 * closes, until the next InitEvent clears it.
 */
#include "battle/scene/ZNRandomEvent.h"

#include "battle/effects/YWEffectManager.h"
#include "battle/turns/ZNBattleManager.h"
#include "battle/units/ZNBattleUnit.h"
#include "battle/scene/ZNGameController.h"
#include "battle/units/ZNGoldController.h"
#include "battle/units/ZNHpController.h"
#include "platform/engine/engine.h"
#include "platform/engine/object.h"
#include "platform/ui/graphic.h"
#include "platform/ui/world.h"
#include "shell/game/ZNGameManager.h"

#include <string>

namespace {
using Living = std::vector<platform::Ref<ZNBattleUnit>>;
constexpr const char* kAutoDoor = "chooseDoorByItself";

// A unit without an EffectPlayPos falls back to its own object, so the effect still has a place to
// play.
platform::Vec2 effectPoint(const ZNBattleUnit& u) {
    return platform::worldPositionOf(u.EffectPlayPos ? *u.EffectPlayPos : u.gameObject());
}
}  // namespace

void ZNRandomEvent::InitEvent() {
    isProcessing = false;
    hidePicture();
    if (eventSelectPanel) eventSelectPanel->setActive(true);
    // Cancelled even when auto battle is off, so a timer left from an earlier showing cannot open
    // a door on this one.
    cancelInvoke(kAutoDoor);
    if (ZNBattleManager::autoBattle()) invoke(kAutoDoor, [this] { chooseDoorByItself(); }, kAutoDoorSeconds);
}

// Both doors lead alike; the draw only says which one is seen to open.
void ZNRandomEvent::chooseDoorByItself() {
    if (engine().random().Range(0, 2) == 0) leftDoorBtnTapped();
    else rightDoorBtnTapped();
}

void ZNRandomEvent::doorTapped() {
    if (isProcessing) return;
    // Set before the event is drawn, so a tap on the other door, or the close button, does nothing
    // while this event runs.
    isProcessing = true;
    cancelInvoke(kAutoDoor);
    if (eventSelectPanel) eventSelectPanel->setActive(false);
    if (ZNGameManager::Instance().alwaysGoodEvent) chooseAGoodEvent();
    else getARandomEvent();
}

// The side is drawn first and the event within it second, so adding an event to one side leaves
// the balance between good and bad as it was.
void ZNRandomEvent::getARandomEvent() {
    if (engine().random().Range(0, 2) == 1) chooseAGoodEvent();
    else chooseABadEvent();
}

void ZNRandomEvent::chooseAGoodEvent() {
    switch (engine().random().Range(0, 3)) {
    case 0: recoverAllStatus(); break;
    case 1: getGoldBonus(); break;
    // The default takes whatever draw is left, so an event always starts. Without one finishEvent
    // would not run, and with isProcessing set the close button could not end the layer either.
    default: skipFiveLevels(); break;
    }
}

void ZNRandomEvent::chooseABadEvent() {
    if (engine().random().Range(0, 2) == 0) allHeroSleep();
    else allHeroPoison();
}

// These five return at once and leave the work to a coroutine. They do not set isProcessing
// themselves; doorTapped does that, so a direct call leaves the doors live until the event ends.
void ZNRandomEvent::recoverAllStatus() { startCoroutine(IERecover()); }
void ZNRandomEvent::getGoldBonus() { startCoroutine(IEGold()); }
void ZNRandomEvent::skipFiveLevels() { startCoroutine(IESkipFive()); }
void ZNRandomEvent::allHeroSleep() { startCoroutine(IEBadEvent(true)); }
void ZNRandomEvent::allHeroPoison() { startCoroutine(IEBadEvent(false)); }

// A close tap during an event would start the next level while the event still acts on
// this one, and the event's own end would start yet another.
void ZNRandomEvent::closeEventLayer() {
    if (!isProcessing) finishEvent();
}

void ZNRandomEvent::finishEvent() {
    isProcessing = true;  // the layer is over: no door or close tap acts until it is set up again
    cancelInvoke(kAutoDoor);
    if (ZNGameController* gc = ZNGameController::Instance()) gc->hideEventLayer();
}

// The number completes the sprite path, so 2 shows "Sprites/EventImage/goodEvent2". The callers
// pass 1 for recovery, 2 for coins and 3 for the level skip.
void ZNRandomEvent::showPicture(int goodEvent) {
    if (!eventBg) return;
    eventBg->sprite = "Sprites/EventImage/goodEvent" + std::to_string(goodEvent);
    eventBg->gameObject().setActive(true);
}

void ZNRandomEvent::hidePicture() {
    if (eventBg) eventBg->gameObject().setActive(false);
}

platform::Sequence ZNRandomEvent::IERecover() {
    showPicture(1);
    if (battleManager)
        for (const Living heroes = battleManager->remainingHeroUnits; auto& h : heroes)
            if (h) {
                const platform::Vec2 at = effectPoint(*h);
                YWEffectManager::Instance().playCommonEffectHeal(at.x, at.y, 0);
            }
    co_await platform::waitSeconds(skillLastTime);
    if (battleManager)
        for (const Living heroes = battleManager->remainingHeroUnits; auto& h : heroes)
            if (h) {
                if (h->_hpController) h->_hpController->recoverHp();
                h->PurifyStates();
            }
    co_await platform::waitSeconds(skillLastTime);
    hidePicture();
    finishEvent();
}

platform::Sequence ZNRandomEvent::IEGold() {
    showPicture(2);
    // The coins are handed over through this call alone; without a gold controller the picture
    // shows and nothing is paid.
    if (goldController) goldController->showGold(Number(kGoldBonus));
    co_await platform::waitSeconds(skillLastTime);
    if (goldController) goldController->hideGold();
    hidePicture();
    finishEvent();
}

platform::Sequence ZNRandomEvent::IESkipFive() {
    showPicture(3);
    co_await platform::waitSeconds(skillLastTime);
    // The level moves before finishEvent, so hideEventLayer already finds the new number: 12 has
    // become 17.
    ZNGameManager::Instance().currentLevel += 5;
    co_await platform::waitSeconds(skillLastTime);
    hidePicture();
    finishEvent();
}

// Serves both bad events, with sleep choosing between them. The effect plays on immune knights
// too, because immunity is looked at after the wait.
platform::Sequence ZNRandomEvent::IEBadEvent(bool sleep) {
    hidePicture();
    if (battleManager)
        for (const Living heroes = battleManager->remainingHeroUnits; auto& h : heroes)
            if (h) {
                const platform::Vec2 at = effectPoint(*h);
                if (sleep) YWEffectManager::Instance().playCommonEffectSleep(at.x, at.y, 0);
                else YWEffectManager::Instance().playCommonEffectPoison(at.x, at.y, 0);
            }
    co_await platform::waitSeconds(skillLastTime);
    using Sleep = ZNConstants::SleepType;
    if (battleManager)
        for (const Living heroes = battleManager->remainingHeroUnits; auto& h : heroes) {
            if (!h) continue;
            // An immune knight takes a hit of zero in place of the state. One whose sleep state is
            // already set is left alone, so a longer sleep is not cut to one turn.
            if (h->immuneNegtiveEffect) {
                if (h->_hpController) h->_hpController->getDamaged(Number(0), false, nullptr, true);
            } else if (h->_currentSleepState == Sleep::None) {
                if (sleep) {
                    h->_currentSleepState = Sleep::Sleep;
                    h->sleepStateLastTimes = 1;
                    h->showSleepState();
                } else {
                    // Poison replaces whatever health state the knight had, and its count starts
                    // again at 5.
                    h->_currentHealthState = ZNConstants::HealthType::Poisoning;
                    h->healthStateLastTimes = 5;
                    h->showUnhealthState();
                }
            }
        }
    co_await platform::waitSeconds(skillLastTime);
    finishEvent();
}
