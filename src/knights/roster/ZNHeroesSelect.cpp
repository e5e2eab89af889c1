/*
 * Runs the shared knight picker from opening to choice. openFor stores the purpose in the game
 * manager and shows the panel, one of the three fills then loads the page, and knightChosen hands
 * the tapped knight on by purpose and closes. The knight sheet belongs to the picker and is hidden
 * at every fill.
 */
#include "knights/roster/ZNHeroesSelect.h"

#include "knights/hire/KVHirePanel.h"
#include "knights/roster/ZNHeroDetail.h"
#include "knights/roster/ZNHeroSelect.h"
#include "platform/engine/engine.h"
#include "platform/engine/log.h"
#include "platform/ui/scroll_rect.h"
#include "knights/roster/KnightPanelShow.h"
#include "shell/popouts/UIEffectManager.h"
#include "shell/game/ZNGameManager.h"
#include "shell/pages/ZNPageController.h"

ZNHeroesSelect* ZNHeroesSelect::find(platform::Engine& engine) { return engine.findObjectOfType<ZNHeroesSelect>(true); }

void ZNHeroesSelect::openFor(Purpose purpose) {
    auto& gm = ZNGameManager::Instance();
    gm.isSelectKnight = true;
    gm.knightSelectType = purpose;
    gameObject().transform.localScale = {1, 1};
    showKnightPanel(gameObject());
    resetScollViewPosition();
}

void ZNHeroesSelect::heroesInit() {
    if (auto* page = pageController.get()) {
        // Starts again at the first page, whatever page an earlier purpose left open.
        page->pageIndex = 0;
        page->ItemsInit(ZNConstants::ItemsType::Hero);
    }
    afterFill();
}

void ZNHeroesSelect::trainKnightsInit(const std::vector<int>* arrs, int trainKnightHashcode) {
    if (auto* page = pageController.get()) page->TrainItemsInit(arrs, trainKnightHashcode);
    afterFill();
}

void ZNHeroesSelect::promoteKnightsInit(const std::vector<int>& arrs, int trainKnightHashcode, int startNum) {
    if (auto* page = pageController.get()) page->PromoteItemsInit(arrs, trainKnightHashcode, startNum);
    afterFill();
}

// Must follow the fill, since it reads the page's itemsCount. A missing page controller counts as
// an empty list and shows the notice too.
void ZNHeroesSelect::afterFill() {
    showEmptyHeroDetail();
    const auto* page = pageController.get();
    if (auto* empty = emptyKnightPanel.get()) empty->setActive(!page || page->itemsCount == 0);
}

void ZNHeroesSelect::resetScollViewPosition() {
    if (auto* s = scrollRect.get()) ZNGameManager::Instance().resetScollViewPosition(*s);
}

void ZNHeroesSelect::showEmptyHeroDetail() {
    if (auto* d = heroDetail.get()) d->gameObject().setActive(false);
}

void ZNHeroesSelect::closeBtnTapped() {
    ZNGameManager::Instance().isSelectKnight = false;
    if (gameObject().activeSelf()) UIEffectManager::Instance().hideAnimFadeOut(gameObject());
}

void ZNHeroesSelect::gotoHireBtnTapped() {
    closeBtnTapped();
    hireBtnTapped();
}

void ZNHeroesSelect::hireBtnTapped() {
    if (auto* p = hirePanel.get()) p->openHirePanel();
    else KVHirePanel::open(engine());
}

void ZNHeroesSelect::knightChosen(Purpose purpose, int hashcode, ZNSingleItem& cell) {
    // Battle needs no receiver: the seats are simply filled again from the team.
    if (purpose == Purpose::Battle) {
        if (auto* seats = heroSelectPanel.get()) seats->HeroPanelInit();
        return closeBtnTapped();
    }
    // The purpose is used directly as the index, so its value must stay below the array's 16
    // entries.
    const auto& receive = receivers[size_t(purpose)];
    if (!receive) {
        platform::logInfo("knight picker: no panel takes purpose ", int(purpose), " yet");
        // The picker stays open here, as nobody took the knight.
        return;
    }
    // The receiver runs before closing, while isSelectKnight is still set.
    receive(hashcode, cell);
    closeBtnTapped();
}

void ZNHeroesSelect::knightInfo(int hashcode) {
    auto* d = heroDetail.get();
    if (!d) return;
    // The scale is reset and the sheet shown before it is filled.
    d->gameObject().transform.localScale = {1, 1};
    showKnightPanel(d->gameObject());
    d->InitHeroDetailPanel(hashcode);
}
