// The town as a map: places on their own ground with plates and their locks, the offer
// buttons in columns beside the map, the banner and counts in bands of their own, a
// bottom row of labelled tabs whose locked ones say when they open, a labelled hub, and
// the team's speech bubble inside the map's window.
#include "platform/engine/object.h"
#include "platform/engine/shortcuts.h"
#include "platform/ui/graphic.h"
#include "platform/ui/scroll_rect.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_system.h"
#include "support/town_offers.h"
#include "town/scene/KVSingleLock.h"
#include "town/scene/KVTownLayout.h"
#include "town_world.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {
constexpr const char* kGround = "HomeCanvas/Map/Content/Ground/";

bool overlap(const platform::Rect& a, const platform::Rect& b) {
    return a.xMin < b.xMax && b.xMin < a.xMax && a.yMin < b.yMax && b.yMin < a.yMax;
}
bool inside(const platform::Rect& in, const platform::Rect& out) {
    return in.xMin >= out.xMin - 0.5f && in.xMax <= out.xMax + 0.5f && in.yMin >= out.yMin - 0.5f &&
           in.yMax <= out.yMax + 0.5f;
}

struct MapWorld : TownWorld {
    platform::UiSystem& ui() { return platform::UiSystem::of(world.engine()); }
    platform::Rect rect(const std::string& path) {
        ui().layout();
        return ui().screenRectOf(world.object(path));
    }
    bool on(const std::string& path) { return world.shown(path) != nullptr; }
};

const char* const kPlaces[] = {"MineBuilding", "ReactiveDoor", "FieldButton", "RelicButton", "NewClassButton",
                               "OldGodButton", "SignUpButton", "WakeButton", "ReplaceButton", "BossButton",
                               "SkillTempleButton", "PromoteButton", "CityButton", "NeighbourButton", "FutureButton"};
} // namespace

// In a reborn kingdom every place is out: none covers another, each has a plate in its
// own slot of the path, and the columns and bands keep clear of the map and each other.
TEST(TownMap, PlacesWidgetsAndBandsDoNotCoverEachOther) {
    MapWorld t;
    t.player().set_kingdomLv(4);
    t.player().set_newBestLevel(80);
    t.dm().SetDimension(1);
    t.settings().set_FirstTimeShowRelicStore(1);
    t.settings().set_FirstTimeShowShare(1);
    t.enter(30);
    std::vector<std::pair<std::string, platform::Rect>> placed;
    for (const char* name : kPlaces) {
        const std::string path = std::string(kGround) + name;
        if (!t.on(path)) continue;
        const platform::Rect r = t.rect(path);
        for (const auto& [other, o] : placed) EXPECT_FALSE(overlap(r, o)) << name << " covers " << other;
        placed.emplace_back(name, r);
    }
    EXPECT_GE(placed.size(), 12u);
    const platform::Rect map = t.rect("HomeCanvas/Map");
    const char* const widgets[] = {"ChargeGiftButton", "NoviceButton", "ActivityButton", "LuckyButton", "RebateButton",
                                   "DoubleCoinButton", "RedeemOpenButton", "ManaGiftButton", "TopMenu", "RebornInfo",
                                   "VideoGemButton", "VideoCoinButton", "StartButton"};
    const char* const bands[] = {"Banner", "Info/CastleText", "Info/KnightsText", "Info/ProgressText", "MainTarget",
                                 "TabBar"};
    std::vector<std::pair<std::string, platform::Rect>> shownWidgets;
    for (const char* w : widgets) {
        const std::string path = std::string("HomeCanvas/") + w;
        if (!t.on(path)) continue;
        const platform::Rect r = t.rect(path);
        EXPECT_FALSE(overlap(r, map)) << w << " over the map";
        for (const char* b : bands) EXPECT_FALSE(overlap(r, t.rect(std::string("HomeCanvas/") + b))) << w << " over " << b;
        for (const auto& [other, o] : shownWidgets) EXPECT_FALSE(overlap(r, o)) << w << " covers " << other;
        shownWidgets.emplace_back(w, r);
    }
    EXPECT_TRUE(t.on("HomeCanvas/RebornInfo")) << "a reborn kingdom shows its rebirth counts";
}

// Locks sit on what they lock and say the level; an open feature keeps only its new badge.
TEST(TownMap, LocksStandOnTheirPlacesAndOpenOnesLoseTheirLevel) {
    struct Case {
        int lock;
        const char* on; // the place or tab under it
    };
    const Case cases[] = {{2, "Map/Content/Ground/FieldButton"}, {9, "Map/Content/Ground/SkillTempleButton"},
                          {5, "Map/Content/Ground/ReplaceButton"}, {13, "Map/Content/Ground/CityButton"},
                          {0, "TabBar/DispatchButton"}, {1, "TabBar/ForgeButton"}};
    MapWorld t;
    t.player().set_kingdomLv(1); // L = 2: the jobs and the forge open, the field not yet
    t.player().set_newBestLevel(20);
    t.enter(30);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lock);
        const std::string place = std::string("HomeCanvas/") + c.on;
        const bool onMap = place.rfind(kGround, 0) == 0;
        // Map locks stay on the ground beside their place; tab locks ride on their tab.
        platform::Object* icon = t.world.engine().find((onMap ? std::string(kGround) : place + "/") + "Lock" +
                                                       std::to_string(c.lock));
        ASSERT_TRUE(icon);
        if (onMap) scrollTownTo(t.world, place);
        t.ui().layout();
        EXPECT_TRUE(inside(t.ui().screenRectOf(*icon), t.rect(place))) << "the lock is on " << c.on;
        platform::Object* level = icon->find("LockImg/Level");
        ASSERT_TRUE(level);
        const bool locked = c.lock >= 2;
        EXPECT_EQ(level->activeInHierarchy(), locked) << "its level shows exactly while locked";
        if (locked)
            EXPECT_EQ(level->getComponent<platform::Text>()->text,
                      "LV." + std::to_string(KVSingleLock::kLockLevels[size_t(c.lock)]));
        else
            EXPECT_TRUE(icon->find("NewImg")->activeInHierarchy()) << "open and not yet seen";
    }
}

