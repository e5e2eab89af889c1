/*
 * Sends the hall's shortcuts to their targets: a shortcut reports a click event under its own
 * label first, then opens the hire panel directly or calls a ZNHomeHooks entry. The hint is drawn
 * anew whenever checkShowHint runs, and the close button appears through a delayed sequence.
 */
#include "town/buildings/KVLeague.h"

#include "knights/hire/KVHirePanel.h"
#include "platform/engine/engine.h"
#include "platform/engine/log.h"
#include "platform/engine/object.h"
#include "platform/engine/random.h"
#include "platform/services/services.h"
#include "platform/ui/text.h"
#include "rules/ZNDataManager.h"
#include "shell/badges/KVBasicRedDotController.h"
#include "shell/popouts/UIEffectManager.h"
#include "town/scene/ZNHomeHooks.h"

void KVLeague::click(const char* label) { engine().services().analytics->event("ClickEvent", label); }

void KVLeague::hireBtnTapped() {
    click("Hire");
    if (!KVHirePanel::open(engine())) platform::logInfo("hub: no hire panel in this scene");
}

void KVLeague::upgradeBtnTapped() {
    click("Decoration");
    ZNHomeHooks::of(engine()).decorationPanel();
}

void KVLeague::congressBtnTapped() {
    click("Coucil");
    ZNHomeHooks::of(engine()).congressPanel();
}

void KVLeague::knightBtnTapped() {
    click("KnightsManage");
    ZNHomeHooks::of(engine()).knightList();
}

void KVLeague::bagBtnTapped() {
    click("Bag");
    ZNHomeHooks::of(engine()).bagPanel();
}

void KVLeague::trainBtnTapped() {
    click("Train");
    ZNHomeHooks::of(engine()).knightImprovePanel(ZNHomeHooks::kTrainingTab);
}

void KVLeague::closeBtnTapped() { UIEffectManager::Instance().hideAnimFadeOut(gameObject()); }

void KVLeague::showEmployers() {
    if (auto* own = reddotController.get()) own->hideRedDot();
    for (auto* badge : {achievementReddot.get(), congressReddot.get()})
        if (badge) badge->CheckRedDot();
}

int KVLeague::chooseHint() {
    auto& dm = ZNDataManager::Instance();
    // A failed condition returns before the generator is touched, so no random numbers are used
    // up.
    if (dm.settingData->tut_deco() != 1 || dm.GetDimension() != 0 || dm.GetMaxPassLevel() > kHintMaxPassLevel)
        return 0;
    auto& random = platform::Engine::current().random();
    int hint = 1;
    if (random.Range(0, 100) < 40) hint = 2;
    // The second draw overrides the first. Draws of 25 and 50 give hint 2, 25 and 7 give hint 3,
    // 70 and 50 give hint 1.
    if (random.Range(0, 100) <= 9) hint = 3;
    return hint;
}

void KVLeague::checkShowHint() {
    // Hidden before the choice, so a result of 0 leaves no old hint on screen.
    if (auto* holder = HintParent.get()) holder->setActive(false);
    const int hint = chooseHint();
    if (hint == 0) return;
    platform::Text* texts[] = {HintText1.get(), HintText2.get(), HintText3.get()};
    // Hints count from 1 and the array from 0, so one text at most is active.
    for (int i = 0; i < 3; ++i)
        if (texts[i]) texts[i]->gameObject().setActive(i + 1 == hint);
    if (auto* holder = HintParent.get()) holder->setActive(true);
}

void KVLeague::showCloseBtn() { startCoroutine(IEshowCloseBtn()); }

platform::Sequence KVLeague::IEshowCloseBtn() {
    co_await platform::waitSeconds(kCloseBtnDelay);
    // The reference is read after the wait, so a button that has gone by then is skipped.
    if (auto* btn = closeBtn.get()) btn->setActive(true);
}
