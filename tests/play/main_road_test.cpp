// The main road end to end, by taps only: from an empty data folder into the town, a
// team hired and seated, runs of the furthest open level, and home again.
#include "play/support/scripted_player.h"
#include "platform/engine/quit_signal.h"
#include "platform/ui/event_system.h"
#include "rules/ZNDataManager.h"
#include "shell/ZNGameManager.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>

namespace {
constexpr int kTarget = 30;
constexpr int kRuns = 6;

std::string bytesOf(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// Every file of the data folder with its bytes, by name.
std::map<std::string, std::string> saveFiles(const std::filesystem::path& dir) {
    std::map<std::string, std::string> files;
    for (const auto& e : std::filesystem::recursive_directory_iterator(dir))
        if (e.is_regular_file()) files[std::filesystem::relative(e.path(), dir).string()] = bytesOf(e.path());
    return files;
}
} // namespace

TEST(MainRoad, AFreshSavePlaysRunsAndComesHomeWithSoundRecords) {
    PlayWorld w;
    ScriptedPlayer player(w);
    player.firstRun();
    player.playUntil(kTarget, kRuns);
    auto& dm = ZNDataManager::Instance();
    int won = 0;
    for (const auto& l : player.levels()) won += l.won;
    EXPECT_GT(won, 0) << player.logCsv();
    EXPECT_EQ(w.activeScene(), "HomeScene");
    EXPECT_GE(dm.GetCoin(), Number(0));
    for (int seat = 0; seat < 6; ++seat) {
        const int hash = dm.GetHeroHashcodeByTeamIndex(seat);
        EXPECT_TRUE(hash == 0 || dm.GetHeroOwnedByHashcode(hash)) << "seat " << seat << " holds a knight not owned";
    }
    EXPECT_GT(dm.GetHeroInBattleTeamNum(), 0);
    ASSERT_FALSE(player.levels().empty());
    for (size_t i = 1; i < player.levels().size(); ++i)
        EXPECT_GE(player.levels()[i].gameSeconds, player.levels()[i - 1].gameSeconds) << "the clock went back";
}

TEST(MainRoad, OneSeedPlaysOneGame) {
    std::string logs[2];
    std::map<std::string, std::string> saves[2];
    for (int run = 0; run < 2; ++run) {
        PlayWorld w;
        ScriptedPlayer player(w);
        player.firstRun();
        player.playUntil(12, 3);
        logs[run] = player.logCsv();
        platform::quitRun(w.engine()); // leaving saves whatever is pending
        w.frames(1);
        saves[run] = saveFiles(w.dataDir());
    }
    EXPECT_EQ(logs[0], logs[1]);
    ASSERT_EQ(saves[0].size(), saves[1].size());
    for (const auto& [name, bytes] : saves[0]) EXPECT_TRUE(saves[1][name] == bytes) << name << " differs";
}

TEST(MainRoad, ATapOnAMissingPathNamesItAndWhatIsThere) {
    PlayWorld w;
    ScriptedPlayer player(w);
    w.load("HomeScene");
    w.advance(1);
    try {
        player.tap("HomeCanvas/NoSuchButton");
        FAIL() << "the tap went through";
    } catch (const platform::UiTestError& e) {
        const std::string what = e.what();
        EXPECT_NE(what.find("HomeCanvas/NoSuchButton"), std::string::npos) << what;
        EXPECT_NE(what.find("StartButton"), std::string::npos) << "the objects around it: " << what;
    }
}
