// The turns: who acts next, the targets of automatic turns, handing the action to the
// skill, and the end of a level.
#include "battle/turns/ZNActionBarManager.h"
#include "battle/turns/ZNActionPanelController.h"
#include "battle/turns/ZNBasicSkillController.h"
#include "battle/turns/ZNBattleManager.h"
#include "battle/units/ZNBattleUnit.h"
#include "battle/scene/ZNGameController.h"
#include "foundations/ZNConstants.h"
#include "platform/engine/engine.h"
#include "platform/engine/log.h"
#include "rules/ZNDataManager.h"
#include "shell/game/ZNGameManager.h"

#include <algorithm>

namespace {
// Compares pointers, not contents: only entries that share this very object are removed. A null
// pointer leaves the list alone.
void removeAbility(std::vector<std::shared_ptr<AbilityItemData>>& list, const std::shared_ptr<AbilityItemData>& a) {
    if (!a) return;
    list.erase(std::remove(list.begin(), list.end(), a), list.end());
}

// Units sorted by their seat: knights by team slot, enemies by slot (both in posIndex).
std::vector<ZNBattleUnit*> unitsTagged(platform::Engine& e, std::string_view tag, bool onObjectOnly) {
    std::vector<ZNBattleUnit*> out;
    for (platform::Object* o : e.findObjectsWithTag(tag)) {
        // Enemies must carry the unit on the tagged object itself, while a knight's unit may sit
        // on a parent.
        ZNBattleUnit* u = onObjectOnly ? o->getComponent<ZNBattleUnit>() : ZNBattleManager::unitOf(o);
        // Several tagged objects can lead to the same unit, so duplicates are dropped; otherwise
        // that unit would get several turns per round.
        if (u && std::find(out.begin(), out.end(), u) == out.end()) out.push_back(u);
    }
    std::stable_sort(out.begin(), out.end(),
                     [](const ZNBattleUnit* a, const ZNBattleUnit* b) { return a->posIndex < b->posIndex; });
    return out;
}
}  // namespace

// Looks on the object itself first and then among its parents, so a hit on a part of the figure
// still finds its unit. Null in gives null out.
ZNBattleUnit* ZNBattleManager::unitOf(platform::Object* o) {
    if (!o) return nullptr;
    if (auto* u = o->getComponent<ZNBattleUnit>()) return u;
    return o->getComponentInParent<ZNBattleUnit>();
}

bool ZNBattleManager::autoBattle() {
    ZNDataManager& dm = ZNDataManager::Instance();
    return dm.settingData && dm.settingData->isAutoBattle();
}

// Rebuilds the unit lists from the objects in the scene and hands the turn order to the action
// bar. It needs the knights and enemies to exist already.
void ZNBattleManager::BattleInit() {
    ZNGameManager::Instance().isGaming = true;
    isWaitingPlayerAction = false;
    // Everything is emptied first because this method also runs again after IEReviveAllKnights,
    // when the lists still refer to destroyed knights.
    for (UnitList* list : {&allUnits, &allHeroUnits, &allEnermyUnits, &remainingHeroUnits, &remainingEnermyUnits})
        list->clear();
    for (ZNBattleUnit* u : unitsTagged(engine(), ZNConstants::HERO_TAG, false)) {
        u->_battleManager = this;
        allHeroUnits.emplace_back(u);
        allUnits.emplace_back(u);
        // A dead knight stays in allHeroUnits and allUnits, so it can still be marked for a
        // revive, but it does not count among the remaining ones.
        if (!u->isDead) remainingHeroUnits.emplace_back(u);
    }
    for (ZNBattleUnit* u : unitsTagged(engine(), ZNConstants::ENERMY_TAG, true)) {
        u->_battleManager = this;
        allEnermyUnits.emplace_back(u);
        remainingEnermyUnits.emplace_back(u);
        allUnits.emplace_back(u);
    }
    // The order must be settled before ActionInit receives allUnits.
    ListUnitActionOrder();
    if (actionBarManager) actionBarManager->ActionInit(allUnits);
    if (gameManager) gameManager->checkHeroesStatus();
}

// Sorts by falling speed with pairwise swaps: speeds 5, 9, 7 become 9, 5, 7 and then 9, 7, 5.
// Equal speeds are not swapped with each other directly, though other swaps may still change their
// order.
void ZNBattleManager::ListUnitActionOrder() {
    const size_t n = allUnits.size();
    for (size_t i = 0; i < n; ++i)
        for (size_t j = i + 1; j < n; ++j)
            if (allUnits[i]->getUnitSpeed() < allUnits[j]->getUnitSpeed()) swapTwoUnit(i, j);
}

