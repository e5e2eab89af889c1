// Every scene and every panel of the town, in each language, on a fresh and on a late save,
// looked at by the layout audit (support/layout_audit.h). A finding that is not in
// layout_allow.txt fails the run; scripts/check-layout prints them all for people.
//
// Panels open three ways: by the game's own opening call where the panel needs one (so
// it shows its data), by a tap on each button of the bare town (the way a player opens
// them), and, for any panel left over, by the standard fade-in.
#include "items/KVBagPanel.h"
#include "items/KVForgePanel.h"
#include "items/KVStorePanel.h"
#include "knights/hire/KVHirePanel.h"
#include "knights/roster/KVIllustarionPanel.h"
#include "knights/roster/KVKnightManagePanel.h"
#include "knights/growth/KVKnightsUpPanel.h"
#include "knights/roster/KVReplaceKnight.h"
#include "knights/roster/ZNHeroSelect.h"
#include "platform/engine/engine.h"
#include "platform/ui/builder.h"
#include "platform/ui/graphic.h"
#include "platform/ui/selectable.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_system.h"
#include "rules/ZNDataManager.h"
#include "shell/game/KVAndroidBackController.h"
#include "shell/popouts/UIEffectManager.h"
#include "shell/popouts/YWPopoutController.h"
#include "shell/game/ZNGameManager.h"
#include "shop/purchases/KVPurchasePanel.h"
#include "shop/offers/KVRebatePanel.h"
#include "shop/offers/KVSalePanel.h"
#include "skills/temple/KVSkillTemple.h"
#include "support/layout_audit.h"
#include "support/play_world.h"
#include "town/quests/FightingTavernPanel.h"
#include "town/quests/KVCongressPanel.h"
#include "town/buildings/KVDecorationPanel.h"
#include "town/mines/KVDispatchPanel.h"
#include "town/field/KVFieldPanel.h"
#include "town/buildings/KVJobsPanel.h"
#include "town/rewards/KVSignUpPanel.h"
#include "town/quests/KVTargetPanel.h"
#include "town/quests/ShadowHallPanel.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <functional>
#include <iostream>
#include <map>
#include <set>
#include <sstream>

