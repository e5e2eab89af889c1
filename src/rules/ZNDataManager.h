#pragma once
// The game-data manager: one for the whole run, found or made on first access and kept
// across scenes. It holds the live player, settings and mine-team records, the ability
// data, the cached resource tables and the fixed temple tables, and serves the game
// clock and the chance and seeded draws. The rules on knights, items and economy are
// its operations too.
#include "data/AbilityData.h"
#include "data/GDERecords.h"
#include "foundations/DateTime.h"
#include "foundations/Number.h"
#include "foundations/ResourceTable.h"
#include "foundations/ZNConstants.h"
#include "platform/engine/singleton.h"
#include "rules/ZNRecordKinds.h"

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace platform {
class Image;
}

class ZNDataManager : public platform::Singleton<ZNDataManager> {
public:
    using TempleType = ZNTempleType;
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
    std::map<int, GDEIntListRef> templeBackup;                   // the lists themselves; memory only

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

    // ---- equipping, fight force, teams, potion gains, firing, materials, bag capacity, item names ----
    // A slot holds a copy of the worn item's identity; the piece stays in its stack. The
    // level argument is the level shown (stack lv + upLv), so the slot keeps the stack's lv.
    // Nothing here tests suitability, room or whether the piece is free: the screens do.
    void equipArmor(int heroHashcode, int armorId, int armorLevel, int armorUpLv, int armorType, int fightForce);
    void equipHandheld(int heroHashcode, int handheldId, int handheldLv, int handheldUpLv, int handheldType,
                       int fightForce, bool isMasterHand);
    void equipStone(int heroHashcode, int stoneId, int stoneLevel, int stoneUpLv, int stoneType, int fightForce,
                    bool isSecondStone);
    void removeEquipedArmor(int heroHashcode);
    void removeEquipedMasterHand(int heroHashcode);
    void removeEquipedSlaveHand(int heroHashcode);
    void removeEquipedStone1(int heroHashcode);
    void removeEquipedStone2(int heroHashcode);
    // The slot record, emptied first when no stack holds its item any more; null when no
    // knight has the code.
    std::shared_ptr<GDEEquipmentData> GetHeroEquipArmor(int heroHashcode);
    std::shared_ptr<GDEEquipmentData> GetHeroEquipMasterHand(int heroHashcode);
    std::shared_ptr<GDEEquipmentData> GetHeroEquipSlaveHand(int heroHashcode);
    std::shared_ptr<GDEEquipmentData> GetHeroEquipStone(int heroHashcode, bool isSecondStone);
    int getHeroEquipedArmorFightForce(int heroHashcode) const;
    int getHeroEquipedMasterHandFightForce(int heroHashcode) const;
    int getHeroEquipedSlaveHandFightForce(int heroHashcode) const;
    int getHeroEquipedStone1FightForce(int heroHashcode) const;
    int getHeroEquipedStone2FightForce(int heroHashcode) const;
    std::vector<std::shared_ptr<GDEArmorData>> GetAllUnequipArmorsByCareerType(CareerType careerType, bool listOrder);
    std::vector<std::shared_ptr<GDEHandheldData>> GetAllUnequipHandheldsByCareerType(CareerType careerType,
                                                                                       bool listOrder);
    std::vector<std::shared_ptr<GDEStoneData>> GetAllUnequipStonesByCareerType(CareerType careerType, bool listOrder);
    static bool checkArmorSuitCareer(int armorType, CareerType careerType);
    static bool checkHandheldSuitCareer(int handheldType, CareerType careerType);
    static bool checkStoneSuitCareer(int stoneType, CareerType careerType);
    static std::string getArmorSuitCareerText(int armorType);
    static std::string getHandheldSuitCareerText(int handheldType);
    static std::string getStoneSuitCareerText(int stoneType);

