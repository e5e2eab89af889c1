/*
 * Gives developers direct ways to change or probe the running game: grants go through
 * ZNDataManager, the wipe also clears the engine's settings and the save, a merger joins two CSV
 * tables by key, and small test components try the host services and a tween chain. The components
 * work independently of each other. In the merger, SaveCSV builds each line through mergedLine and
 * cell; on the test page, Start schedules captureScreen, which stores the path that the share
 * button logs.
 */
#include "shell/game/KVDebugManager.h"

#if VANTORELS_DEV_TOOLS
#include "data/GDEDataManager.h"
#include "foundations/BigNumber.h"
#include "foundations/Number.h"
#include "foundations/ResourceTable.h"
#include "platform/engine/engine.h"
#include "platform/engine/files.h"
#include "platform/engine/log.h"
#include "platform/engine/object.h"
#include "platform/engine/sequence.h"
#include "platform/services/services.h"
#include "platform/tween/tweens.h"
#include "platform/ui/screen_capture.h"
#include "platform/ui/text.h"
#include "rules/ZNDataManager.h"
#include "shell/popouts/Toast.h"
#include "shell/popouts/YWPopoutController.h"
#include "shell/game/ZNGameManager.h"

#include <fstream>

// ---- debug panel -------------------------------------------------------------------------

void KVDebugManager::addCoin10() { ZNDataManager::Instance().AddCoin(Number("1000000")); }
// The number in the name is not the amount: addCoin10 grants 1,000,000, and each of the next three
// grants a thousand times the one before. The amounts are passed as text, which holds values such
// as 1,000,000,000,000 that do not fit a 32-bit int.
void KVDebugManager::addCoin100() { ZNDataManager::Instance().AddCoin(Number("1000000000")); }
void KVDebugManager::addCoin1000() { ZNDataManager::Instance().AddCoin(Number("1000000000000")); }
void KVDebugManager::addCoin1000000() { ZNDataManager::Instance().AddCoin(Number("1000000000000000")); }
void KVDebugManager::addGem10() { ZNDataManager::Instance().ChangeGem(10000); }
void KVDebugManager::addTicket100() { ZNDataManager::Instance().changeAdsTicketsNum(100); }
void KVDebugManager::addElfStone() { ZNDataManager::Instance().addElfStoneNum(Number(1000000)); }
void KVDebugManager::addCrystal() { ZNDataManager::Instance().addCrystalNum(Number(1000000)); }

void KVDebugManager::addDimension() {
    auto& dm = ZNDataManager::Instance();
    dm.SetDimension(dm.GetDimension() + 1);
}

// The online time moves forward even when nothing is mined and no popout appears. With a wood
// speed of 3, the one-minute button yields 180 wood and the one-hour button 10,800.
void KVDebugManager::addDispatchResource(int seconds) {
    auto& dm = ZNDataManager::Instance();
    dm.ChangePlayerOnlineTime(seconds);
    const int wood = dm.getWoodMineSpeed() * seconds, stone = dm.getStoneMineSpeed() * seconds,
              copper = dm.getCopperMineSpeed() * seconds;
    if (wood == 0 && stone == 0 && copper == 0) return;
    YWPopoutController::CreateMaterialRewardsPopoutAlert(
        ZNGameManager::T("YouGetRewards"), "", BigNumber::getBigNumber(wood), BigNumber::getBigNumber(stone),
        BigNumber::getBigNumber(copper), 901, true, YWPopoutController::AlertType::ConfrimMessage, {},
        "Windows/PopoutMaterialRewardConfirmCon");
    // The popout gets an empty callback, so the resources are credited at once and do not depend
    // on how it is closed.
    dm.changeWoodNum(wood);
    dm.changeStoneNum(stone);
    dm.changeCopperNum(copper);
}

void KVDebugManager::Switch(platform::Text& text) {
    auto& data = ZNDataManager::Instance().AbilityData;
    if (!data) return;
    // Any value other than 30 becomes 30. The label is appended to, not replaced: "Odds" turns
    // into "Odds30" and, after the next press, "Odds30100".
    data->Odds = data->Odds == 30 ? 100 : 30;
    text.text += std::to_string(data->Odds);
}

void KVDebugManager::clearDataBtnTapped() { clearSavedData(engine()); }

void KVDebugManager::clearSavedData(platform::Engine& engine) {
    engine.settings().deleteAll();
    engine.settings().save();
    ZNDataManager::Instance().resetPlayerOnlineTime();
    GDEDataManager::ClearSaved();
}

// ---- translation-table merger ------------------------------------------------------------

std::filesystem::path MerrowMerge::defaultTablesDir() { return VANTORELS_DEV_TABLES_DIR; }

// Inner quotes are doubled and the whole cell is wrapped, so say "hi" becomes "say ""hi""". Text
// without a comma, quote or line break passes unchanged.
std::string MerrowMerge::cell(const std::string& text) {
    if (text.find_first_of(",\"\r\n") == std::string::npos) return text;
    std::string out = "\"";
    for (char c : text) {
        if (c == '"') out += '"';
        out += c;
    }
    return out + "\"";
}

// Every cell of "a" is followed by a comma, so the Russian text lands in the seventh column and an
// empty one leaves the line ending in a comma. Without the special case a lone quote would be
// written as four quotes.
std::string MerrowMerge::mergedLine(const std::vector<std::string>& aCells, const std::string& russian) {
    std::string line;
    for (const std::string& c : aCells) line += cell(c) + ",";
    // A lone double quote marks an empty cell in the source tables.
    return line + (russian == "\"" ? std::string() : cell(russian));
}

