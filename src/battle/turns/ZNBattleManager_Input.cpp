// The turn engine's frame: automatic turns of waiting knights, taps on units (target
// choice with a debounce), potion targets, the marks and the potion button.
#include "battle/figures/CharacterModel.h"
#include "battle/figures/CharacterModelController.h"
#include "battle/turns/ZNActionPanelController.h"
#include "battle/turns/ZNBasicSkillController.h"
#include "battle/turns/ZNBattleManager.h"
#include "battle/units/ZNBattleUnit.h"
#include "foundations/ZNConstants.h"
#include "platform/engine/engine.h"
#include "platform/engine/log.h"
#include "platform/ui/ui_system.h"
#include "platform/ui/world.h"
#include "rules/ZNDataManager.h"
#include "shell/game/ZNGameManager.h"

#include <array>
#include <string_view>

namespace {
bool isUnitTag(std::string_view tag) { return tag == ZNConstants::HERO_TAG || tag == ZNConstants::ENERMY_TAG; }

void setShown(const platform::Ref<platform::Object>& o, bool shown) {
    if (o) o->setActive(shown);
}

constexpr std::array<std::string_view, 16> kPotionEffects{
    "addHP",  "addMP",     "hpRegenPerTurn", "mpRegenPerTurn", "addHpAndMp", "revive",      "poison",
    "damage", "damageAll", "poisonAll",      "addStr",         "addDef",     "blind",       "killSelfPoisonAll",
    "damageSelf", "addHPPercentage"};

}  // namespace

// The match is exact and case-sensitive, so "addHP" passes while "addHp" does not. startUsePotion
// hands only names accepted here to onPotionEffect, so a new effect needs an entry in
// kPotionEffects as well as a handler.
bool ZNBattleManager::isPotionEffect(std::string_view name) {
    for (std::string_view n : kPotionEffects)
        if (n == name) return true;
    return false;
}

// Converts the mouse position from screen to world space and casts a ray limited by mask. It
// returns null when nothing is hit. The collider may sit on a child of the unit, which is why
// callers go through unitOf to reach the unit itself.
platform::Object* ZNBattleManager::tappedObject() {
    auto& input = platform::UiSystem::of(engine()).input();
    const platform::Vec2 world = platform::screenToWorld(engine(), input.mousePosition());
    platform::RaycastHit2D hit = platform::raycast(engine(), world, mask);
    return hit ? &hit.collider->gameObject() : nullptr;
}

// While countDownTime runs, the whole frame is skipped, automatic turns included. After that, work
// is done only while a knight waits for orders, in a fixed priority: auto battle, then a potion in
// use, then a skill tap.
void ZNBattleManager::Update() {
    if (countDownTime > 0) {
        countDownTime -= engine().time().deltaTime();
        return;
    }
    if (!isWaitingPlayerAction) return;
    ZNGameManager& gm = ZNGameManager::Instance();
    if (autoBattle()) {
        // Auto battle can be on while a knight already waits. Clearing the flag first keeps the
        // next frame from starting the same turn again.
        isWaitingPlayerAction = false;
        if (currentActionPanel) {
            currentActionPanel->hideActionPanel();
            // The skill must be chosen before chooseAutoBattleTarget runs, because that method
            // reads the panel's _currentSkill to decide which side to aim at.
            currentActionPanel->chooseASkillFromSkillGroup();
        }
        setShown(potionButton, false);
        setShown(cancelButton, false);
        chooseAutoBattleTarget();
        HandleAction();
        return;
    }
    if (gm.isUsingPotion) {
        handlePotionTap();
        return;
    }
    handleSkillTap();
}

void ZNBattleManager::handlePotionTap() {
    // A potion with the automatic target tag needs no tap: it starts on the first frame that gets
    // here, and startUsePotion clears isUsingPotion so it does not start again on the next one.
    if (potionTarget == ZNConstants::AUTO_TARGET_TAG) {
        startUsePotion(potionFuncionName);
        setShown(cancelButton, false);
        return;
    }
    if (!platform::UiSystem::of(engine()).input().getMouseButtonDown()) return;
    // Set before the hit test, so a tap on empty ground also blocks input for the next half
    // second.
    countDownTime = 0.5f;
    platform::Object* o = tappedObject();
    if (!o) return;
    if (o->tag == potionTarget) {
        ZNBattleUnit* u = unitOf(o);
        // The right tag is not enough. The unit must also carry the mark set by markTargets, which
        // leaves out a fallen knight unless dead targets were asked for.
        if (!u || !u->isOptionTarget) return;
        potionTargetUnit = u;
        startUsePotion(potionFuncionName);
        setShown(cancelButton, false);
        // The marks go once the potion has been started, otherwise they would stay on the units
        // into the next choice.
        hideOptionalTarget();
    } else if (isUnitTag(o->tag)) {
        playJumpAnim(o);
    }
}

