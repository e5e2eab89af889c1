/*
 * Prepares the battle scene and starts its levels. Awake registers the scene's singleton and
 * handles the intro panel and music, then Start seats the heroes and begins a three-second wait.
 * After it, setCurrentLevel writes the caption, replaces the enemies and, one second later, hands
 * over to ZNBattleManager::BattleInit. Other methods refresh hints, gather hero flags into
 * ZNGameManager and switch screen effects.
 */
#include "battle/scene/ZNGameController.h"

#include "battle/units/DDAManager.h"
#include "battle/scene/LevelBarManager.h"
#include "battle/effects/YWEffectManager.h"
#include "battle/effects/YWObjectPool.h"
#include "battle/turns/ZNBattleManager.h"
#include "battle/units/ZNBattleUnit.h"
#include "battle/units/ZNHpController.h"
#include "foundations/CameraShake.h"
#include "foundations/ResourceTable.h"
#include "platform/anim/sprite_renderer.h"
#include "platform/engine/engine.h"
#include "platform/engine/log.h"
#include "platform/tween/tweens.h"
#include "platform/ui/graphic.h"
#include "platform/ui/text.h"
#include "rules/ZNDataManager.h"
#include "shell/game/KVAndroidBackController.h"
#include "shell/popouts/UIEffectManager.h"
#include "shell/game/YWSoundManager.h"
#include "shell/game/ZNGameManager.h"

#include <typeinfo>

namespace {
using GameType = ZNConstants::GameType;

void setShown(const platform::Ref<platform::Object>& o, bool shown) {
    if (o) o->setActive(shown);
}
}  // namespace

// Returns null when no engine is running or no controller is registered, so callers must test the
// result.
ZNGameController* ZNGameController::Instance() {
    platform::Engine* e = platform::Engine::currentOrNull();
    return e ? static_cast<ZNGameController*>(e->singleton(platform::typeSlot<ZNGameController>())) : nullptr;
}

void ZNGameController::Awake() {
    engine().setSingleton(platform::typeSlot<ZNGameController>(), this);
    ZNDataManager& dm = ZNDataManager::Instance();
    if (dm.settingData && dm.settingData->Intro_Help() == 0) {
        // Marked before the panel is shown, so the intro appears on one visit only.
        dm.settingData->set_Intro_Help(1);
        if (introPanel) UIEffectManager::Instance().showAnimFadeIn(*introPanel);
    }
    if (YWSoundManager* sound = YWSoundManager::Instance())
        sound->ChangeMusicTo("musicGameScene" + std::to_string(engine().random().Range(1, 4)));
    if (auto* back = KVAndroidBackController::InstanceIfExists()) {
        back->loadingPanel = loadingPanel;
        back->isExiting = false;
    }
    // Awake runs ahead of Start, so the list exists before the first level is set up.
    if (ZNGameManager::Instance().gameType == GameType::TmaerDungeon && battleManager)
        battleManager->CreateTamerSpecialLevelList();
}

void ZNGameController::OnDestroy() {
    // Clears the entry only while it still points here; a controller that registered later keeps
    // its place.
    if (Instance() == this) engine().setSingleton(platform::typeSlot<ZNGameController>(), nullptr);
}

void ZNGameController::Start() {
    ZNGameManager& gm = ZNGameManager::Instance();
    // A level always starts unfinished, so a result or revive of an earlier run (or of a
    // run left by reloading) never blocks this one's.
    gm.isGameFinished = false;
    if (gm.gameType == GameType::TmaerDungeon) setShown(potionBtn, false);
    if (YWObjectPool* pool = YWObjectPool::Instance()) YWEffectManager::registerBattlePools(*pool);
    setupHeroes();
    playLevelStartAnim();
    startCoroutine(IEStartLevel());
}

platform::Sequence ZNGameController::IEStartLevel() {
    co_await platform::waitSeconds(3);
    setCurrentLevel();
}

// seat picks the position on screen, while slot is the index in the team and is kept as posIndex.
// seat must lie within HeroPositions, which setupHeroes ensures by stopping at kHeroSeats. The
// result is null if the template has no ZNBattleUnit.
ZNBattleUnit* ZNGameController::makeHero(int hashcode, int seat, int slot) {
    platform::Object* o = engine().resources().instantiate(heroTemplate, heroParent.get());
    ZNBattleUnit* u = o ? o->getComponent<ZNBattleUnit>() : nullptr;
    if (!u) return nullptr;
    o->transform.localScale = {1, 1};
    o->setName("HERO" + std::to_string(hashcode));
    o->transform.localPosition = HeroPositions[size_t(seat)];
    u->posIndex = slot;
    u->_battleManager = battleManager;
    u->initHeroController(hashcode);
    if (u->lightBg) u->lightBg->setActive(u->getUnitLEVEL() == 5);
    return u;
}

