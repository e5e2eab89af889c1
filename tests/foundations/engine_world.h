#pragma once
// A fresh headless engine on a temporary data folder with the shipped assets, the
// device language chosen by the test, and the log lines kept for checks.
#include "platform/engine/engine.h"
#include "platform/engine/log.h"
#include "support/temp_dir.h"

#include <memory>
#include <string>
#include <vector>

struct EngineWorld {
    TempDir dir;
    std::vector<std::string> log;
    std::unique_ptr<platform::Engine> engine;
    int sink;

    explicit EngineWorld(uint32_t seed = 1) {
        sink = platform::addLogSink([this](platform::LogLevel, std::string_view t) { log.emplace_back(t); });
        platform::EngineOptions o;
        o.dataDir = dir.path() / "data";
        o.seed = seed;
        engine = std::make_unique<platform::Engine>(o);
    }
    ~EngineWorld() {
        engine.reset();
        platform::removeLogSink(sink);
    }
    bool logged(std::string_view part) const {
        for (auto& l : log)
            if (l.find(part) != std::string::npos) return true;
        return false;
    }
};
