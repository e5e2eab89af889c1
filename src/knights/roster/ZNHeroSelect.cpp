/*
 * Shows the battle team on its seats and decides what a tap on a seat opens. HeroPanelInit copies
 * the team from the data manager into heroesId, and heroBtnTapped reads that copy to tell an empty
 * seat from an occupied one. A change to the team must therefore be followed by HeroPanelInit, or
 * taps would go by the old team.
 */
#include "knights/roster/ZNHeroSelect.h"

#include "knights/roster/ZNHeroDetail.h"
#include "knights/roster/ZNHeroesSelect.h"
#include "platform/engine/engine.h"
#include "rules/ZNDataManager.h"
#include "shell/badges/KVBasicRedDotController.h"
#include "knights/roster/KnightPanelShow.h"
#include "shell/popouts/UIEffectManager.h"
#include "shell/game/ZNGameManager.h"

bool ZNHeroSelect::open(platform::Engine& engine) {
    auto* seats = engine.findObjectOfType<ZNHeroSelect>(true);
    if (!seats) return false;
    showKnightPanel(seats->gameObject());
    seats->HeroPanelInit();
    return true;
}

void ZNHeroSelect::HeroPanelInit() {
    const auto& team = ZNDataManager::Instance().GetHeroTeam();
    // Without a team the list is empty and the loop below touches no seat.
    heroesId = team ? *team : std::vector<int>{};
    for (size_t i = 0; i < heroesId.size() && i < heroTeamItems.size(); ++i)
        if (auto* seat = heroTeamItems[i].get()) seat->initHero(heroesId[i]);
}

void ZNHeroSelect::heroBtnTapped(int index) {
    auto& gm = ZNGameManager::Instance();
    gm.isSelectKnight = true;
    gm.knightSelectType = ZNConstants::KnightSelectType::Battle;
    gm.currentHeroTeamIndex = index;
    // An index outside the list gives 0, the same as an empty seat, and so opens the picker.
    const int hash = index >= 0 && size_t(index) < heroesId.size() ? heroesId[size_t(index)] : 0;
    if (hash == 0) return showHeroesSelectPanel(index);
    auto* picker = heroesSelectPanel.get();
    if (!picker) return;
    picker->knightInfo(ZNDataManager::Instance().GetHeroHashcodeByTeamIndex(index));
}

void ZNHeroSelect::showHeroesSelectPanel(int index) {
    auto* picker = heroesSelectPanel.get();
    if (!picker) return;
    picker->openFor(ZNConstants::KnightSelectType::Battle);
    // Records the seat being filled before the cells are built.
    picker->index = index;
    picker->heroesInit();
}

void ZNHeroSelect::autoChooseKnightToBattle() {
    ZNDataManager::Instance().autoChooseKnightToBattle();
    if (auto* dot = reddotController.get()) dot->hideRedDot();
    HeroPanelInit();
}

void ZNHeroSelect::closeBtnTapped() {
    if (gameObject().activeSelf()) UIEffectManager::Instance().hideAnimFadeOut(gameObject());
}
