#include "town/TownRegistry.h"

#include "items/KVStorePanel.h"
#include "platform/engine/engine.h"
#include "platform/engine/object.h"
#include "shell/ZNPageController.h"
#include "items/KVBagPanel.h"
#include "items/KVForgePanel.h"
#include "knights/KVHirePanel.h"
#include "knights/KVKnightManagePanel.h"
#include "knights/KVKnightsUpPanel.h"
#include "knights/KVReplaceKnight.h"
#include "knights/ZNHeroSelect.h"
#include "skills/KVSkillTemple.h"
#include "town/HomeSceneParts.h"
#include "town/KVLeague.h"
#include "town/KVDecorationPanel.h"
#include "town/KVRebornInfo.h"
#include "town/KVSharePanel.h"
#include "town/ZNHomeHooks.h"
#include "town/ZNHomeScene.h"
#include "town/ZNLevelSelect.h"

void registerTown(platform::Engine& engine) {
    engine.scenes().registerScene("HomeScene", buildHomeScene);
    bindTownTutorials(engine);
    bindTownGoals(engine);
    auto& hooks = ZNHomeHooks::of(engine);
    hooks.initRebornInfoPanel.bind([](ZNHomeScene& home) {
        if (auto* widget = home.engine().findObjectOfType<KVRebornInfo>()) widget->initRebornInfoPanel();
    });
    hooks.decorationPanel.bind([&engine] { KVDecorationPanel::open(engine); });
    hooks.skillTemple.bind([&engine] { KVSkillTemple::open(engine); });
    // The kingdom card's line-up: the battle team by seat.
    hooks.showHeroesToShare.bind([](KVSharePanel& card) {
        if (platform::Object* list = card.heroList.get())
            if (auto* page = list->getComponent<ZNPageController>()) page->showHeroesToShare();
    });
    // The forge building opens on the kind the stock can pay for.
    hooks.forgePanel.bind([&engine] { KVForgePanel::open(engine, true); });
    hooks.storePanel.bind([&engine] {
        if (auto* store = KVStorePanel::find(engine)) store->open();
    });
    // The hub's bag button.
    hooks.bagPanel.bind([&engine] {
        if (auto* bag = KVBagPanel::find(engine)) bag->open();
    });
    // The hire panel's level button opens the level select; its close re-checks the hub.
    auto& hire = KVHirePanel::hooks(engine);
    hire.levelSelectPanel.bind([&engine] {
        if (auto* home = engine.findObjectOfType<ZNHomeScene>()) home->openLevelSelect();
    });
    // The hub's knight shortcut opens the roster; the level select refills the team seats.
    hooks.knightList.bind([&engine] { KVKnightManagePanel::open(engine); });
    // The hub, the awakening and promotion buttons open the growth panel on their tab.
    hooks.knightImprovePanel.bind([&engine](int tab) { KVKnightsUpPanel::open(engine, tab); });
    hooks.replacePanel.bind([&engine] { KVReplaceKnight::open(engine); });
    KVKnightsUpPanel::hooks(engine).levelPanel.bind([&engine] {
        if (auto* home = engine.findObjectOfType<ZNHomeScene>()) home->openLevelSelect();
    });
    ZNLevelSelectHooks::of(engine).HeroPanelInit.bind([&engine](ZNLevelSelect&) {
        if (auto* seats = engine.findObjectOfType<ZNHeroSelect>(true)) seats->HeroPanelInit();
    });
    hire.showEmployers.bind([&engine] {
        if (auto* hub = engine.findObjectOfType<KVLeague>(true)) hub->showEmployers();
    });
}
