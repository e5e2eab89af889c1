#pragma once
// A fresh engine for the data manager's rules: a temporary data folder (so saves land
// somewhere a restart reads them back), a copy of the shipped assets that a test may
// overwrite table by table before the first read, a settable clock and the log lines.
#include "platform/engine/engine.h"
#include "platform/engine/resources.h"
#include "rules/ZNDataManager.h"
#include "shell/ZNGameManager.h"
#include "support/temp_dir.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

class RulesTest : public ::testing::Test {
protected:
    RulesTest() {
        std::filesystem::copy(platform::Resources::defaultRoot(), assets(), std::filesystem::copy_options::recursive);
        sink_ = platform::addLogSink([this](platform::LogLevel, std::string_view t) { log.emplace_back(t); });
        restart();
    }
    ~RulesTest() override {
        engine_.reset();
        platform::removeLogSink(sink_);
    }

    // As when the game starts again on the same device: the records come from the save.
    void restart() {
        engine_.reset();
        platform::EngineOptions o;
        o.dataDir = dir.path() / "data";
        o.assetsDir = assets();
        o.seed = 1;
        o.edition = edition_;
        engine_ = std::make_unique<platform::Engine>(o);
        setNow(2026, 3, 10, 12, 0, 0);
    }
    void setEdition(std::string e) {
        edition_ = std::move(e);
        restart();
    }

    // Replaces a shipped table; call before the rules first read it.
    void writeTable(const std::string& name, const std::string& text) {
        std::ofstream(assets() / "Data" / (name + ".csv"), std::ios::binary) << text;
    }

    void setNow(int y, int mo, int d, int h = 12, int mi = 0, int s = 0) {
        platform::CivilTime c;
        c.year = y, c.month = mo, c.day = d, c.hour = h, c.minute = mi, c.second = s;
        engine_->testClock()->setLocal(c);
    }
    static DateTime now() { return ZNDataManager::getMyCurrTime(); }

    bool logged(std::string_view part) const {
        for (const auto& l : log)
            if (l.find(part) != std::string::npos) return true;
        return false;
    }

    platform::Engine& engine() { return *engine_; }
    ZNDataManager& dm() { return ZNDataManager::Instance(); }
    ZNGameManager& gm() { return ZNGameManager::Instance(); }
    GDEPlayerData& player() { return *dm().playerData; }
    GDESettingData& settings() { return *dm().settingData; }

    std::vector<std::string> log;

private:
    std::filesystem::path assets() const { return dir.path() / "assets"; }

    TempDir dir;
    std::string edition_;
    std::unique_ptr<platform::Engine> engine_;
    int sink_ = 0;
};
