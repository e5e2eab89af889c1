/*
 * Checks how the game manager looks up translated terms, which values it starts with, how an
 * edition name selects its channel, and that one manager survives a scene change. Each test builds
 * an engine first and then reaches the manager through its static functions, so the engine has to
 * live as long as the manager is used. Some tests point the engine at a temporary folder to
 * control the translation table or the edition, while others use the default assets and so test
 * the shipped table itself.
 */
#include "foundations/ResourceTable.h"
#include "platform/engine/engine.h"
#include "shell/game/ZNGameManager.h"
#include "support/temp_dir.h"

#include <fstream>
#include <map>
#include <gtest/gtest.h>

namespace {
// Builds an engine that reads its assets from the given folder, with a fixed seed so that runs
// repeat. The caller must hold the result, as the static lookups work only through a living
// engine.
std::unique_ptr<platform::Engine> engineOver(const std::filesystem::path& assets, std::string edition = {}) {
    platform::EngineOptions o;
    o.assetsDir = assets;
    o.seed = 1;
    o.edition = std::move(edition);
    return std::make_unique<platform::Engine>(o);
}
}  // namespace

TEST(GameManager, TranslationsFallBackToTheTerm) {
    // Declared before the engine and so destroyed after it, which keeps the folder in place while
    // the engine may still read from it.
    TempDir dir;
    // The stream is a temporary that closes at the end of this statement, so the table is complete
    // on disk before the engine opens it. Binary mode keeps the \r\n line ends exactly as written.
    std::ofstream(dir / "Localization.csv", std::ios::binary)
        << "term,English,Chinese (Simplified),Chinese (Traditional)\r\n"
        << "Coins,Coins,金币,金幣\r\n"
        << "Greeting,\"Hello, knight\",你好,\r\n"
        << "OnlyChinese,,只有中文,只有中文\r\n";
    auto engine = engineOver(dir.path());
    auto& lang = engine->localization();
    struct Case {
        const char *language, *term, *text;
    } cases[] = {
        {"English", "Coins", "Coins"},
        {"Chinese (Simplified)", "Coins", "金币"},
        {"Chinese (Traditional)", "Coins", "金幣"},
        {"English", "Greeting", "Hello, knight"},
        {"Chinese (Traditional)", "Greeting", "Greeting"},  // empty translation
        {"English", "OnlyChinese", "OnlyChinese"},
        {"English", "Missing", "Missing"},
        {"English", "", ""},
        {"French", "Coins", "Coins"},  // no such column
    };
    // The language changes on a running engine, so each lookup has to follow the current language
    // and not one fixed at start-up.
    for (const auto& c : cases) {
        lang.setCurrentLanguage(c.language);
        EXPECT_EQ(ZNGameManager::T(c.term), c.text) << c.language << " " << c.term;
    }
    // Chinese is chosen because the term and its text differ there, so a lookup that merely
    // returned the term would be noticed.
    lang.setCurrentLanguage("Chinese (Simplified)");
    EXPECT_EQ(lang.translate("Coins"), "金币");  // the engine's own lookup uses the same table
    EXPECT_EQ(ZNGameManager::GetTranslation("Coins"), ZNGameManager::T2("Coins"));
}

TEST(GameManager, AMissingTableShowsEveryTermAsItself) {
    TempDir dir;
    auto engine = engineOver(dir.path());
    EXPECT_EQ(ZNGameManager::T("Coins"), "Coins");
}

TEST(GameManager, EveryShippedTermHasThreeTranslations) {
    platform::Engine engine;
    auto table = ResourceTable::load("Localization");
    // Without these two checks a missing or empty table would pass, since the loop below would
    // have no rows to fail on.
    ASSERT_TRUE(table.read());
    ASSERT_FALSE(table.empty());
    std::map<std::string, int, std::less<>> firstLine; // a second row of a term would hide one of its texts
    for (const auto& row : table) {
        // EXPECT lets the loop run on, so one run lists every gap in the table.
        for (const char* language : {"English", "Chinese (Simplified)", "Chinese (Traditional)"})
            EXPECT_FALSE(row[language].empty()) << "line " << row.line() << ": " << row["term"] << " has no " << language;
        // emplace leaves an existing entry alone, so for a repeated term the iterator still gives
        // the line of its first row.
        auto [it, fresh] = firstLine.emplace(std::string(row["term"]), row.line());
        EXPECT_TRUE(fresh) << "line " << row.line() << ": " << row["term"] << " is already on line " << it->second;
    }
}

