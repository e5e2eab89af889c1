#pragma once
// The game-data manager: one for the whole run, found or made on first access and kept
// across scenes. It holds the live player, settings and mine-team records, the ability
// data, the cached resource tables and the fixed temple tables, and serves the game
// clock and the chance and seeded draws. The rules on knights, items and economy are
// its operations too.
#include "battle/AbilityData.h"
#include "data/GDERecords.h"
#include "foundations/DateTime.h"
#include "foundations/Number.h"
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

    // ---- level progress, bonuses, buildings, achievements, currencies, targets, careers, subscription ----
    // Pass levels follow ZNGameManager::gameType: each side mode keeps its own best level.
    int GetMaxPassLevel() const;
    void SetMaxPassLevel(int val);
    int GetNewBestLevel() const;
    void SetNewBestLevel(int val);
    int GetLastPassLevel() const;
    void SetLastPassLevel(int val);
    int getUnlockedChapter() const;
    void addUnlockedChapter();
    int GetDimension() const;
    void SetDimension(int val);

    // Relic bonuses in percent; the effective ones are scaled by the statues' allBuffPerc.
    int getHpPercOrigin() const;
    int getStrPercOrigin() const;
    int getMpPercOrigin() const;
    int getMgDmgPercOrigin() const;
    int getGoldPercOrigin() const;
    int getAllBuffPerc() const;
    int getHpPerc() const;
    int getStrPerc() const;
    int getMpPerc() const;
    int getMgDmgPerc() const;
    int getGoldPerc() const;
    void addHpPerc(int val);
    void addStrPerc(int val);
    void addMpPerc(int val);
    void addMgDmgPerc(int val);
    void addGoldPerc(int val);
    void addAllBuffPerc(int val);

    // Buildings: an upgrade adds the new level to the castle's experience and checks
    // nothing; the decoration panel charges and bounds it first.
    int getDecoWallLv() const;
    int getDecoGardenLv() const;
    int getDecoCongressHallLv() const;
    int getDecoKnightResidenceLv() const;
    int getDecoKnightRestaurantLv() const;
    int getDecoAltarLv() const;
    int getDecoStableLv() const;
    int getDecoUtilityRoomLv() const;
    int getDecoMageHallLv() const;
    int getDecoTheaterLv() const;
    void upgradeDecoWallLv();
    void upgradeDecoGardenLv();
    void upgradeDecoCongressHallLv();
    void upgradeDecoKnightResidenceLv();
    void upgradeDecoKnightRestaurantLv();
    void upgradeDecoAltarLv();
    void upgradeDecoStableLv();
    void upgradeDecoUtilityRoomLv();
    void upgradeDecoMageHallLv();
    void upgradeDecoTheaterLv();
    void addMainCastleExp(int val);
    // From "decoration": never stored, computed from the experience at every call.
    int getMainCastleLevel();
    int getMainCastleNextLevelCurrExp();
    int getMainCastleNextLevelReqExp();
    // The statue whose index matches, else the one at that position; std::out_of_range
    // when neither exists.
    std::shared_ptr<GDEStatueData> getStatueByIndex(int index) const;
    bool chekAllSmallStatueMaxLv(int currLv) const;

    // Achievement counters by type text; "castleLv" and "passLv" are computed.
    GDERecordList<GDEAchievementData>& getAchievements();
    std::shared_ptr<GDEAchievementDataData> getAchievementData() const;
    int getAchievementDataByType(std::string_view type);
    void addAchievementDataByType(std::string_view type, int num);
    void setAchievementReceived(int id);

    // Currencies. No operation refuses: panels test the price first, a take stops at
    // zero (gems may go negative). Coin, gem, elf-stone and crystal changes are posted
    // after the record changed; a gem change saves the game at once.
    Number GetCoin() const;
    void SetCoin(const Number& val);
    void AddCoin(const Number& val);
    void AddCoin(int val);  // the sign is dropped, as Number(int) does
    void SubCoin(const Number& val);
    void SubCoin(int val);
    int GetGem() const;
    void ChangeGem(int val);
    Number getElfStoneNum() const;
    void addElfStoneNum(const Number& val);
    void subElfStoneNum(const Number& val);
    Number getCrystalNum() const;
    void addCrystalNum(const Number& val);
    void subCrystalNum(const Number& val);
    void subCrystalNum(int val);
    Number getMedalNum() const;
    void addMedalNum(const Number& val);
    void subMedalNum(const Number& val);
    void subMedalNum(int val);
    Number getEssenceNum() const;
    void addEssenceNum(const Number& val);
    void subEssenceNum(const Number& val);
    void subEssenceNum(int val);
    int getAdsTicketsNum() const;
    void changeAdsTicketsNum(int val);

    // Congress targets and the main target. Counters only count; the panels decide
    // when a target is done.
    GDERecordList<GDETargetData>& getTargets();
    std::shared_ptr<GDETargetData> getTarget(int npcId);
    void addToTargetList(int id, const std::string& targetType, int targetId, const std::string& missionType,
                         int NPCId);
    void removeTargetFromTargetList(int npcId);
    int getTargetProgressNum(int targetIndex);
    int getMainTargetProgressNum() const;
    bool checkIfNpcCanDispatchTarget(int npcId);
    void addTargetkilledMonsterNum(int enemyId);
    void addTargetkilledBossNum(int lv);
    void addTargetCoucilTargetCompleteNum();
    void addTargetForgeNum(std::string_view forgeType, int forgeNum);
    void addTargetForgeWeaponNum(ZNConstants::HandheldType type, int forgeLevel, int forgeNum);
    void addTargetHireNum();
    void addCareerHireNum(std::string_view careerType);
    void addTrainKnightNum();
    void addRarity3HireNum();
    void addTargetBuyNum();
    static std::string getCareerHireType(CareerType careerType);
    static std::string getTargetHandheldForgeType(ZNConstants::HandheldType type);
    bool checkIfPlayerFinishGuideTarget();
    void setNpcState(int npcIndex, ZNConstants::NPCState state);
    ZNConstants::NPCState getNpcState(int npcIndex) const;
    void setNpcTargetId(int npcIndex, int targetId);

    // Careers 0 to 8 unlock from "CareerUnlock" and the building levels; the later four
    // from their own quests' levels.
    int getUnlockedSoldierLv() const;
    int getUnlockedMageLv() const;
    int getUnlockedPriestLv() const;
    int getUnlockedArcherLv() const;
    int getUnlockedPaladinLv() const;
    int getUnlockedThiefLv() const;
    int getUnlockedTrampLv() const;
    int getUnlockedElfLv() const;
    int getUnlockedAngelLv() const;
    void setUnlockedSoldierLv(int lv);
    void setUnlockedMageLv(int lv);
    void setUnlockedPriestLv(int lv);
    void setUnlockedArcherLv(int lv);
    void setUnlockedPaladinLv(int lv);
    void setUnlockedThiefLv(int lv);
    void setUnlockedTrampLv(int lv);
    void setUnlockedElfLv(int lv);
    void setUnlockedAngelLv(int lv);
    void checkCareerUnlocked();
    bool checkCareerUnlockLv(int reqWall, int reqGarden, int reqCongressHall, int reqKnightResidence,
                             int reqKnightRestaurant, int reqAltar, int reqStable, int reqUtilityRoom,
                             int reqMageHall, int reqTheater) const;
    bool checkCareerUnlocked(CareerType careerType) const;
    std::vector<CareerType> getUnlockedCareers() const;
    int getMaxCareerLv(int careerIndex) const;
    static std::string getCareerStr(int careerIndex);

    // Subscription, month card, double coin and the progress-based coin reward.
    bool GetSubscibeState() const;
    void SetSubscibeState(bool isSub);
    void saveSubscribeBuyTime();
    void resumeSubscirbe();
    bool GetVIPMonthCardState() const;
    void SetVIPMonthCardState(bool isSub);
    void SaveSubscribedWeeklyRewardTime();
    int GetDaysSinceLastWeeklyReward() const;
    void SaveSubscribedCheckTime();
    int GetDaysSinceLastSubStateCheck() const;
    void SaveSubscribedDailyRewardTime();
    // True at most once per calendar day: asking consumes the day.
    bool GetDaysSinceLastDailyReward();
    int getDoubleCoinRatio();
    Number DynamicCoin() const;
    Number DynamicCoin(int gem) const;
    static std::string GetPeltoAdsUnitByType(ZNConstants::AdsRewardType type);

protected:
    void SingletonAwake() override;

private:
    void buildTempleTables();

    std::array<ResourceTable, 31> dataListResults_;  // by field number; 0 and 19 unused
};
