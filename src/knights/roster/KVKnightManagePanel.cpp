/*
 * Runs the roster panel: it shows the grid through the page controller, writes the capacity line
 * and opens the sheet of a tapped knight. Opening shows the panel, resets the scrolling and then
 * fills it. Filling also puts the game manager into knight selection with the purpose All, and
 * cell taps come back through knightChosen, which answers to that purpose alone. Closing ends the
 * selection mode again. The linked parts are checked before use, so a scene may lack some of them.
 */
#include "knights/roster/KVKnightManagePanel.h"

#include "knights/hire/KVHirePanel.h"
#include "knights/roster/ZNHeroDetail.h"
#include "platform/engine/engine.h"
#include "platform/ui/scroll_rect.h"
#include "platform/ui/text.h"
#include "rules/ZNDataManager.h"
#include "knights/roster/KnightPanelShow.h"
#include "shell/popouts/UIEffectManager.h"
#include "shell/game/ZNGameManager.h"
#include "shell/pages/ZNPageController.h"

KVKnightManagePanel::Hooks& KVKnightManagePanel::hooks(platform::Engine& engine) { return engine.state<Hooks>(); }

bool KVKnightManagePanel::open(platform::Engine& engine) {
    auto* roster = engine.findObjectOfType<KVKnightManagePanel>(true);
    if (!roster) return false;
    showKnightPanel(roster->gameObject());
    roster->resetScollViewPosition();
    roster->knightsInit(true);
    return true;
}

// Two bought steps give "(+6)", as each step adds three places. Zero or less gives no note at all.
std::string KVKnightManagePanel::capacityNote(int addKnightNum) {
    if (addKnightNum <= 0) return "";
    return "<color=#68C26C>(+" + std::to_string(addKnightNum * 3) + ")</color>";
}

void KVKnightManagePanel::knightsInit(bool showEmptyDetail) {
    ShowCrossInfoTip();
    auto& gm = ZNGameManager::Instance();
    // The selection mode and purpose are set before the page builds its cells.
    gm.isSelectKnight = true;
    gm.knightSelectType = ZNConstants::KnightSelectType::All;
    if (auto* page = pageController.get()) {
        page->pageIndex = 0;
        page->ItemsInit(ZNConstants::ItemsType::Hero);
    }
    if (showEmptyDetail) showEmptyHeroDetail();
    auto& dm = ZNDataManager::Instance();
    const int capacity = dm.getMaxKnightHireNum();
    // The unlock part shows only while the capacity is smaller than one full page.
    if (auto* unlock = itemUnlock.get()) unlock->setActive(capacity < ZNConstants::korvaleHeroesNumPerPage);
    if (auto* t = knightNumText.get())
        t->text = ZNGameManager::T("KnightNumber") + std::to_string(dm.getCurrentHireNum()) + "/" +
                  std::to_string(capacity) + capacityNote(dm.playerData->addKnightNum());
    if (auto* s = scrollRect.get(); s && s->content)
        s->content->transform.sizeDelta.y = float(singleKnightHeight * (capacity / 3 + 1));
}

void KVKnightManagePanel::showEmptyHeroDetail() {
    if (auto* hint = clickKnightHintText.get()) hint->text = ZNGameManager::T("clickKnightHintText");
    if (auto* d = heroDetail.get()) d->gameObject().setActive(false);
}

void KVKnightManagePanel::resetScollViewPosition() {
    if (auto* s = scrollRect.get()) ZNGameManager::Instance().resetScollViewPosition(*s);
}

void KVKnightManagePanel::sortKnightByLevel() {
    if (auto* page = pageController.get()) {
        // Sorting starts over at the first page, so the top of the new order is what the player
        // sees.
        page->pageIndex = 0;
        page->showHeroesOwnedByLevel();
    }
}

void KVKnightManagePanel::sortKnightByFightForce() {
    if (auto* page = pageController.get()) {
        page->pageIndex = 0;
        page->showHeroesOwnedByFightForce();
    }
}

void KVKnightManagePanel::gotoHireBtnTapped() {
    ZNGameManager::Instance().isFromKnightManagerPanel = true;
    // The linked panel is preferred; without a link, the scene is searched for one.
    if (auto* p = hirePanel.get()) p->openHirePanel();
    else KVHirePanel::open(engine());
}

void KVKnightManagePanel::gotoDecorationPanelBtnTapped() {
    ZNGameManager::Instance().isFromKnightManagerPanel = true;
    hooks(engine()).decorationPanel();
}

void KVKnightManagePanel::closeBtnTapped() {
    if (gameObject().activeSelf()) UIEffectManager::Instance().hideAnimFadeOut(gameObject());
    // Cleared even when the panel was already hidden, so the selection mode cannot outlast the
    // roster.
    ZNGameManager::Instance().isSelectKnight = false;
}

void KVKnightManagePanel::ShowCrossInfoTip() {
    const auto& player = *ZNDataManager::Instance().playerData;
    auto* info = CrossInfo.get();
    auto* button = CrossInfoButton.get();
    // Before the first dimension there is nothing to tell, so both the text and its button are
    // hidden.
    if (player.dimension() <= 0) {
        if (info) info->gameObject().setActive(false);
        if (button) button->setActive(false);
        return;
    }
    if (!info) return;
    info->gameObject().setActive(true);
    const bool keep = player.keepKnightsLv();
    // The button is offered only while knight levels are not kept; once they are, the text turns
    // green and the button goes.
    if (button) button->setActive(!keep);
    info->text = ZNGameManager::T(keep ? "cross_keep" : "cross_not_keep");
    info->color = keep ? platform::Color{0.40f, 0.76f, 0.42f, 1} : platform::Color{0.78f, 0.78f, 0.78f, 1};
}

void KVKnightManagePanel::knightChosen(ZNConstants::KnightSelectType purpose, int hashcode, ZNSingleItem&) {
    // Taps made for another purpose, such as picking a knight for a different panel, must not open
    // the sheet here.
    if (purpose != ZNConstants::KnightSelectType::All) return;
    if (auto* hint = clickKnightHintText.get()) hint->text.clear();
    openSheet(hashcode);
}

void KVKnightManagePanel::openSheet(int hashcode) {
    auto* d = heroDetail.get();
    if (!d) return;
    showKnightPanel(d->gameObject());
    d->InitHeroDetailPanel(hashcode);
}
