#pragma once
// The game-data manager: one for the whole run, found or made on first access and kept
// across scenes. It holds the live player, settings and mine-team records, the ability
// data, the cached resource tables and the fixed temple tables, and serves the game
// clock and the chance and seeded draws. The rules on knights, items and economy are
// its operations too.
#include "battle/AbilityData.h"
#include "data/GDERecords.h"
#include "foundations/DateTime.h"
#include "foundations/ResourceTable.h"
#include "foundations/ZNConstants.h"
#include "platform/engine/singleton.h"
#include "skills/KVTempleDetail.h"

#include <array>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class ZNDataManager : public platform::Singleton<ZNDataManager> {
public:
    using TempleType = KVTempleDetail::TempleType;
    using CareerType = ZNConstants::CareerType;

    ZNDataManager();

    // ---- live records ----------------------------------------------------------------
    std::shared_ptr<GDEPlayerData> playerData;
    std::shared_ptr<GDESettingData> settingData;
    std::shared_ptr<GDEWoodTeamData> woodTeam;
    std::shared_ptr<GDEStoneTeamData> stoneTeam;
    std::shared_ptr<GDECopperTeamData> copperTeam;

    // ---- temple tables (fixed) -------------------------------------------------------
    std::map<TempleType, int> propBuffs;                         // per level of a stat node
    std::map<CareerType, std::map<TempleType, int>> skillOriginBuffs;  // base of a skill node
    std::map<CareerType, std::map<TempleType, int>> skillBuffs;        // per level of a skill node
    std::map<int, std::vector<int>> templeBackup;                // memory only, never saved

    std::shared_ptr<::AbilityData> AbilityData;

    // ---- start-up ----------------------------------------------------------------------
    // Creation initialises the record store from "gde_data" and the saved values, then
    // runs SetupDatas, which loads the ability data and builds the five fixed records
    // anew from the store. It runs again after a rebirth and after a cloud copy replaced
    // the save.
    void SetupDatas();

    // ---- resource tables ---------------------------------------------------------------
    // The cached tables: read on first use and kept for the whole run; any other name
    // is read afresh on every call. A table that cannot be read reads as empty, is
    // logged and fills no slot, so the next call tries again.
    ResourceTable ReadFromCSV(std::string_view filename);      // "Data/" + name
    ResourceTable ReadAnimFromCSV(std::string_view filename);  // "Data/animation/" + name
    static ResourceTable ReadDataFromCSV(std::string_view filename);
    static ResourceTable ReadAnimDataFromCSV(std::string_view filename);

    // The start-up order of the cached tables and the field each one fills.
    struct CachedTable {
        std::string_view name;
        bool animation;  // under "Data/animation/"
        int field;       // dataListResult<field>
    };
    static const std::array<CachedTable, 29>& cachedTables();
    ResourceTable& dataListResult(int field);  // 1 to 18 and 20 to 30

    ResourceTable femaleNamesDatas;
    ResourceTable maleNamesDatas;

    // A decimal 32-bit integer (white space around it and one sign allowed); an absent
    // or unreadable text gives 0.
    static int getInteger(const std::string_view* s);
    static int getInteger(std::string_view s);

    // ---- game clock --------------------------------------------------------------------
    static DateTime getMyCurrTime();
    static DateTime GetRealTime() { return getMyCurrTime(); }
    static DateTime GetDeviceStartTime() { return getMyCurrTime(); }
    int GetPlayerOnlineTime() const;
    void ChangePlayerOnlineTime(int val);
    void resetPlayerOnlineTime();
    static int getMaxOfflineBonusHours() { return 8; }
    // Seconds since the mines were last credited, at most eight hours.
    int getOfflineSeconds() const;
    // The one writer of that time: always "yyyyMMddHHmmss", whatever the device's language.
    void setLastDispatchCalculateTime(const DateTime& t);

    // ---- draws -------------------------------------------------------------------------
    static int getRandomRarityByProb(float prob1, float prob2, float prob3, float prob4, float prob5);
    static int getLuckyWheelProb(float prob1, float prob2, float prob3, float prob4, float prob5, float prob6);
    static int getForgeEquipRarityByProb();
    static float getKnightHireProb(int level, int maxUnlockLv);
    static int Rand(int a, int b, int id, int key);
    static float Rand(float a, float b, int id, int key);

    // ---- versions ----------------------------------------------------------------------
    static std::string getCurrVersion();
    // True when the cloud copy comes from a newer version than this build's.
    static bool checkVersionGreaterThanCurr(std::string_view versionCloud);
    static bool checkVersionGreaterThan(std::string_view appVersion, std::string_view versionCloud);
    void VersionCheck();

protected:
    void SingletonAwake() override;

private:
    void buildTempleTables();

    std::array<ResourceTable, 31> dataListResults_;  // by field number; 0 and 19 unused
};
