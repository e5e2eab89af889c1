/*
 * Groups compile-time numbers, version texts and enums under one class name, with no state to set
 * up.
 */
#pragma once
// TEMPORARY: the few constants the records branch uses, until the constants table is
// merged. Deleted then.
#include <cstdint>
#include <string_view>

class ZNConstants {
public:
    static constexpr int storeItemsNum = 14;
    static constexpr int npcsNum = 8;
    static constexpr int maxHireNumPerTime = 9;
    static constexpr int elfStoreStoneNum = 50;
    static constexpr int bagItemsStartNum = 12;
    static constexpr int materialItemsStartNum = 100;
    static constexpr float READ_CSV_TIME = 0.1f;
    static constexpr std::string_view CURR_VERSION_CODE = "20180913";
    static constexpr std::string_view CURR_VERSION = "1.1.22";
    enum class ChannelType : int32_t { IOS, OFFICIAL, TAPTAP, GP, ADSONLY, TORVEN };
    enum class MineType : int32_t { WoodMine, StoneMine, CopperMine };
    enum class GameType : int32_t { Normal, Hut, Mountain, DimensionBoss, TmaerDungeon, Circus };
    // Values count from 0 in the written order: Soldier is 0, Tamer is 12 and NONE is 13.
    // Inserting a career renumbers those after it, NONE included, which matters wherever the
    // number itself is kept.
    enum class CareerType : int32_t {
        Soldier, Mage, Priest, Archer, Paladin, Thief, Tramp, Elf, Angel, Assassin, Pugilist, Dancer, Tamer,
        NONE
    };
};
