#include "log_capture.h"
#include "platform/engine/engine.h"
#include "platform/services/local_games_service.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <fstream>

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

namespace {
long long secondsNow() {
    return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
}
}  // namespace

TEST(LocalGamesService, TheFirstSignInMakesAKeyOnlyThisUserCanReadAndSignsTheStoresNonceWithIt) {
    TempDir dir;
    Engine engine;
    LocalGamesService games(dir / "games_service.json", postTo(engine));
    EXPECT_EQ(games.identityToken("nonce"), "");  // signed out
    games.signIn({});
    auto file = dir / "games_identity.pem";
    ASSERT_TRUE(std::filesystem::exists(file));
    EXPECT_EQ(std::filesystem::status(file).permissions() & std::filesystem::perms::all,
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);

    auto claim = parseIdentityToken(games.identityToken("0123abcd"));
    ASSERT_TRUE(claim);
    EXPECT_EQ(claim->nonce, "0123abcd");
    EXPECT_TRUE(checkIdentityClaim(*claim, games.userId(), secondsNow()));
    EXPECT_FALSE(checkIdentityClaim(*claim, games.userId() + "x", secondsNow()));
    EXPECT_EQ(games.identityToken(""), "");

    LocalGamesService again(dir / "games_service.json", postTo(engine));
    again.signIn({});
    EXPECT_EQ(again.userId(), games.userId());
    EXPECT_EQ(parseIdentityToken(again.identityToken("n"))->publicKeyHex, claim->publicKeyHex);
    EXPECT_FALSE(again.accountReplaced());
}

TEST(LocalGamesService, AnInstallationThatLostItsKeyStartsANewAccountAndSaysSo) {
    struct Case {
        const char* what;
        std::function<void(const std::filesystem::path& key)> harm;
    } cases[] = {
        {"removed", [](const auto& key) { std::filesystem::remove(key); }},
        {"damaged", [](const auto& key) { std::ofstream(key) << "-----BEGIN PRIVATE KEY-----\nnot a key\n"; }},
        {"another key", [](const auto& key) { std::ofstream(key) << InstallationKey::generate().pem(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        Engine engine;
        LogCapture log;
        std::string oldId;
        {
            LocalGamesService games(dir / "games_service.json", postTo(engine));
            games.signIn({});
            oldId = games.userId();
        }
        c.harm(dir / "games_identity.pem");
        LocalGamesService games(dir / "games_service.json", postTo(engine));
        games.signIn({});
        EXPECT_TRUE(games.signedIn());
        EXPECT_FALSE(games.userId().empty());
        EXPECT_NE(games.userId(), oldId);
        EXPECT_TRUE(games.accountReplaced());
        EXPECT_TRUE(log.has("signing in as a new account"));
        auto claim = parseIdentityToken(games.identityToken("n"));
        ASSERT_TRUE(claim);
        EXPECT_TRUE(checkIdentityClaim(*claim, games.userId(), secondsNow()));

        LocalGamesService later(dir / "games_service.json", postTo(engine));
        later.signIn({});
        EXPECT_EQ(later.userId(), games.userId());  // the new account stays
        EXPECT_FALSE(later.accountReplaced());
    }
}

TEST(LocalGamesService, AnAccountOfBeforeTheKeysKeepsItsIdAndTakesItsFirstKey) {
    TempDir dir;
    Engine engine;
    std::ofstream(dir / "games_service.json") << R"({"userId":"local-0a0b0c0d0e0f","scores":{},"achievements":{}})";
    LocalGamesService games(dir / "games_service.json", postTo(engine));
    games.signIn({});
    EXPECT_EQ(games.userId(), "local-0a0b0c0d0e0f");
    EXPECT_FALSE(games.accountReplaced());
    EXPECT_TRUE(std::filesystem::exists(dir / "games_identity.pem"));
}
