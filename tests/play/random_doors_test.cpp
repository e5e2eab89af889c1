// The doors between levels in a run of the chapters on auto battle: they wait after
// levels 5 and 15, one opens by itself, and what lies behind it shows in the records.
#include "battle/turns/ZNBattleManager.h"
#include "battle/units/ZNBattleUnit.h"
#include "battle/scene/ZNGameController.h"
#include "battle/units/ZNHpController.h"
#include "platform/engine/object.h"
#include "platform/ui/graphic.h"
#include "rules/ZNDataManager.h"
#include "shell/game/ZNGameManager.h"
#include "battle/run_end_world.h"
#include "support/play_world.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {
using Sleep = ZNConstants::SleepType;
using Health = ZNConstants::HealthType;
constexpr const char* kRandomDoorsLayer = "GameCanvas/GameEventLayer";
constexpr const char* kDoors = "GameCanvas/GameEventLayer/EventPanel/EventSelectPanel";

enum class Outcome { Recovery, Gold, FiveAhead, Sleep, Poison };
const char* nameOf(Outcome o) {
    const char* names[] = {"recovery", "gold", "five ahead", "sleep", "poison"};
    return names[int(o)];
}

// One offer of the doors: the records when they appeared and what came of them.
struct Offer {
    int level = 0;
    Number coins;
    int best = 0;
    std::string picture;  // the good event's picture, empty for a bad event
};

// The run-end world on auto battle, its knights standing so that every level is won.
class RandomDoors : public RunEndWorld {
  protected:
    RandomDoors() {
        dm().settingData->set_isAutoBattle(true);
        gm().DEBUG_GODLIKE = true;
    }
    ~RandomDoors() override { gm().DEBUG_GODLIKE = false; }

    // Plays until `done` holds between offers, noting every offer of the doors and, once
    // the next level is set up, checking that its outcome acted on the records as it should.
    // `opened` runs when the doors appear.
    std::vector<std::pair<int, Outcome>> play(const std::function<bool()>& done, float limit,
                                              const std::function<void()>& opened = {}) {
        std::vector<std::pair<int, Outcome>> seen;
        Offer offer;
        bool waiting = false;
        double shownAt = 0;
        for (float t = 0; t < limit && (waiting || !done()); t += 0.1f) {
            w.advance(0.1f);
            if (!waiting && w.shows(kDoors)) {
                if (opened) opened();
                shownAt = w.engine().time().timeExact();
                offer = {gm().currentLevel, dm().GetCoin(), dm().GetNewBestLevel(), ""};
                waiting = true;
                EXPECT_TRUE(gm().isGamePaused) << "no turn while the doors wait";
            }
            if (!waiting) continue;
            if (shownAt > 0 && !w.shows(kDoors)) {
                EXPECT_NEAR(w.engine().time().timeExact() - shownAt, 3, 0.25) << "a door opens by itself after 3 s";
                shownAt = 0;
            }
            if (auto* bg = w.engine().find(std::string(kRandomDoorsLayer) + "/EventPanel/EventBg"))
                offer.picture = bg->getComponent<platform::Image>()->sprite;
            if (!gm().isGamePaused) {  // the layer is over and the next level set up
                seen.emplace_back(offer.level, judge(offer));
                waiting = false;
            }
        }
        return seen;
    }

    Outcome judge(const Offer& o) {
        SCOPED_TRACE("doors after level " + std::to_string(o.level));
        const auto& heroes = bm().remainingHeroUnits;
        auto all = [&](const std::function<bool(ZNBattleUnit&)>& f) {
            for (auto& h : heroes)
                if (h && !f(*h)) return false;
            return !heroes.empty();
        };
        Outcome out;
        if (o.picture.empty())
            out = all([](ZNBattleUnit& h) { return h._currentSleepState == Sleep::Sleep; }) ? Outcome::Sleep
                                                                                             : Outcome::Poison;
        else
            out = Outcome(o.picture.back() - '1');
        const bool ahead = out == Outcome::FiveAhead;
        EXPECT_EQ(gm().currentLevel, o.level + (ahead ? 6 : 1)) << nameOf(out);
        EXPECT_EQ(dm().GetCoin(), o.coins + Number(out == Outcome::Gold ? 100 : 0)) << nameOf(out);
        const int passed = ahead ? o.level + 5 : o.level;  // the skipped levels count as won
        EXPECT_GE(dm().GetMaxPassLevel(), passed) << nameOf(out);
        EXPECT_EQ(dm().GetNewBestLevel(), std::max(o.best, passed)) << nameOf(out);
        switch (out) {
        case Outcome::Recovery:
            EXPECT_TRUE(all([](ZNBattleUnit& h) { return h._hpController->CurrentHp == h._hpController->MaxHp; }));
            break;
        case Outcome::Sleep: EXPECT_TRUE(all([](ZNBattleUnit& h) { return h.sleepStateLastTimes == 1; })); break;
        case Outcome::Poison:
            EXPECT_TRUE(all([](ZNBattleUnit& h) {
                return h._currentHealthState == Health::Poisoning && h.healthStateLastTimes == 5;
            }));
            break;
        default: break;
        }
        return out;
    }

};

TEST_F(RandomDoors, ARunThroughLevelFifteenMeetsThemAtFiveAndFifteen) {
    start(ZNConstants::GameType::Normal, 1);
    const auto seen = play([&] { return gm().currentLevel > 16; }, 2400);
    ASSERT_GT(gm().currentLevel, 16) << "the run stopped at level " << gm().currentLevel;
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].first, 5);
    EXPECT_EQ(seen[1].first, 15);
}

// Each outcome once at least, the draws reseeded before each offer.
TEST_F(RandomDoors, EveryOutcomeActsOnTheRecords) {
    std::set<Outcome> outcomes;
    for (uint32_t seed = 1; seed <= 40 && outcomes.size() < 5; ++seed) {
        start(ZNConstants::GameType::Normal, 5);
        const auto seen = play([&] { return gm().currentLevel != 5; }, 600,
                               [&] { w.engine().random().InitState(seed); });
        ASSERT_EQ(seen.size(), 1u) << "seed " << seed;
        outcomes.insert(seen[0].second);
    }
    EXPECT_EQ(outcomes.size(), 5u);
}

TEST_F(RandomDoors, NoSideModeOffersThem) {
    using GameType = ZNConstants::GameType;
    for (auto type : {GameType::Hut, GameType::Mountain, GameType::Circus, GameType::TmaerDungeon, GameType::DimensionBoss}) {
        SCOPED_TRACE(int(type));
        start(type, 5);
        w.advance(1);
        bm().BattleSuccess();  // level 5 won
        if (type != GameType::DimensionBoss) {
            EXPECT_EQ(gm().currentLevel, 6) << "the next level at once";
        }
        w.advance(2);
        EXPECT_FALSE(w.shows(kDoors));
    }
}
// Five levels ahead from the last fifth of a hundred would skip the hundredth level's boss.
TEST_F(RandomDoors, NoneBeforeAHundredthLevel) {
    for (int level : {95, 195}) {
        SCOPED_TRACE(level);
        start(ZNConstants::GameType::Normal, level);
        w.advance(1);
        bm().BattleSuccess();
        w.advance(2);
        EXPECT_FALSE(w.shows(kDoors));
    }
}
}  // namespace
