// The town's buttons and tab bar: gates, seen marks, highlights and click events; the
// field and temple tutorials; the places that never open; the guild hall hub with its
// shortcuts and hint; the dialogue layer; the guarded wipe of the debug console.
#include "foundations/Utility.h"
#include "level_select_world.h"
#include "platform/engine/random.h"
#include "platform/ui/event_system.h"
#include "platform/ui/graphic.h"
#include "platform/ui/selectable.h"
#include "shell/tutorial/KVHomeUIController.h"
#include "shell/game/ZNGameManager.h"
#include "town/buildings/KVLeague.h"

#include <gtest/gtest.h>

namespace {
using G = ZNGameManager;
constexpr const char* kGround = "HomeCanvas/Map/Content/Ground/";
constexpr const char* kTabs = "HomeCanvas/TabBar/";
constexpr const char* kHub = "HomeCanvas/League/";

// The town at shown kingdom level L, every panel the buttons open recorded.
struct ButtonsWorld : LevelSelectWorld {
    // Names of the opened panels in the order they opened, kept apart from the click labels so a
    // test can tell a sent label from an opened panel.
    std::vector<std::string> opened;
    explicit ButtonsWorld(int L = 1) {
        // The stored level is one below the shown one, and the best level grows by 20 for each: L
        // = 5 stores 4 and a best level of 80.
        player().set_kingdomLv(L - 1);
        player().set_newBestLevel(20 * (L - 1));
        // Bound before the town is entered. The lambdas hold this world's address, so it must stay
        // in place while the hooks can fire; each also keeps its own copy of the hook's name.
        auto& h = ZNHomeHooks::of(world.engine());
        for (auto* hook : {&h.jobsPanel, &h.forgePanel, &h.storePanel, &h.fieldPanel, &h.skillTemple,
                           &h.decorationPanel, &h.congressPanel, &h.knightList, &h.bagPanel, &h.showTutField,
                           &h.showTutSkillTemple})
            hook->bind([this, name = hook->name()] { opened.push_back(name); });
        // This hook passes a tab number, so it is bound apart and the number goes into the record:
        // tab 3 becomes "improve 3".
        h.knightImprovePanel.bind([this](int tab) { opened.push_back("improve " + std::to_string(tab)); });
        enter();
    }
    // Taps a button and runs two frames. Paths that begin with the ground prefix are clicked by
    // path instead, so they work wherever the map is scrolled.
    void press(const std::string& path) {
        if (path.rfind(kGround, 0) == 0)
            platform::ui::click(world.engine(), path); // the map may be scrolled elsewhere
        else
            world.tap(path);
        world.frames(2);
    }
    // Seen mark of a gated button: 0 until it is tapped with its gate open, then 1. The index is
    // the lock number of the cases below.
    int seen(int lock) { return (*settings().newFlagState)[size_t(lock)]; }
    std::vector<std::string> clicks() { return world.fakes().analytics->labels("ClickEvent"); }
    std::string tabLook(const char* tab) {
        return world.object(std::string(kTabs) + tab).getComponent<platform::Image>()->sprite;
    }
    // One flag per tutorial already shown; the tests use 2 for the field and 6 for the temple.
    bool tut(int i) { return (*settings().newTuts)[size_t(i)]; }
};
std::string unlockMessage(int lv) { return Utility::ReplaceAll(G::T("C7UpgradeLv"), "{0}", std::to_string(lv)); }
} // namespace

