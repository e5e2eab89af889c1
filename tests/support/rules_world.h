#pragma once
// Fresh engines for the data manager's rules, each with a temporary data folder or the
// shipped assets, a settable clock where the rules read the time, and the log lines:
//  - RulesTest: a copy of the shipped assets a test may overwrite table by table;
//  - SeededEconomyTest: RulesTest with the slot lists a seeded game has;
//  - StartupTest: a device whose saves a test writes by hand before the game starts;
//  - NewGameTest, SeatedGameTest: a new game with the temple lists (and the seats and
//    bag room) a seeded game has.
#include "data/GDEDataManager.h"
#include "data/GDESaveWriter.h"
#include "platform/engine/engine.h"
#include "platform/engine/log.h"
#include "platform/engine/resources.h"
#include "rules/ZNDataManager.h"
#include "shell/game/ZNGameManager.h"
#include "support/log_lines.h"
#include "support/temp_dir.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

// A fresh engine for the data manager's rules: a temporary data folder (so saves land
// somewhere a restart reads them back), a copy of the shipped assets that a test may
// overwrite table by table before the first read, a settable clock and the log lines.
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

// RulesTest with the slot lists a seeded game has and knights joined the ordinary way.
class SeededEconomyTest : public RulesTest {
protected:
    // Records word + 1 to count, as the seeding makes them, in place of whatever the
    // list held.
    template <class R> static void seed(GDERecordList<R>& list, const std::string& word, int count, int first = 1) {
        list = std::make_shared<std::vector<std::shared_ptr<R>>>();
        for (int i = first; i < first + count; ++i) list->push_back(std::make_shared<R>(word + std::to_string(i)));
    }
    void seedRelics(int count) {
        seed(player().relics, "Relic", count, 0);
        for (int i = 0; i < count; ++i) {
            (*player().relics)[size_t(i)]->set_id(10001 + i);
            (*player().relics)[size_t(i)]->set_isOwned(false);
        }
        player().Set_relics();
    }
    void seedJobs() {
        seed(player().jobs, "Jobs", 6);
        for (const auto& j : *player().jobs) {
            j->set_jobUnlockLv(0);
            j->set_goldAddStartTime("");
            j->set_n_goldCurrNum("0");
        }
        player().Set_jobs();
    }

    // A knight of the given kind; its hash code is returned.
    int hire(int id, int exp, int fightForce, int star = 3) {
        const int hash = dm().getKnightUniqHashcode("hire" + std::to_string(++hires_));
        dm().setHeroOwned(id, star, Number(exp), hash, "knight", Number(fightForce), 0);
        return hash;
    }

    // A first start on this device: no save, no settings.
    void newGame() {
        GDEDataManager::ClearSaved();
        engine().settings().deleteAll();
        engine().settings().save();
        restart();
    }

    // The save written and read back into fresh records, as the next start reads it
    // before its seeding tops up what is missing.
    void saveAndReadBack() {
        ASSERT_TRUE(GDEDataManager::Save());
        GDEDataManager::LoadModData();
        dm().playerData = std::make_shared<GDEPlayerData>("playerData");
        dm().settingData = std::make_shared<GDESettingData>("settings");
    }

private:
    int hires_ = 0;
};

// A device for start-up tests: a temporary data folder that outlives restarts, the
// shipped assets, a settable clock, the log lines, and helpers to write a save by hand
// (as an earlier version left it) before the game starts on it.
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

// A fresh engine over the shipped assets and a data manager on a new game, with the
// temple lists a seeded game would have.
class NewGameTest : public ::testing::Test {
protected:
    NewGameTest() {
        platform::EngineOptions o;
        o.seed = 4242;
        engine = std::make_unique<platform::Engine>(o);
        GDEPlayerData& p = *dm().playerData;
        for (GDEIntListRef* list : {&p.templeSoldier, &p.templeMage, &p.templePriest, &p.templeArcher, &p.templePaladin,
                                    &p.templeThief, &p.templeTramp, &p.templeElf, &p.templeAngel, &p.templeAssasin,
                                    &p.templePugilist, &p.templeDancer, &p.templeTamer})
            *list = std::make_shared<std::vector<int>>(9, 0);
        // The bag of these tests starts empty: no starting sword, nothing counted.
        p.handhelds->clear();
        p.Set_handhelds();
        p.achievementDatas()->set_ownEquip(0);
    }
    ZNDataManager& dm() { return ZNDataManager::Instance(); }
    GDEPlayerData& player() { return *dm().playerData; }

