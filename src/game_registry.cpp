/*
 * Runs the registration of each game folder against one engine; a new folder's call belongs before
 * registerPlayScenes, which fills the gaps the others leave.
 */
#include "game_registry.h"

#include "battle/BattleRegistry.h"
#include "items/ItemsRegistry.h"
#include "knights/KnightsRegistry.h"
#include "platform/engine/engine.h"
#include "rules/ZNPlayScenes.h"
#include "shell/ShellRegistry.h"
#include "shell/startup/StartScenes.h"
#include "shop/adverts/ShopAdvertsRegistry.h"
#include "shop/offers/ShopOffersRegistry.h"
#include "shop/ShopRegistry.h"
#include "skills/SkillsRegistry.h"
#include "town/TownRegistry.h"

// Nothing is caught here, so an exception from one registration keeps the later ones from running.
void registerGame(platform::Engine& engine) {
    registerShell(engine);
    registerStartScenes(engine);
    registerBattle(engine);
    registerSkills(engine);
    registerKnights(engine);
    registerItems(engine);
    registerTown(engine);
    registerShop(engine);
    registerShopAdverts(engine);
    registerShopOffers(engine);
    // Last: it only fills in play scenes no folder has registered.
    registerPlayScenes(engine);
}