// Turns a tap on a marked unit into the target of the current skill and passes it to HandleAction.
// Taps are ignored while the game is paused, for instance after potionBtnTapped has opened the
// panel.
void ZNBattleManager::handleSkillTap() {
    ZNGameManager& gm = ZNGameManager::Instance();
    if ((currentSkill && currentSkill->isPassive) || gm.isGamePaused) return;
    if (!platform::UiSystem::of(engine()).input().getMouseButtonDown()) return;
    countDownTime = 0.5f;
    platform::Object* o = tappedObject();
    if (!o || !isUnitTag(o->tag)) return;
    ZNBattleUnit* u = unitOf(o);
    if (!u) return;
    if (!u->isOptionTarget) {
        // A tap on an unmarked unit changes nothing in the turn. When the skill works on its user
        // alone, the player is told so.
        if (isCurrSKillOnlyUseForself) {
            std::string text = ZNGameManager::T("C7Knight41");
            // Replaces the three characters of the placeholder "{0}" with "20". A translation
            // without the placeholder is shown as it is.
            if (auto at = text.find("{0}"); at != std::string::npos) text.replace(at, 3, "20");
            if (onMessage) onMessage(text);
            else platform::logInfo("message: ", text);
        }
        return;
    }
    // The skill is read from the panel at the moment of the tap, so HandleAction starts the one
    // selected now and not one left from an earlier turn.
    currentSkill = currentActionPanel ? currentActionPanel->_currentSkill : nullptr;
    targetUnit = u;
    // HandleAction compares this tag with the skill's TargetTag, so it has to be set together with
    // targetUnit.
    targetUnitTag = o->tag;
    playJumpAnim(o);
    HandleAction();
}

// A small reaction to a tap that selects nothing. Dead units, marked targets and the unit whose
// turn it is are left alone, so the jump does not replace their current animation.
void ZNBattleManager::playJumpAnim(platform::Object* obj) {
    ZNBattleUnit* u = unitOf(obj);
    if (!u || u->isDead || u->isOptionTarget || u == currentActionUnit.get()) return;
    CharacterModel* m = u->unit_character_model ? u->unit_character_model->currentCharacterModel() : nullptr;
    if (!m) return;
    m->changeModelAnim("jump", false);
    // The callback runs 0.6 seconds later, so it holds a Ref and tests it before use instead of
    // relying on the raw pointer.
    platform::Ref<CharacterModel> model = m;
    u->invoke([model] { if (model) model->changeModelAnim(ZNConstants::AnimName_IDLE, true); }, 0.6f);
}

void ZNBattleManager::hideOptionalTarget() {
    for (auto& u : allUnits)
        if (u) {
            u->isOptionTarget = false;
            u->setOptionSignState();
        }
}

// Marks one side as selectable and unmarks the other. showDieTarget matters for knights only: dead
// enemies are never marked. Any other tag returns early and leaves the present marks untouched.
void ZNBattleManager::markTargets(std::string_view tag, bool showDieTarget) {
    const bool heroes = tag == ZNConstants::HERO_TAG;
    if (!heroes && tag != ZNConstants::ENERMY_TAG) return;
    for (auto& h : allHeroUnits)
        if (h) h->isOptionTarget = heroes && (!h->isDead || showDieTarget);
    for (auto& e : allEnermyUnits)
        if (e) e->isOptionTarget = !heroes && !e->isDead;
    // The signs of both sides are refreshed after the flags, so marks left on the opposite side
    // disappear too.
    for (auto* list : {&allHeroUnits, &allEnermyUnits})
        for (auto& u : *list)
            if (u) u->setOptionSignState();
}

void ZNBattleManager::showPotionTarget(bool showDieTarget) { markTargets(potionTarget, showDieTarget); }

// Opens the potion panel only while a knight waits for orders and no potion is already in use.
// With auto battle on, a hint is shown as well.
void ZNBattleManager::potionBtnTapped() {
    ZNGameManager& gm = ZNGameManager::Instance();
    if (isWaitingPlayerAction) {
        if (gm.isUsingPotion) return;
        if (potionPanel) {
            potionPanel->transform.localScale = {0.75f, 0.75f};
            potionPanel->setActive(true);
        }
        // The pause makes handleSkillTap ignore taps while the panel is open.
        gm.isGamePaused = true;
        if (onOpenPotionPanel) onOpenPotionPanel();
        else platform::logInfo("potion panel: not built yet");
    }
    if (autoBattle()) {
        const std::string text = ZNGameManager::T("AutoBattlePotionHint");
        if (onMessage) onMessage(text);
        else platform::logInfo("message: ", text);
    }
}

// Checks the name, adjusts the effect and runs it through onPotionEffect, whose result says
// whether anything happened. If not, the turn goes back to the knight.
void ZNBattleManager::startUsePotion(const std::string& functionName) {
    ZNGameManager& gm = ZNGameManager::Instance();
    ZNBattleUnit* target = potionTargetUnit.get();
    std::string name = functionName;
    bool ran = false;
    if (isPotionEffect(name)) {
        // A living target cannot be revived, so the potion restores HP and MP instead. With no
        // target at all the name stays "revive".
        if (name == "revive" && target && !target->isDead) name = "addHpAndMp";
        // Each charge in abilityItemRate doubles one damage potion: a param1 of 50 becomes 100 and
        // a rate of 2 drops to 1. At 0, NextActionUnit takes the ability off the knights' list.
        if ((name == "damage" || name == "damageAll") && abilityItemRate > 0) {
            param1 = param1 + param1;
            --abilityItemRate;
        }
        if (onPotionEffect) ran = onPotionEffect(name, currentActionUnit.get(), target, param1, param2);
        else platform::logWarning("potion \"", name, "\": the potion effects are not built yet");
    } else {
        platform::logWarning("potion \"", functionName, "\" is not a potion effect");
    }
    // Cleared on success and failure alike. If it stayed set, Update would keep sending every
    // frame to handlePotionTap and skill taps would not be reached.
    gm.isUsingPotion = false;
    if (ran) return;
    // Nothing ran, so nothing will end the turn: the knight gets it back.
    if (currentActionUnit && currentActionUnit->isHero() && currentActionPanel) {
        currentActionPanel->showActionPanel();
        isWaitingPlayerAction = true;
    }
}
