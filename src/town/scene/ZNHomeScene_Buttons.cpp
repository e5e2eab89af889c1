// The town's buttons and its tab bar: each checks its feature's kingdom-level gate, marks
// the feature's lock seen, sends its click event and opens its panel.
#include "platform/engine/engine.h"
#include "platform/engine/object.h"
#include "platform/services/services.h"
#include "platform/ui/graphic.h"
#include "platform/ui/selectable.h"
#include "rules/ZNDataManager.h"
#include "shell/game/HXKingdomGate.h"
#include "shell/badges/KVBasicRedDotController.h"
#include "shell/badges/KVRedDots.h"
#include "shell/popouts/UIEffectManager.h"
#include "shell/popouts/YWPopoutController.h"
#include "shell/game/ZNGameManager.h"
#include "town/buildings/KVLeague.h"
#include "town/scene/ZNHomeHooks.h"
#include "town/scene/ZNHomeScene.h"
#include "town/levels/ZNLevelSelect.h"
#if VANTORELS_DEV_TOOLS
#include "shell/game/KVDebugManager.h"
#endif

using Gate = HXKingdomGate::Feature;

namespace {
// Lock icons of the gated buttons.
constexpr int kJobsLock = 0, kForgeLock = 1, kFieldLock = 2, kTempleLock = 9, kWakeLock = 15, kPromoteLock = 16;
// Slots in the settings' newTuts list, a separate numbering from the lock icons above.
constexpr int kFieldTut = 2, kTempleTut = 6;

void openScaled(platform::Object* panel) {
    if (!panel) return;
    // Set to full size before the fade, so the panel shows at scale 1 whatever scale it was left
    // at.
    panel->transform.localScale = {1, 1};
    UIEffectManager::Instance().showAnimFadeIn(*panel);
}

// Sets a one-time tutorial flag; true the first time.
bool firstTime(int flag) {
    auto& settings = *ZNDataManager::Instance().settingData;
    auto& tuts = settings.newTuts;
    // A missing list, or one too short for the slot, answers false like a flag already set: the
    // tutorial is skipped and nothing is read out of bounds. Slot 6 needs a list of at least 7.
    if (!tuts || size_t(flag) >= tuts->size() || (*tuts)[size_t(flag)]) return false;
    (*tuts)[size_t(flag)] = true;
    // The flag is set before the caller opens the tutorial, so one cut short does not start again.
    settings.Set_newTuts();
    return true;
}
} // namespace

// Expects the analytics service to be present; it is used without a null check.
void ZNHomeScene::clickEvent(const char* label) { engine().services().analytics->event("ClickEvent", label); }

void ZNHomeScene::highlightTab(platform::Button* tab) {
    // With a null tab, or a button outside this list, all five fall back to the default look.
    // Unset buttons and buttons without an image are passed over.
    for (platform::Button* b : {leagueBtn.get(), storeBtn.get(), dispatchBtn.get(), forgeBtn.get(), taskBtn.get()})
        if (b)
            if (auto* img = b->gameObject().getComponent<platform::Image>()) img->sprite = b == tab ? selectBtn : defaultBtn;
}

void ZNHomeScene::GameStartBtnTapped() {
    clickEvent("EvilTower");
    openLevelSelect();
}

void ZNHomeScene::openLevelSelect() {
    ZNLevelSelect* select = levelSelect.get();
    if (!select) return;
    UIEffectManager::Instance().showAnimFadeIn(select->gameObject());
    // The list is filled after the panel starts to fade in, and its scroll position is reset last,
    // once the entries are there.
    select->initLevelSelect();
    if (auto* badge = select->reddotController.get()) badge->CheckRedDot();
    select->resetScollViewPosition(0.1f);
}

void ZNHomeScene::LeagueBtnTapped() {
    highlightTab(leagueBtn.get());
    clickEvent("League");
    // Switched off for half a second, so a double tap cannot open the hub twice.
    if (auto* b = leagueBtn.get()) b->interactable = false;
    KVLeague* hub = leaguePanel.get();
    if (hub) {
        // Hidden while the hub opens; showCloseBtn takes care of bringing it back.
        if (auto* close = hub->closeBtn.get()) close->setActive(false);
        openScaled(&hub->gameObject());
        hub->showCloseBtn();
    }
    // Called outside the hub test: without a hub the button would otherwise stay disabled for
    // good.
    enbaleLeagueBtn();
    if (hub) {
        hub->showEmployers();
        hub->checkShowHint();
    }
}

void ZNHomeScene::enbaleLeagueBtn() { startCoroutine(IEenbaleLeagueBtn()); }

platform::Sequence ZNHomeScene::IEenbaleLeagueBtn() {
    co_await platform::waitSeconds(0.5f);
    if (auto* b = leagueBtn.get()) b->interactable = true;
}

void ZNHomeScene::storeBtnTappped() {
    highlightTab(storeBtn.get());
    // No gate here: the store opens at any kingdom level.
    clickEvent("Store");
    ZNHomeHooks::of(engine()).storePanel();
}