namespace {
using platform::Object;

// Walks the game's scenes and town panels through the layout audit, in each language and with a
// fresh and a late save. A Run holds the state of one such walk: scenes() goes first, then
// panels(), and both hand their findings to note(), which drops repeats. Each panel opens in a
// town of its own, so that what its opening added can be told apart. The paths opened on the way
// decide which panels still need the plain fade-in at the end. audit() then holds the findings
// against the allow list, and two smaller tests try the auditor and the list themselves.
const char* const kLanguages[] = {"English", "Chinese (Simplified)", "Chinese (Traditional)"};

// A kingdom far down the road: lessons done, chapters passed, a full purse and a roster.
void makeLate() {
    auto& dm = ZNDataManager::Instance();
    auto& s = *dm.settingData;
    // Goes through the setters as member pointers, so a further lesson needs just one more entry
    // in this list.
    for (auto set : {&GDESettingData::set_tut_altar, &GDESettingData::set_tut_deco, &GDESettingData::set_tut_ending,
                     &GDESettingData::set_tut_forge, &GDESettingData::set_tut_hire, &GDESettingData::set_tut_house,
                     &GDESettingData::set_tut_introCIRCUS, &GDESettingData::set_tut_introHUT,
                     &GDESettingData::set_tut_introMOUNTAIN, &GDESettingData::set_tut_jobs,
                     &GDESettingData::set_tut_reborn, &GDESettingData::set_tut_reborn_enter_congress,
                     &GDESettingData::set_tut_start_game})
        (s.*set)(1);
    s.set_Intro_Help(1);
    s.set_FirstTimeShowRelicStore(1);
    s.set_FirstTimeShowShare(1);
    dm.SetDimension(1); // reborn once: the elf store and the rides are open
    auto& p = *dm.playerData;
    p.set_SumMaxPassLevel(160);
    p.set_maxPassLevel(160);
    p.set_newBestLevel(160);
    p.set_lastPassLevel(160);
    p.set_kingdomLv(18);
    // Given as text because 4200000000 is beyond a 32-bit int, which ends at 2147483647.
    dm.SetCoin(Number("4200000000"));
    dm.addMaterial(10001, 20); // something in the bag to look at
    // ChangeGem is given a difference, not a total: with 300 gems in hand it gets 24700, which
    // brings the purse to 25000.
    dm.ChangeGem(25000 - dm.GetGem());
    int id = 5;
    // The ids run 5, 20005, 40005, 60005, 80005 and 100005, which makes the second argument 1, 2,
    // 3, 4, 5 and then 1 again. A key of its own for each knight gives the hash code it is owned
    // under.
    for (const char* key : {"late/a", "late/b", "late/c", "late/d", "late/e", "late/f"}) {
        dm.setHeroOwned(id, id % 100000 / 20000 + 1, Number(0), dm.getKnightUniqHashcode(key), "knight", Number(100), 0);
        id += 20000;
    }
}

// The layers shown now: every shown root and every shown child of a root canvas.
std::vector<Object*> shownLayers(platform::Engine& e) {
    std::vector<Object*> out;
    auto scan = [&](const std::vector<Object*>& roots) {
        for (Object* r : roots) {
            if (!r->activeInHierarchy()) continue;
            out.push_back(r);
            // Goes one level down, and for canvases alone: their direct children are the panels,
            // and anything deeper belongs to its panel.
            if (r->getComponent<platform::Canvas>())
                for (auto& c : r->children())
                    if (c->activeInHierarchy()) out.push_back(c.get());
        }
    };
    for (auto* s : e.scenes().loadedScenes())
        scan(s->rootObjects());
    // The survivors are kept apart from the loaded scenes, so they need a scan of their own or
    // their layers would be missed.
    scan(e.scenes().survivors().rootObjects());
    return out;
}

// What an opening put on the screen: the layers shown now that were not `before`.
std::vector<Object*> newLayers(platform::Engine& e, const std::set<Object*>& before) {
    // The addresses in `before` are compared and never followed, since an opening may have
    // destroyed some of those objects.
    std::vector<Object*> out;
    for (Object* o : shownLayers(e))
        if (!before.count(o)) {
            // A new canvas child is a panel; a new root canvas is audited whole.
            bool parentNew = o->parent() && !before.count(o->parent()) && o->parent()->parent() == nullptr;
            // A new root canvas with three shown children gives one entry, the canvas; listing the
            // children too would audit them twice. A new child of a canvas that was already there
            // is listed itself.
            if (!parentNew || !o->parent()->getComponent<platform::Canvas>()) out.push_back(o);
        }
    return out;
}

// One walk in one language on one kind of save. The findings, keys and opened paths grow across
// all its worlds, while the worlds themselves are made and dropped screen by screen.
struct Run {
    std::string language;
    bool late;
    std::vector<std::pair<std::string, LayoutFinding>> findings; // screen, finding
    std::set<std::string> keys;
    std::set<std::string> opened; // the panels some way opened

    // The key leaves out the screen, so a fault seen on several screens is kept once, under the
    // screen that showed it first.
    void note(const std::string& screen, std::vector<LayoutFinding> found) {
        for (auto& f : found)
            if (keys.insert(f.key()).second) findings.emplace_back(screen, std::move(f));
    }

    std::unique_ptr<PlayWorld> world() {
        auto w = std::make_unique<PlayWorld>();
        // The language is set before the late save is made and before a scene loads, so both start
        // out in it.
        w->engine().localization().setCurrentLanguage(language);
        if (late) makeLate();
        return w;
    }

    // Sets the language again after the time has passed, so a change the game made meanwhile does
    // not reach the audit.
    void settle(PlayWorld& w, float seconds) {
        w.advance(seconds);
        w.engine().localization().setCurrentLanguage(language);
    }

