// The main road end to end, by taps only: from an empty data folder into the town, a
// team hired and seated, runs of the furthest open level, and home again.
#include "play/support/scripted_player.h"
#include "platform/engine/quit_signal.h"
#include "platform/engine/shortcuts.h"
#include "platform/ui/event_system.h"
#include "rules/ZNDataManager.h"
#include "rules/ZNOwnedLists.h"
#include "shell/game/ZNGameManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>

namespace {
constexpr int kTarget = 30;
constexpr int kRuns = 10;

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

// Every slot a knight wears holds a copy of a stack that is still in the bag.
template <class Stack>
bool inBag(const GDERecordList<Stack>& stacks, const std::shared_ptr<GDEEquipmentData>& worn) {
    for (const auto& s : owned::view(stacks))
        if (s && s->id() == worn->equipId() && s->lv() == worn->equipLv() && s->upLv() == worn->equipUpLv() &&
            s->num() > 0)
            return true;
    return false;
}

TEST(MainRoad, AFreshSavePlaysRunsAndComesHomeWithSoundRecords) {
    PlayWorld w;
    ScriptedPlayer player(w);
    player.firstRun();
    player.playUntil(kTarget, kRuns);
    auto& dm = ZNDataManager::Instance();
    auto& p = *dm.playerData;
    int won = 0;
    for (const auto& l : player.levels()) won += l.won;
    EXPECT_GT(dm.GetMaxPassLevel(), kTarget) << "level " << kTarget << " was not won:\n" << player.logCsv();
    EXPECT_EQ(w.activeScene(), "HomeScene");
    EXPECT_GE(dm.GetCoin(), Number(0));
    EXPECT_GE(dm.GetGem(), 0) << "no purchase was made, nothing may owe gems";
    for (int seat = 0; seat < 6; ++seat) {
        const int hash = dm.GetHeroHashcodeByTeamIndex(seat);
        EXPECT_TRUE(hash == 0 || dm.GetHeroOwnedByHashcode(hash)) << "seat " << seat << " holds a knight not owned";
    }
    EXPECT_GT(dm.GetHeroInBattleTeamNum(), 1) << "an opened seat was filled";
    for (const auto& h : owned::heroes(p)) {
        const int hash = h->hashCode();
        auto worn = [](const std::shared_ptr<GDEEquipmentData>& e) { return e && e->equipId(); };
        if (auto e = dm.GetHeroEquipArmor(hash); worn(e)) {
            EXPECT_TRUE(inBag(p.armors, e)) << hash;
        }
        for (auto e : {dm.GetHeroEquipMasterHand(hash), dm.GetHeroEquipSlaveHand(hash)})
            EXPECT_TRUE(!worn(e) || inBag(p.handhelds, e)) << hash;
        for (bool second : {false, true}) {
            auto e = dm.GetHeroEquipStone(hash, second);
            EXPECT_TRUE(!worn(e) || inBag(p.stones, e)) << hash;
        }
    }
    EXPECT_EQ(dm.settingData->tut_deco(), 1) << "the town's lessons were not followed to their end";
    EXPECT_GT(dm.playerData->mainTargetID(), 2) << "the main target's goals were not handed in";
    EXPECT_EQ(dm.getAchievementDataByType("ownKnight"), player.hires());
    EXPECT_GE(dm.getAchievementDataByType("killEnemy"), won) << "each level won killed at least one enemy";
    EXPECT_EQ(dm.getAchievementDataByType("passLv"), dm.GetMaxPassLevel());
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

// The headless shortcuts change no outcome: the same road with them and without gives the
// same level log and the same saved files, byte for byte.
TEST(MainRoad, TheShortcutsPlayTheSameGame) {
    if (!platform::Shortcuts::allowedByEnvironment()) GTEST_SKIP() << "VANTORELS_SHORTCUTS turns them off";
    std::string logs[2];
    std::map<std::string, std::string> saves[2];
    for (int run = 0; run < 2; ++run) {
        PlayWorld::Options options;
        options.shortcuts = run == 1;
        PlayWorld w(options);
        ASSERT_EQ(platform::shortcutsOn(w.engine()), options.shortcuts);
        ScriptedPlayer player(w);
        player.firstRun();
        player.playUntil(20, 5);
        logs[run] = player.logCsv();
        platform::quitRun(w.engine());
        w.frames(1);
        saves[run] = saveFiles(w.dataDir());
    }
    EXPECT_EQ(logs[0], logs[1]);
    ASSERT_EQ(saves[0].size(), saves[1].size());
    for (const auto& [name, bytes] : saves[0]) EXPECT_TRUE(saves[1][name] == bytes) << name << " differs";
}

// A long run (the main road benchmark) keeps no records of its own: what grows with the
// levels played is the game's.
TEST(MainRoad, AQuietWorldKeepsNoRecordsOfTheRoad) {
    PlayWorld::Options options;
    options.keepRecords = false;
    PlayWorld w(options);
    ScriptedPlayer player(w);
    player.firstRun();
    player.playUntil(3, 1);
    ASSERT_FALSE(player.levels().empty());
    EXPECT_TRUE(w.fakes().analytics->entries().empty());
    EXPECT_TRUE(w.audio().sounds.empty());
}

// The long run of scripts/long-run, never part of the suite's ordinary runs: the level
// log of VANTORELS_LONG_RUN_LEVELS levels (1,000 by default) goes to the CSV file that
// VANTORELS_LONG_RUN_CSV names.
TEST(MainRoad, LongRun) {
    const char* csv = std::getenv("VANTORELS_LONG_RUN_CSV");
    if (!csv || !*csv) GTEST_SKIP() << "set VANTORELS_LONG_RUN_CSV to play the long run";
    const char* count = std::getenv("VANTORELS_LONG_RUN_LEVELS");
    const int levels = count && *count ? std::atoi(count) : 1000;
    PlayWorld w;
    ScriptedPlayer player(w);
    player.firstRun();
    try {
        player.playUntil(levels, 1 << 30, size_t(levels));
    } catch (...) {
        std::ofstream(csv) << player.logCsv(); // what was played up to the stall
        throw;
    }
    std::ofstream(csv) << player.logCsv();
    EXPECT_EQ(w.activeScene(), "HomeScene");
    // Once the hundredth level is won, the next visit to the town opens the rebirth.
    const auto& played = player.levels();
    const auto hundred = std::find_if(played.begin(), played.end(), [](const auto& l) { return l.level == 100 && l.won; });
    if (hundred != played.end() && hundred + 1 != played.end()) {
        EXPECT_GE(player.rebirths(), 1) << "level 100 was won and the road went on without a rebirth";
    }
    std::printf("%d rebirths, dimension %d\n", player.rebirths(), ZNDataManager::Instance().GetDimension());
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
