// The first playable level: a team of three fights level 1 of the chapters to its end,
// automatically and by tapping the enemy, and the same seed plays the same turns.
#include "battle/turns/ZNBattleManager.h"
#include "battle/units/ZNBattleUnit.h"
#include "battle/scene/ZNGameController.h"
#include "battle/units/ZNGoldController.h"
#include "platform/ui/event_system.h"
#include "platform/ui/graphic.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_system.h"
#include "platform/ui/world.h"
#include "rules/ZNDataManager.h"
#include "shell/game/ZNGameManager.h"
#include "support/log_lines.h"
#include "support/play_world.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

class BattlePlay : public ::testing::Test {
  protected:
    explicit BattlePlay(bool autoBattle = true) {
        ZNDataManager& dm = dm_();
        auto team = std::make_shared<std::vector<int>>(6, 0);
        int slot = 0;
        for (int id : {5, 100005, 200005}) {
            const int hash = dm.getKnightUniqHashcode("play/" + std::to_string(id));
            dm.setHeroOwned(id, 1, Number(0), hash, "knight", Number(0), 0);
            (*team)[size_t(slot++)] = hash;
        }
        dm.playerData->heroesTeam = team;
        dm.playerData->Set_heroesTeam();
        dm.settingData->set_isAutoBattle(autoBattle);
        ZNGameManager::Instance().currentLevel = 1;
        // Which enemy level 1 draws depends on the frames before it (the battle speed
        // sets how many); the knights stand, so every draw ends in a win.
        ZNGameManager::Instance().DEBUG_GODLIKE = true;
        coinsBefore = dm.GetCoin();
    }
    ~BattlePlay() override { ZNGameManager::Instance().DEBUG_GODLIKE = false; }
    static ZNDataManager& dm_() { return ZNDataManager::Instance(); }
    ZNGameManager& gm() { return ZNGameManager::Instance(); }
    ZNBattleManager& bm() { return *ZNGameController::Instance()->battleManager; }

    // Steps a tenth of a second at a time until the condition holds; false after `limit`.
    bool until(const std::function<bool()>& done, float limit, const std::function<void()>& each = {}) {
        for (float t = 0; t < limit; t += 0.1f) {
            if (done()) return true;
            if (each) each();
            w.advance(0.1f);
        }
        return done();
    }
    void tapUnitAt(const std::string& path) {
        platform::Engine& e = w.engine();
        platform::ui::queueTap(e, platform::worldToScreen(e, platform::worldPositionOf(w.object(path))));
    }

    PlayWorld w;
    Number coinsBefore;
};

TEST_F(BattlePlay, AutoBattleFightsLevelOneToTheEndAndSetsUpLevelTwo) {
    gm().isGameFinished = true;  // as a reload after the revive offer leaves it
    LogLines log;
    w.load("GameScene");
    EXPECT_FALSE(gm().isGameFinished) << "a level starts unfinished";
    EXPECT_EQ(w.text("GameCanvas/LevelStartAnim/levelStarttext"), "01" + ZNGameManager::T("F"));
    ASSERT_TRUE(until([&] { return gm().currentLevel == 2; }, 300)) << "level 1 never ended";
    EXPECT_GT(dm_().GetCoin(), coinsBefore) << "the kill paid gold";
    EXPECT_GT(log.count(" damage to "), 0) << "the log traces the blows";
    EXPECT_EQ(log.count("ENEMY_NAME_"), 0) << "the traces name enemies as the player reads them";
    w.advance(1.5f);
    EXPECT_EQ(w.text("GameCanvas/levelText"), "2" + ZNGameManager::T("F"));
    EXPECT_FALSE(bm().remainingEnermyUnits.empty()) << "level 2's wave is in the rotation";
    EXPECT_EQ(bm().remainingHeroUnits.size(), 3u);
    EXPECT_FALSE(gm().isGamePaused);
}

class TappedBattle : public BattlePlay {
  protected:
    TappedBattle() : BattlePlay(false) {}
};

