// The town's first-run guidance: the dialogue box, the highlight overlay, the dialogue
// and sequence tables, the tutorial controller with what it shows and hides per stage,
// and the links from the town's screens to the tutorials they start.
#include "foundations/ResourceTable.h"
#include "platform/engine/engine.h"
#include "platform/engine/object.h"
#include "rules/ZNDataManager.h"
#include "shell/tutorial/KVHomeUIController.h"
#include "shell/badges/KVRedDots.h"
#include "shell/tutorial/KVTutsController.h"
#include "shell/tutorial/YWDialogBuild.h"
#include "shell/tutorial/YWDialogManager.h"
#include "shell/tutorial/YWDialogsManager.h"
#include "shell/tutorial/YWPopoutIntro.h"
#include "shell/tutorial/YWTutsManager.h"
#include "knights/growth/KVKnightsUpPanel.h"
#include "knights/growth/KVStarUpPanel.h"
#include "town/scene/HomeSceneParts.h"
#include "town/mines/KVDispatchPanel.h"
#include "town/rebirth/KVElfStorePanel.h"
#include "town/buildings/KVLeague.h"
#include "town/rebirth/KVRebornInfo.h"
#include "town/levels/KVSingleLevelItem.h"
#include "town/scene/ZNHomeHooks.h"
#include "town/scene/ZNHomeScene.h"
#include "town/levels/ZNLevelSelect.h"
#include "town/rebirth/ZNReactiveDoor.h"

namespace {
// A path the canvas lacks is skipped without a log line, so renaming a button quietly drops it
// from its stage's list.
void addObject(std::vector<platform::Ref<platform::Object>>& list, platform::Object& canvas, const char* path) {
    if (platform::Object* o = canvas.find(path)) list.emplace_back(*o);
}

// Paths are looked up once, here, so the buttons must already be on the canvas. The lists overlap:
// the league button is in both the hire and the deco list, the task button in both the hide-all
// and the target list, so one button can answer to two stages.
void linkStageObjects(KVTutsController& tuts, platform::Object& canvas) {
    // Hidden during the hire and start stages, back with the first training dialogue.
    for (const char* path : {"TabBar/StoreButton", "TabBar/DispatchButton", "TabBar/ForgeButton", "TabBar/TaskButton"})
        addObject(tuts.transformsHideAll, canvas, path);
    addObject(tuts.transformsHideHire, canvas, "TabBar/LeagueButton");
    addObject(tuts.transformsHideHire, canvas, "StartButton");
    addObject(tuts.transformsHideDeco, canvas, "TabBar/LeagueButton");
    addObject(tuts.transformsHideTarget, canvas, "TabBar/TaskButton");
}

// Steps that point at the town while the guild hall lies over it: the targets button
// is uncovered (and shown, a stage early) before its step, and the hall opens again for
// the training yard's.
void registerTownSteps(YWTutsManager& manager, ZNHomeScene& home, KVTutsController& tuts) {
    // The operations run long after this function returns, so they capture refs and check them on
    // each run instead of holding the plain references.
    platform::Ref<ZNHomeScene> town(home);
    platform::Ref<KVTutsController> stages(tuts);
    manager.registerOperation("uncoverTargetButton", [town, stages] {
        // The refresh comes before the hall closes, so the button's state is already set when it
        // is uncovered.
        if (auto* t = stages.get()) t->refreshTransformsShowState(false, false, true, false);
        // A hall that is already closed, or a town that is gone, makes this part a no-op.
        if (KVLeague* hall = town ? town->leaguePanel.get() : nullptr; hall && hall->gameObject().activeSelf())
            hall->closeBtnTapped();
    });
    manager.registerOperation("openGuildHall", [town] {
        ZNHomeScene* h = town.get();
        KVLeague* hall = h ? h->leaguePanel.get() : nullptr;
        // Opens only a closed hall, so repeating the step does not tap again. h needs no check of
        // its own: hall is null whenever h is.
        if (hall && !hall->gameObject().activeSelf()) h->LeagueBtnTapped();
    });
}
} // namespace

// Copies the home scene's scroll rect, level list and red dots as they are now, so those must be
// set before this runs. The dialogue box and overlay come first because the home scene and the
// controller are then pointed at them.
void buildTutorial(HomeSceneParts& p) {
    ZNHomeScene& home = p.home;
    YWDialogManager& box = buildDialogBox(p.engine);
    YWPopoutIntro& overlay = buildPopoutIntro(p.engine);
    KVHomeUIController* ui = p.engine.findObjectOfType<KVHomeUIController>(true);
    // Without a UI controller only its two links, here and below, are skipped; the rest is still
    // built.
    if (ui) ui->dialogLayer = dialogLayerOf(box);
    home.dialogManager = dialogLayerOf(box).gameObject();
    home.popoutIntro = overlay.gameObject();

    // The dialogue table, the sequence manager and the controller sit on one object and so share
    // its lifetime.
    platform::Object& holder = p.engine.createObject("TutsController");
    auto& dialogs = holder.addComponent<YWDialogsManager>();
    auto& tutsManager = holder.addComponent<YWTutsManager>();
    dialogs.load(ZNDataManager::Instance().ReadFromCSV("dialogs"));
    tutsManager.load(ZNDataManager::Instance().ReadFromCSV("tuts"));
    auto& tuts = holder.addComponent<KVTutsController>();
    tutsManager.TutsController = tuts;
    tuts.registerOperations(tutsManager);
    if (ui) tuts.uiController = *ui;
    tuts.popoutIntro = overlay;
    tuts.tutsManager = tutsManager;
    tuts.dialogsManager = dialogs;
    tuts.scrollRectHome = home.scrollRectHome;
    if (ZNLevelSelect* select = home.levelSelect.get()) tuts.levelContent = select->content;
    // The cast yields null for an empty ref or another kind of dot, which skips it; if several
    // match, the last one stays.
    for (auto& dot : home.redDots)
        if (dynamic_cast<KVRedDotTarget*>(dot.get())) tuts.targetRedDot = dot;
    linkStageObjects(tuts, p.canvas.object());
    registerTownSteps(tutsManager, home, tuts);
}