    // Opens the town afresh, so no panel opened before leaves anything behind.
    std::unique_ptr<PlayWorld> town() {
        auto w = world();
        w->load("HomeScene");
        settle(*w, 1.5f);
        // The offers that open by themselves on arrival, one after another, are audited
        // with the scene; the panels are opened with them put away, as a player would.
        for (int round = 0, quiet = 0; round < 12 && quiet < 2; ++round) {
            // Collected afresh in each round, and in full before any click, because a click can
            // close popouts or bring up new ones.
            std::vector<std::string> paths;
            for (auto* p : w->engine().findObjectsOfType<YWPopoutController>())
                for (auto* b : {p->confirmButton.get(), p->okayButton.get()})
                    if (b && b->gameObject().activeInHierarchy()) paths.push_back(b->gameObject().path());
            if (w->shows("HomeCanvas/ChargeGiftPanel/CloseButton")) paths.push_back("HomeCanvas/ChargeGiftPanel/CloseButton");
            for (auto& path : paths)
                if (w->shows(path)) w->engine().find(path)->getComponent<platform::Button>()->click();
            // There may be no back controller yet, so it is asked for without counting on one; a
            // null means nothing is stacked.
            auto* back = KVAndroidBackController::InstanceIfExists();
            const bool stacked = back && !back->popStacks.empty();
            if (paths.empty() && stacked) {
                w->advance(0.5f); // the back key's cool-down
                w->pressBack();
            }
            // Two empty rounds in a row are needed, as the next offer may take a moment to open.
            // An offer in rounds 0 and 2 gives quiet 0, 1, 0, 1, 2, and the loop ends after round
            // 4. Twelve rounds are the limit, so an offer that keeps returning cannot hang the
            // run.
            quiet = paths.empty() && !stacked ? quiet + 1 : 0;
            settle(*w, 1);
        }
        return w;
    }

    void scenes() {
        // A new world for each scene keeps one scene's state out of the next; names this build
        // does not have are skipped.
        for (const char* scene : {"Logo", "begin", "Open", "new", "YWLoadScene", "HomeScene", "GameScene"}) {
            auto w = world();
            if (!w->engine().scenes().hasScene(scene)) continue;
            w->load(scene);
            settle(*w, 2.5f);
            if (w->activeScene() != scene) continue; // moved on by itself: audited under its own name
            note(scene, auditLayout(w->engine()));
        }
    }

    // Opens one panel in a fresh town and audits what it put on the screen.
    void panel(const std::string& name, const std::function<void(PlayWorld&)>& open) {
        auto w = town();
        // Taken after the town has settled, so what was on the screen before the opening is not
        // counted as the panel's.
        std::set<Object*> before;
        for (Object* o : shownLayers(w->engine())) before.insert(o);
        // An opening that throws, such as a tap on something that is not there, is recorded as a
        // failure of this panel, and the run goes on to the next.
        try {
            open(*w);
        } catch (const std::exception& e) {
            ADD_FAILURE() << name << " did not open: " << e.what();
            return;
        }
        settle(*w, 1);
        auto layers = newLayers(w->engine(), before);
        // Remembered by path, because the objects go away with this world; panels() looks here
        // before it falls back to the fade-in.
        for (Object* o : layers) opened.insert(o->path());
        if (std::getenv("VANTORELS_LAYOUT_ALL")) {
            std::cout << "screen " << name << ":";
            for (Object* o : layers) std::cout << " " << o->path();
            std::cout << "\n";
        }
        // Three outcomes: a change of scene is audited whole under "name -> scene", new layers are
        // audited alone, and an opening that showed nothing adds no finding.
        if (w->activeScene() != "HomeScene") {
            note(name + " -> " + w->activeScene(), auditLayout(w->engine()));
        } else if (!layers.empty()) {
            note(name, auditLayout(w->engine(), layers));
        }
    }

