#include "battle/BattleRegistry.h"

#include "battle/BattleUnitTemplates.h"
#include "battle/BattleSandbox.h"
#include "battle/FigureGallery.h"
#include "battle/GameSceneBuild.h"
#include "battle/ZNActionBarManager.h"
#include "battle/ModelManager.h"
#include "battle/YWEffectManager.h"
#include "battle/ZNSkillRegistry.h"

void registerBattle(platform::Engine& engine) {
    ModelManager::registerModelTemplates(engine);
    YWEffectManager::registerEffectTemplates(engine);
    YWEffectManager::bindRareTagPictures();
    registerFigureGallery(engine);
    registerBattleUnitTemplates(engine);
    registerBasicAttacks(engine);
    registerActionUnitTemplate(engine);
    registerGameScene(engine);
#if VANTORELS_DEV_TOOLS
    registerBattleSandbox(engine);
#endif
}