    // A knight joined the ordinary way; its hash code is returned.
    int hire(int id, int lv = 1, int exp = 0, int starUps = 0) {
        const int hash = dm().getKnightUniqHashcode("t" + std::to_string(++hires_) + "/" + std::to_string(id));
        dm().setHeroOwned(id, lv, Number(exp), hash, "knight", Number(100), starUps);
        return hash;
    }

    std::unique_ptr<platform::Engine> engine;

private:
    int hires_ = 0;
};

// A fresh engine over a copy of the shipped assets, which a test may replace file by
// file before the rules first read them, and a player with what a seeded game has: six
// empty battle seats, the first one usable, bags of 12 (materials 100), the temples.
class SeatedGameTest : public ::testing::Test {
protected:
    SeatedGameTest() {
        std::filesystem::copy(platform::Resources::defaultRoot(), assets(), std::filesystem::copy_options::recursive);
        platform::EngineOptions o;
        o.assetsDir = assets();
        o.seed = 7;
        engine = std::make_unique<platform::Engine>(o);
        GDEPlayerData& p = player();
        for (GDEIntListRef* list : {&p.templeSoldier, &p.templeMage, &p.templePriest, &p.templeArcher, &p.templePaladin,
                                    &p.templeThief, &p.templeTramp, &p.templeElf, &p.templeAngel, &p.templeAssasin,
                                    &p.templePugilist, &p.templeDancer, &p.templeTamer})
            *list = std::make_shared<std::vector<int>>(9, 0);
        p.heroesTeam = std::make_shared<std::vector<int>>(6, 0);
        p.Set_heroesTeam();
        dm().settingData->seatUnlocked = std::make_shared<std::vector<int>>(std::vector<int>{1, 0, 0, 0, 0, 0});
        p.set_armorUnlockedNum(12);
        p.set_handheldUnlockedNum(12);
        p.set_stoneUnlockedNum(12);
        p.set_potionUnlockedNum(12);
        p.set_materialUnlockedNum(100);
        // The bag starts empty: the sword a new game is given would count everywhere.
        p.handhelds->clear();
        p.Set_handhelds();
    }

    // Replaces a shipped asset ("Data/armor.csv", "Localization.csv"); call before the
    // rules first read it.
    void writeAsset(const std::string& path, const std::string& text) {
        std::ofstream(assets() / path, std::ios::binary) << text;
    }

    ZNDataManager& dm() { return ZNDataManager::Instance(); }
    GDEPlayerData& player() { return *dm().playerData; }
    std::shared_ptr<GDEHeroData> knight(int hash) { return dm().GetHeroOwnedByHashcode(hash); }

    // A knight joined the ordinary way, with the base star of its id; its hash code is
    // returned. Soldier ids: 5 is one star, 20005 two, ... 80005 five.
    int hire(int id, int exp = 0, int starUps = 0) {
        const int hash = dm().getKnightUniqHashcode("k" + std::to_string(++hires_) + "/" + std::to_string(id));
        const int star = ZNDataManager::isSpecialHeroId(id) ? 1 : id % 100000 / 20000 + 1;
        dm().setHeroOwned(id, star, Number(exp), hash, "knight", Number(0), starUps);
        return hash;
    }

    std::vector<int> seats() const { return *ZNDataManager::Instance().playerData->heroesTeam; }

    std::unique_ptr<platform::Engine> engine;

private:
    std::filesystem::path assets() const { return dir.path() / "assets"; }
    TempDir dir;
    int hires_ = 0;
};
