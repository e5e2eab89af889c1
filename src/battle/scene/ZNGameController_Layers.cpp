// The layers between levels (chests, abilities) and the result, revive and failure
// layers that end a run.
#include "battle/units/DDAManager.h"
#include "battle/results/KVBossGameSuccess.h"
#include "battle/results/KVGameRevive.h"
#include "battle/scene/KvTowerAbilityLayer.h"
#include "battle/turns/ZNBattleManager.h"
#include "battle/results/ZNBonus.h"
#include "battle/scene/ZNGameController.h"
#include "battle/results/ZNGameSuccess.h"
#include "battle/scene/ZNRandomEvent.h"
#include "platform/anim/animation.h"
#include "platform/engine/engine.h"
#include "platform/engine/log.h"
#include "rules/ZNDataManager.h"
#include "shell/popouts/UIEffectManager.h"
#include "shell/game/ZNGameManager.h"

namespace {
using GameType = ZNConstants::GameType;
constexpr const char* kTamerAnim = "GameSuccessTamerAnim";

// Gives null both for an unset layer and for one without the panel, so a caller needs one test
// before it uses the layer and the panel together.
template <class Panel> Panel* panelOf(const platform::Ref<platform::Object>& layer) {
    return layer ? layer->getComponentInChildren<Panel>(true) : nullptr;
}

// A layer without an animator, or whose animator lacks the clip, is left as it is and still opens.
void playTamerAnim(platform::Object& layer) {
    if (auto* anim = layer.getComponentInChildren<platform::Animator>(true))
        if (anim->hasClip(kTamerAnim)) anim->play(kTamerAnim);
}
}  // namespace

// A difference of two balances, not a sum of gains: started with 500 and now holding 620, the run
// shows 120. Coins spent during the run lower the figure, so read it when the result panel is
// filled.
Number ZNGameController::coinsGained() {
    return ZNDataManager::Instance().GetCoin() - ZNGameManager::Instance().gameStartGoldNum;
}

void ZNGameController::openLayer(platform::Object& layer) { UIEffectManager::Instance().showAnimFadeIn(layer); }

// The test on the active state lets the hide methods run for a layer that was never opened, as
// happens when the chest panel is missing.
void ZNGameController::closeLayer(platform::Object& layer) {
    if (layer.activeSelf()) UIEffectManager::Instance().hideAnimFadeOut(layer);
}

void ZNGameController::showBonusLayer() { startCoroutine(IEShowBonusLayer()); }

platform::Sequence ZNGameController::IEShowBonusLayer() {
    co_await platform::waitSeconds(1);
    // The tamer dungeon has no chests between its levels. This branch lifts the pause and starts
    // the next battle itself, without the ability check that hideBonusLayer() makes.
    if (ZNGameManager::Instance().gameType == GameType::TmaerDungeon) {
        ZNGameManager::Instance().isGamePaused = false;
        if (battleManager) battleManager->NextBattle();
        co_return;
    }
    ZNBonus* bonus = panelOf<ZNBonus>(gameBonusLayer);
    if (!bonus) {
        platform::logWarning("chests: the scene has no chest layer; the run goes on");
        // Leaves by the same way as a closed chest layer, so the pause is lifted and the run moves
        // on instead of waiting for a layer that can't open.
        hideBonusLayer();
        co_return;
    }
    gameBonusLayer->transform.localScale = {0.75f, 0.75f};
    // The chests are set up before the fade-in starts, so the layer doesn't appear with the
    // contents of the previous level.
    bonus->InitAllBonus();
    openLayer(*gameBonusLayer);
}

void ZNGameController::hideBonusLayer() {
    if (gameBonusLayer) closeLayer(*gameBonusLayer);
    ZNGameManager::Instance().isGamePaused = false;
    // CheckShow() is asked first, whether or not a battle manager is set. When it answers true no
    // battle starts here; after the ability layer, hideTowerAbilityLayer() starts it. Starting one
    // here as well would run a battle under that layer.
    if (!KvTowerAbilityLayer::CheckShow() && battleManager) battleManager->NextBattle();
}

void ZNGameController::showAbilityLayer() { startCoroutine(IEShowAbilityLayer()); }

platform::Sequence ZNGameController::IEShowAbilityLayer() {
    co_await platform::waitSeconds(1);
    if (towerAbilityLayer) openLayer(*towerAbilityLayer);
}

// The second half of the way out of the chests: it lifts the pause before it asks for the next
// battle, as the other hide methods do.
void ZNGameController::hideTowerAbilityLayer() {
    if (towerAbilityLayer) closeLayer(*towerAbilityLayer);
    ZNGameManager::Instance().isGamePaused = false;
    if (battleManager) battleManager->NextBattle();
}

// Not after the last fifth of a hundred: a door's five levels ahead would pass the
// hundredth level's boss and end the chapter without its fight.
bool ZNGameController::offersEventLayer(GameType type, int wonLevel) {
    // Won levels 5, 15 and 85 give true, and so does 105, since 105 % 100 is 5. Levels 95 and 195
    // both leave 95 and give false, as does every level outside the normal mode.
    return type == GameType::Normal && wonLevel % 10 == 5 && wonLevel % 100 != 95;
}

void ZNGameController::offerEventLayer() { startCoroutine(IEShowEventLayer()); }