TEST_F(TappedBattle, TappingTheEnemyWinsLevelOne) {
    w.load("GameScene");
    int taps = 0;
    auto tapEnemy = [&] {
        if (!bm().isWaitingPlayerAction || bm().remainingEnermyUnits.empty()) return;
        tapUnitAt(bm().remainingEnermyUnits.front()->gameObject().path());
        ++taps;
    };
    ASSERT_TRUE(until([&] { return gm().currentLevel == 2; }, 300, tapEnemy)) << "level 1 never ended";
    EXPECT_GT(taps, 0);
    EXPECT_GT(dm_().GetCoin(), coinsBefore);
}

// The first battle's help stays until the player's first tap, which still reaches the
// enemy it was meant for, or until the level ends.
TEST_F(TappedBattle, TheFirstBattlesHelpLeavesAtTheFirstTapWhereverItLands) {
    w.load("GameScene");
    ASSERT_TRUE(until([&] { return bm().isWaitingPlayerAction; }, 60));
    ASSERT_TRUE(w.shown("GameCanvas/IntroPanel"));
    tapUnitAt(bm().remainingEnermyUnits.front()->gameObject().path());
    w.advance(1);
    EXPECT_FALSE(w.shown("GameCanvas/IntroPanel"));
    EXPECT_FALSE(bm().isWaitingPlayerAction) << "the tap ordered the attack";
}

TEST_F(BattlePlay, TheFirstBattlesHelpLeavesWhenItsLevelEnds) {
    w.load("GameScene");
    w.advance(0.5f);
    ASSERT_TRUE(w.shown("GameCanvas/IntroPanel"));
    ASSERT_TRUE(until([&] { return gm().currentLevel == 2; }, 300));
    w.advance(1);
    EXPECT_FALSE(w.shown("GameCanvas/IntroPanel"));
}

// While a knight waits for its order the skill detail shows the chosen skill with its
// icon, and leaves the speed and auto buttons free to tap.
TEST_F(TappedBattle, TheSkillDetailShowsItsIconAndLeavesTheBattleButtonsFree) {
    w.load("GameScene");
    ASSERT_TRUE(until([&] { return bm().isWaitingPlayerAction; }, 60, [] {}));
    ASSERT_TRUE(w.shows("GameCanvas/SkillDetailPanel/Icon"));
    const auto* icon = w.object("GameCanvas/SkillDetailPanel/Icon").getComponent<platform::Image>();
    ASSERT_TRUE(icon);
    EXPECT_EQ(icon->sprite, "Sprites/KVSkillIcon_assets/sklicon99_attack");
    EXPECT_NO_THROW(w.tap("GameCanvas/BattleButtons/SpeedBtn"));
    EXPECT_NO_THROW(w.tap("GameCanvas/BattleButtons/AutoBtn"));
}

// The coins a kill pays show as a caption where the enemy stood, in letters of a caption's
// size: not a line of glyphs as tall as the screen across the field.
TEST_F(BattlePlay, AKillsCoinCaptionStandsWhereTheEnemyStood) {
    w.load("GameScene");
    ZNBattleUnit* killed = nullptr;
    ASSERT_TRUE(until(
        [&] {
            for (auto& ref : bm().allUnits)
                if (ref && !ref->isHero() && ref->_goldController && ref->_goldController->goldText &&
                    ref->_goldController->goldText->gameObject().activeInHierarchy())
                    killed = ref.get();
            return killed != nullptr;
        },
        120))
        << "no kill showed its coins";
    platform::Engine& e = w.engine();
    platform::UiSystem& ui = platform::UiSystem::of(e);
    ui.layout();
    const platform::Text& caption = *killed->_goldController->goldText;
    const platform::Rect box = ui.screenRectOf(caption.gameObject());
    const platform::Vec2 at = platform::worldToScreen(e, platform::worldPositionOf(killed->gameObject()));
    EXPECT_LT(box.height(), 100) << "the caption's box is " << box.width() << " x " << box.height();
    EXPECT_LT(box.width(), 500);
    EXPECT_NEAR(box.center().x, at.x, 20);
    EXPECT_NEAR(box.center().y, at.y, 100);
}