TEST(GameManager, FieldsStartAtTheirDefaults) {
    // Not referred to until later, but it must exist before Instance() is called.
    platform::Engine engine;
    auto& gm = ZNGameManager::Instance();
    EXPECT_EQ(gm.channelType, ZNConstants::ChannelType::GP);
    EXPECT_EQ(gm.gameType, ZNConstants::GameType::Normal);
    EXPECT_EQ(gm.currentMineType, ZNConstants::MineType::WoodMine);
    EXPECT_EQ(gm.goldRate, 1.0f);
    EXPECT_TRUE(gm.DEBUG_SHOW_INVITE);
    EXPECT_FALSE(gm.DEBUG_KEEP_SIX_KNIGHT);
    EXPECT_FALSE(gm.isTapTapVersion);
    EXPECT_FALSE(gm.isWQLogin);
    EXPECT_FALSE(gm.isUploadingWQData);
    EXPECT_EQ(gm.lastWQLoginAccount, "");

    // Five hours pass before the first frame, so the equality holds only if the start time is
    // taken during that frame and not when the manager was created.
    engine.testClock()->advance(std::chrono::hours(5));
    engine.step();
    EXPECT_EQ(gm.deviceStartTime, DateTime::fromLocal(engine.clock().now()));
}

TEST(GameManager, TheEditionComesFromTheCommandLine) {
    // An unknown name such as "steam" gives the same channel as no name at all.
    struct Case {
        const char* edition;
        ZNConstants::ChannelType channel;
    } cases[] = {
        {"", ZNConstants::ChannelType::GP},
        {"TORVEN", ZNConstants::ChannelType::TORVEN},
        {"ios", ZNConstants::ChannelType::IOS},
        {"AdsOnly", ZNConstants::ChannelType::ADSONLY},
        {"steam", ZNConstants::ChannelType::GP},
    };
    for (const auto& c : cases) {
        TempDir dir;
        // The edition is handed over at construction, so every case needs a new engine; the
        // previous one is gone by the end of its round.
        auto engine = engineOver(dir.path(), c.edition);
        EXPECT_EQ(ZNGameManager::Instance().channelType, c.channel) << c.edition;
    }
}

TEST(GameManager, ASecondManagerInALaterSceneDestroysItself) {
    platform::Engine engine;
    auto& gm = ZNGameManager::Instance();
    // Differs from the default of 1.0, so the value marks the first manager and would expose a new
    // one in its place.
    gm.goldRate = 2.0f;
    engine.scenes().registerScene("Home", [](platform::Engine& e) { e.createObject("gm").addComponent<ZNGameManager>(); });
    engine.scenes().loadScene("Home");
    // The second manager is created by the scene load and has removed itself by the end of this
    // step, so the count is taken only after it.
    engine.step();
    EXPECT_EQ(&ZNGameManager::Instance(), &gm);
    EXPECT_EQ(engine.findObjectsOfType<ZNGameManager>().size(), 1u);
    EXPECT_EQ(ZNGameManager::Instance().goldRate, 2.0f);
}

// Messages the code names by their Chinese text read in English too.
TEST(GameManager, TheMessagesNamedByTheirChineseTextAreTranslated) {
    platform::Engine engine;
    // An unknown term comes back as itself, so a result that differs from the term proves that the
    // table has an English text for it.
    engine.localization().setCurrentLanguage("English");
    for (const char* term : {"正在获取云端存档...",
                             "点击“好的”后会自动上传当前账号的存档，上传成功后会自动退出。",
                             "点击“好的”后会自动上传当前账号的存档，上传成功后会自动回到游戏开始页，再进行账号切换。"})
        EXPECT_NE(ZNGameManager::T(term), term);
}