namespace {

// The growth panel's first visits and the altar's badge grant reach the open star-up tab.
template <class Controller>
void bindGrowthTutorials(platform::Engine& engine, Controller controller) {
    // Each hook keeps its own copy of the callable and asks it for the controller when fired, so
    // binding may happen before a controller exists.
    auto& growth = KVKnightsUpPanel::hooks(engine);
    growth.showDiaAltar.bind([controller] {
        if (auto* t = controller()) t->showDiaAltar();
    });
    growth.showTutWake.bind([controller] {
        if (auto* t = controller()) t->showTutWake();
    });
    growth.showTutPromote.bind([controller] {
        if (auto* t = controller()) t->showTutPromote();
    });
    growth.showDiaTrain3.bind([controller] {
        if (auto* t = controller()) t->showDiaTrain3();
    });
    // Does not go through the controller, so firstRunStages has no say here; with no panel found
    // the number is dropped.
    KVTutsHooks::of(engine).setupStarUpBadge.bind([&engine](int starNum) {
        if (auto* panel = engine.findObjectOfType<KVStarUpPanel>()) panel->setupBadgeByCurrStarNum(starNum);
    });
}

}  // namespace

// The town's side of the tutorial, bound once per run: what the stages reach in the
// town, and the town's screens that start a tutorial of their own.
void bindTownTutorials(platform::Engine& engine) {
    // The hooks capture the engine by reference, so it must outlive them. Scene objects are looked
    // up anew on each call, so a rebuilt town is found without binding again.
    auto& hooks = KVTutsHooks::of(engine);
    hooks.checkGuideActiveSignState.bind([&engine] {
        if (auto* home = engine.findObjectOfType<ZNHomeScene>()) home->checkGuideActiveSignState();
    });
    hooks.activateRelicDoor.bind([&engine] {
        if (auto* door = engine.findObjectOfType<ZNReactiveDoor>(true)) {
            // The flag goes first so that the refresh runs with it already set.
            door->isDoorActive = true;
            door->refreshDoorState();
        }
    });
    hooks.levelEntries = [&engine] {
        std::vector<platform::Object*> entries;
        auto* home = engine.findObjectOfType<ZNHomeScene>();
        ZNLevelSelect* select = home ? home->levelSelect.get() : nullptr;
        if (!select) return entries;
        // Empty items are left out, so positions can shift: items A, empty, C return A, C, with C
        // at index 1 rather than 2. The raw pointers last only as long as the items do.
        for (auto& item : select->levelItems)
            if (KVSingleLevelItem* i = item.get()) entries.push_back(&i->gameObject());
        return entries;
    };
    hooks.showOnTownMap = [&engine](const std::string& place, float seconds) {
        if (auto* town = engine.findObjectOfType<ZNHomeScene>()) town->scrollMapTo(place, seconds);
    };
    // False means there was no town and nothing was queued; true means only that the tutorial was
    // handed to the queue, not that it has played.
    hooks.queueTownTutorial = [&engine](std::string name, std::function<platform::Sequence()> run) {
        auto* town = engine.findObjectOfType<ZNHomeScene>();
        if (!town) return false;
        town->queueOffer(ZNHomeScene::OfferKind::Tutorial, std::move(name), std::move(run));
        return true;
    };
    // Evaluated at each firing, so a change of firstRunStages takes effect at once. While it is
    // off this gives null, and every hook that asks through it does nothing.
    auto controller = [&engine]() -> KVTutsController* {
        return KVTutsHooks::of(engine).firstRunStages ? KVTutsController::Instance() : nullptr;
    };
    auto& home = ZNHomeHooks::of(engine);
    home.showTutField.bind([controller] {
        if (auto* t = controller()) t->showTutField();
    });
    home.showTutSkillTemple.bind([controller] {
        if (auto* t = controller()) t->showTutSkillTemple();
    });
    auto& store = KVElfStoreHooks::of(engine);
    store.showTutSpecialItem.bind([controller] {
        if (auto* t = controller()) t->showTutSpecialItem();
    });
    store.showTutDimensionAltar.bind([controller] {
        if (auto* t = controller()) t->showTutDimensionAltar();
    });
    // Passes on whatever sequence name the caller gives, unlike the jobs hook below, whose name is
    // fixed.
    KVRebornInfoHooks::of(engine).startHighlight.bind([controller](const std::string& name) {
        if (auto* t = controller()) t->startTut(name);
    });
    KVDispatchPanel::hooks(engine).tut_jobs.bind([controller] {
        if (auto* t = controller()) t->startTut("tut_jobs");
    });
    ZNLevelSelectHooks::of(engine).showTutSelectChapter.bind([controller] {
        if (auto* t = controller()) t->showTutSelectChapter();
    });
    bindGrowthTutorials(engine, controller);
}
