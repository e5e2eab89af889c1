/*
 * Fills the engine with the battle's templates, attacks and scenes, then connects the rule-side
 * hooks to objects of the running scene. Registration happens once per call, while the hook bodies
 * run later, whenever the rules fire them. The sandbox is registered just in builds with
 * VANTORELS_DEV_TOOLS set.
 */
#include "battle/BattleRegistry.h"

#include "battle/turns/AbilityEffects.h"
#include "battle/results/BattleHooks.h"
#include "battle/results/KVAchieveLead.h"
#include "battle/adverts/KVAdsInit.h"
#include "battle/results/KVRateController.h"

#include "battle/units/BattleUnitTemplates.h"
#include "battle/scene/BattleSandbox.h"
#include "battle/figures/FigureGallery.h"
#include "battle/scene/GameSceneBuild.h"
#include "battle/turns/ZNActionBarManager.h"
#include "battle/scene/ZNGameController.h"
#include "battle/figures/ModelManager.h"
#include "battle/effects/YWEffectManager.h"
#include "battle/turns/ZNSkillRegistry.h"

void registerBattle(platform::Engine& engine) {
    registerAbilityEffects(engine);
    ModelManager::registerModelTemplates(engine);
    YWEffectManager::registerEffectTemplates(engine);
    YWEffectManager::bindRareTagPictures(engine);
    registerFigureGallery(engine);
    registerBattleUnitTemplates(engine);
    registerBasicAttacks(engine);
    registerActionUnitTemplate(engine);
    registerGameScene(engine);
    KVAchieveLead::bindBattleHooks(engine);
    KVAdsInit::registerTemplate(engine);
    // The result panels ask for a rating through the rate prompt of the scene.
    auto& hooks = BattleHooks::of(engine);
    // The controller is looked up at each call, not captured, so a scene change leaves no stale
    // pointer here; with no controller the request is dropped.
    hooks.checkIfShowRate.bind([&engine] {
        if (auto* rate = KVRateController::of(engine)) rate->checkIfShowRate();
    });
    hooks.openAbilityLayer.bind([] {
        if (ZNGameController* gc = ZNGameController::Instance()) gc->showAbilityLayer();
    });
    // This hook returns an answer, so a missing controller has to read as something: it gives
    // false.
    hooks.checkRateState = [&engine] {
        auto* rate = KVRateController::of(engine);
        return rate && rate->checkRateState();
    };
#if VANTORELS_DEV_TOOLS
    registerBattleSandbox(engine);
#endif
}