// Five labelled tabs; at the first kingdom level the jobs and forge tabs show their lock
// and the level they open at; the hub's six shortcuts are labelled.
TEST(TownMap, TheTabsAndTheHubSayWhatTheyAre) {
    MapWorld t;
    t.enter(30);
    const std::pair<const char*, const char*> tabs[] = {{"LeagueButton", "Guild hall"}, {"StoreButton", "Store"},
                                                        {"DispatchButton", "Jobs"}, {"ForgeButton", "Forge"},
                                                        {"TaskButton", "Targets"}};
    for (const auto& [tab, label] : tabs) {
        const std::string path = std::string("HomeCanvas/TabBar/") + tab;
        EXPECT_EQ(t.world.text(path + "/Label"), label);
        EXPECT_TRUE(inside(t.rect(path + "/Label"), t.rect(path))) << tab;
    }
    EXPECT_TRUE(t.on("HomeCanvas/TabBar/DispatchButton/Lock0/LockImg/Level"));
    EXPECT_EQ(t.world.text("HomeCanvas/TabBar/DispatchButton/Lock0/LockImg/Level"), "LV.2");
    EXPECT_TRUE(t.on("HomeCanvas/TabBar/ForgeButton/Lock1/LockImg/Level"));
    t.world.tap("HomeCanvas/TabBar/LeagueButton");
    t.world.advance(1);
    const std::pair<const char*, const char*> hub[] = {{"HireButton", "Hire"},     {"UpgradeButton", "Buildings"},
                                                       {"CongressButton", "Council"}, {"KnightButton", "Knights"},
                                                       {"BagButton", "Bag"},       {"TrainButton", "Training"}};
    for (const auto& [button, label] : hub) EXPECT_EQ(t.world.text(std::string("HomeCanvas/League/") + button + "/Plate"), label);
}

// A knight standing at the map's right edge keeps its whole bubble inside the map's window.
TEST(TownMap, TheSpeechBubbleStaysInsideTheMap) {
    MapWorld t;
    t.enter(30);
    platform::Object* bubble = nullptr;
    for (int i = 0; i < 6 && !bubble; ++i)
        bubble = t.world.shown(std::string(kGround) + "Square/Knight" + std::to_string(i) + "/Bubble");
    ASSERT_TRUE(bubble);
    auto* view = t.world.object("HomeCanvas/Map").getComponent<platform::ScrollRect>();
    const platform::Rect map = t.rect("HomeCanvas/Map");
    int seen = 0;
    for (float v = 0; v <= 1.0001f; v += 0.02f) {
        view->setHorizontalNormalizedPosition(v);
        t.world.frames(2);
        t.ui().layout();
        const platform::Rect knight = t.ui().screenRectOf(*bubble->parent());
        const float x = (knight.xMin + knight.xMax) / 2;
        if (x < map.xMin || x > map.xMax) continue;
        ++seen;
        EXPECT_TRUE(inside(t.ui().screenRectOf(*bubble), map)) << "at " << v;
    }
    EXPECT_GT(seen, 3);
}

// Headless, the bubbles are kept in the map from rects worked out without a layout: they
// stand where they would with every layout made, as the map is scrolled by code and
// glides on by itself, frame by frame.
TEST(TownMap, HeadlessBubblesStandWhereALaidOutTownPutsThem) {
    if (!platform::Shortcuts::allowedByEnvironment()) GTEST_SKIP() << "VANTORELS_SHORTCUTS turns them off";
    std::vector<float> placed[2];
    for (int run = 0; run < 2; ++run) {
        PlayWorld::Options options;
        options.shortcuts = run == 1;
        PlayWorld w(options);
        w.engine().scenes().loadScene("HomeScene");
        w.frames(30);
        auto* view = w.object("HomeCanvas/Map").getComponent<platform::ScrollRect>();
        std::vector<platform::Object*> bubbles;
        for (auto& ref : w.engine().findObjectOfType<KVTownLayout>()->bubbles)
            bubbles.push_back(ref.get());
        ASSERT_FALSE(bubbles.empty());
        auto record = [&] {
            for (platform::Object* b : bubbles)
                placed[run].push_back(b && b->activeInHierarchy() ? b->transform.anchoredPosition.x : -1e9f);
        };
        for (float v = 0; v <= 1.0001f; v += 0.05f) {
            view->setHorizontalNormalizedPosition(v);
            w.frames(2);
            record();
        }
        for (float push : {-4000.0f, 6000.0f}) {
            view->velocity = {push, 0};
            for (int f = 0; f < 40; ++f) {
                w.frames(1);
                record();
            }
        }
    }
    ASSERT_EQ(placed[0].size(), placed[1].size());
    EXPECT_EQ(placed[0], placed[1]);
    EXPECT_TRUE(std::any_of(placed[1].begin(), placed[1].end(), [](float x) { return x != 0 && x > -1e8f; }))
        << "no bubble ever had to move";
}