void ZNGameController::setupHeroes() {
    ZNGameManager& gm = ZNGameManager::Instance();
    // This mode fights with the one selected hero; a hashcode of 0 falls through to the normal
    // team.
    if (gm.gameType == GameType::TmaerDungeon && gm.tmaerDungeonSelectedHashcode != 0) {
        makeHero(gm.tmaerDungeonSelectedHashcode, 0, 0);
        return;
    }
    const auto& team = ZNDataManager::Instance().GetHeroTeam();
    int seat = 0;
    for (size_t slot = 0; team && slot < team->size() && seat < kHeroSeats; ++slot) {
        const int hash = (*team)[slot];
        // Empty slots take up no seat: a team of 7, 0, 9 puts hero 9 on seat 1 with posIndex 2.
        if (hash == 0) continue;
        makeHero(hash, seat++, int(slot));
    }
}

void ZNGameController::setCurrentLevel() {
    ZNGameManager& gm = ZNGameManager::Instance();
    ZNDataManager& dm = ZNDataManager::Instance();
    std::string caption = std::to_string(gm.currentLevel) + ZNGameManager::T("F");
    if (DDaLevelText) {
        const bool debug = dm.settingData && dm.settingData->IsDebug();
        DDaLevelText->gameObject().setActive(debug);
        if (debug) DDaLevelText->text = "DDALevel:" + std::to_string(DDAManager::Instance().DDALevel());
    }
    if (gm.gameType == GameType::Hut) caption = ZNGameManager::T("SMALL_HOUSE") + " " + caption;
    if (gm.gameType == GameType::Mountain) caption = ZNGameManager::T("MOUNTAIN_BACK") + " " + caption;
    // Replaces the caption, where the two modes above only put a name before it. Chapters count
    // from 0, so unlocked chapter 2 is shown as 3.
    if (gm.gameType == GameType::DimensionBoss)
        caption = ZNGameManager::T("C7PassLv9") + " " + std::to_string(dm.getUnlockedChapter() + 1);
    if (levelText) levelText->text = caption;
    if (_levelBarManager) _levelBarManager->setUpLevelAnim();
    if (enemyParent) {
        // The children are collected first, because destroying them while walking the parent's own
        // list could change that list under the loop.
        std::vector<platform::Object*> old;
        for (auto& child : enemyParent->children()) old.push_back(child.get());
        for (platform::Object* child : old) engine().destroy(*child);
    }
    setupEnemies(gm.currentLevel);
    startCoroutine(IEBattleStart());
}

// The enemies are set up a second before BattleInit, and the hints are checked once the battle has
// begun.
platform::Sequence ZNGameController::IEBattleStart() {
    co_await platform::waitSeconds(1);
    if (battleManager) battleManager->BattleInit();
    checkAutoBattleHint();
    checkBadgeHint();
}

// Only reads the autoBattleHint setting, so the hint returns at each level until that setting
// changes elsewhere.
void ZNGameController::checkAutoBattleHint() {
    ZNDataManager& dm = ZNDataManager::Instance();
    const bool show = dm.settingData && dm.settingData->autoBattleHint() == 0 &&
                      dm.GetMaxPassLevel() >= ZNConstants::AutoBattleUnLockLv;
    setShown(autoBattleHint, show);
}

void ZNGameController::checkBadgeHint() {
    ZNDataManager& dm = ZNDataManager::Instance();
    // Shown once, at level 50. The setting is written at the same moment, so the next level's
    // check takes the other branch and hides the hint.
    if (dm.settingData && dm.settingData->badgeHint() == 0 && ZNGameManager::Instance().currentLevel == 50) {
        dm.settingData->set_badgeHint(1);
        setShown(badgeHint, true);
    } else {
        setShown(badgeHint, false);
    }
}

// Each flag holds if at least one remaining hero has it. They are computed afresh, so a flag ends
// once the last hero carrying it has left the list.
void ZNGameController::checkHeroesStatus() {
    if (!battleManager) return;
    ZNGameManager& gm = ZNGameManager::Instance();
    bool blood = false, bonus = false, good = false;
    for (auto& h : battleManager->remainingHeroUnits) {
        if (!h) continue;
        blood = blood || h->showEnemyBlood;
        bonus = bonus || h->openAllBonus;
        good = good || h->alwaysGoodEvent;
    }
    // Stored before the loop below, so the enemies' HP controllers refresh with the new value
    // already in place.
    gm.showEnemyState = blood;
    for (auto& e : battleManager->remainingEnermyUnits)
        if (e && e->_hpController) e->_hpController->checkIfShowHpStatus();
    gm.openAllBonus = bonus;
    gm.alwaysGoodEvent = good;
}

void ZNGameController::showSkillCameraEffect() {
    setShown(fastVignette, true);
    if (_cameraShake) _cameraShake->shake();
}

void ZNGameController::hideSkillCameraEffect() { setShown(fastVignette, false); }

void ZNGameController::showWhiteFadeOutEffect() {
    platform::Image* white = whiteEffectImage.get();
    if (!white) return;
    // Stops a fade still running, which would otherwise go on lowering the alpha of the new flash.
    platform::tween::kill(*white);
    white->color = platform::Color::white();
    white->gameObject().setActive(true);
    platform::tween::alpha(*white, 0, 0.5f);
    // The image may be destroyed within the half second, so the delayed call tests a Ref, not a
    // raw pointer.
    platform::Ref<platform::Image> ref = white;
    invoke([ref] { if (ref) ref->gameObject().setActive(false); }, 0.5f);
}
