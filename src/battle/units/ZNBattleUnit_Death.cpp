// A unit's death with what a kill pays and counts, a knight's revival, and the status
// line and shadow that come and go with them.
#include "battle/figures/CharacterModel.h"
#include "battle/figures/CharacterModelController.h"
#include "battle/effects/DungeonDeathEffect.h"
#include "battle/turns/ZNBattleManager.h"
#include "battle/units/ZNBattleUnit.h"
#include "battle/units/ZNEnemyController.h"
#include "battle/scene/ZNGameController.h"
#include "battle/units/ZNGoldController.h"
#include "battle/units/ZNHpController.h"
#include "battle/units/ZNMpController.h"
#include "foundations/CameraShake.h"
#include "platform/engine/engine.h"
#include "platform/engine/log.h"
#include "platform/tween/tweens.h"
#include "platform/ui/graphic.h"
#include "platform/ui/text.h"
#include "rules/ZNDataManager.h"
#include "shell/game/ZNGameManager.h"

#include <algorithm>

namespace {
// Matches by address, so only entries that refer to this very unit go. A unit that is not listed
// leaves the list unchanged.
void removeFrom(ZNBattleManager::UnitList& list, const ZNBattleUnit* u) {
    list.erase(std::remove_if(list.begin(), list.end(), [u](const auto& r) { return r.get() == u; }), list.end());
}

// Null when the unit has no figure controller or the controller has no current model, so callers
// test the result before using it.
CharacterModel* modelOf(const ZNBattleUnit& u) {
    return u.unit_character_model ? u.unit_character_model->currentCharacterModel() : nullptr;
}

// Starts the tween and returns at once. A missing object or one without a canvas group is skipped,
// so callers need no check of their own.
void fadeGroup(const platform::Ref<platform::Object>& o, float to, float duration) {
    if (!o) return;
    if (auto* g = o->getComponent<platform::CanvasGroup>()) platform::tween::alpha(*g, to, duration);
}

void fadeGraphic(const platform::Ref<platform::Object>& o, float to, float duration, float delay = 0) {
    if (!o) return;
    if (auto* g = o->getComponent<platform::Graphic>()) platform::tween::alpha(*g, to, duration).delay(delay);
}
}  // namespace

void ZNBattleUnit::showDead() { setShown(unit_die, true); }

void ZNBattleUnit::playDieAnimation() { startCoroutine(IEDie()); }

// The unit leaves its list before the first wait, so whatever reads the lists during the animation
// already counts it as gone. Rewards, counters and the end of the battle follow after the waits.
// Knights skip the enemy branches and keep their figure, which lets revive bring them back.
platform::Sequence ZNBattleUnit::IEDie() {
    ZNBattleManager* bm = _battleManager.get();
    bool levelWon = false;
    if (!isHero()) {
        if (bm) removeFrom(bm->remainingEnermyUnits, this);
        // Dropping the tag before the first wait means a lookup by the unit's former tag no longer
        // finds it while it is still on screen.
        gameObject().tag = "Untagged";
        // Must follow the removal above, so the check sees the list without this unit. The answer
        // is kept in levelWon and acted on only after the rewards have been shown.
        levelWon = bm && bm->checkBattleSuccess();
    } else if (bm) {
        removeFrom(bm->remainingHeroUnits, this);
    }
    hideAllState();
    hideStatusAndShadow();
    co_await platform::waitSeconds(DAMAGE_ANIM_TIME);

    platform::logInfo(gameObject().name(), "die.");
    ZNGameManager& gm = ZNGameManager::Instance();
    const bool tamer = gm.gameType == ZNConstants::GameType::TmaerDungeon;
    // The flags are set on the model before the die animation starts below, so anything that reads
    // them from then on finds them in place.
    if (CharacterModel* m = modelOf(*this)) {
        if (!isHero()) m->isEnemy = true;
        if (isBoss) m->isBoss = true;
    }
    if (isBoss) {
        if (auto* shake = engine().findObjectOfType<CameraShake>()) shake->shake();
        if (ZNGameController* gc = ZNGameController::Instance()) gc->showWhiteFadeOutEffect();
    }
    if (CharacterModel* m = modelOf(*this)) m->changeModelAnim(ZNConstants::AnimName_DIE, false);
    if (!isHero()) {
        if (TamerDungeon_Corestate) hideCoreState();
        DungeonDeathEffect::play(*this);  // the heal and mana marks' rewards
    }
    // In the TmaerDungeon game type this whole block is skipped, including its wait, so the fade
    // and the counters below come earlier by GOLD_ANIM_TIME.
    if (!isHero() && !tamer) {
        if (_goldController) _goldController->showGold(getKillGold());
        if (_enemyController) {
            if (isBoss)
                _enemyController->showDropItems();
            else
                _enemyController->showDropItem();
        }
        co_await platform::waitSeconds(GOLD_ANIM_TIME);
    }

    ZNDataManager& dm = ZNDataManager::Instance();
    // Only an enemy's figure fades out. A knight's must stay visible, because revive restores the
    // status panel and shadow but never the alpha of unit_model.
    if (!isHero()) {
        fadeGroup(unit_model, 0, 0.3f);
        dm.addTargetkilledMonsterNum(unitId);
        // The monster counter above takes bosses and common enemies alike, while the achievement
        // goes to one kind or the other: a boss adds to "killBoss" and not to "killEnemy".
        if (isBoss) {
            dm.addAchievementDataByType("killBoss", 1);
            dm.addTargetkilledBossNum(gm.currentLevel);
        } else {
            dm.addAchievementDataByType("killEnemy", 1);
        }
        // Uses the answer taken at the moment of death, not a new check, so of several enemies
        // dying together only those whose own check succeeded call BattleSuccess.
        if (levelWon && bm)
            bm->BattleSuccess();
        else
            platform::logInfo("enemies remain after ", gameObject().name());
    } else if (bm) {
        // Unlike the win, the loss is checked after the damage wait. A knight that revive has put
        // back in the list by then is there for the check.
        const bool lost = bm->checkGameLose();
        if (ZNGameController* gc = ZNGameController::Instance()) gc->checkHeroesStatus();
        platform::logInfo(lost ? "all knights fell: the game is lost" : "knights remain");
    }
    // An enemy's figure fades for 0.3 seconds from the step above, so its HP object disappears
    // about 0.1 seconds before that fade ends.
    co_await platform::waitSeconds(0.2f);
    if (_hpController) _hpController->gameObject().setActive(false);
}