    // Fight force is computed afresh at every call from the knight's definition, level,
    // potion gains and awakenings and the table stats of its worn items; the force stored
    // at hiring is not read. `_hero` is the scratch stat block, made on first use.
    platform::Ref<class ZNBasicProperty> _hero;
    static Number getKnightPower(const Number& HP, const Number& STR, const Number& MGDamage, const Number& MP, int Lv);
    Number getHeroWithEquipFightForce(int heroHashcode);
    Number getFightForceByHashcode(int hashCode);
    Number GetHeroTeamFightForce();
    // Strongest first; the roster itself keeps its order. `order` 1 is the strongest.
    std::vector<std::shared_ptr<GDEHeroData>> GetHeroOwnedByFightForce();
    int getHeroOwnedByPower(int order);
    int getHeroStarNumUpgradeTimesByPower(int order);
    // HP, strength, defence, MP and magic-damage gains joined by "|"; "0|0|0|0|0" for none.
    std::string getHeroPotionAddStrByPower(int order);

    // Permanent potion gains of the first knight with the code.
    void addHeroPermanentHp(int heroHashcode, const Number& val);
    void addHeroPermanentStr(int heroHashcode, const Number& val);
    void addHeroPermanentDef(int heroHashcode, const Number& val);
    void addHeroPermanentMp(int heroHashcode, const Number& val);
    void addHeroPermanentMgDamage(int heroHashcode, const Number& val);

    // Teams hold hash codes (0 an empty seat); a knight's state says where it serves:
    // 1 battle, 2 a mine, 3 a mission, 4 employed. Adding tests nothing: callers take a
    // knight out of its old team first.
    const GDEIntListRef& GetHeroTeam() const { return playerData->heroesTeam; }
    void SetHeroTeam(int index, int hashcode);
    void removeHeroFromBattleTeam(int hashcode);
    int GetHeroHashcodeByTeamIndex(int index) const;
    int GetHeroIdByTeamIndex(int index) const;
    int GetHeroInBattleTeamNum() const;
    bool checkHeroInTeam(int heroHashcode) const;
    bool checkIFHeroTeamEmpty() const;
    int getCurrKnightBattleNum() const;
    void autoChooseKnightToBattle();
    void addToDispatchTeam(int index, int hashcode);  // at ZNGameState::currentMineType
    void addHeroToWoodTeam(int index, int hashcode);
    void addHeroToStoneTeam(int index, int hashcode);
    void addHeroToCopperTeam(int index, int hashcode);
    void removeHeroFromWoodTeam(int hashcode);
    void removeHeroFromStoneTeam(int hashcode);
    void removeHeroFromCopperTeam(int hashcode);
    void removeHeroFromDispatchTeam(int hashcode);
    std::shared_ptr<GDEEmployeeTeamData> getEmployeeTeam() const { return playerData->employeeTeam(); }
    void addToEmployeeTeam(int index, int hashcode);
    void removeHeroFromEmployeeTeam(int hashcode);
    void removeHeroFromMissionTeam(int hashcode);
    void removeFromTeam(int hashCode);
    std::vector<std::shared_ptr<GDEHeroData>> GetHeroOwnedByLevel() const;
    std::vector<std::shared_ptr<GDEHeroData>> GetLevelHeroOwnedIdle(int level) const;

    // Out of its team, off the roster, its slots emptied; its items stay in the bag.
    void fireHeroOwned(int hashCode);
#ifdef VANTORELS_DEV_TOOLS
    void fireAllKnights();
#endif

    // Materials and potions: one stack per id; a count that falls to 0 removes the stack.
    // Neither add tests the bag's room.
    void addMaterial(int materialId, int num);
    const GDERecordList<GDEKVMaterialData>& getMaterials() const { return playerData->materials; }
    int getMaterialNum(int materialId) const;
    void consumeMaterial(int materialId, int num);
    void addPotion(int potionId, bool canUseInGame, int num);  // the last add decides canUseInGame
    const GDERecordList<GDEPotionData>& getPotions() const { return playerData->potions; }
    std::vector<std::shared_ptr<GDEPotionData>> getPotionsCanUseInGame() const;
    int getPotionNum(int potionId) const;
    void consumePotion(int potionId, int num);
    int GetNewPotionIndex() const;  // 1 to 199; 0 when all are taken
#ifdef VANTORELS_DEV_TOOLS
    void testMaterials();
    void testPotions();
#endif

