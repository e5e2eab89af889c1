#include "battle/BattleRegistry.h"

#include "battle/AbilityEffects.h"
#include "battle/BattleHooks.h"
#include "battle/KVAchieveLead.h"
#include "battle/KVAdsInit.h"
#include "battle/KVRateController.h"

#include "battle/BattleUnitTemplates.h"
#include "battle/BattleSandbox.h"
#include "battle/FigureGallery.h"
#include "battle/GameSceneBuild.h"
#include "battle/ZNActionBarManager.h"
#include "battle/ZNGameController.h"
#include "battle/ModelManager.h"
#include "battle/YWEffectManager.h"
#include "battle/ZNSkillRegistry.h"

void registerBattle(platform::Engine& engine) {
    registerAbilityEffects(engine);
    ModelManager::registerModelTemplates(engine);
    YWEffectManager::registerEffectTemplates(engine);
    YWEffectManager::bindRareTagPictures();
    registerFigureGallery(engine);
    registerBattleUnitTemplates(engine);
    registerBasicAttacks(engine);
    registerActionUnitTemplate(engine);
    registerGameScene(engine);
    KVAchieveLead::bindBattleHooks(engine);
    KVAdsInit::registerTemplate(engine);
    // The result panels ask for a rating through the rate prompt of the scene.
    auto& hooks = BattleHooks::of(engine);
    hooks.checkIfShowRate.bind([&engine] {
        if (auto* rate = KVRateController::of(engine)) rate->checkIfShowRate();
    });
    hooks.openAbilityLayer.bind([] {
        if (ZNGameController* gc = ZNGameController::Instance()) gc->showAbilityLayer();
    });
    hooks.checkRateState = [&engine] {
        auto* rate = KVRateController::of(engine);
        return rate && rate->checkRateState();
    };
#if VANTORELS_DEV_TOOLS
    registerBattleSandbox(engine);
#endif
}
