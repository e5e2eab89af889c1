#include "app_options.h"
#include "game_registry.h"
#include "platform/engine/engine.h"
#include "platform/services/services.h"

#include <cstdio>

namespace {
constexpr const char* kFirstScene = "Logo";

int run(const AppOptions& opt) {
    platform::EngineOptions eo;
    eo.dataDir = opt.dataDir.empty() ? platform::DataFolder::defaultPath() : std::filesystem::path(opt.dataDir);
    eo.testClock = false;
    eo.edition = opt.edition;
    eo.headless = true;
    eo.makeServices = platform::makeDesktopServices;
    platform::Engine engine(eo);
    if (engine.dataFolder().writable()) platform::setLogFile(engine.dataFolder().file("log.txt"));
    registerGame(engine);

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
    if (!opt.headless) platform::logInfo("no desktop window in this build; running headless");
    // Headless: a stepped clock at 60 frames a second, as fast as the machine goes.
    int frames = opt.frames >= 0 ? opt.frames : 600;
    engine.runFrames(frames);
    platform::logInfo("ran ", engine.frameCount(), " frames");
    return 0;
}
}  // namespace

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
    try {
        return run(*opt);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "vantorels: %s\n", e.what());
        return 1;
    }
}