    // Bag room. Every check is true when what the caller wants to add would not fit;
    // each incoming item counts as a new entry (a stack with an unworn piece).
    int getArmorUnlockedNum() const { return playerData->armorUnlockedNum(); }
    int getHandheldUnlockedNum() const { return playerData->handheldUnlockedNum(); }
    int getStoneUnlockedNum() const { return playerData->stoneUnlockedNum(); }
    int getPotionUnlockedNum() const { return playerData->potionUnlockedNum(); }
    int getMaterialUnlockedNum() const { return playerData->materialUnlockedNum(); }
    void addArmorUnlockedNum();
    void addHandheldUnlockedNum();
    void addStoneUnlockedNum();
    void addPotionUnlockedNum();
    void addMaterialUnlockedNum();
    bool checkArmorUnequipedUpToMaxNum(bool isTen);  // one item or ten
    bool checkHandheldUnequipedUpToMaxNum(bool isTen);
    bool checkStoneUnequipedUpToMaxNum(bool isTen);
    bool checkArmorUnequipedUpToMaxNum(int remainPos);  // `remainPos` items
    bool checkHandheldUnequipedUpToMaxNum(int remainPos);
    bool checkStoneUnequipedUpToMaxNum(int remainPos);
    bool checkPotionUpToMaxNum(bool isTen) const;
    bool checkPotionUpToMaxNum(int num) const;
    bool checkMaterialUpToMaxNum() const;
    bool checkArmorUnequipedExceedMaxNum();
    bool checkHandheldUnequipedExceedMaxNum();
    bool checkStoneUnequipedExceedMaxNum();
    bool checkArmorInUnequipedArmors(int id, int upLv);
    bool checkHandheldInUnequipedHandhelds(int id, int upLv);
    bool checkStoneInUnequipedStones(int id, int upLv);
    bool checkRemoveArmorUpToMaxNum(int id, int upLv);
    bool checkRemoveHandheldUpToMaxNum(int id, int upLv);
    bool checkRemoveStoneUpToMaxNum(int id, int upLv);
    bool checkReplaceArmorUpToMaxNum(int equipedId, int equipedUpLv, int willEquipId, int willEquipUpLv);
    bool checkReplaceHandheldUpToMaxNum(int equipedId, int equipedUpLv, int willEquipId, int willEquipUpLv);
    bool checkReplaceStoneUpToMaxNum(int equipedId, int equipedUpLv, int willEquipId, int willEquipUpLv);
    bool checkFireHeroEquipsUnequipedUpToMaxNum(int heroHashcode);
    // After a knight was fired, with what its slots held (0 for empty): destroys the
    // pieces that no longer fit, stones first, armour last.
    void checkEquipsToDiscard(int armorId, int armorUpLv, int masterHandheldId, int masterHandheldUpLv,
                              int slaveHandheldId, int slaveHandheldUpLv, int stone1Id, int stone1UpLv, int stone2Id,
                              int stone2UpLv);

    // Item names and descriptions, translated at the call.
    static std::string getEquipNameTranslation(std::string_view name);
    std::string getPotionNameById(int id);
    std::string getMaterialNameById(int id);
    // Effect values raised by the magic-damage bonus; `showOriginData` adds the stored ones.
    std::string GetPotionDes(std::string_view des, std::string_view specialStr, bool showOriginData) const;
    static std::string GetEquipDes(int CRI, int CRIDmg, int DODGE, int DmgReduction, int DmgReflection, int MGRate,
                                   const Number& HPRegenPerTurn);
    // False for 70 % of the draws of a permanent-gain potion, so offers show them rarely.
    static bool showPermanetPotion(std::string_view id);

    // ---- relics, rides and tools, mines, jobs, hire candidates, forge level, rebirth resets ----
    // Relics and rides: the shop cells charge and bound; these only mark and count.
    GDERecordList<GDERelicData>& getRelics();
    std::vector<std::shared_ptr<GDERelicData>> getRelicsOwned() const;
    std::vector<std::shared_ptr<GDERelicData>> getRelicsNotOwned() const;  // the first three
    void setRelicOwned(int id);
    void addRelicOwnedLevel(int id);
    void setRideOwned(ZNRideType type);
    void addRideLevel(ZNRideType type);
    void setSpecialToolOwned(ZNToolType type);

