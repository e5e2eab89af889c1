#include "town/TownRegistry.h"

#include "items/KVStorePanel.h"
#include "platform/engine/engine.h"
#include "platform/engine/object.h"
#include "shell/pages/ZNPageController.h"
#include "items/KVBagPanel.h"
#include "items/KVForgePanel.h"
#include "knights/hire/KVHirePanel.h"
#include "knights/roster/KVKnightManagePanel.h"
#include "knights/growth/KVKnightsUpPanel.h"
#include "knights/roster/KVReplaceKnight.h"
#include "knights/roster/ZNHeroSelect.h"
#include "skills/temple/KVSkillTemple.h"
#include "town/scene/HomeSceneParts.h"
#include "town/buildings/KVLeague.h"
#include "battle/adverts/KVAdsController.h"
#include "town/quests/KVAchievementPanel.h"
#include "town/buildings/KVDecorationPanel.h"
#include "town/mines/KVDispatchMission.h"
#include "town/mines/KVDispatchPanel.h"
#include "knights/roster/ZNHeroDetail.h"
#include "knights/roster/ZNHeroesSelect.h"
#include "shell/game/ZNGameManager.h"
#include "shell/pages/ZNSingleItem.h"
#include "town/rebirth/KVRebornInfo.h"
#include "town/scene/KVSharePanel.h"
#include "town/rewards/KVSignUpPanel.h"
#include "knights/careers/NewClassUnlockPanel.h"
#include "town/quests/ShadowHallPanel.h"
#include "town/quests/FightingTavernPanel.h"
#include "town/rewards/KVPassLvPanel.h"
#include "knights/careers/KnightRewardItem.h"
#include "town/field/KVFieldPanel.h"
#include "town/field/KVHousePanel.h"
#include "battle/results/BattleHooks.h"
#include "town/scene/ZNHomeHooks.h"
#include "town/scene/ZNHomeScene.h"
#include "town/levels/ZNLevelSelect.h"

namespace {
// A career quest opened from the later careers' panel leads back to it.
template <class Quest> void openQuest(platform::Engine& engine) {
    if (auto* quest = engine.findObjectOfType<Quest>(true))
        if (auto* careers = NewClassUnlockPanel::find(engine)) quest->hereSelectPanel = careers->gameObject();
    Quest::open(engine);
}
} // namespace

void registerTown(platform::Engine& engine) {
    engine.scenes().registerScene("HomeScene", buildHomeScene);
    bindTownTutorials(engine);
    bindTownGoals(engine);
    auto& hooks = ZNHomeHooks::of(engine);
    hooks.initRebornInfoPanel.bind([](ZNHomeScene& home) {
        if (auto* widget = home.engine().findObjectOfType<KVRebornInfo>()) widget->initRebornInfoPanel();
    });
    // The sign-in button and the first start of a day both open the sign-in panel.
    hooks.signUpBtnTappped.bind([&engine](ZNHomeScene&) { KVSignUpPanel::open(engine); });
    // The later careers' panel leads to the assassin's and the pugilist's quests and back.
    NewClassUnlockPanel::hooks(engine).shadowHall.bind([&engine] { openQuest<ShadowHallPanel>(engine); });
    NewClassUnlockPanel::hooks(engine).fightingTavern.bind([&engine] { openQuest<FightingTavernPanel>(engine); });
    // The knight picker's new-career purpose fills the tavern's slot.
    NewClassUnlockPanel::hooks(engine).tavernKnightChosen.bind([&engine](int hash) {
        if (auto* tavern = engine.findObjectOfType<FightingTavernPanel>(true)) tavern->chooseKnight(hash);
    });
    // The pass-level page's knight rows are the knights' reward rows.
    KVPassLvPanel::hooks(engine).initKnightRewardItem.bind(
        [](platform::Object& cell, const KVPassLvPanel::RewardData& row, int index, KVPassLvPanel& panel) {
            if (auto* item = cell.getComponent<KnightRewardItem>())
                item->InitItem({row.Star, row.Career, row.NeedLv}, index, &panel.gameObject());
        });
    hooks.fieldPanel.bind([&engine] { KVFieldPanel::open(engine); });
    // The battle's result panel replays a hut or mountain run through its entry panel.
    BattleHooks::of(engine).enterHouseGame.bind([](const std::string& tag) { KVHousePanel::startRun(tag); });
    hooks.decorationPanel.bind([&engine] { KVDecorationPanel::open(engine); });
    // The roster's building shortcut opens the same panel over the roster; its close
    // rebuilds the roster, whose room the guild hall sets.
    KVKnightManagePanel::hooks(engine).decorationPanel.bind([&engine] {
        KVDecorationPanel::open(engine);
        if (auto* panel = engine.findObjectOfType<KVDecorationPanel>(true)) panel->gameObject().setAsLastSibling();
    });
    KVDecorationPanel::hooks(engine).knightsInit.bind([&engine](int showEmptyDetail) {
        if (auto* roster = engine.findObjectOfType<KVKnightManagePanel>(true)) roster->knightsInit(showEmptyDetail != 0);
    });
    KVAchievementPanel::hooks(engine).watchAdsForAchieveRewards.bind(
        [] { KVAdsController::Instance().WatchAdsForAchieveRewards(); });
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
    // A mine's knight slot opens the shared picker on every knight; the one chosen joins
    // that mine's team at that slot and the mines panel shows it, as it does again when
    // the knight sheet opened from the picker closes or takes a knight out.
    const auto refreshMines = [&engine] {
        if (auto* mines = engine.findObjectOfType<KVDispatchPanel>(true)) mines->initDispatchPanel();
    };
    KVDispatchMission::hooks(engine).showHeroesSelectPanel.bind([&engine, refreshMines](int slot) {
        auto* picker = ZNHeroesSelect::find(engine);
        if (!picker) return;
        using K = ZNConstants::KnightSelectType;
        picker->receivers[size_t(K::Dispatch)] = [refreshMines](int, ZNSingleItem&) { refreshMines(); };
        ZNGameManager::Instance().currentHeroTeamIndex = slot;
        picker->index = slot;
        picker->openFor(K::Dispatch);
        picker->heroesInit();
        picker->resetScollViewPosition();
    });
    ZNHeroDetail::hooks(engine).initDispatchPanel.bind(refreshMines);
    hire.showEmployers.bind([&engine] {
        if (auto* hub = engine.findObjectOfType<KVLeague>(true)) hub->showEmployers();
    });
}
