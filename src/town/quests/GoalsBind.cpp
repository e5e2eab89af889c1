// The town's goals and jobs plugged into the rest of the town: the hub's and the tabs'
// buttons, the top bar's target and achievement buttons, the badges that refresh the
// congress and the jobs, the tutorial's main target and the main target's working
// panels.
#include "knights/hire/KVHirePanel.h"
#include "knights/growth/KVKnightsUpPanel.h"
#include "platform/engine/engine.h"
#include "platform/engine/object.h"
#include "platform/ui/builder.h"
#include "shell/badges/KVRedDots.h"
#include "shell/tutorial/KVTutsController.h"
#include "shell/game/YWPlayerInfoController.h"
#include "town/scene/HomeSceneParts.h"
#include "town/quests/KVAchievementPanel.h"
#include "town/quests/KVCongressPanel.h"
#include "town/buildings/KVDecorationPanel.h"
#include "town/buildings/KVJobsPanel.h"
#include "town/quests/KVMainTarget.h"
#include "town/buildings/KVSingleJob.h"
#include "town/quests/KVTargetPanel.h"
#include "town/scene/ZNHomeHooks.h"
#include "town/scene/ZNHomeScene.h"

namespace ui = platform::ui;

namespace {
// Returns the first badge of the wanted type, or null when the scene has none, so callers must
// test the result.
template <class Badge> Badge* badgeOf(ZNHomeScene& home) {
    for (auto& dot : home.redDots)
        if (auto* b = dynamic_cast<Badge*>(dot.get())) return b;
    return nullptr;
}

void dotOn(KVBasicRedDotController& badge, platform::Object* button) {
    // A badge that already has a dot keeps it, so linking again does not stack a second dot on the
    // button.
    if (!button || badge.redDot) return;
    ui::Node dot = ui::Node(*button).child("RedDot").size(40, 40).anchor(1, 1).at(-10, -10);
    dot.image("Sprites/Home/red_dot");
    dot.active(false);
    badge.redDot = dot.object();
}

// Ties badges and panels to each other in both directions where both need it. Each panel and badge
// may be missing, and then just its own link is left out.
void linkBadges(HomeSceneParts& p, KVJobsPanel* jobs, KVCongressPanel* congress, KVTargetPanel* targets,
                KVAchievementPanel* achievements) {
    ZNHomeScene& home = p.home;
    platform::Object& canvas = p.canvas.object();
    if (auto* b = badgeOf<KVRedDotJobs>(home)) {
        // The dot is placed even when the jobs panel is missing, as it belongs to the button and
        // not to the panel.
        dotOn(*b, canvas.find("TabBar/DispatchButton"));
        if (jobs) {
            b->jobsPanel = jobs->gameObject();
            jobs->redDot = *b;
        }
    }
    if (auto* b = badgeOf<KVRedDotCongress>(home)) {
        dotOn(*b, canvas.find("League/CongressButton"));
        if (congress) {
            b->congressPanel = congress->gameObject();
            congress->congressRedDot = *b;
        }
    }
    // This badge only gets the congress panel to look at; no dot is made for it here.
    if (auto* b = badgeOf<KVRedDotLeague>(home); b && congress) b->congressPanel = congress->gameObject();
    // The congress and the target list share this one badge, so either can update it.
    if (auto* b = badgeOf<KVRedDotTarget>(home)) {
        if (congress) congress->targetRedDot = *b;
        if (targets) targets->redDotController = *b;
    }
    if (auto* b = badgeOf<KVRedDotAchievement>(home); b && achievements) achievements->redDotController = *b;
}

// Entries are told apart only by position: 0 hiring, 1 knight growth, 2 level select, 3 forge, 4
// decoration, 5 target list. Reordering them would send a goal to another screen. The lambdas keep
// a reference to the engine, so it must outlive the main target.
void linkMainTarget(platform::Engine& e, KVMainTarget& m) {
    m.scenes = {
        [&e] { KVHirePanel::open(e); },
        [&e] {
            if (auto* growth = KVKnightsUpPanel::find(e)) {
                // The tab is switched only if the panel really opened.
                if (KVKnightsUpPanel::open(e, 1)) growth->tap1BtnTapped();
            }
        },
        [&e] {
            if (auto* home = e.findObjectOfType<ZNHomeScene>()) home->openLevelSelect();
        },
        [&e] { ZNHomeHooks::of(e).forgePanel(); },
        [&e] { KVDecorationPanel::open(e); },
        [&e] { KVTargetPanel::open(e); },
    };
}
} // namespace

// Looks the panels up once and stores what it finds, so it has to run after they are built; a
// panel added later stays unlinked.
void linkTownGoals(HomeSceneParts& p) {
    platform::Engine& e = p.engine;
    auto* jobs = KVJobsPanel::find(e);
    auto* congress = KVCongressPanel::find(e);
    auto* targets = KVTargetPanel::find(e);
    auto* achievements = KVAchievementPanel::find(e);
    if (auto* bar = p.canvas.object().getComponentInChildren<YWPlayerInfoController>(true)) {
        if (achievements) bar->achievePanel = achievements->gameObject();
        if (targets) bar->targetPanel = targets->gameObject();
    }
    linkBadges(p, jobs, congress, targets, achievements);
    if (auto* m = KVMainTarget::find(e)) linkMainTarget(e, *m);
}

// The handlers bound here search for their panel when they are called, not now, so binding does
// not depend on the panels being built yet.
void bindTownGoals(platform::Engine& engine) {
    auto& home = ZNHomeHooks::of(engine);
    home.jobsPanel.bind([&engine] { KVJobsPanel::open(engine); });
    home.congressPanel.bind([&engine] { KVCongressPanel::open(engine); });
    auto& bar = YWPlayerInfoController::hooks(engine);
    bar.initAchievePanel.bind([&engine] {
        if (auto* panel = KVAchievementPanel::find(engine)) {
            // The list is filled before the scroll position is reset, so the reset applies to the
            // new content.
            panel->initAchievePanel();
            panel->resetScollViewPosition();
        }
    });
    bar.initTargetPanel.bind([&engine] {
        if (auto* panel = KVTargetPanel::find(engine)) {
            panel->initTargetPanel();
            panel->resetScollViewPosition();
        }
    });
    auto& dots = KVRedDotHooks::of(engine);
    // The badge hooks receive a plain object and find the component themselves. An object without
    // the expected component is ignored, or counts as not full.
    dots.initCongressPanel = [](platform::Object& panel) {
        if (auto* c = panel.getComponent<KVCongressPanel>()) c->initCongressPanel();
    };
    dots.jobsPanelFull = [](platform::Object& panel) {
        auto* jobs = panel.getComponent<KVJobsPanel>();
        return jobs && jobs->anyStoreFull();
    };
    dots.jobCellFull = [](platform::Object& cell) {
        auto* job = cell.getComponent<KVSingleJob>();
        return job && job->isFull();
    };
    dots.findJobCell = [](platform::Object& from) -> platform::Object* {
        // The search starts at the object itself and climbs through its parents, so a dot nested
        // inside a job cell finds that cell. Passing the root without a match gives null.
        for (platform::Object* o = &from; o; o = o->parent())
            if (o->getComponent<KVSingleJob>()) return o;
        return nullptr;
    };
    KVTutsHooks::of(engine).initMainTarget.bind([&engine] {
        if (auto* m = KVMainTarget::find(engine)) {
            // The bar is built hidden, so it is switched on here before the target is set up.
            if (auto* b = m->bar.get()) b->setActive(true);
            m->initMainTarget(false);
        }
    });
}