    void panels() {
        using W = PlayWorld;
        // The opening calls run before the taps and the fade-in, so a fault found in several ways
        // carries the plain name from this table.
        const std::vector<std::pair<std::string, std::function<void(W&)>>> calls = {
            {"roster", [](W& w) { KVKnightManagePanel::open(w.engine()); }},
            {"knight detail",
             [](W& w) {
                 KVKnightManagePanel::open(w.engine());
                 w.advance(1);
                 // The card is tapped if there is one; with an empty roster this screen is the
                 // roster panel alone.
                 if (w.shows("HomeCanvas/KnightManagePanel/Grid/Content/Row0/Cell0"))
                     w.tap("HomeCanvas/KnightManagePanel/Grid/Content/Row0/Cell0");
             }},
            {"hire", [](W& w) { KVHirePanel::open(w.engine()); }},
            {"hire card",
             [](W& w) {
                 KVHirePanel::open(w.engine());
                 w.advance(1);
                 w.tap("HomeCanvas/HirePanel/Seats/Seat0");
             }},
            {"team", [](W& w) { ZNHeroSelect::open(w.engine()); }},
            {"gallery", [](W& w) { KVIllustarionPanel::open(w.engine()); }},
            {"knights up", [](W& w) { KVKnightsUpPanel::open(w.engine(), 0); }},
            {"replace knight", [](W& w) { KVReplaceKnight::open(w.engine()); }},
            {"buildings", [](W& w) { KVDecorationPanel::open(w.engine()); }},
            {"targets", [](W& w) { KVTargetPanel::open(w.engine()); }},
            {"congress", [](W& w) { KVCongressPanel::open(w.engine()); }},
            {"tavern", [](W& w) { FightingTavernPanel::open(w.engine()); }},
            {"jobs", [](W& w) { KVJobsPanel::open(w.engine()); }},
            {"sign-in", [](W& w) { KVSignUpPanel::open(w.engine()); }},
            {"field", [](W& w) { KVFieldPanel::open(w.engine()); }},
            {"dispatch", [](W& w) { KVDispatchPanel::open(w.engine()); }},
            {"shadow hall", [](W& w) { ShadowHallPanel::open(w.engine()); }},
            {"sale", [](W& w) { KVSalePanel::open(w.engine()); }},
            {"rebate", [](W& w) { KVRebatePanel::open(w.engine()); }},
            {"skill temple", [](W& w) { KVSkillTemple::open(w.engine()); }},
            {"forge", [](W& w) { KVForgePanel::open(w.engine(), false); }},
            {"bag",
             [](W& w) {
                 // find may give null, and then nothing opens and nothing is audited under this
                 // name.
                 if (auto* b = KVBagPanel::find(w.engine())) b->open();
             }},
            {"bag item",
             [](W& w) {
                 auto* b = KVBagPanel::find(w.engine());
                 if (!b) return;
                 b->open();
                 w.advance(1);
                 w.tap("HomeCanvas/BagPanel/Tabs/MaterialTab");
                 w.advance(0.5f);
                 // Asks for the picture inside the card, not just the card; without one the
                 // material tab is audited as it stands.
                 if (w.shows("HomeCanvas/BagPanel/Cards/Content/Row0/Card0/Button/Picture"))
                     w.tap("HomeCanvas/BagPanel/Cards/Content/Row0/Card0/Button");
             }},
            {"store",
             [](W& w) {
                 if (auto* s = KVStorePanel::find(w.engine())) s->open();
             }},
            {"level select", [](W& w) { w.tap("HomeCanvas/StartButton"); }},
            {"chapter select",
             [](W& w) {
                 w.tap("HomeCanvas/StartButton");
                 w.advance(1);
                 if (w.shows("HomeCanvas/LevelSelect/ChapterButton")) w.tap("HomeCanvas/LevelSelect/ChapterButton");
             }},
            {"ride panel",
             [](W& w) {
                 w.tap("HomeCanvas/StartButton");
                 w.advance(1);
                 if (w.shows("HomeCanvas/LevelSelect/RideButton")) w.tap("HomeCanvas/LevelSelect/RideButton");
             }},
            {"purchase",
             [](W& w) {
                 if (auto* p = w.engine().findObjectOfType<KVPurchasePanel>(true)) p->openStore(false, false);
             }},
        };
        for (auto& [name, open] : calls)
            panel(name, open);

        // Every button of the bare town, tapped once.
        std::vector<std::string> buttons;
        // Plain path strings, since the town they are read from is gone by the time each one is
        // opened in a town of its own.
        std::vector<std::string> canvasPanels;
        {
            auto w = town();
            auto& ui = platform::UiSystem::of(w->engine());
            // The rectangles and the hit test below need positions, so the layout is brought up to
            // date first.
            ui.layout();
            for (auto* b : w->engine().findObjectsOfType<platform::Button>()) {
                if (!b->isInteractable()) continue;
                Object& o = b->gameObject();
                platform::Rect r = ui.screenRectOf(o);
                auto* hit = ui.topTargetAt(r.center());
                bool reachable = false;
                // The topmost target may be a part of the button, such as its caption, so the walk
                // climbs from it to the parents. A hit on the caption reaches the button and
                // counts; a hit on something that covers the button climbs to the root without
                // meeting it, and the button is left out.
                for (Object* p = hit ? &hit->gameObject() : nullptr; p && !reachable; p = p->parent())
                    reachable = p == &o;
                if (reachable) buttons.push_back(o.path());
            }
            // Candidates for the fade-in: children of a root canvas that are switched off
            // themselves and have a CanvasGroup.
            for (auto* s : w->engine().scenes().loadedScenes())
                for (Object* r : s->rootObjects())
                    if (r->getComponent<platform::Canvas>())
                        for (auto& c : r->children())
                            if (!c->activeSelf() && c->getComponent<platform::CanvasGroup>())
                                canvasPanels.push_back(c->path());
        }
        for (const auto& path : buttons)
            panel("tap " + path, [path](W& w) { w.tap(path); });
        // The buttons of the town's drop-down menu, and the elf store's other tabs.
        auto openMenu = [](W& w) {
            w.tap("HomeCanvas/TopMenu/TopDownButton");
            w.advance(1);
        };
        std::vector<std::string> menu;
        {
            // The menu has to be open while its buttons are listed. If the viewport is not found
            // the list stays empty and no menu screen is audited.
            auto w = town();
            openMenu(*w);
            if (auto* view = w->engine().find("HomeCanvas/TopMenu/Viewport"))
                for (auto* b : view->getComponentsInChildren<platform::Button>())
                    if (b->isInteractable()) menu.push_back(b->gameObject().path());
        }
        for (const auto& path : menu)
            panel("menu " + path, [path, openMenu](W& w) {
                // Every run of this starts in a new town with the menu shut, so it is opened again
                // before the tap.
                openMenu(w);
                w.tap(path);
            });
        for (const char* tab : {"Btn2", "Btn3"})
            panel(std::string("elf store ") + tab, [tab, openMenu](W& w) {
                openMenu(w);
                if (!w.shows("HomeCanvas/TopMenu/Viewport/ElfStoreButton")) return; // not open yet
                w.tap("HomeCanvas/TopMenu/Viewport/ElfStoreButton");
                w.advance(0.5f);
                w.tap(std::string("HomeCanvas/ElfStorePanel/") + tab);
            });
        // The rest of the panels the town holds, shown as they are.
        for (const auto& path : canvasPanels)
            if (!opened.count(path)) panel(path, [path](W& w) {
                // Matches the path by hand from root and child: "HomeCanvas/BagPanel" needs a root
                // named HomeCanvas with a child BagPanel. Going through children() reaches panels
                // that are switched off, as these were when listed.
                Object* o = nullptr;
                for (auto* s : w.engine().scenes().loadedScenes())
                    for (Object* r : s->rootObjects())
                        if (!o && path.rfind(r->name() + "/", 0) == 0)
                            for (auto& c : r->children())
                                if (r->name() + "/" + c->name() == path) o = c.get();
                // A panel that is already showing is left alone, as there is nothing to fade in.
                if (o && !o->activeSelf()) UIEffectManager::Instance().showAnimFadeIn(*o);
            });
    }
};

std::string allowListPath() { return VANTORELS_LAYOUT_ALLOW; }

LayoutAllowList allowList() {
    // A file that cannot be opened reads as empty text, so no finding is excused and the run fails
    // on whatever it finds.
    std::ifstream in(allowListPath());
    std::stringstream s;
    s << in.rdbuf();
    return LayoutAllowList::parse(s.str());
}

// VANTORELS_LAYOUT_ALL=1 (scripts/check-layout) prints the allowed findings too.
void audit(const char* language, bool late) {
    // Filled by position: language, late, then empty findings, keys and opened. A field added in
    // the middle of Run needs its value here too.
    Run run{language, late, {}, {}, {}};
    run.scenes();
    run.panels();
    const bool all = std::getenv("VANTORELS_LAYOUT_ALL") != nullptr;
    const LayoutAllowList allowed = allowList();
    // Failures are gathered and reported by one expectation at the end, so a single run lists them
    // all.
    std::ostringstream failures;
    int failed = 0;
    for (auto& [screen, f] : run.findings) {
        const bool ok = allowed.allows(f);
        if (all) std::cout << (ok ? "allowed " : "FINDING ") << f.line() << "  [" << screen << "]\n";
        if (!ok) {
            failures << f.line() << "  [" << screen << "]\n";
            ++failed;
        }
    }
    EXPECT_EQ(failed, 0) << "layout findings not in " << allowListPath() << " (" << language
                         << (late ? ", late save" : ", fresh save") << "):\n"
                         << failures.str();
}
} // namespace

