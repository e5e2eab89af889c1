// Developer tools: the merged translation table, the screen capture's place, the debug
// panel's grants and wipe.
#if VANTORELS_DEV_TOOLS
#include "data/GDEDataManager.h"
#include "platform/engine/files.h"
#include "platform/ui/screen_capture.h"
#include "platform/ui/text.h"
#include "shell/game/KVDebugManager.h"
#include "shell/pages/KVSettingPanel.h"
#include "support/rules_world.h"

namespace {
// Adds the tools to the engine of the rules world, so they work on the same data manager, data
// folder and log that the tests inspect.
class DevToolsTest : public RulesTest {
  protected:
    template <class C> C& make() { return engine().createObject("Dev").addComponent<C>(); }
};

TEST_F(DevToolsTest, TheMergerKeepsEveryRowAndQuotesCellsThatNeedIt) {
    auto& merge = make<MerrowMerge>();
    ASSERT_TRUE(merge.SaveCSV());
    const auto text = platform::files::readAll(engine().dataFolder().file("MergedFile.txt"));
    ASSERT_TRUE(text);
    // A cell is quoted only if it holds a comma, a quote or a line break, and quotes inside it are
    // doubled. A term without a Russian text keeps its row and ends in an empty cell, which is why
    // the last two rows close with a comma.
    EXPECT_EQ(*text, "Key,Type,Desc,English,Chinese (Simplified),Chinese (Traditional),Russian\n"
                     "MENU_START,Text,title button,Start,开始,開始,Начать\n"
                     "MENU_QUOTE,Text,\"a cell with a comma, and \"\"quotes\"\"\",\"Say \"\"hi\"\", knight\",说你好,說你好,"
                     "\"Скажи \"\"привет\"\", рыцарь\"\n"
                     "MENU_ONLY,Text,no Russian row,Only here,仅此,僅此,\n"
                     "MENU_EMPTY,Text,a lone quote in b,Empty,空,空,\n");
    EXPECT_TRUE(logged("CSV文件保存成功！"));
    EXPECT_EQ(MerrowMerge::cell("two\nlines"), "\"two\nlines\"");
}

TEST_F(DevToolsTest, TheScreenCaptureLandsInsideTheDataFolder) {
    // Replaces the real capture with a writer of four bytes, so the size of 4 checked below shows
    // that the page read back this very file. It has to be in place before the frames run.
    platform::ScreenCapture::of(engine()).toPng = [](platform::Engine&, const std::filesystem::path& file) {
        return platform::files::writeAtomic(file, "\x89PNG");
    };
    auto& page = make<UIButtonTapped>();
    // Nothing is called on the page: it takes the capture and loads it by itself within these two
    // frames.
    engine().runFrames(2);
    EXPECT_EQ(page.screenshotPath, engine().dataFolder().file("screenshot.png"));
    EXPECT_TRUE(std::filesystem::exists(page.screenshotPath));
    EXPECT_EQ(page.screenshot.size(), 4u);
}

TEST_F(DevToolsTest, DebugButtonsGrantAndTheWipeClearsTheSave) {
    auto& debug = make<KVDebugManager>();
    // The balance is read first and the gain compared, so the test does not depend on what the
    // save starts with.
    const int gems = dm().GetGem();
    debug.addGem10();
    EXPECT_EQ(dm().GetGem(), gems + 10000);
    const int d = dm().GetDimension();
    debug.addDimension();
    EXPECT_EQ(dm().GetDimension(), d + 1);

    auto& label = engine().createObject("Label").addComponent<platform::Text>();
    // Switch goes back and forth between the value found and 100, and each time appends the new
    // one to the label: "100" and then "30" read "10030".
    dm().AbilityData->Odds = 30;
    debug.Switch(label);
    EXPECT_EQ(dm().AbilityData->Odds, 100);
    debug.Switch(label);
    EXPECT_EQ(label.text, "10030");

    // Saved first, so the wipe has something stored to clear as well as the values in memory.
    ASSERT_TRUE(GDEDataManager::Save());
    debug.clearDataBtnTapped();
    EXPECT_EQ(dm().GetPlayerOnlineTime(), 0);
    EXPECT_TRUE(GDEDataManager::ModifiedData().empty());
}

TEST_F(DevToolsTest, TheKingdomNameCheckLogsEveryGeneration) {
    auto& panel = make<KVSettingPanel>();
    // The check reports only through the log, so the line for number 1000 is the evidence that it
    // ran that far.
    panel.testKingdomName();
    EXPECT_TRUE(logged("generation check 1000: "));
    KVSettingPanel::testBytesToString();
    EXPECT_TRUE(logged("E4B88041 5LiAQQ=="));
}
} // namespace
#endif
