/*
 * Switches the growth panel between its four tabs, initialises the chosen tab's own panel and
 * plays a dialogue on the first visit to three of them. open and direct taps meet in the tap
 * handlers, which call refreshBtns before initialising the tab's panel. Tabs are counted from 1 in
 * open but from 0 in refreshBtns, so tab 3 is index 2.
 */
#include "knights/growth/KVKnightsUpPanel.h"

#include "knights/growth/KVPromote.h"
#include "knights/growth/KVStarUpPanel.h"
#include "knights/growth/KVTrainPanel.h"
#include "knights/growth/KVWakePanel.h"
#include "knights/roster/KnightPanelShow.h"
#include "platform/engine/engine.h"
#include "platform/engine/object.h"
#include "platform/services/services.h"
#include "platform/ui/graphic.h"
#include "platform/ui/selectable.h"
#include "rules/ZNDataManager.h"
#include "shell/game/HXKingdomGate.h"

namespace {
using Gate = HXKingdomGate::Feature;
// The settings' lock marks and first-visit flags the tabs use.
constexpr int kWakeFlag = 4, kPromoteFlag = 11;
// Positions in settingData's newTuts, separate from the lock marks above.
constexpr int kAltarTut = 0, kWakeTut = 3, kPromoteTut = 7;

// True once, the first time the flag is asked for.
bool firstVisit(int index) {
    auto& settings = *ZNDataManager::Instance().settingData;
    auto& tuts = settings.newTuts;
    // A missing list, an index outside it or a flag already set all count as visited, so no
    // dialogue starts.
    if (!tuts || index < 0 || size_t(index) >= tuts->size() || (*tuts)[index]) return false;
    (*tuts)[index] = true;
    settings.Set_newTuts();
    return true;
}
}  // namespace

KVKnightsUpPanel::Hooks& KVKnightsUpPanel::hooks(platform::Engine& engine) { return engine.state<Hooks>(); }

KVKnightsUpPanel* KVKnightsUpPanel::find(platform::Engine& engine) {
    return engine.findObjectOfType<KVKnightsUpPanel>(true);
}

bool KVKnightsUpPanel::open(platform::Engine& engine, int tab) {
    auto* panel = find(engine);
    if (!panel) return false;
    // A closed gate leaves the panel as it was.
    if (tab == 3 && !HXKingdomGate::check(Gate::Awakening)) return false;
    // Both gates are tested before the panel is shown, since the tap handlers' own refusal would
    // come after it was already on screen.
    if (tab == 4 && !HXKingdomGate::check(Gate::Promotion)) return false;
    panel->gameObject().transform.localScale = {1, 1};
    showKnightPanel(panel->gameObject());
    switch (tab) {
    case 2: panel->tap2BtnTapped(); break;
    case 3: panel->tap3BtnTapped(); break;
    case 4: panel->tap4BtnTapped(); break;
    // Any number other than 2, 3 or 4 lands on training.
    default: panel->tap1BtnTapped(); break;
    }
    return true;
}

void KVKnightsUpPanel::refreshBtns(int index) {
    for (int i = 0; i < 4; ++i) {
        const bool on = i == index;
        // The selected tab's button is disabled, so it cannot be tapped again while its page is
        // open; the size checks allow lists shorter than four.
        if (size_t(i) < btns.size())
            if (auto* b = btns[size_t(i)].get()) b->interactable = !on;
        if (size_t(i) < tabs.size() && sps.size() >= 2)
            if (auto* t = tabs[size_t(i)].get()) t->sprite = on ? sps[0] : sps[1];
        if (size_t(i) < tabPanels.size())
            if (auto* p = tabPanels[size_t(i)].get()) p->setActive(on);
    }
}

void KVKnightsUpPanel::tap1BtnTapped() {
    refreshBtns(0);
    if (auto* t = trainPanel.get()) t->initTrainPanel();
}

void KVKnightsUpPanel::tap2BtnTapped() {
    refreshBtns(1);
    if (auto* s = starUpPanel.get()) s->initStarUpPanel();
    if (firstVisit(kAltarTut)) hooks(engine()).showDiaAltar();
}

bool KVKnightsUpPanel::tap3BtnTapped() {
    // Repeated here because this handler can be called without going through open.
    if (!HXKingdomGate::check(Gate::Awakening)) return false;
    HXKingdomGate::markSeen(kWakeFlag);
    refreshBtns(2);
    if (auto* w = wakePanel.get()) w->initStarUpPanel();
    if (firstVisit(kWakeTut)) hooks(engine()).showTutWake();
    return true;
}

bool KVKnightsUpPanel::tap4BtnTapped() {
    if (!HXKingdomGate::check(Gate::Promotion)) return false;
    HXKingdomGate::markSeen(kPromoteFlag);
    refreshBtns(3);
    if (auto* p = promotePanel.get()) p->initPromote();
    if (firstVisit(kPromoteTut)) hooks(engine()).showTutPromote();
    return true;
}

void KVKnightsUpPanel::closeBtnTapped() { gameObject().setActive(false); }

void KVKnightsUpPanel::HireBtnTapped() {
    engine().services().analytics->event("ClickEvent", "Hire");
    hooks(engine()).hirePanel();
    closeBtnTapped();
}

void KVKnightsUpPanel::LevelBtnTapped() {
    engine().services().analytics->event("ClickEvent", "EvilTower");
    hooks(engine()).levelPanel();
    closeBtnTapped();
}