TEST(HomeButtons, EachGatedButtonOpensAtItsLevelAndIsRefusedBelow) {
    struct Case {
        std::string path;
        int gate, lock;
        std::string panel;
        const char* label; // "" when the button sends none
        // True when the click is reported even if the gate then refuses it.
        bool labelBeforeGate;
    };
    const Case cases[] = {
        {std::string(kTabs) + "DispatchButton", 2, 0, "jobs panel", "Jobs", true},
        {std::string(kTabs) + "ForgeButton", 2, 1, "forge", "Forge", true},
        {std::string(kGround) + "FieldButton", 3, 2, "field map", "Field", false},
        {std::string(kGround) + "WakeButton", 5, 15, "improve 3", "", false},
        {std::string(kGround) + "PromoteButton", 22, 16, "improve 4", "", false},
        {std::string(kGround) + "SkillTempleButton", 17, 9, "skill temple", "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        // Checks both sides of the gate, such as 21 and 22 for the promote button, in a new world
        // each time so no mark, label or message carries over.
        for (int L : {c.gate - 1, c.gate}) {
            SCOPED_TRACE(L);
            ButtonsWorld t(L);
            t.press(c.path);
            const bool open = L >= c.gate;
            EXPECT_EQ(t.said(unlockMessage(c.gate)), !open);
            EXPECT_EQ(t.seen(c.lock), open ? 1 : 0);
            // Only the first opened panel is compared, because a tutorial may follow it, as at the
            // temple; the empty check guards front().
            EXPECT_EQ(!t.opened.empty() && t.opened.front() == c.panel, open);
            // An empty label reads as false here. At level 1 the forge still sends "Forge", while
            // the field at level 2 sends nothing.
            const bool sent = *c.label && (open || c.labelBeforeGate);
            EXPECT_EQ(t.clicks(), sent ? std::vector<std::string>{c.label} : std::vector<std::string>{});
        }
    }
}

TEST(HomeButtons, TheTabBarHighlightsTheTappedTabEvenWhenItsGateRefuses) {
    ButtonsWorld t(1);
    t.press(std::string(kTabs) + "ForgeButton");
    EXPECT_TRUE(t.said(unlockMessage(2)));
    EXPECT_EQ(t.tabLook("ForgeButton"), "Sprites/HomeButtons/tab_selected");
    for (const char* other : {"LeagueButton", "StoreButton", "DispatchButton", "TaskButton"})
        EXPECT_EQ(t.tabLook(other), "Sprites/HomeButtons/tab_default") << other;
    t.press(std::string(kTabs) + "StoreButton");
    EXPECT_EQ(t.tabLook("StoreButton"), "Sprites/HomeButtons/tab_selected");
    EXPECT_EQ(t.tabLook("ForgeButton"), "Sprites/HomeButtons/tab_default");
    EXPECT_EQ(t.opened, std::vector<std::string>{"goods store"});
    t.press(std::string(kTabs) + "TaskButton");
    EXPECT_EQ(t.tabLook("ForgeButton"), "Sprites/HomeButtons/tab_selected") << "the task tab lights the forge";
    EXPECT_TRUE(t.at("HomeCanvas/TargetPanel").activeSelf()) << "and opens the targets";
    // The refused forge tap is reported like the others, though it opened nothing, and the task
    // tab reports itself as "Target".
    EXPECT_EQ(t.clicks(), (std::vector<std::string>{"Forge", "Store", "Target"}));
}

TEST(HomeButtons, TheFieldTutorialWaitsForTheHouseTutorialFromLevelFour) {
    struct Case {
        int L;
        int houseDone;
        bool tutorial;
    };
    // At level 3 the tutorial shows with the house tutorial undone; at 4 the same state holds it
    // back until the house is done.
    for (const Case& c : {Case{3, 0, true}, Case{4, 0, false}, Case{4, 1, true}}) {
        SCOPED_TRACE(c.L);
        ButtonsWorld t(c.L);
        t.settings().set_tut_house(c.houseDone);
        t.press(std::string(kGround) + "FieldButton");
        // The second press shows that the tutorial does not repeat: the count must be 1, or 0 when
        // it is held back.
        t.press(std::string(kGround) + "FieldButton");
        const auto shown = std::count(t.opened.begin(), t.opened.end(), "field tutorial");
        EXPECT_EQ(shown, c.tutorial ? 1 : 0);
        EXPECT_EQ(t.tut(2), c.tutorial);
    }
}

TEST(HomeButtons, TheTempleTutorialShowsOnceAndALockedTapLeavesTheTempleBadge) {
    ButtonsWorld locked(16);
    locked.press(std::string(kGround) + "SkillTempleButton");
    EXPECT_EQ(locked.seen(9), 0);
    EXPECT_FALSE(locked.tut(6));

    ButtonsWorld t(17);
    t.press(std::string(kGround) + "SkillTempleButton");
    t.press(std::string(kGround) + "SkillTempleButton");
    // The first press opens the temple and then its tutorial; the second opens the temple alone.
    EXPECT_EQ(t.opened, (std::vector<std::string>{"skill temple", "temple tutorial", "skill temple"}));
}

TEST(HomeButtons, CityAndNeighbourNeverOpenAndTheOtherPlacesAnswer) {
    for (int L : {101, 102}) {
        SCOPED_TRACE(L);
        ButtonsWorld t(L);
        for (const char* b : {"CityButton", "NeighbourButton"}) {
            t.press(std::string(kGround) + b);
            EXPECT_TRUE(t.said(L >= 102 ? G::T("MSG_WILL_OPEN_SOON") : unlockMessage(102))) << b;
            // Both buttons expect the same text, so the first one's message is settled before the
            // second is pressed.
            t.settle();
        }
    }
    ButtonsWorld t(1);
    t.press(std::string(kGround) + "FutureButton");
    EXPECT_TRUE(t.said(G::T("C5_InBuildHint")));
    t.press(std::string(kGround) + "RelicButton");
    t.world.advance(0.5f);
    EXPECT_TRUE(t.at("HomeCanvas/RelicUpgrade").activeSelf());
    // The mines are the mine building's; the button that opens nothing is not on the map.
    EXPECT_FALSE(t.at(std::string(kGround) + "MineButton").activeSelf());
    // The relic panel has no recording hook, so it is checked through its object and this list
    // stays empty.
    EXPECT_TRUE(t.opened.empty());
}

TEST(HomeButtons, TheHubOpensOnceForTwoQuickTapsAndShowsItsCloseButtonLater) {
    ButtonsWorld t(1);
    // Clicks the component directly, because its return value tells whether the tap was accepted.
    auto& tab = *t.world.object(std::string(kTabs) + "LeagueButton").getComponent<platform::Button>();
    EXPECT_TRUE(tab.click());
    t.world.advance(0.2f);
    EXPECT_FALSE(tab.click()) << "inside 0.5 s";
    EXPECT_EQ(t.clicks(), std::vector<std::string>{"League"});
    EXPECT_TRUE(t.world.object(kHub).activeSelf());
    EXPECT_FALSE(t.at(std::string(kHub) + "CloseButton").activeSelf());
    // Brings the time since the first tap to 0.6 s, past the 0.5 s in which a second tap is
    // refused.
    t.world.advance(0.4f);
    EXPECT_TRUE(t.at(std::string(kHub) + "CloseButton").activeSelf());
    EXPECT_TRUE(tab.interactable);
    EXPECT_EQ(t.tabLook("LeagueButton"), "Sprites/HomeButtons/tab_selected");
}

TEST(HomeButtons, TheHubShortcutsSendTheirLabelsAndOpenTheirPanels) {
    ButtonsWorld t(1);
    t.press(std::string(kTabs) + "LeagueButton");
    t.world.advance(0.6f);
    for (const char* b : {"UpgradeButton", "CongressButton", "KnightButton", "BagButton", "TrainButton", "HireButton"})
        platform::ui::click(t.world.engine(), std::string(kHub) + b);
    t.world.advance(0.5f);
    EXPECT_EQ(t.clicks(),
              (std::vector<std::string>{"League", "Decoration", "Coucil", "KnightsManage", "Bag", "Train", "Hire"}));
    // Five entries for six shortcuts: the hire panel has no recording hook and is checked by its
    // object below.
    EXPECT_EQ(t.opened, (std::vector<std::string>{"building upgrade panel", "congress panel", "knight list", "bag",
                                                  "improve 1"}));
    EXPECT_TRUE(t.world.object("HomeCanvas/HirePanel").activeSelf());
}

TEST(HomeButtons, TheHubHintIsForAYoungKingdomAndItsDrawsFollowTheSeed) {
    ButtonsWorld t(1);
    t.settings().set_tut_deco(1);
    // 61 is just past the limit, so no hint comes, which is 0; at 60 the draws below begin.
    t.dm().SetMaxPassLevel(61);
    for (int i = 0; i < 20; ++i) EXPECT_EQ(KVLeague::chooseHint(), 0);

    t.dm().SetMaxPassLevel(60);
    std::array<int, 4> counts{};
    for (uint32_t seed = 1; seed <= 2000; ++seed) {
        // Repeats the hint's own draws from the same seed, so their number and order matter. The
        // first picks 2 below 40, else 1; the second turns either into 3 at 9 or less. Draws of 35
        // and 10 give 2, 40 and 10 give 1, and 35 and 9 give 3.
        platform::Random probe(seed);
        int expected = probe.Range(0, 100) < 40 ? 2 : 1;
        if (probe.Range(0, 100) <= 9) expected = 3;
        // Seeded right before the call, since any other draw in between would shift the sequence.
        t.world.engine().random().InitState(seed);
        const int hint = KVLeague::chooseHint();
        ASSERT_EQ(hint, expected) << seed;
        ++counts[size_t(hint)];
    }
    // Ten values of a hundred give 3, so 0.10; hint 2 keeps 0.40 * 0.90 = 0.36.
    EXPECT_NEAR(counts[3] / 2000.0, 0.10, 0.03);
    EXPECT_NEAR(counts[2] / 2000.0, 0.36, 0.04);

    t.world.engine().random().InitState(7);
    const int hint = [] {
        platform::Random probe(7);
        const int h = probe.Range(0, 100) < 40 ? 2 : 1;
        return probe.Range(0, 100) <= 9 ? 3 : h;
    }();
    // Opening the hub must make the hint's two draws first after the seeding, or the hint shown
    // would differ from the one worked out above.
    t.press(std::string(kTabs) + "LeagueButton");
    EXPECT_TRUE(t.at(std::string(kHub) + "HintParent").activeSelf());
    for (int i = 1; i <= 3; ++i)
        EXPECT_EQ(t.at(std::string(kHub) + "HintParent/Hint" + std::to_string(i)).activeSelf(), i == hint);
}

TEST(HomeButtons, TheDialogueLayerFadesInAndOutAndIsOptional) {
    ButtonsWorld t(1);
    KVHomeUIController* ui = KVHomeUIController::Instance();
    ASSERT_NE(ui, nullptr);
    ui->ShowDialogLayer(); // no layer in this town yet: nothing happens
    ui->HideDialogLayer();
    // The layer starts inactive, so showing it must both activate the object and fade it in.
    auto& layer = t.world.engine().createObject("DialogLayer").addComponent<platform::CanvasGroup>();
    layer.gameObject().setActive(false);
    ui->dialogLayer = layer;
    ui->ShowDialogLayer();
    EXPECT_TRUE(layer.gameObject().activeSelf());
    EXPECT_TRUE(layer.blocksRaycasts);
    t.world.advance(1.1f);
    EXPECT_FLOAT_EQ(layer.alpha, 1);
    ui->HideDialogLayer();
    // Input is cut in the same call, before any time passes; the object itself is off only once
    // the fade has run.
    EXPECT_FALSE(layer.interactable);
    EXPECT_FALSE(layer.blocksRaycasts);
    t.world.advance(0.4f);
    EXPECT_FALSE(layer.gameObject().activeSelf());
}

#if VANTORELS_DEV_TOOLS
TEST(HomeButtons, TheDebugWipeAsksFirstAndACancelKeepsTheSave) {
    ButtonsWorld t(1);
    t.dm().SetCoin(Number(4242));
    // A marker key: it survives as long as the settings are not wiped.
    t.world.engine().settings().setInt("keep", 1);
    t.at("HomeCanvas/DebugConsole").setActive(true);
    platform::ui::click(t.world.engine(), "HomeCanvas/DebugConsole/ClearDataButton");
    t.world.advance(0.6f);
    t.world.tap("PopoutConfirmCon/AlertWindow/CancelButton");
    t.world.advance(0.6f);
    // Asking and cancelling must delete nothing; the next click has to ask again before the
    // confirm removes the key.
    EXPECT_TRUE(t.world.engine().settings().hasKey("keep"));

    platform::ui::click(t.world.engine(), "HomeCanvas/DebugConsole/ClearDataButton");
    t.world.advance(0.6f);
    t.world.tap("PopoutConfirmCon/AlertWindow/ConfirmButton");
    t.world.advance(0.6f);
    EXPECT_FALSE(t.world.engine().settings().hasKey("keep"));
}
#endif
