// The games-service reports of a won level: the milestone achievements and the
// leaderboard in the store-platform edition, nothing in the others.
#include "battle/results/BattleHooks.h"
#include "battle/results/KVAchieveLead.h"
#include "platform/services/fake_services.h"
#include "support/play_world.h"

#include <gtest/gtest.h>

namespace {
// The expected identifiers in these tests are built around these eight characters, the part that
// sits between "CgkI" and the level's ending as long as the code setting is left alone.
constexpr const char* kCode = "AbCdEfGh";

struct Reports {
    std::map<std::string, double> achievements;
    std::map<std::string, long long> scores;
};

// Each call builds a fresh world, so one win's reports can't mix with the next. The world ends
// with the function, hence the maps are handed back by value in Reports.
Reports win(const std::string& edition, int level) {
    PlayWorld world(edition);
    auto games = world.fakes().games;
    games->signIn({});
    world.load("GameScene");
    auto& hooks = BattleHooks::of(world.engine());
    hooks.submitAchievement(level);
    hooks.reportScore(level);
    world.frames(3);
    return {games->achievements(), games->scores()};
}
} // namespace

TEST(AchieveLead, IdentifiersJoinTheGameCodeAndTheLevelIndex) {
    PlayWorld world;
    world.load("GameScene");
    auto* lead = KVAchieveLead::of(world.engine());
    ASSERT_TRUE(lead);
    EXPECT_EQ(lead->getAchievementIDByLevel(10), std::string("CgkI") + kCode + "EAIQAA");
    EXPECT_EQ(lead->getAchievementIDByLevel(500), std::string("CgkI") + kCode + "EAIQCg");
    EXPECT_EQ(lead->getAchievementIDByLevel(60), "");
    // Four characters of prefix, eight of game code and six of ending make 18.
    EXPECT_EQ(lead->leaderboardID().size(), 18u);
    // The same lead object answers with the new code, so the setting is read when an identifier is
    // asked for, not once at load.
    world.engine().settings().setString(KVAchieveLead::kCodeSetting, "Zz9Yy8Xx");
    EXPECT_EQ(lead->getAchievementIDByLevel(50), "CgkIZz9Yy8XxEAIQBA");
}

TEST(AchieveLead, AWonLevelReportsOnlyInTheStoreEdition) {
    const std::string board = std::string("CgkI") + kCode + "EAIQCw";
    Reports at50 = win("GP", 50);
    EXPECT_EQ(at50.achievements, (std::map<std::string, double>{{std::string("CgkI") + kCode + "EAIQBA", 100}}));
    EXPECT_EQ(at50.scores, (std::map<std::string, long long>{{board, 50}}));
    // Level 60 has no achievement identifier, yet its score still goes to the leaderboard.
    Reports at60 = win("GP", 60);
    EXPECT_TRUE(at60.achievements.empty());
    EXPECT_EQ(at60.scores, (std::map<std::string, long long>{{board, 60}}));
    // Level 500 does have an achievement identifier, so an empty report here comes from the
    // edition and not from the level.
    for (const char* other : {"IOS", "TORVEN", "ADSONLY"}) {
        Reports r = win(other, 500);
        EXPECT_TRUE(r.achievements.empty()) << other;
        EXPECT_TRUE(r.scores.empty()) << other;
    }
}