platform::Sequence ZNGameController::IEShowEventLayer() {
    co_await platform::waitSeconds(1);
    // The check is made here because showEventLayer() returns silently without a panel, and then
    // nothing would lift the pause or start the next battle.
    if (!panelOf<ZNRandomEvent>(gameEventLayer)) {
        platform::logWarning("doors: the scene has no event layer; the run goes on");
        hideEventLayer();
        co_return;
    }
    showEventLayer();
}

void ZNGameController::showEventLayer() {
    ZNRandomEvent* event = panelOf<ZNRandomEvent>(gameEventLayer);
    if (!event) return;
    event->InitEvent();
    openLayer(*gameEventLayer);
}

void ZNGameController::hideEventLayer() {
    if (gameEventLayer) closeLayer(*gameEventLayer);
    ZNGameManager::Instance().isGamePaused = false;
    if (battleManager) battleManager->NextBattle();
}

void ZNGameController::gameSuccess() {
    ZNGameManager& gm = ZNGameManager::Instance();
    ZNDataManager& dm = ZNDataManager::Instance();
    // Recorded before the layers are looked up, so a scene without a result layer still keeps the
    // level. The other modes leave this record alone.
    if (gm.gameType == GameType::Normal) dm.SetLastPassLevel(gm.currentLevel);
    gm.isGameFinished = true;
    switch (gm.gameType) {
    case GameType::Normal:
    case GameType::Hut:
    case GameType::Mountain:
    case GameType::Circus: {
        // The normal mode has a layer of its own; hut, mountain and circus share the hut's.
        const auto& layer = gm.gameType == GameType::Normal ? gameSuccessLayer : gameSuccessHutLayer;
        if (!layer) return;
        openLayer(*layer);
        if (auto* panel = panelOf<ZNGameSuccess>(layer)) panel->initGameSuccessPanel(coinsGained());
        return;
    }
    case GameType::TmaerDungeon:
        if (!gameSuccessHutLayer) return;
        openLayer(*gameSuccessHutLayer);
        playTamerAnim(*gameSuccessHutLayer);
        if (auto* panel = panelOf<ZNGameSuccess>(gameSuccessHutLayer)) panel->initTamerDungeonGameSuccessPanel();
        // The level is taken less one: at currentLevel 101 the test sees 100 and passes, at 100 it
        // sees 99 and fails.
        if (gm.currentLevel - 1 >= 100) dm.playerData->set_TamerUnlock(3);
        return;
    case GameType::DimensionBoss:
        if (!gameSuccessDimensopmBossLayer) return;
        openLayer(*gameSuccessDimensopmBossLayer);
        if (auto* panel = panelOf<KVBossGameSuccess>(gameSuccessDimensopmBossLayer))
            panel->initGameSuccessPanel(coinsGained(), true);
        return;
    }
}

void ZNGameController::gameFail() {
    ZNGameManager& gm = ZNGameManager::Instance();
    ZNDataManager& dm = ZNDataManager::Instance();
    if (gm.gameType == GameType::Normal) dm.SetLastPassLevel(gm.currentLevel);
    gm.isGameFinished = true;
    // All four conditions must hold. A loss on level 5 goes straight to the failure layer, while
    // level 6 can offer the revive. playLevelStartAnim() sets canRevive again with each level
    // banner.
    const bool revive = dm.settingData->tut_start_game() == 1 && gm.currentLevel > 5 && gm.canRevive &&
                        gm.gameType == GameType::Normal;
    // With no revive layer in the scene the code goes on to the mode's ordinary failure layer, so
    // the run still ends on a screen.
    if (revive && gameReviveLayer) {
        DDAManager::Instance().GameFail(gm.currentLevel);
        openLayer(*gameReviveLayer);
        if (auto* panel = panelOf<KVGameRevive>(gameReviveLayer)) panel->initGameRevive();
        return;
    }
    switch (gm.gameType) {
    case GameType::Normal:
    case GameType::Hut:
    case GameType::Mountain:
    case GameType::Circus: {
        const auto& layer = gm.gameType == GameType::Normal ? gameFailLayer : gameFailHutLayer;
        if (!layer) return;
        openLayer(*layer);
        // The failure layers carry the same panel class as the success layers, so a change to
        // ZNGameSuccess shows in both outcomes.
        if (auto* panel = panelOf<ZNGameSuccess>(layer)) panel->initGameSuccessPanel(coinsGained());
        return;
    }
    case GameType::TmaerDungeon:
        if (!gameFailHutLayer) return;
        openLayer(*gameFailHutLayer);
        playTamerAnim(*gameFailHutLayer);
        if (auto* panel = panelOf<ZNGameSuccess>(gameFailHutLayer)) panel->initTamerDungeonGameSuccessPanel();
        return;
    case GameType::DimensionBoss:
        if (!gameFailDimensopmBossLayer) return;
        openLayer(*gameFailDimensopmBossLayer);
        // One panel class serves both results of the boss fight; the last argument tells them
        // apart, true from gameSuccess() and false from here.
        if (auto* panel = panelOf<KVBossGameSuccess>(gameFailDimensopmBossLayer))
            panel->initGameSuccessPanel(coinsGained(), false);
        return;
    }
}