// The turns of one seeded run, as the log tells them.
std::vector<std::string> turnsOfARun() {
    LogLines log;
    {
        struct Run : BattlePlay {
            void TestBody() override {}
            void play() {
                w.load("GameScene");
                w.advance(60);
            }
        } run;
        run.play();
    }
    std::vector<std::string> turns;
    for (const auto& line : log.lines)
        if (line.find("turn: ") != std::string::npos) turns.push_back(line);
    return turns;
}

TEST(BattleSeed, OneSeedPlaysOneTurnLog) {
    const std::vector<std::string> first = turnsOfARun();
    ASSERT_GT(first.size(), 3u);
    EXPECT_EQ(turnsOfARun(), first);
}

// A full wave of level 9 against the team: on the screen no two units' boxes meet, each
// unit's bars stand over its own figure and each knight's name under it, no two of these
// labels cover each other, and the first battle's help covers no unit and goes at a tap.
TEST_F(BattlePlay, EveryUnitItsBarsAndItsNameStandApart) {
    gm().currentLevel = 9;
    w.load("GameScene");
    ASSERT_TRUE(until([&] { return !bm().allUnits.empty(); }, 8)) << "the wave never started";
    w.advance(0.5f);
    platform::Engine& e = w.engine();
    platform::UiSystem& ui = platform::UiSystem::of(e);
    ui.layout();
    auto screenBox = [&](ZNBattleUnit& u) {
        const auto* box = u.gameObject().getComponent<platform::BoxCollider2D>();
        const platform::Vec2 c = platform::worldPositionOf(u.gameObject()) + box->offset;
        const platform::Vec2 a = platform::worldToScreen(e, c - box->size * 0.5f);
        const platform::Vec2 b = platform::worldToScreen(e, c + box->size * 0.5f);
        return platform::Rect(std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y));
    };
    auto meet = [](const platform::Rect& a, const platform::Rect& b) {
        return a.xMin < b.xMax && b.xMin < a.xMax && a.yMin < b.yMax && b.yMin < a.yMax;
    };
    std::vector<ZNBattleUnit*> units;
    for (auto& ref : bm().allUnits)
        if (ref) units.push_back(ref.get());
    ASSERT_GE(units.size(), 6u) << "three knights and at least three enemies";
    std::vector<platform::Rect> boxes, labels;
    for (ZNBattleUnit* u : units) {
        const platform::Rect box = screenBox(*u);
        const platform::Rect bars = ui.screenRectOf(*u->statusPanel);
        EXPECT_LT(bars.yMax, box.center().y) << u->gameObject().name() << ": its bars stand above it";
        EXPECT_NEAR(bars.center().x, box.center().x, 2) << u->gameObject().name();
        labels.push_back(bars);
        if (u->isHero()) {
            const platform::Rect name = ui.screenRectOf(u->nameText->gameObject());
            EXPECT_GT(name.center().y, box.center().y) << u->gameObject().name() << ": its name stands below it";
            EXPECT_NEAR(name.center().x, box.center().x, 2) << u->gameObject().name();
            labels.push_back(name);
        }
        boxes.push_back(box);
    }
    for (size_t i = 0; i < boxes.size(); ++i)
        for (size_t k = i + 1; k < boxes.size(); ++k)
            EXPECT_FALSE(meet(boxes[i], boxes[k])) << units[i]->gameObject().name() << " and "
                                                   << units[k]->gameObject().name();
    for (size_t i = 0; i < labels.size(); ++i)
        for (size_t k = i + 1; k < labels.size(); ++k) EXPECT_FALSE(meet(labels[i], labels[k])) << i << " and " << k;

    platform::Object& help = w.object("GameCanvas/IntroPanel");
    ASSERT_TRUE(help.activeInHierarchy()) << "the first battle shows its help";
    const platform::Rect helpRect = ui.screenRectOf(help);
    for (size_t i = 0; i < boxes.size(); ++i)
        EXPECT_FALSE(meet(helpRect, boxes[i])) << "the help covers " << units[i]->gameObject().name();
    w.tap("GameCanvas/IntroPanel");
    w.advance(1);
    EXPECT_FALSE(help.activeInHierarchy()) << "a tap puts the help away";
}

}  // namespace