void ZNBattleManager::swapTwoUnit(size_t i, size_t j) { std::swap(allUnits[i], allUnits[j]); }

void ZNBattleManager::showNextActionUnit() { startCoroutine(IENextActionUnit()); }

// The wait before the next unit is twice the one used for restarting the action bar.
platform::Sequence ZNBattleManager::IENextActionUnit() {
    co_await platform::waitSeconds(2 * WAIT_FOR_NEXT_UNIT_TIME);
    NextActionUnit();
}

// Picks the next living unit and starts its turn. An automatic knight or an enemy goes straight to
// HandleAction, while a manual knight gets its panel and waits for Update to see a tap.
void ZNBattleManager::NextActionUnit() {
    const bool continuous = ZNGameManager::Instance().enableSpeedMode;
    // Every pass takes one unit off the head; a full round of dead units ends the search.
    for (size_t guard = 0; guard <= allUnits.size() * 2 + 1; ++guard) {
        // With one side gone there is no next turn. This is tested on every pass, since the state
        // checks of a skipped sleeper may have changed the lists.
        if (remainingEnermyUnits.empty() || remainingHeroUnits.empty() || allUnits.empty()) return;
        if (currentActionUnit && currentActionUnit->actionSign) currentActionUnit->actionSign->setActive(false);
        // The head moves to the tail before anything else, so A, B, C becomes B, C, A even when A
        // is dead or asleep and the round keeps its order.
        currentActionUnit = allUnits.front();
        allUnits.erase(allUnits.begin());
        allUnits.push_back(currentActionUnit);
        ZNBattleUnit* u = currentActionUnit.get();
        if (!u || u->isDead) continue;
        // Counts turns of living units: a value of 2 drops to 1 on the first turn, and the ability
        // leaves the list on the second.
        if (abilityAttack > 0 && --abilityAttack == 0) removeAbility(heroAbilities, abilityAttackData);
        if (abilityItemRate == 0) removeAbility(heroAbilities, abilityItemDate);
        // Read before checkStates, which may change the state. A unit that wakes up during these
        // checks still loses this turn.
        const bool sleeping = u->_currentSleepState == ZNConstants::SleepType::Sleep;
        if (!sleeping && u->actionSign) u->actionSign->setActive(true);
        if (!sleeping) {
            currentActionPanel = u->_apController;
            currentActionUnitTag = std::string(u->isHero() ? ZNConstants::HERO_TAG : ZNConstants::ENERMY_TAG);
        }
        // The state and regeneration checks run for sleeping units too, so their effects go on
        // while they miss turns.
        u->checkStates();
        u->checkHpRegenStates();
        u->checkMpRegenStates();
        if (sleeping) {
            // In speed mode the search moves on to the next unit at once; otherwise this call ends
            // with the sleeper.
            if (continuous) continue;
            return;
        }
        ZNActionPanelController* panel = currentActionPanel.get();
        if (!panel) return;
        if (u->isHero() && autoBattle()) {
            // The order matters: the target depends on the chosen skill, and HandleAction needs
            // both.
            panel->chooseASkillFromSkillGroup();
            chooseAutoBattleTarget();
            HandleAction();
        } else if (u->isHero()) {
            panel->showActionPanel();
            const bool tamer = ZNGameManager::Instance().gameType == ZNConstants::GameType::TmaerDungeon;
            if (potionButton) potionButton->setActive(!tamer);
            if (cancelButton) cancelButton->setActive(false);
            // From here Update takes over and watches for taps, or for auto battle being switched
            // on.
            isWaitingPlayerAction = true;
        } else {
            panel->showActionPanel();
            chooseRandomHeroToAttack();
            HandleAction();
        }
        return;
    }
}

