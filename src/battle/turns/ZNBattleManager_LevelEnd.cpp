// The end of a level and of a run: chests, doors and the ability offer after a win, the best
// levels of each mode, the hundreds that end or continue a run, the revive of the whole
// team, and the free coin that crosses the screen.
#include "battle/results/BattleHooks.h"
#include "battle/units/DDAManager.h"
#include "battle/scene/KvTowerAbilityLayer.h"
#include "battle/effects/YWEffectManager.h"
#include "battle/turns/ZNActionPanelController.h"
#include "battle/turns/ZNBasicSkillController.h"
#include "battle/turns/ZNBattleManager.h"
#include "battle/units/ZNBattleUnit.h"
#include "battle/scene/ZNGameController.h"
#include "battle/scene/ZNGameUIController.h"
#include "foundations/ZNConstants.h"
#include "platform/engine/engine.h"
#include "platform/engine/log.h"
#include "platform/services/services.h"
#include "platform/tween/tweens.h"
#include "platform/ui/graphic.h"
#include "rules/ZNDataManager.h"
#include "shell/game/ZNGameManager.h"

namespace {
using GameType = ZNConstants::GameType;

// Called from NextBattle before currentLevel moves on, so the number reported is the level just
// won. Winning level 12 sends the event "level12". Analytics may be absent; the achievement, score
// and difficulty steps run either way.
void reportLevel(platform::Engine& e, int level) {
    const std::string n = std::to_string(level);
    if (auto& analytics = e.services().analytics) {
        analytics->startLevel(n);
        analytics->event("level" + n, n);
    }
    BattleHooks& hooks = BattleHooks::of(e);
    hooks.submitAchievement(level);
    hooks.reportScore(level);
    DDAManager::Instance().CheckBattleLevel(level);
}

// Whether a won chapter level ends the run; a first win of level 100 is remembered.
bool chapterRunEnds(int level) {
    ZNDataManager& dm = ZNDataManager::Instance();
    // Only full hundreds can end a chapter run: level 150 leaves a remainder of 50 and the run
    // continues.
    if (level % 100 != 0) return false;
    if (level == 100) {
        // The first win of level 100 ends the run and writes the setting, so calling this function
        // is not a pure query. Later wins of level 100 end it only while GetDimension() is 0 or
        // less.
        if (dm.settingData->firstTimePass100() == 0) {
            dm.settingData->set_firstTimePass100(1);
            platform::logInfo("Pass 100th level");
            return true;
        }
        return dm.GetDimension() <= 0;
    }
    // Level 300 needs a dimension of at least 3 to continue.
    const bool dimensionAllows = dm.GetDimension() >= level / 100;
    // The unlocked chapter sets an upper limit: chapter 0 gives 500, so level 400 may continue and
    // level 500 ends the run. The 64-bit product cannot overflow for large chapter numbers.
    const bool chapterAllows = int64_t(level) < int64_t(dm.getUnlockedChapter()) * 500 + 500;
    return !(dimensionAllows && chapterAllows);
}
}  // namespace

// Decides what stands between a won level and the next one. A level divisible by ten shows the
// bonus layer, otherwise an event layer may be offered, and otherwise the tower ability layer gets
// its chance. NextBattle is called directly only when none of them applies.
void ZNBattleManager::BattleSuccess() {
    ZNGameManager& gm = ZNGameManager::Instance();
    if (gm.currentLevel % 10 == 0) {
        // The game stays paused while the layer is open, and this method does not advance the
        // level itself.
        gm.isGamePaused = true;
        if (gameManager) gameManager->showBonusLayer();
        return;
    }
    if (gameManager && ZNGameController::offersEventLayer(gm.gameType, gm.currentLevel)) {
        gm.isGamePaused = true;
        gameManager->offerEventLayer();
        return;
    }
    if (!KvTowerAbilityLayer::CheckShow()) NextBattle();
}

// Reached from checkGameLose. The isGameFinished test keeps a run that has already ended from
// being failed as well.
void ZNBattleManager::BattleFail() {
    ZNGameManager& gm = ZNGameManager::Instance();
    if (gm.isGameFinished) return;
    platform::logInfo("Battle lost at level ", gm.currentLevel);
    if (gameManager) gameManager->gameFail();
}

void ZNBattleManager::GameSuccess() {
    if (ZNGameManager::Instance().isGameFinished) return;
    if (gameManager) gameManager->gameSuccess();
}

// Records the win by the rules of the game mode, then either starts the next level through
// continueRun or ends the run through GameSuccess.
void ZNBattleManager::NextBattle() {
    ZNGameManager& gm = ZNGameManager::Instance();
    ZNDataManager& dm = ZNDataManager::Instance();
    const int level = gm.currentLevel;
    switch (gm.gameType) {
    case GameType::Normal: {
        platform::logInfo("Battle success!");
        reportLevel(engine(), level);
        // After a full ten the record already points to the next level: winning 20 stores 21,
        // winning 23 stores 23. A level below the record leaves it alone.
        if (level >= dm.GetMaxPassLevel()) dm.SetMaxPassLevel(level % 10 == 0 ? level + 1 : level);
        dm.SetNewBestLevel(level);
        if (!chapterRunEnds(level)) return continueRun();
        dm.SetMaxPassLevel(level + 1);
        // The number moves on before GameSuccess, so whatever reads currentLevel from there sees
        // the level after the one just won.
        gm.currentLevel = level + 1;
        return GameSuccess();
    }
    case GameType::Hut:
    case GameType::Mountain:
    case GameType::TmaerDungeon:
    case GameType::Circus:
        // These modes end at level 100 and their record is capped there. Below it the record only
        // rises, so replaying level 30 with a record of 45 changes nothing.
        if (level >= 100) {
            dm.SetMaxPassLevel(100);
            gm.currentLevel = level + 1;
            return GameSuccess();
        }
        if (level > dm.GetMaxPassLevel()) dm.SetMaxPassLevel(level);
        return continueRun();
    case GameType::DimensionBoss:
        // A boss fight is a single battle: the win raises the kill count and the run ends at once.
        dm.playerData->set_killDimensionBoss(dm.playerData->killDimensionBoss() + 1);
        return GameSuccess();
    }
}

