#include "platform/engine/engine.h"
#include "platform/services/local_games_service.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

using namespace platform;

TEST(LocalGamesService, SignInAnswersOnTheMainThreadAndTheIdStaysTheSame) {
    TempDir dir;
    Engine engine;
    std::string firstId;
    {
        LocalGamesService games(dir / "games_service.json", postTo(engine));
        EXPECT_FALSE(games.signedIn());
        EXPECT_EQ(games.userId(), "");
        int answered = -1;
        games.signIn([&](bool ok) { answered = ok; });
        EXPECT_EQ(answered, -1);
        engine.step();
        EXPECT_EQ(answered, 1);
        firstId = games.userId();
        EXPECT_FALSE(firstId.empty());
        games.signOut();
        EXPECT_EQ(games.userId(), "");
    }
    LocalGamesService again(dir / "games_service.json", postTo(engine));
    again.signIn({});
    EXPECT_EQ(again.userId(), firstId);
}

TEST(LocalGamesService, KeepsBestScoresAndProgressOnlyWhileSignedIn) {
    TempDir dir;
    Engine engine;
    {
        LocalGamesService games(dir / "games_service.json", postTo(engine));
        std::vector<int> answers;
        games.reportScore("board", 50, [&](bool ok) { answers.push_back(ok); });
        games.signIn({});
        games.reportScore("board", 120, [&](bool ok) { answers.push_back(ok); });
        games.reportScore("board", 80);
        games.reportProgress("lv10", 100.0);
        games.reportProgress("lv20", 250.0);
        engine.step();
        EXPECT_EQ(answers, (std::vector<int>{0, 1}));
    }
    LocalGamesService again(dir / "games_service.json", postTo(engine));
    EXPECT_EQ(again.scores(), (std::map<std::string, long long>{{"board", 120}}));
    EXPECT_EQ(again.achievements(), (std::map<std::string, double>{{"lv10", 100.0}, {"lv20", 100.0}}));
    std::vector<LocalGamesService::Screen> shown;
    again.setScreenHook([&](LocalGamesService::Screen s) { shown.push_back(s); });
    again.showAchievements();
    again.showLeaderboards();
    EXPECT_EQ(shown, (std::vector<LocalGamesService::Screen>{LocalGamesService::Screen::Achievements,
                                                              LocalGamesService::Screen::Leaderboards}));
}

TEST(FakeGamesService, ASignInCanFail) {
    Engine engine;
    FakeGamesService games;
    games.setSignInResult(false);
    int answered = -1;
    games.signIn([&](bool ok) { answered = ok; });
    engine.step();
    EXPECT_EQ(answered, 0);
    EXPECT_FALSE(games.signedIn());
}
