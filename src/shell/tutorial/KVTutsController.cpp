// The first-run stages: which one is due on entry, and the chain of each, dialogue then
// sequence then the operation a step calls.
#include "shell/tutorial/KVTutsController.h"

#include "platform/engine/engine.h"
#include "platform/engine/log.h"
#include "platform/engine/object.h"
#include "platform/tween/tweens.h"
#include "platform/ui/graphic.h"
#include "platform/ui/scroll_rect.h"
#include "rules/ZNDataManager.h"
#include "shell/game/KVAndroidBackController.h"
#include "shell/badges/KVBasicRedDotController.h"
#include "shell/tutorial/KVHomeUIController.h"
#include "shell/tutorial/YWDialogManager.h"
#include "shell/tutorial/YWDialogsManager.h"
#include "shell/tutorial/YWPopoutIntro.h"
#include "shell/tutorial/YWTutsManager.h"
#include "shell/game/ZNGameManager.h"

// The hooks live in the engine's state, so the code that fills them and this controller see the
// same set.
KVTutsHooks& KVTutsHooks::of(platform::Engine& engine) { return engine.state<KVTutsHooks>(); }

KVTutsController* KVTutsController::Instance() {
    platform::Engine* e = platform::Engine::currentOrNull();
    return e ? static_cast<KVTutsController*>(e->singleton(platform::typeSlot<KVTutsController>())) : nullptr;
}

void KVTutsController::Awake() { engine().setSingleton(platform::typeSlot<KVTutsController>(), this); }

void KVTutsController::OnDestroy() {
    // Clears the slot just when it still holds this object, so a controller that registered later
    // is kept.
    if (Instance() == this) engine().setSingleton(platform::typeSlot<KVTutsController>(), nullptr);
}

void KVTutsController::Start() {
    const KVTutsHooks& hooks = KVTutsHooks::of(engine());
    // firstRunStages wins when both hooks are set, and its check goes on to the progress dialogues
    // by itself once no earlier stage is due.
    if (hooks.firstRunStages)
        checkTutDialoge();
    else if (hooks.progressStages)
        checkProgressDialogues();
}

// Starts the first stage whose saved flag is still 0, in the order hire, start game, decoration,
// house. Each stage returns at once, so one visit starts one of them, and the progress dialogues
// get their turn when none is due.
void KVTutsController::checkTutDialoge() {
    auto& dm = ZNDataManager::Instance();
    auto& s = *dm.settingData;
    if (s.tut_hire() == 0) {
        s.set_show7DaysActivity(true);
        s.set_show7Days0524(true);
        checkVersion();
        refreshTransformsShowState(true, false, false, false);
        s.set_enablePush(true);
        showDiaHirePart1();
        disableBackKey();
        return;
    }
    if (s.tut_start_game() == 0) {
        refreshTransformsShowState(true, false, false, false);
        showDiaStartGame();
        disableBackKey();
        return;
    }
    if (s.tut_deco() == 0) {
        refreshTransformsShowState(false, true, false, false);
        showDiaDecoPart1();
        disableBackKey();
        return;
    }
    // The house stage opens once kingdomLv() reaches kHouseKingdomLevel - 1. When it is due, each
    // way out of this block returns, so the progress dialogues wait for a later visit.
    if (dm.playerData->kingdomLv() + 1 >= kHouseKingdomLevel && s.tut_house() == 0) {
        platform::Ref<KVTutsController> self(this);
        auto& hooks = KVTutsHooks::of(engine());
        // A queue that accepts the tutorial takes over its start. Without a queue, or when it
        // answers false, the code below starts the opener itself.
        if (hooks.queueTownTutorial && hooks.queueTownTutorial("house tutorial", [self] {
                auto* t = self.get();
                // Tested again when the queue runs this: the controller may be gone or the stage
                // done by then, and an empty sequence is handed back.
                if (!t || ZNDataManager::Instance().settingData->tut_house() != 0) return platform::Sequence{};
                return t->IEHouseOpener1();
            }))
            return;
        // Never over a pending pop-out or an open panel: the next visit tries again.
        if (ZNGameManager::Instance().showPopoutHome || KVAndroidBackController::Instance().stackCount() > 0) return;
        startCoroutine(IEHouseOpener1());
        return;
    }
    checkProgressDialogues();
}