// A table that cannot be read counts as empty: without "b" every Russian cell is blank, and
// without "a" only the header is written, still with a true result.
bool MerrowMerge::SaveCSV() {
    auto table = [this](const char* name) {
        const auto text = platform::files::readAll(tablesDir / (std::string(name) + ".csv"));
        return text ? ResourceTable::fromText(*text, name) : ResourceTable();
    };
    const ResourceTable a = table("a"), b = table("b");
    static constexpr const char* kColumns[] = {"Key", "Type", "Desc", "English", "Chinese (Simplified)",
                                               "Chinese (Traditional)"};
    // The first six names must keep the order of kColumns, because the cells are written by
    // position.
    std::string out = "Key,Type,Desc,English,Chinese (Simplified),Chinese (Traditional),Russian\n";
    for (const TableRow& row : a) {
        std::vector<std::string> cells;
        for (const char* column : kColumns) cells.emplace_back(row[column]);
        std::string russian;
        // The first row of "b" with the key wins, and keys found only in "b" are left out. Each
        // row of "a" scans "b" from the start, so the work grows with the product of the two row
        // counts.
        for (const TableRow& match : b)
            if (match["Key"] == row["Key"]) {
                russian = std::string(match["Russian"]);
                break;
            }
        out += mergedLine(cells, russian) + "\n";
    }
    const auto& folder = engine().dataFolder();
    if (folder.path().empty()) return false;
    std::error_code ec;
    // The error code is not examined; a folder that could not be made shows up as a failed write
    // below.
    std::filesystem::create_directories(folder.path(), ec);
    std::string error;
    if (!platform::files::writeAtomic(folder.file("MergedFile.txt"), out, &error)) {
        platform::logWarning("merge: MergedFile.txt not written: ", error);
        return false;
    }
    platform::logInfo("CSV文件保存成功！");
    return true;
}

// ---- host-bridge test page ----------------------------------------------------------------

void UIButtonTapped::Start() {
    // Without an object tagged "canvas", or a Toast on it, toast stays empty and
    // ProductPurchaseSuccess shows nothing.
    if (platform::Object* canvas = engine().findWithTag("canvas")) toast = canvas->getComponent<Toast>();
    // At the end of the first frame, once everything has drawn.
    invoke([this] { captureScreen(); }, 0);
}

void UIButtonTapped::captureScreen() {
    const auto& folder = engine().dataFolder();
    if (folder.path().empty()) return;
    // Inside the data folder, never at the root of the file system.
    const std::filesystem::path path = folder.file(kScreenshotName);
    if (!platform::ScreenCapture::capture(engine(), path)) return;
    const auto bytes = platform::files::readAll(path);
    if (!bytes) return;
    // Both fields are set only after the file has been written and read back, so a failure at an
    // earlier step leaves their previous values.
    screenshot.assign(bytes->begin(), bytes->end());
    screenshotPath = path;
}

void UIButtonTapped::shareBtnTapped() { platform::logInfo("share: ", screenshotPath.string()); }

void UIButtonTapped::rateBtnTapped() {
    auto& e = engine();
    if (e.services().device) e.services().device->openUrl(e.settings().getString("shell.storePageUrl"));
}

void UIButtonTapped::socialBtnTapped(int which) {
    auto& e = engine();
    // The button's number completes the settings key: 2 reads "shell.socialPage2". An empty
    // address opens nothing.
    const std::string url = e.settings().getString("shell.socialPage" + std::to_string(which));
    if (!url.empty() && e.services().device) e.services().device->openUrl(url);
}

void UIButtonTapped::crossPromotionBtnTapped() { platform::logInfo("cross promotion: no panel in this build"); }
void UIButtonTapped::logOnlyBtnTapped(const std::string& which) { platform::logInfo("test page: ", which); }

void UIButtonTapped::ProductPurchaseSuccess(const std::string& msg) {
    if (Toast* t = toast.get()) t->ShowToast(msg);
}

// ---- ball test -----------------------------------------------------------------------------

void test::Start() {
    // The starting point is kept because ballAnim measures every position from it, not from where
    // the ball currently is.
    const platform::Vec2 p = platform::localPositionOf(gameObject());
    startX_ = p.x;
    startY_ = p.y;
    ballAnim();
}

// One bounce takes 1.0 s with the defaults: 0.4 s down to 450 below the start, 0.1 s flattening
// down to 500, 0.1 s regaining shape up to 450, and 0.4 s back to the start. TIME must exceed
// TIMETOScale, or the squash has no positive length. Nothing restarts the chain.
void test::ballAnim() {
    namespace tw = platform::tween;
    using platform::Ease;
    platform::Object& ball = gameObject();
    const platform::Vec2 p{startX_, startY_};
    const float squash = TIME - TIMETOScale; // 0.1 s with the defaults
    // The callbacks copy this helper and p, since these locals are gone by the time a tween
    // completes.
    auto down = [p](float dy) { return platform::Vec2{p.x, p.y - dy}; };
    tw::localMove(ball, down(450), TIMETOScale).ease(Ease::InSine).onComplete([&ball, p, down, squash, this] {
        // Scale and move run side by side for the same time, so the move's completion alone can
        // start the next step.
        tw::scale(ball, platform::Vec2{2, 0.5f}, squash).ease(Ease::InSine);
        tw::localMove(ball, down(500), squash).ease(Ease::InSine).onComplete([&ball, p, down, squash, this] {
            tw::scale(ball, platform::Vec2{1, 1}, squash).ease(Ease::OutSine);
            tw::localMove(ball, down(450), squash).ease(Ease::OutSine).onComplete([&ball, p, this] {
                tw::localMove(ball, p, TIMETOScale).ease(Ease::OutSine);
            });
        });
    });
}
#endif