    // Mines. A gain that would pass the int range is dropped whole; spends are not
    // bounded below: the exchange and the shop test the stock first.
    int getWoodNum() const;
    int getStoneNum() const;
    int getCopperNum() const;
    void changeWoodNum(int val);
    void changeStoneNum(int val);
    void changeCopperNum(int val);
    int getWoodMineLv() const;
    int getStoneMineLv() const;
    int getCopperMineLv() const;
    void upgradeWoodMineLv();
    void upgradeStoneMineLv();
    void upgradeCopperMineLv();
    // Units per second: the mine's level, once the best level of the mode reaches the
    // mine's threshold.
    int getWoodMineSpeed() const;
    int getStoneMineSpeed() const;
    int getCopperMineSpeed() const;

    // Jobs 0 to 5, found by the key "Jobs" + (index + 1); the job cells do the sums.
    int getJobsUnlockLv(int index) const;
    void addJobsUnlockLv(int index);
    Number getJobsCurrGoldNum(int index) const;
    int setJobsCurrGoldNum(int index, const Number& val);  // always 0
    std::string getJobsStartTime(int index) const;
    std::string setJobsStartTime(int index, const std::string& time);  // always ""

    // Hire candidates ("Employer" + (index + 1)), store goods ("Good" + (index + 1)) and
    // the congress NPCs. An index without a record finds none and changes nothing.
    void setEmployer(int index, int id, int lv, const Number& exp, bool isHired);
    void setEmployerHired(int index);
    std::shared_ptr<GDEEmployerData> getEmployer(int index) const;
    bool checkIfEmployersIsEmpty() const;  // every candidate hired
    void setGood(int index, int id, int type, bool isSold);
    void setGoodSold(int index);
    std::shared_ptr<GDEGoodData> getGood(int index) const;
    GDERecordList<GDENpcData>& getNpcs();

    // The forge's level from its experience and "forgeLvUp", as the castle's; 10 past
    // the last row.
    void addForgeExp(int addExp);
    int getForgeLevel();
    int getNextForgeLvExp();
    int getCurrentForgeLvExp();
    int getNextForgeLvLackExp();

    // Rebirth. The keep tools decide what survives; the rebirth panels run SetupDatas
    // afterwards, which seeds again what these emptied.
    void resetPlayerData();
    void resetKnightsToLevel1();
    void clearBuildings();
    void clearKnights();  // keeps the kinds of the strongest three (six)
    void clearKnightsOwnedKeepSix(int h1Id, int h2Id, int h3Id, int h4Id, int h5Id, int h6Id);
    void clearKnightsOwnedKeepThree(int h1Id, int h2Id, int h3Id);
    void clearEquipments();  // the stacks only: worn copies stay in the slots
    void clearMaterials();
    void clearPotions();

    // ---- knights, temples, owned knights, levels, item stacks and item stats -----------
    // What a knight id is born with: rebuilt from seeded draws of the id on every call,
    // never stored, owned by the caller.
    class HXHeroData {
    public:
        int starNum = 1;  // base star plus star upgrades
        Number hp{1};
        Number str{1};
        int def = 1;
        int speed = 1;
        int cri = 1;
        int criDmg = 1;
        int dodge = 1;
        int dmgReduction = 1;
        int dmgReflection = 1;
        Number goldRate{1};
        Number mgDamage{1};
        int mgRate = 1;
        Number mp{1};
        Number hpRegenPerTurn{1};
        int heroid = 0;              // ordinary ids only
        std::string name = "NoMan";  // a translation term
        bool canEquipTwoStones = false;
        bool isMale = false;
    };
    static constexpr int kFirstSpecialHeroId = 10000001;
    static constexpr int kLastSpecialHeroId = 10000009;
    static bool isSpecialHeroId(int id) { return id >= kFirstSpecialHeroId && id <= kLastSpecialHeroId; }

    // A new random id of a career (0 to 12) and base star (1 to 5), from the run's generator.
    static int CreateHeroId(int career, int starNum);
    // The career code: 23, 24, 28 and 29 for the later careers' ordinary ids (see
    // normalizeCareerCode); the special knights' own career.
    static int getHeroCareerById(int id);
    static int normalizeCareerCode(int code);
    // The same arguments always give the same definition; the run's generator is left as it was.
    HXHeroData GetHeroDataByID(int id, int starNumUpgradeTimes);