// Sets skill, target and target tag together for a knight's automatic turn. The old target is
// cleared first, so an empty side leaves null for HandleAction to deal with.
void ZNBattleManager::chooseAutoBattleTarget() {
    currentSkill = currentActionPanel ? currentActionPanel->_currentSkill : nullptr;
    targetUnit = nullptr;
    if (currentSkill && currentSkill->TargetTag == ZNConstants::HERO_TAG) {
        targetUnitTag = std::string(ZNConstants::HERO_TAG);
        // A skill aimed at knights can name its own best target; without one, a random remaining
        // knight is taken.
        if (currentSkill->_autoBattleTarget) {
            targetUnit = currentSkill->_autoBattleTarget;
        } else if (!remainingHeroUnits.empty()) {
            targetUnit = remainingHeroUnits[size_t(engine().random().Range(0, int(remainingHeroUnits.size())))];
        }
        return;
    }
    targetUnitTag = std::string(ZNConstants::ENERMY_TAG);
    // A living core enemy takes priority over the others in the list. Otherwise the first
    // remaining enemy is attacked, and BattleInit fills that list in seat order.
    if (isCoreExist)
        for (auto& e : remainingEnermyUnits)
            if (e && e->TamerDungeon_Corestate) {
                targetUnit = e;
                return;
            }
    if (!remainingEnermyUnits.empty()) targetUnit = remainingEnermyUnits.front();
}

void ZNBattleManager::chooseRandomHeroToAttack() {
    currentSkill = currentActionPanel ? currentActionPanel->_currentSkill : nullptr;
    targetUnit = nullptr;
    if (!remainingHeroUnits.empty())
        targetUnit = remainingHeroUnits[size_t(engine().random().Range(0, int(remainingHeroUnits.size())))];
    // A taunting knight overrides the random pick. If several taunt, the first in the list draws
    // the attack.
    for (auto& h : remainingHeroUnits)
        if (h && h->_currentTauntState == ZNConstants::TauntType::Taunt) {
            targetUnit = h;
            break;
        }
    // The tag is the knights' even when the enemy's skill is meant for its own side. HandleAction
    // notices the mismatch and takes a target from the right side.
    targetUnitTag = std::string(ZNConstants::HERO_TAG);
}

// A target of the other side, or none at all, would leave the turn unended: the skill
// takes a living unit of its own side instead, or with none the turn ends here.
void ZNBattleManager::takeAnyTargetOfSkillSide() {
    // Needs a current skill, which HandleAction has checked. For an enemy's skill aimed at
    // enemies, the random knight is replaced by the first remaining enemy.
    const bool heroes = currentSkill->TargetTag == ZNConstants::HERO_TAG;
    UnitList& side = heroes ? remainingHeroUnits : remainingEnermyUnits;
    platform::logWarning("turn: skill ", currentSkill->skillIndex, " aims at ", currentSkill->TargetTag,
                         " but the target is ", targetUnitTag.empty() ? "none" : targetUnitTag,
                         side.empty() ? "; nobody to take, the turn ends" : "; a living unit of its side is taken");
    targetUnit = side.empty() ? nullptr : side.front();
    targetUnitTag = currentSkill->TargetTag;
}

// The common end of every targeting path: it makes sure that skill and target fit together, clears
// the marks and starts the skill. When that is impossible, it restarts the action bar so the
// battle does not stand still.
void ZNBattleManager::HandleAction() {
    if (!currentSkill) {
        platform::logWarning("turn: no skill to start; the turn ends");
        startActionBar(ZNGameManager::Instance().currentLevel);
        return;
    }
    if (targetUnitTag != currentSkill->TargetTag || !targetUnit) takeAnyTargetOfSkillSide();
    if (!targetUnit) {
        // The knight stops waiting and its panel closes, because no target can be offered any
        // more.
        isWaitingPlayerAction = false;
        if (currentActionPanel) currentActionPanel->hideActionPanel();
        startActionBar(ZNGameManager::Instance().currentLevel);
        return;
    }
    // Marks are cleared before the skill starts, so no unit can still be chosen while it plays.
    hideOptionalTarget();
    for (auto& e : allEnermyUnits) {
        if (!e) continue;
        if (currentActionUnit && currentActionUnit->lastBattleUnit == targetUnit) {
            if (targetUnit->battleTimes <= 8) ++targetUnit->battleTimes;
        } else {
            e->battleTimes = 0;
        }
    }
    platform::logInfo("turn: ", currentActionUnit ? currentActionUnit->gameObject().name() : "?", " uses skill ",
                      currentSkill->skillIndex, " on ", targetUnit->gameObject().name());
    currentSkill->StartSkill(currentActionUnit.get(), targetUnit.get());
}

// The battle is lost when no living knight remains; an empty list counts as lost too. Null entries
// are skipped.
bool ZNBattleManager::checkGameLose() {
    for (auto& h : remainingHeroUnits)
        if (h && !h->isDead) return false;
    // The pause comes before BattleFail, so input is already blocked when the defeat is handled.
    // IEReviveAllKnights lifts it again if the team is revived.
    ZNGameManager::Instance().isGamePaused = true;
    BattleFail();
    return true;
}