void ZNHomeScene::dispatchBtnTapped() {
    // Highlight and click event come before the gate, so a tap on the locked feature still moves
    // the tab highlight and is counted. The forge button works the same way.
    highlightTab(dispatchBtn.get());
    clickEvent("Jobs");
    if (!HXKingdomGate::check(Gate::Jobs)) return;
    HXKingdomGate::markSeen(kJobsLock);
    ZNHomeHooks::of(engine()).jobsPanel();
}

void ZNHomeScene::ForgeBtnTapped() {
    highlightTab(forgeBtn.get());
    clickEvent("Forge");
    if (!HXKingdomGate::check(Gate::Forge)) return;
    HXKingdomGate::markSeen(kForgeLock);
    ZNHomeHooks::of(engine()).forgePanel();
}

// The field tutorial waits while the house tutorial is due (from level 4 on).
void ZNHomeScene::fieldBtnTappped() {
    // Here the gate comes first, unlike the jobs and forge tabs, so a locked tap sends no event.
    if (!HXKingdomGate::check(Gate::Field)) return;
    clickEvent("Field");
    HXKingdomGate::markSeen(kFieldLock);
    auto& hooks = ZNHomeHooks::of(engine());
    hooks.fieldPanel();
    for (auto& dot : redDots)
        if (auto* field = dynamic_cast<KVRedDotField*>(dot.get())) field->hideRedDot();
    auto& settings = *ZNDataManager::Instance().settingData;
    // Returns before firstTime is asked, so the field tutorial's flag is not used up and it can
    // still come on a later visit. At level 4 with tut_house at 0 the tutorial waits; at level 3,
    // or with tut_house set, it may show now.
    if (HXKingdomGate::kingdomLevel() >= 4 && settings.tut_house() == 0) return;
    if (firstTime(kFieldTut)) hooks.showTutField();
}

void ZNHomeScene::wakeBtnTapped() {
    if (!HXKingdomGate::check(Gate::Awakening)) return;
    HXKingdomGate::markSeen(kWakeLock);
    // Awakening and promotion share one improvement screen, and the number passed picks the tab.
    ZNHomeHooks::of(engine()).knightImprovePanel(ZNHomeHooks::kAwakeningTab);
}

void ZNHomeScene::promoteBtnTapped() {
    if (!HXKingdomGate::check(Gate::Promotion)) return;
    HXKingdomGate::markSeen(kPromoteLock);
    ZNHomeHooks::of(engine()).knightImprovePanel(ZNHomeHooks::kPromotionTab);
}

void ZNHomeScene::replaceBtnTapped() { ZNHomeHooks::of(engine()).replacePanel(); }

// Marked seen only once the gate passes, like every gated button: a tap while locked
// must not use up the badge the temple shows when it opens.
void ZNHomeScene::skillTempleBtnTapped() {
    if (!HXKingdomGate::check(Gate::SkillTemple)) return;
    HXKingdomGate::markSeen(kTempleLock);
    auto& hooks = ZNHomeHooks::of(engine());
    // The panel opens first, so the tutorial that may follow finds the temple on screen.
    hooks.skillTemple();
    if (firstTime(kTempleTut)) hooks.showTutSkillTemple();
}

void ZNHomeScene::signUpBtnTappped() {
    // Only taps are counted: the automatic sign-in offer of checkLoginDays calls the hook directly
    // and sends no click event.
    clickEvent("SignUp");
    ZNHomeHooks::of(engine()).signUpBtnTappped(*this);
}

// Has no gate, lock mark or click event of its own.
void ZNHomeScene::RelicBtnTapped() { openScaled(relicUpgradePanel.get()); }

void ZNHomeScene::targetBtnTapped() { highlightTab(forgeBtn.get()); }

// The answer is dropped: no panel is opened here whichever way the gate stands.
void ZNHomeScene::popWillOpenMsg() { HXKingdomGate::check(Gate::City); }

void ZNHomeScene::FutureBtn1Tapped() {
    YWPopoutController::CreatePopoutMessage(ZNGameManager::T("C5_InBuildHint"), 901);
}

void ZNHomeScene::refreshDoubleCoin() { ZNHomeHooks::of(engine()).refreshDoubleCoin(*this); }

#if VANTORELS_DEV_TOOLS
void ZNHomeScene::clearDataBtnTapped() {
    using Alert = YWPopoutController::PopoutWindowAlertType;
    using Answer = YWPopoutController::PopoutWindowAlertActionType;
    YWPopoutController::CreatePopoutAlert(
        "", ZNGameManager::T("ClearDataConfirm"), 901, true, Alert::ConfrimOrCancel,
        [](YWPopoutController& popout, Answer a) {
            // Any other answer leaves the data alone. The callback captures nothing and takes the
            // engine from the alert, so it does not depend on this scene.
            if (a == Answer::OnConfirm) KVDebugManager::clearSavedData(popout.engine());
        },
        "con");
}
#endif