    GDEIntListRef getTempleByCareer(CareerType careerType);
    int getTempleLevelByType(CareerType careerType, TempleType templeType);
    void addTempleLevelByType(CareerType careerType, TempleType templeType);
    int getSkillBuffByType(CareerType careerType, TempleType templeType);
    float getSkillTempleValByType(int skill);  // skill = career x 3 + node
    int getCareerLevelByType(CareerType careerType) const;
    void setCareerLevelByType(CareerType careerType, int value);
    void FixNewCareerBug(bool isDancer);
    static void FixTempleListError(const GDEIntListRef& list);
    void SetTempleBackup(int career, GDEIntListRef list);

    // An unused, non-zero code from the text (the clock's date and time and the knight id).
    int getKnightUniqHashcode(std::string_view uniqueHashStr) const;
    int GetNewHeroIndex() const;  // 1 to 199; 0 when all are taken
    void setHeroOwned(int id, int lv, const Number& exp, int hashCode, const std::string& name,
                      const Number& fightForce, int starNumUpgradeTimes);
    // `potionAdd`: HP, strength, defence, MP and magic-damage gains joined by "|".
    void setHeroRebornOwned(int id, int lv, const Number& exp, int hashCode, std::string_view potionAdd,
                            const std::string& name, const Number& fightForce, int starNumUpgradeTimes);
    const GDERecordList<GDEHeroData>& GetHeroOwned() const { return playerData->heroesOwned; }
    std::shared_ptr<GDEHeroData> GetHeroOwnedByHashcode(int hashcode) const;
    int getHeroIdByHashCode(int hashCode) const;
    int getHeroLevelByHashcode(int hashcode) const;  // the star shown
    int GetHeroState(int hashcode) const;
    int getStarNumUpgradeTimes(int hashcode) const;  // 0 for a code no knight has
    bool checkHeroOwned(int heroId) const;
    int getCurrentHireNum() const;
    int getMaxKnightHireNum() const;
    void setMaxKnightHireNum(int num);
    void changeMaxKnightHireNum(int num);
    bool checkIfCanHireKnight() const;
    bool checkIfCanHireTenKnight() const;
    int getMaxKnightLevel() const;
    // Puts the rare tag on a knight icon: the special knights' tag in the player's
    // language, the ordinary tag for every other id.
    static void addRareKnightTag(platform::Image& iconImg, int heroId, float scale);
    // The tag pictures by entry: 0 the ordinary tag, then the special tag in Chinese
    // (Simplified), English and Chinese (Traditional). The battle layer binds its sprite
    // table with each engine; until then a tag is made without a picture and that is
    // logged once.
    using RareTagPictureSource = std::function<std::string(int entry)>;
    static void setRareTagPictureSource(platform::Engine& engine, RareTagPictureSource source);
    void AddTamerQuestProgress(int index, int num);
    static std::string getFiveRareKnightStoneDes(int materialId);

    int getLevelByExp(const Number& exp);
    static int getMaxLvByRarity(int lv);  // `lv` is a star
    Number getMaxExpByLv(int lv);         // `lv` is a star
    void addKnightExp(int heroHashcode, const Number& expAdd);
    bool checkKnightsMaxExp(int heroHashcode);
    Number getCurrentLvExp(const Number& exp);
    Number getNextLvExp(const Number& exp);
    static std::string getStarNumName(int lv);  // `lv` is a star
    int getCurrOwnHeroMaxStarNum() const;
    int getStar5KnightsNum() const;
    int getStar5MaxLvKnightsNum();