// Raises the level first, because setCurrentLevel follows and because IEStartActionBar compares
// the number to drop a bar start left over from the previous level. Skills of the remaining
// knights become unused again for the new level.
void ZNBattleManager::continueRun() {
    ZNGameManager::Instance().currentLevel += 1;
    for (auto& h : remainingHeroUnits)
        if (h && h->_apController)
            for (auto& s : h->_apController->skillGroups)
                if (s) s->setUnused();
    if (gameManager) {
        gameManager->playNextLevelAnim();
        gameManager->setCurrentLevel();
    }
}

void ZNBattleManager::reviveAllKnights() { startCoroutine(IEReviveAllKnights()); }

// Replaces the whole team instead of healing it: the old knight objects are destroyed, setupHeroes
// builds new ones, and BattleInit gathers the units again. The waits add up to 2.5 seconds.
platform::Sequence ZNBattleManager::IEReviveAllKnights() {
    if (ZNGameUIController* ui = ZNGameManager::Instance().GameUiController.get()) ui->refreshSpeedBtn();
    if (auto* effects = YWEffectManager::InstanceIfExists())
        effects->playCommonEffectRevive(skilCastCenterPos.x, skilCastCenterPos.y, 0);
    // The objects are collected first and destroyed in a second pass, so nothing is destroyed
    // while allHeroUnits is being walked.
    std::vector<platform::Object*> fallen;
    for (auto& h : allHeroUnits)
        if (h) fallen.push_back(&h->gameObject());
    for (platform::Object* o : fallen) engine().destroy(*o);
    // BattleInit finds knights by tag, so the old objects need time to go and the new ones time to
    // appear before it runs. Without this order the lists could pick up knights that are on their
    // way out.
    co_await platform::waitSeconds(0.5f);
    if (gameManager) gameManager->setupHeroes();
    co_await platform::waitSeconds(0.5f);
    BattleInit();
    co_await platform::waitSeconds(1.5f);
    ZNGameManager& gm = ZNGameManager::Instance();
    // checkGameLose paused the game on defeat. Play resumes only here, after the lists are rebuilt
    // and the last wait is over.
    gm.isGamePaused = false;
    gm.isGameFinished = false;
}

// ---- the free coin (the coin, its flying image and the counter share one parent) --------------------------------------------------------------------

void ZNBattleManager::showFreeCoin() {
    // Once freeCoinGetTimes reaches kMaxFreeCoins no coin appears, but the timer at the end keeps
    // running.
    if (ZNGameManager::Instance().freeCoinGetTimes < kMaxFreeCoins && freeCoin) {
        platform::Object& coin = *freeCoin;
        // A crossing still under way is stopped before the coin is put back, otherwise the old
        // movement would pull it away from its new start. The coin then travels from x 700 to x
        // -700 at its own height.
        platform::tween::kill(coin);
        const platform::Vec2 at = platform::localPositionOf(coin);
        platform::setLocalPosition(coin, {700, at.y});
        coin.setActive(true);
        platform::tween::localMove(coin, {-700, at.y}, kFreeCoinCrossing).realTime().ease(platform::Ease::Linear);
    }
    invoke("showFreeCoin", [this] { showFreeCoin(); }, kFreeCoinEvery);
}

void ZNBattleManager::hideFreeCoin() {
    if (freeCoin) freeCoin->setActive(false);
}

void ZNBattleManager::showFreeCoinAnim() { startCoroutine(IEShowFreeCoinAnim()); }

platform::Sequence ZNBattleManager::IEShowFreeCoinAnim() {
    if (coinImg && freeCoin) {
        platform::Object& img = *coinImg;
        if (auto* group = img.getComponent<platform::CanvasGroup>()) {
            group->alpha = 0;
            platform::tween::alpha(*group, 1, 0.2f);
        }
        // Local positions can be copied directly between these objects only because they share one
        // parent.
        platform::setLocalPosition(img, platform::localPositionOf(*freeCoin));
        img.transform.localScale = {1, 1};
        img.setActive(true);
        hideFreeCoin();
        const platform::Vec2 at = platform::localPositionOf(*freeCoin);
        platform::tween::localMove(*freeCoin, {-700, at.y}, 0.2f);
    }
    co_await platform::waitSeconds(0.2f);
    // Objects are tested again after each wait, since they may have gone while the sequence slept.
    if (coinImg && goldTarget) platform::tween::localMove(*coinImg, platform::localPositionOf(*goldTarget), 0.5f);
    co_await platform::waitSeconds(0.5f);
    if (coinImg) {
        if (auto* group = coinImg->getComponent<platform::CanvasGroup>()) platform::tween::alpha(*group, 0, 0.2f);
        platform::tween::scale(*coinImg, platform::Vec2{1.3f, 1.3f}, 0.2f);
    }
    co_await platform::waitSeconds(0.2f);
    ZNDataManager& dm = ZNDataManager::Instance();
    // One hundredth of DynamicCoin() is paid, so 2500 gives 25. The payment and the count do not
    // depend on the images: they happen even when coinImg is missing.
    dm.AddCoin(dm.DynamicCoin() / 100);
    ZNGameManager::Instance().freeCoinGetTimes += 1;
    if (coinImg) coinImg->setActive(false);
}