// The parameters are an index into kLanguages and whether the save is a late one.
class LayoutAudit : public ::testing::TestWithParam<std::tuple<int, bool>> {};

TEST_P(LayoutAudit, EveryScreenIsClean) {
    audit(kLanguages[std::get<0>(GetParam())], std::get<1>(GetParam()));
}

std::string screensName(const ::testing::TestParamInfo<std::tuple<int, bool>>& info) {
    // Short names, because a test name may not hold the spaces and brackets of kLanguages. The
    // order must be the same as there: (1, true) becomes SimplifiedLate.
    static const char* const names[] = {"English", "Simplified", "Traditional"};
    return std::string(names[std::get<0>(info.param)]) + (std::get<1>(info.param) ? "Late" : "Fresh");
}

// Three languages by two saves make six tests. A new language needs its index here as well as an
// entry in both name arrays.
INSTANTIATE_TEST_SUITE_P(Screens, LayoutAudit, ::testing::Combine(::testing::Values(0, 1, 2), ::testing::Bool()),
                         screensName);

// The audit itself, on a small screen of its own with one fault of each kind.
TEST(LayoutAuditor, NamesEachKindOfFaultAndPassesACleanScreen) {
    PlayWorld w;
    w.standInScene("Audit");
    w.load("Audit");
    namespace ui = platform::ui;
    auto canvas = ui::canvas(w.engine(), "AuditCanvas");
    auto clean = ui::panel(canvas, "Clean", {1000, 600});
    // Centres 400 apart and widths of 260 leave 140 between the two buttons, so they do not
    // overlap.
    ui::button(clean, "Ok", "OK", {}, {260, 100}).gameObject().transform.anchoredPosition = {-200, 0};
    ui::button(clean, "Cancel", "Cancel", {}, {260, 100}).gameObject().transform.anchoredPosition = {200, 0};
    ui::text(clean, "Title", "Hello", 40, platform::TextAnchor::MiddleCenter, platform::Color::white(), {400, 60})
        .gameObject()
        .transform.anchoredPosition = {0, 200};
    // A frame is run before the audit so that the new objects have been through an update.
    w.frames(1);
    EXPECT_TRUE(auditLayout(w.engine(), {&clean.object()}).empty());

    auto bad = ui::panel(canvas, "Bad", {1000, 600});
    ui::button(bad, "Home", "Home", {}, {260, 100}).gameObject().transform.anchoredPosition = {0, 0};
    // Shifted by 100 and 20 from Home at the same size of 260 by 100, so the two share an area of
    // 160 by 80.
    ui::button(bad, "Again", "Again", {}, {260, 100}).gameObject().transform.anchoredPosition = {100, 20};
    ui::text(bad, "Long", "A caption much too long for its little box", 40, platform::TextAnchor::MiddleLeft,
             platform::Color::white(), {200, 60}).wrap = false;
    ui::text(bad, "Key", "NoMan", 30, platform::TextAnchor::MiddleLeft, platform::Color::white(), {300, 60})
        .gameObject()
        .transform.anchoredPosition = {0, -200};
    ui::button(bad, "Blank", "", {}, {200, 100}).gameObject().transform.anchoredPosition = {300, -200};
    ui::Node(bad).child("Icon").size(80, 80).at(-300, -200).image("Sprites/NoSuchPicture");
    // Reaches from 770 to 1030 right of the centre, far enough out for the off-screen finding
    // expected below.
    ui::button(bad, "Away", "Away", {}, {260, 100}).gameObject().transform.anchoredPosition = {900, 0};
    auto& cut = ui::text(bad, "Cut", "one two three four five six seven", 30, platform::TextAnchor::UpperLeft,
                         platform::Color::white(), {120, 40});
    // With this set, the lines that do not fit the height of 40 are dropped instead of spilling
    // over, which is the text-cut fault and not text-out.
    cut.truncateVertical = true;
    cut.gameObject().transform.anchoredPosition = {-300, 200};
    w.frames(1);
    std::set<std::string> keys;
    // Passing the one panel keeps the audit to it, so the clean panel on the same canvas adds
    // nothing to the keys.
    for (auto& f : auditLayout(w.engine(), {&bad.object()})) keys.insert(f.key());
    for (const char* want : {"overlap AuditCanvas/Bad/Again", "text-out AuditCanvas/Bad/Long",
                             "term-key AuditCanvas/Bad/Key", "bare-button AuditCanvas/Bad/Blank",
                             "picture AuditCanvas/Bad/Icon", "off-screen AuditCanvas/Bad/Away",
                             "text-cut AuditCanvas/Bad/Cut"})
        EXPECT_TRUE(keys.count(want)) << want;
    EXPECT_FALSE(keys.count("overlap AuditCanvas/Bad/Home")) << "one line per pair";
}