    void addArmor(int id, int lv, int upLv, int type, int num);
    void addHandheld(int id, int lv, int upLv, int type, int num);
    void addStone(int id, int lv, int upLv, int type, int num);
    void addEquip(ZNConstants::EquipType kind, int id, int lv, int equipType, int num);  // up-level 0
    int GetNewArmorIndex() const;
    int GetNewHandheldIndex() const;
    int GetNewStoneIndex() const;
    void sellArmor(int id, int upLv, int num);
    void sellHandheld(int id, int upLv, int num);
    void sellStone(int id, int upLv, int num);
    const GDERecordList<GDEArmorData>& GetAllArmors() const { return playerData->armors; }
    const GDERecordList<GDEHandheldData>& GetAllHandHelds() const { return playerData->handhelds; }
    const GDERecordList<GDEStoneData>& GetAllStones() const { return playerData->stones; }
    // Fresh copies of the stacks ("armorTmp" + index ...) less one piece per wearer;
    // `listOrder` puts the most powerful first.
    std::vector<std::shared_ptr<GDEArmorData>> GetAllUnequipArmors(bool listOrder);
    std::vector<std::shared_ptr<GDEHandheldData>> GetAllUnequipHandheld(bool listOrder);
    std::vector<std::shared_ptr<GDEStoneData>> GetAllUnequipStones(bool listOrder);
    int getUnequipedArmorNumById(int equipId, int upLv) const;
    int getUnequipedHandheldNumById(int equipId, int upLv) const;
    int getUnequipedStoneNumById(int equipId, int upLv) const;
    int getEquipNumUnequiped();
    static int getArmorTypeByString(std::string_view word);
    static int getHandheldTypeByString(std::string_view word);
    static int getStoneTypeByString(std::string_view word);
    static bool checkHandheldTypeIsSword(int type) { return type >= 0 && type <= 4; }
    static bool checkHandheldTypeIsShield(int type) { return type == 5 || type == 6; }

    // One piece of (id, originUpLv) becomes a piece of the next up-level.
    void addArmorUpLv(int id, int originUpLv);
    void addHandheldUpLv(int id, int originUpLv);
    void addStoneUpLv(int id, int originUpLv);
    static Number getEquipHpByUpLv(const Number& num, int upLv);
    static Number getEquipMpByUpLv(const Number& num, int upLv);
    static Number getEquipStrByUpLv(const Number& num, int upLv);
    static Number getEquipMgDamageByUpLv(const Number& num, int upLv);
    static int getEquipPower(int HP, int STR, int MGDamage, int MP, int Lv);
    int getArmorFightForce(int id, int upLv);
    int getHandheldFightForce(int id, int upLv);
    int getStoneFightForce(int id, int upLv);
    Number getItemBuyPrice(std::string_view itemFileName, int id);
    int getEquipStarNum(std::string_view fileName, int id);
    int getStar5EquipmentsNum();
    int getEquipLevelById(ZNConstants::EquipType kind, int equipId, int upLv);
    int getArmorLevelById(int equipId, int upLv);
    int getHandheldLevelById(int equipId, int upLv);
    int getStoneLevelById(int equipId, int upLv);
    // ---- level progress, bonuses, buildings, achievements, currencies, targets, careers, subscription ----
    // Pass levels follow ZNGameState::gameType: each side mode keeps its own best level.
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

    // ---- seeding of a new game, one-time repairs of old saves, start-up ----------------
    // Called by SetupDatas only, in this order. Each tests the records before it writes.
    void setupUnlockNum();
    void setupDecorations();
    void setupEmployers();
    void setupGoods();
    void setupNpcs();
    void setupRelics();
    void setupJobs();
    void setupAchievement();

    // Repairs of saves written by earlier versions. The guarded ones run once per save;
    // SetupDatas sets their flags. The others find nothing to change on a second run.
    void fixHeroIndexBug();
    void fixEquipmentsIndexBug();
    void fixBigNumberBug();
    void fixEquipmentsBug();
    void setLastMainCastleMaxLevel();
    void removeOldMainTarget();
    void fixSomeVariableBug();  // values earlier versions kept in the settings store
    void fixTutBug();
    void fixKnightsStarUpBug();
    // index x 100000 plus 0 to 999, an id UiModelId does not hold yet. When all thousand
    // are taken it logs and returns one that is, rather than searching for ever.
    int CreateLinkedId(int index);

    // The first frame starts reading the cached tables, one every READ_CSV_TIME seconds
    // of game time; a table asked for earlier is read on demand.
    void Start() override;
    platform::Sequence IELoadFileAsynchronously();
#if VANTORELS_DEV_TOOLS
    // Developer tools only: wipe the settings store and the save; trace one knight's armour.
    void ResetDatas();
    void Debug_Equips_Bug();
#endif

protected:
    void SingletonAwake() override;

private:
    void buildTempleTables();

    std::array<ResourceTable, 31> dataListResults_;  // by field number; 0 and 19 unused
};
