/*
 * Gives each test an engine on its own temporary folder and lets it restart that engine while the
 * files stay. Tests typically place or inspect files with the helpers, call restart, and then look
 * at the store, the log lines and the analytics. The log sink is added before the first engine and
 * removed after the last, and both log lists start empty after every restart.
 */
#pragma once
// A fresh engine over a temporary data folder, with the earlier save locations under
// the test's own folder, and the log lines of the record store collected.
#include "data/GDEDataManager.h"
#include "data/GDEHexText.h"
#include "data/GDESaveReader.h"
#include "data/GDESaveWriter.h"
#include "platform/engine/engine.h"
#include "platform/services/fake_services.h"
#include "support/temp_dir.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <memory>

class StoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Errors go to one list and every other level to the second. The lambda holds `this`, so
        // the sink must be removed before the fixture goes away.
        sink_ = platform::addLogSink([this](platform::LogLevel level, std::string_view line) {
            (level == platform::LogLevel::Error ? errors : lines).emplace_back(line);
        });
        restart();
    }
    void TearDown() override {
        // The engine goes first, so that anything it logs while closing still reaches a live sink.
        engine_.reset();
        platform::removeLogSink(sink_);
    }

    // As when the game starts again on the same device.
    void restart() {
        // The old engine is destroyed before the new one is made, so two never share the data
        // folder.
        engine_.reset();
        platform::EngineOptions o;
        o.dataDir = dir.path() / "data";
        o.assetsDir = dir.path() / "assets";
        o.seed = 1;
        engine_ = std::make_unique<platform::Engine>(o);
        GDEDataManager::SetAlternativeRoot(dir.path() / "root");
        // Cleared last, which drops messages from the shutdown and from the construction of the
        // new engine.
        errors.clear();
        lines.clear();
    }

    platform::Engine& engine() { return *engine_; }
    std::vector<std::string> analytics(const char* event) {
        return platform::fakesOf(engine_->services()).analytics->labels(event);
    }
    std::filesystem::path data(const char* name) const { return dir.path() / "data" / name; }

    static GDETable item(const char* key) {
        GDETable t;
        t[key] = {{"_gdeSchema", std::string("Test")}, {"n", int32_t(1)}};
        return t;
    }
    static std::string bytesOf(const GDETable& t) { return GDESaveWriter::Serialize(t); }
    static void put(const std::filesystem::path& file, const std::string& bytes) {
        std::filesystem::create_directories(file.parent_path());
        // A failed ASSERT leaves only this helper; the calling test continues with the failure
        // recorded.
        ASSERT_TRUE(platform::files::writeAtomic(file, bytes));
    }
    static std::string contents(const std::filesystem::path& file) {
        return platform::files::readAll(file).value_or("(none)");
    }
    // A table without exactly one item gives a text such as "(0 items)", so a failed comparison
    // shows the count.
    static std::string onlyKey(const GDETable& t) { return t.size() == 1 ? t.begin()->first : "(" + std::to_string(t.size()) + " items)"; }
    // The files kept aside for `name` ("<name>.bad-<time>").
    std::vector<std::filesystem::path> keptAside(const std::string& name) const {
        std::vector<std::filesystem::path> out;
        // With the error code, a missing data folder yields an empty result instead of an
        // exception.
        std::error_code ec;
        for (auto& e : std::filesystem::directory_iterator(dir.path() / "data", ec))
            if (e.path().filename().string().starts_with(name + ".bad-")) out.push_back(e.path());
        // Directory order is unspecified, so sorting makes the result repeatable.
        std::sort(out.begin(), out.end());
        return out;
    }
    bool logged(std::string_view text) const {
        for (auto* list : {&errors, &lines})
            for (auto& l : *list)
                if (l.find(text) != std::string::npos) return true;
        return false;
    }

    TempDir dir;
    std::vector<std::string> errors, lines;

private:
    std::unique_ptr<platform::Engine> engine_;
    int sink_ = 0;
};
