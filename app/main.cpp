#include "advert_screen.h"
#include "app_options.h"
#include "game_registry.h"
#include "platform/engine/engine.h"
#include "platform/engine/file_keeping.h"
#include "platform/engine/folder_lock.h"
#include "platform/engine/quit_signal.h"
#include "platform/engine/shortcuts.h"
#include "platform/services/local_device.h"
#include "platform/services/services.h"
#include "platform/sdl/screenshot.h"
#include "platform/sdl/sdl_window.h"
#include "platform/ui/canvas_size.h"
#include "platform/ui/gallery.h"
#include "platform/ui/ui_system.h"

#include <SDL.h>

#if VANTORELS_CHEAP_PASSWORD_HASH
#error "the game is never built with the fuzz build's one-round password hashes"
#endif

#include <cstdio>
#include <optional>

namespace {
constexpr const char* kFirstScene = "Logo";

// Everything a run registers: the game's scenes and templates, and the platform's
// developer scenes.
void registerAll(platform::Engine& engine) {
    registerGame(engine);
    platform::registerUiGallery(engine);
    // Screen captures (the shared player card, the developer test page), window or not.
    platform::sdl::installScreenCapture(engine);
}

// --language answers for the desktop's locale: the game still asks the device, as a phone's would.
void applyLanguage(platform::Engine& engine, const AppOptions& opt) {
    if (opt.language.empty()) return;
    if (auto* device = dynamic_cast<platform::LocalDevice*>(engine.services().device.get()))
        device->setLanguage(platform::LocalDevice::languageOfLocale(opt.language));
}

// --screenshot: the frame after S seconds of a stepped clock, drawn by the software
// renderer. A fixed seed and a fixed wall clock make it the same on every run.
int screenshot(const AppOptions& opt, platform::EngineOptions eo) {
    eo.testClock = true;
    if (!eo.seed) eo.seed = 1;
    platform::Engine engine(eo);
    engine.state<platform::Shortcuts>().on = opt.headless; // nothing is drawn: work nobody sees waits
    applyLanguage(engine, opt);
    registerAll(engine);
    std::string scene = opt.scene.empty() ? kFirstScene : opt.scene;
    if (!engine.scenes().hasScene(scene)) {
        std::fprintf(stderr, "vantorels: there is no scene '%s'\n", scene.c_str());
        return 2;
    }
    platform::Vec2 size = platform::ui::kScreenshotSize;
    platform::UiSystem::of(engine).setScreenSize(size);
    platform::sdl::mediaFor(engine); // scenes measure their texts with the fonts that draw them
    engine.scenes().loadScene(scene);
    engine.advance(opt.seconds);
    std::string error;
    if (!platform::sdl::renderToPng(engine, int(size.x), int(size.y), opt.screenshot, &error)) {
        std::fprintf(stderr, "vantorels: %s\n", error.c_str());
        return 1;
    }
    platform::logInfo("wrote ", opt.screenshot, " after ", opt.seconds, " s of ", scene);
    return 0;
}

// One run per data folder: a second one would write over the first one's saves. The
// lock also makes it safe to remove what a killed run left half-written.
std::optional<platform::FolderLock> lockDataFolder(const std::filesystem::path& dir) {
    bool inUse = false;
    std::string why;
    auto lock = platform::FolderLock::take(dir, inUse, why);
    if (!lock.held()) {
        if (inUse)
            std::fprintf(stderr, "vantorels: the data folder %s is in use by another run of the game; close it first\n",
                         dir.c_str());
        else
            std::fprintf(stderr, "vantorels: the data folder %s cannot be locked: %s\n", dir.c_str(), why.c_str());
        return std::nullopt;
    }
    // The log opens before the settings are read: what their reading says belongs there.
    platform::setLogFile(dir / "log.txt");
    if (int n = platform::files::removeLeftoverTemporaries(dir))
        platform::logInfo("removed ", n, " temporary files an earlier run left behind");
    return lock;
}

int run(const AppOptions& opt) {
    platform::EngineOptions eo;
    eo.dataDir =
        opt.dataDir.empty() ? platform::DataFolder::defaultPath() : std::filesystem::path(opt.dataDir);
    eo.edition = opt.edition;
    eo.headless = opt.headless;
    eo.seed = opt.seed;
    auto lock = lockDataFolder(eo.dataDir);
    if (!lock) return 1;
    if (!opt.screenshot.empty()) return screenshot(opt, eo);  // the fakes: nothing leaves the run

    eo.testClock = false;
    eo.makeServices = platform::makeDesktopServices;
    platform::Engine engine(eo);
    engine.state<platform::Shortcuts>().on = opt.headless; // nothing is drawn: work nobody sees waits
    applyLanguage(engine, opt);
    platform::catchQuitSignals();
    registerAll(engine);

    if (!opt.headless) {
        platform::sdl::mediaFor(engine);
        useAdvertScreen(engine);
    }
    std::string scene = opt.scene.empty() ? kFirstScene : opt.scene;
    if (!engine.scenes().hasScene(scene)) {
        if (!opt.scene.empty()) {
            std::fprintf(stderr, "vantorels: there is no scene '%s'\n", scene.c_str());
            return 2;
        }
        platform::logWarning("no first scene is registered yet; running an empty world");
    } else {
        engine.scenes().loadScene(scene);
    }
    if (!opt.headless) {
        platform::sdl::WindowOptions wo;
        wo.frames = opt.frames;
        if (platform::sdl::runWindow(engine, wo)) {
            platform::quitRun(engine);  // also when the frames ran out: the run ends as a quit does
            platform::logInfo("ran ", engine.frameCount(), " frames");
            return 0;
        }
        platform::logInfo("no display: running headless");
        dropAdvertScreen(engine);  // no one could close it
    }
    // Headless: a stepped clock at 60 frames a second, as fast as the machine goes.
    int frames = opt.frames >= 0 ? opt.frames : 600;
    engine.runFrames(frames);
    platform::quitRun(engine);
    platform::logInfo("ran ", engine.frameCount(), " frames");
    return 0;
}
} // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    std::string error;
    auto opt = parseAppOptions(args, error);
    if (!opt) {
        std::fprintf(stderr, "vantorels: %s\n%s", error.c_str(), appUsage());
        return 2;
    }
    if (opt->help) {
        std::fputs(appUsage(), stdout);
        return 0;
    }
    if (opt->version) {
        std::printf("vantorels %s\n", VANTORELS_VERSION);
        return 0;
    }
    platform::setLogVerbose(opt->verbose);
    int status = 1;
    try {
        status = run(*opt);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "vantorels: %s\n", e.what());
        status = 1;
    }
    SDL_Quit();
    return status;
}