void KVTutsController::checkProgressDialogues() {
    auto& dm = ZNDataManager::Instance();
    auto& s = *dm.settingData;
    const int dimension = dm.GetDimension();
    const int best = dm.GetMaxPassLevel();
    // The flag is not set here but in showDiaRebornPart2, so a player who leaves before that part
    // gets this dialogue again.
    if (dimension == 0 && best >= kRebornLevel && s.tut_reborn() == 0) showDiaRebornPart1();
    if (dimension >= kEndingDimension && best >= kEndingLevel && s.tut_ending() == 0) {
        // Saved before the dialogue starts, so the ending is shown once even if it is cut short.
        s.set_tut_ending(1);
        showDiaEnding();
    }
}

// ---- dialogues and openers --------------------------------------------------------------

void KVTutsController::showDialog(const std::string& name, std::function<void()> onEnd) {
    KVHomeUIController* ui = uiController.get();
    YWDialogsManager* lists = dialogsManager.get();
    // The box is looked up under the dialogue layer each time, so without a layer there is no box
    // either.
    YWDialogManager* box = ui && ui->dialogLayer ? ui->dialogLayer->gameObject().getComponentInChildren<YWDialogManager>(true)
                                                 : nullptr;
    if (!box || !lists) {
        platform::logWarning("tutorial: no dialogue box for \"", name, "\"; went on without it");
        // The end callback runs even without a box. The chain hangs on it, so the next step still
        // opens.
        if (onEnd) onEnd();
        return;
    }
    ui->ShowDialogLayer();
    box->ShowDialogs(lists->get(name), name, {}, {}, [onEnd = std::move(onEnd)](YWDialogManager&) {
        if (onEnd) onEnd();
    });
}

std::function<void()> KVTutsController::hideLayer() {
    // Captures the layer's controller and not this object, so the layer can still be hidden after
    // this object is gone.
    platform::Ref<KVHomeUIController> ui = uiController;
    return [ui] {
        if (auto* u = ui.get()) u->HideDialogLayer();
    };
}

// Hands the named sequence to the highlight overlay. When the overlay or the list is missing, it
// logs a warning and returns false, with nothing started.
bool KVTutsController::startTut(const std::string& name) {
    YWPopoutIntro* overlay = popoutIntro.get();
    YWTutsManager* tuts = tutsManager.get();
    if (!overlay || !tuts) {
        platform::logWarning("tutorial: no highlight overlay for \"", name, "\"");
        return false;
    }
    overlay->StartTut(tuts->get(name));
    return true;
}

// The name and the callbacks are taken by value, because the coroutine goes on after the caller's
// arguments have ended. The order is fixed: hide the dialogue layer, wait, run before, start the
// sequence, run after.
platform::Sequence KVTutsController::IEOpen(std::string tut, bool hide, float wait, std::function<void()> before,
                                            std::function<void()> after) {
    if (hide)
        if (auto* ui = uiController.get()) ui->HideDialogLayer();
    co_await platform::waitSeconds(wait);
    if (before) before();
    startTut(tut);
    if (after) after();
}

// Callers pass false for hide when their own end callback has already hidden the layer.
void KVTutsController::open(const std::string& tut, bool hide) { startCoroutine(IEOpen(tut, hide, TIME)); }

void KVTutsController::disableBackKey() { KVAndroidBackController::Instance().enableBackBtn = false; }

void KVTutsController::moveContent(platform::ScrollRect* view, float x, float y, float seconds, bool keepY) {
    platform::Object* content = view ? view->content.get() : nullptr;
    if (!content) return;
    // With keepY the content keeps its present height and the y argument is ignored, so the move
    // is purely sideways.
    const platform::Vec2 from = platform::localPositionOf(*content);
    platform::tween::localMove(*content, {x, keepY ? from.y : y}, seconds);
}