// Undoes what IEDie did to a knight: dead mark, status panel, shadow, HP object, place in the list
// and animation. isDead is cleared before the amounts are added, so code run by addHp and addMp
// sees a living unit.
void ZNBattleUnit::revive(const Number& hpRecoverVal, const Number& mpRecoverVal) {
    hideDead();
    showStatusAndShadow();
    isDead = false;
    // A zero amount makes no call at all; the knight still returns to the list and to its idle
    // animation.
    if (_hpController && !(hpRecoverVal == Number::Zero)) _hpController->addHp(hpRecoverVal);
    if (_mpController && !(mpRecoverVal == Number::Zero)) _mpController->addMp(mpRecoverVal);
    if (_hpController) _hpController->gameObject().setActive(true);
    if (ZNBattleManager* bm = _battleManager.get()) {
        auto& list = bm->remainingHeroUnits;
        // Keeps each unit in the list at most once, even if revive runs while the knight is still
        // listed. A knight that had left goes to the end, not to its former place.
        if (std::none_of(list.begin(), list.end(), [this](const auto& r) { return r.get() == this; }))
            list.emplace_back(this);
    }
    // Comes after the list is restored, so the status check can already find this knight there.
    if (ZNGameController* gc = ZNGameController::Instance()) gc->checkHeroesStatus();
    if (CharacterModel* m = modelOf(*this)) {
        // The model keeps a death flag of its own beside the unit's isDead; both have to be
        // cleared, and this one before the idle animation is requested.
        m->_isDead = false;
        m->setReplaceImgsState(true);
        m->changeModelAnim(ZNConstants::AnimName_IDLE, true);
    }
}

// Brings back the panel, the shadow and the light, but not the status text or the taunt:
// hideStatusAndShadow clears those for good.
void ZNBattleUnit::showStatusAndShadow() {
    if (statusPanel) {
        statusPanel->setActive(true);
        fadeGroup(statusPanel, 1, 0.2f);
    }
    fadeGraphic(shadowImg, 1, 0.2f);
    // The light needs a level of at least 5: level 4 leaves it off, level 5 turns it on.
    if (lightBg) lightBg->setActive(getUnitLEVEL() > 4);
}

void ZNBattleUnit::hideStatusAndShadow() {
    if (actionUnitStatusText) actionUnitStatusText->text.clear();
    fadeGroup(statusPanel, 0, 0.2f);
    // The shadow waits 0.6 seconds and then fades for 0.3, so it is gone after 0.9 seconds, well
    // after the panel's 0.2.
    fadeGraphic(shadowImg, 0, 0.3f, 0.6f);
    setShown(lightBg, false);
    // The mark and the state go together; clearing just one would leave a taunt shown without
    // effect or in force without its mark.
    setShown(unit_taunt, false);
    _currentTauntState = ZNConstants::TauntType::None;
}
