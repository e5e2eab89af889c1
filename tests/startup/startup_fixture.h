#pragma once
// A device for start-up tests: a temporary data folder that outlives restarts, the
// shipped assets, a settable clock, the log lines, and helpers to write a save by hand
// (as an earlier version left it) before the game starts on it.
#include "data/GDEDataManager.h"
#include "data/GDESaveWriter.h"
#include "platform/engine/engine.h"
#include "rules/ZNDataManager.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

class StartupTest : public ::testing::Test {
protected:
    StartupTest() {
        sink_ = platform::addLogSink([this](platform::LogLevel, std::string_view t) { log.emplace_back(t); });
        boot();
    }
    ~StartupTest() override {
        engine_.reset();
        platform::removeLogSink(sink_);
    }

    // A new run on the same device; the data manager is made at the first dm().
    void boot() {
        engine_.reset();
        platform::EngineOptions o;
        o.dataDir = dir.path();
        o.seed = 7;
        engine_ = std::make_unique<platform::Engine>(o);
        platform::CivilTime c;
        c.year = 2026, c.month = 1, c.day = 31, c.hour = 9;
        engine_->testClock()->setLocal(c);
    }
    void restart() {
        GDEDataManager::Save();
        boot();
    }

    // Writes values straight into the store, as an earlier version saved them, before
    // any record exists. Call on a fresh boot, then save() and boot() again.
    using Field = std::pair<const char*, GDEValue>;
    static void put(const std::string& key, const char* schema, std::initializer_list<Field> fields) {
        GDEDataManager::RegisterItem(schema, key);
        for (const auto& [name, value] : fields) GDEDataManager::SaveValue(key, name, value);
    }
    static GDEValue keys(std::vector<std::string> k) { return std::make_shared<GDEStringList>(std::move(k)); }
    static GDEValue ints(std::vector<int32_t> v) { return std::make_shared<GDEIntList>(std::move(v)); }
    static GDEValue bools(std::vector<bool> v) { return std::make_shared<GDEBoolList>(std::move(v)); }
    static void saveOldGame() { GDEDataManager::Save(); }  // the settings store too

    // The whole table as it would reach the disk: equal bytes, equal game.
    static std::string saved() { return GDESaveWriter::Serialize(GDEDataManager::ModifiedData()); }

    int logged(std::string_view part) const {
        int n = 0;
        for (const auto& l : log) n += l.find(part) != std::string::npos;
        return n;
    }

    platform::Engine& engine() { return *engine_; }
    ZNDataManager& dm() { return ZNDataManager::Instance(); }
    GDEPlayerData& player() { return *dm().playerData; }
    GDESettingData& settings() { return *dm().settingData; }

    TempDir dir;
    std::vector<std::string> log;

private:
    std::unique_ptr<platform::Engine> engine_;
    int sink_ = 0;
};