TEST(LayoutAuditor, AllowListMatchesKindAndPathWithStars) {
    // Four lines, two entries: the comment and the empty line do not count, and the spaces around
    // the last one are trimmed.
    auto list = LayoutAllowList::parse("# the town's map, being redone\n"
                                       "overlap HomeCanvas/Map/*\n"
                                       "\n"
                                       "   text-out HomeCanvas/Info/ProgressText  \n");
    EXPECT_EQ(list.size(), 2u);
    struct Case {
        const char* kind;
        const char* path;
        bool allowed;
    } cases[] = {{"overlap", "HomeCanvas/Map/Ground/Lock3", true},
                 {"text-out", "HomeCanvas/Map/Ground/Lock3/Level", false},
                 {"text-out", "HomeCanvas/Info/ProgressText", true},
                 {"text-out", "HomeCanvas/Info/ProgressText2", false},
                 {"overlap", "HomeCanvas/Mapx", false}};
    std::vector<LayoutFinding> found;
    for (auto& c : cases) {
        LayoutFinding f{c.kind, c.path, "d"};
        EXPECT_EQ(list.allows(f), c.allowed) << f.key();
        found.push_back(f);
    }
    // An entry is in use once some finding matches it. The cases hold a match for both, so none is
    // unused; with no findings at all, both are.
    EXPECT_TRUE(list.unused(found).empty());
    EXPECT_EQ(list.unused({}).size(), 2u);
}
