#pragma once
// One engine over a scratch data folder, quiet logs, seed 1, the headless shortcuts on
// (VANTORELS_SHORTCUTS=off times it without them); the folder goes at the end.
#include "platform/engine/engine.h"
#include "platform/engine/log.h"
#include "platform/engine/shortcuts.h"

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <system_error>

struct BenchEngine {
    BenchEngine() {
        platform::setLogQuiet(true);
        std::string tmpl = (std::filesystem::temp_directory_path() / "vantorels-bench-XXXXXX").string();
        if (!mkdtemp(tmpl.data())) std::abort();
        dir = tmpl;
        platform::EngineOptions o;
        o.dataDir = dir;
        o.seed = 1;
        engine = std::make_unique<platform::Engine>(o);
        engine->state<platform::Shortcuts>().on = true; // as the headless game runs
    }
    ~BenchEngine() {
        engine.reset();
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }
    // The game's all-static classes read the current engine: a benchmark whose world
    // outlives its run (interleaved with others) names its own while it runs.
    [[nodiscard]] platform::Engine::Scope use() { return platform::Engine::Scope(*engine); }
    BenchEngine(const BenchEngine&) = delete;
    BenchEngine& operator=(const BenchEngine&) = delete;
    std::filesystem::path dir;
    std::unique_ptr<platform::Engine> engine;
};