// ---- the stages ---------------------------------------------------------------------------

void KVTutsController::showDiaHirePart1() {
    KVTutsHooks::of(engine()).refreshStoreGoods();
    // A dialogue can end after the scene has gone. The stages therefore capture a reference and
    // test it in the callback, where a raw this could dangle.
    platform::Ref<KVTutsController> self(this);
    showDialog("dialogs_hire_part1", [self] {
        if (auto* t = self.get()) t->open("tut_hire_part1");
    });
}

void KVTutsController::showDiaHirePart2() {
    platform::Ref<KVTutsController> self(this);
    showDialog("dialogs_hire_part2", [self] {
        if (auto* t = self.get()) t->open("tut_hire_part2");
    });
}

void KVTutsController::showDiaHirePart3() {
    platform::Ref<KVTutsController> self(this);
    showDialog("dialogs_hire_part3", [self] {
        if (auto* t = self.get()) t->open("tut_hire_part3");
    });
}

void KVTutsController::showDiaStartGame() {
    platform::Ref<KVTutsController> self(this);
    showDialog("dialogs_game_start", [self] {
        auto* t = self.get();
        if (!t) return;
        // The flag is saved as the before step, after the wait and just ahead of the highlight. A
        // player who leaves during the dialogue meets the same stage on the next entry.
        t->startCoroutine(t->IEOpen("tut_start_game", true, t->TIME,
                                    [] { ZNDataManager::Instance().settingData->set_tut_start_game(1); }));
    });
}

void KVTutsController::showDiaDecoPart1() {
    // tut_deco stays 0 through the whole decoration and training chain and becomes 1 in
    // IETargetOpener. Once that has happened, a late call does nothing here.
    if (ZNDataManager::Instance().settingData->tut_deco() != 0) return;
    platform::Ref<KVTutsController> self(this);
    showDialog("dialogs_deco_part1", [self] {
        if (auto* t = self.get()) t->open("tut_deco_part1");
    });
}

void KVTutsController::showDiaDecoPart2() {
    platform::Ref<KVTutsController> self(this);
    showDialog("dialogs_deco_part2", [self] {
        auto* t = self.get();
        if (!t) return;
        // mapMoveTip is set as the after step, so the highlight has been asked for by then.
        t->startCoroutine(t->IEOpen("tut_deco_part2", true, t->TIME, {},
                                    [] { ZNDataManager::Instance().playerData->set_mapMoveTip(true); }));
    });
}

void KVTutsController::showDiaDecoPart3() {
    // The targets are added first, so that the red dot and the guide sign are checked with them in
    // place.
    addNewPlayerTagets();
    if (auto* dot = targetRedDot.get()) dot->CheckRedDot();
    KVTutsHooks::of(engine()).checkGuideActiveSignState();
    platform::Ref<KVTutsController> self(this);
    showDialog("dialogs_deco_part3", [self] {
        auto* t = self.get();
        // The end may fire twice; the training chain starts once.
        if (!t || t->isProccessingNewTarget) return;
        t->isProccessingNewTarget = true;
        // Hidden here, after the repeat test, so a second end callback does not touch the layer;
        // open gets false for that reason.
        if (auto* ui = t->uiController.get()) ui->HideDialogLayer();
        t->open("tut_train_part1", false);
    });
}

void KVTutsController::showDiaTrain1() {
    refreshTransformsShowState(false, false, false, true);
    platform::Ref<KVTutsController> self(this);
    // The hide action is made before the dialogue starts and needs no controller, so the layer
    // goes away even if self is empty by the end.
    auto hide = hideLayer();
    showDialog("dialogs_train1", [self, hide] {
        hide();
        if (auto* t = self.get()) t->open("tut_train_part2", false);
    });
}

void KVTutsController::showDiaTrain2() {
    platform::Ref<KVTutsController> self(this);
    auto hide = hideLayer();
    showDialog("dialogs_train2", [self, hide] {
        hide();
        if (auto* t = self.get()) t->open("tut_train_part3", false);
    });
}

