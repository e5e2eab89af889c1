#pragma once
// Developer tools, compiled only with VANTORELS_DEV_TOOLS: the debug panel's grants
// and wipe, the translation-table merger, the host-bridge test page, the ball test and
// an empty slide placeholder. Nothing in the game's own flow reaches them.
#if VANTORELS_DEV_TOOLS
#include "platform/engine/component.h"
#include "platform/engine/ref.h"

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace platform {
class Engine;
class Text;
} // namespace platform
class Toast;

class KVDebugManager : public platform::Component {
  public:
    void addCoin10();
    void addCoin100();
    void addCoin1000();
    void addCoin1000000();
    void addGem10();
    void addTicket100();
    void addElfStone();
    void addCrystal();
    void addDimension();
    void add1minDispatchResource() { addDispatchResource(60); }
    void add1hourDispatchResource() { addDispatchResource(3600); }
    // Flips the ability offer's odds between 30 and 100 and appends the new value.
    void Switch(platform::Text& text);
    void clearDataBtnTapped();
    // The wipe itself: every settings value, the play-time count, the save and its backup.
    static void clearSavedData(platform::Engine& engine);

  private:
    void addDispatchResource(int seconds);
};

// Merges the translation table "a" with the Russian column of "b" into
// "MergedFile.txt" in the data folder.
class MerrowMerge : public platform::Component {
  public:
    // Where "a.csv" and "b.csv" lie: beside the developer tools' sources.
    std::filesystem::path tablesDir = defaultTablesDir();
    static std::filesystem::path defaultTablesDir();
    void merge() { SaveCSV(); }
    bool SaveCSV();
    // One merged line: six cells of a row of "a", then its Russian cell (maybe empty).
    static std::string mergedLine(const std::vector<std::string>& aCells, const std::string& russian);
    // A cell as the file holds it: quoted when it holds a comma, a quote or a line break.
    static std::string cell(const std::string& text);
};

// The host-bridge test page. The screen capture comes from the app's renderer
// (platform::ScreenCapture).
class UIButtonTapped : public platform::Component {
  public:
    static constexpr const char* kScreenshotName = "screenshot.png";

    std::filesystem::path screenshotPath; // inside the data folder once written
    std::vector<unsigned char> screenshot;
    platform::Ref<Toast> toast;

    void Start() override;
    void captureScreen();
    void shareBtnTapped();
    void rateBtnTapped();
    void socialBtnTapped(int which);
    void crossPromotionBtnTapped();
    void logOnlyBtnTapped(const std::string& which);
    void ProductPurchaseSuccess(const std::string& msg);
};

// A bouncing ball: down, squash, back up.
class test : public platform::Component {
  public:
    float TIME = 0.5f, TIMETOScale = 0.4f;
    void Start() override;
    void ballAnim();

  private:
    float startX_ = 0, startY_ = 0;
};

// A placeholder with empty slide-in and slide-out operations.
class PPCode : public platform::Component {
  public:
    void slideIn() {}
    void slideOut() {}
};
#endif