void KVTutsController::showDiaTrain3() {
    // The same guard as in showDiaDecoPart1: after tut_deco is saved, the target opener must not
    // run a second time.
    if (ZNDataManager::Instance().settingData->tut_deco() != 0) return;
    platform::Ref<KVTutsController> self(this);
    auto hide = hideLayer();
    showDialog("dialogs_train3", [self, hide] {
        hide();
        if (auto* t = self.get()) t->startCoroutine(t->IETargetOpener());
    });
}

platform::Sequence KVTutsController::IETargetOpener() {
    refreshTransformsShowState(false, false, true, false);
    co_await platform::waitSeconds(TIME);
    // This one flag closes the stage for the decoration and training parts together. Leaving at
    // any point before it makes the next entry begin again at showDiaDecoPart1.
    ZNDataManager::Instance().settingData->set_tut_deco(1);
    startTut("tut_target");
}

void KVTutsController::showDiaTarget() {
    platform::Ref<KVTutsController> self(this);
    showDialog("dialogs_target", [self] {
        auto* t = self.get();
        if (!t) return;
        t->refreshTransformsShowState(false, false, false, true);
        if (auto* ui = t->uiController.get()) ui->HideDialogLayer();
        // Brings the home view back to its origin in 0.3 seconds, while the dialogue layer fades
        // out over the same time.
        t->moveContent(t->scrollRectHome.get(), 0, 0, 0.3f);
        t->disableBackKey();
    });
}

// Brings the field button into view, through the town map's hook if there is one and otherwise by
// scrolling the home view. The wait equals the 0.7 seconds of the move, so the highlight opens on
// a view that has come to rest.
platform::Sequence KVTutsController::IEHouseOpener1() {
    if (auto& show = KVTutsHooks::of(engine()).showOnTownMap)
        show("FieldButton", 0.7f);
    else
        moveContent(scrollRectHome.get(), 1030, 0, 0.7f);
    co_await platform::waitSeconds(0.7f);
    startTut("tut_house_part1");
}

platform::Sequence KVTutsController::IEHouseOpener2() {
    // The y of 0 has no effect here, since the last argument keeps the current height.
    moveContent(scrollRectField.get(), -200, 0, 0.5f, true);
    co_await platform::waitSeconds(0.5f);
    startTut("tut_house_part2");
    // The house stage counts as done from part 2 on. Leaving after part 1 brings the opener back
    // on a later visit, leaving during part 3 does not.
    ZNDataManager::Instance().settingData->set_tut_house(1);
}

void KVTutsController::showTutHousePart2() { startCoroutine(IEHouseOpener2()); }
void KVTutsController::showTutHousePart3() { startTut("tut_house_part3"); }

void KVTutsController::hutTutEnd() {
    auto& s = *ZNDataManager::Instance().settingData;
    s.set_EnterTimeHUT(s.EnterTimeHUT() - 1);
}

void KVTutsController::showDiaRebornPart1() {
    platform::Ref<KVTutsController> self(this);
    showDialog("dialogs_pass100_part1", [self] {
        auto* t = self.get();
        if (!t) return;
        KVTutsHooks::of(t->engine()).activateRelicDoor();
        // The map move takes TIME, the same span that open waits, so the highlight follows when
        // the move is over.
        if (auto& show = KVTutsHooks::of(t->engine()).showOnTownMap) show("RelicButton", t->TIME);
        t->open("tut_reborn");
    });
}

void KVTutsController::showDiaRebornPart2() {
    // Saved before the closing dialogue, so checkProgressDialogues does not begin this stage again
    // if the dialogue is interrupted.
    ZNDataManager::Instance().settingData->set_tut_reborn(1);
    showDialog("dialogs_pass100_part2", hideLayer());
}

// Sets no flag itself; checkProgressDialogues saves tut_ending before it calls this.
void KVTutsController::showDiaEnding() { showDialog("dialogs_9reborn_ending", hideLayer()); }
