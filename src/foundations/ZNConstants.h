/*
 * Gathers shared values in a class that serves only as a scope, so code reads them through the
 * class name without an object. The values are constexpr apart from the iOS store ids, which are
 * declared here and defined in ZNConstants.cpp, where the build's prefix is needed. The three
 * product lists are numbered separately, so an index from one does not carry over to another. The
 * enumerations also number like-named members differently, so converting between two of them needs
 * a mapping, not a cast.
 */
#pragma once
// The game's fixed numbers, texts and colours, and the enumerations shared by several
// subsystems. Records store an enumeration as its integer, so members keep their order.
#include <cstdint>
#include <string_view>

class ZNConstants {
public:
    // Members are static or nested types, so an object would hold nothing; the deleted constructor
    // turns an attempt to make one into a compile error.
    ZNConstants() = delete;

    // Channels run from 0 to 255. The colour constants below fill them by position, so changing
    // the field order would change the colours.
    struct Color32 {
        uint8_t r, g, b, a;
        // Compares alpha as well, so two colours that differ only in opacity are unequal.
        friend constexpr bool operator==(Color32, Color32) = default;
    };

    static constexpr int storeItemsNum = 14;
    static constexpr int maxKnightBattleNum = 6;
    static constexpr int npcsNum = 8;
    static constexpr int maxHireNumPerTime = 9;
    static constexpr int korvaleHeroesNumPerPage = 60;
    static constexpr int equipNumPerPage = 100;
    static constexpr int bagMaxNumPerPage = 100;
    static constexpr int elfStoreStoneNum = 50;
    // The bag's layout has four cards a row, so 12 is three full rows and the 4 of
    // bagItemUnlockedNumPerTime is one. A value that is not a multiple of four would end inside a
    // row.
    static constexpr int bagItemsStartNum = 12;
    static constexpr int materialItemsStartNum = 100;
    static constexpr int bagItemUnlockedNumPerTime = 4;
    static constexpr int castleUpgradePricePerLevel = 20;
    // Separate from hire5StarKnightGem although both are 200; changing one leaves the other as it
    // is.
    static constexpr int hire4_5StarKnightGem = 200;
    static constexpr int hire5StarKnightGem = 200;
    static constexpr int hire3StarKnightCoin = 10000;
    // Also sets the size of the bag's page, which builds materialTypeNum / 4 rows of four cards:
    // 108 gives 27 rows. Keep it a multiple of four, because the division drops the remainder: 110
    // would still give 27 rows and 108 cards.
    static constexpr int materialTypeNum = 108;
    static constexpr float READ_CSV_TIME = 0.1f;
    // Fits a 32-bit int, whose largest value is 2147483647, with about 147 million to spare;
    // larger sums need a wider type.
    static constexpr int chapterMaxNum = 2000000000;
    static constexpr std::string_view consumeGemEndTime = "20190430000000";
    static constexpr int reqExpAfterLv60 = 15000;
    static constexpr std::string_view HERO_TAG = "HERO";
    static constexpr std::string_view ENERMY_TAG = "ENEMY";
    // A real text, not an empty one, so a test for emptiness does not recognise it.
    static constexpr std::string_view AUTO_TARGET_TAG = "NONE";
    static constexpr int SKILL2_UNLOCK_REQ_STARNUM = 3;
    static constexpr int SKILL3_UNLOCK_REQ_STARNUM = 5;
    static constexpr std::string_view AnimName_IDLE = "idle";
    static constexpr std::string_view AnimName_DIE = "die";
    static constexpr std::string_view AnimName_HURT = "hurt";
    static constexpr std::string_view AnimName_WALK = "walk";
    static constexpr std::string_view AnimName_JUMP = "jump";
    // Differs from AnimName_ATTACK_ENEMY, "attack"; in a lookup by exact name the two cannot stand
    // in for each other.
    static constexpr std::string_view AnimName_ATTACK = "attack01";
    static constexpr std::string_view AnimName_ATTACK_ENEMY = "attack";
    static constexpr std::string_view AnimName_CAST = "cast";
    static constexpr float AnimTime_ATTACK = 0.38f;
    static constexpr float AnimTime_CAST = 0.5f;
    // An int holds whole factors only: writing 1.5 here would be cut to 1. The same goes for
    // targetGemRatio and achieveGemRatio.
    static constexpr int goldRatio = 1;
    // The five colours here all have alpha 255, fully opaque. As fractions of 255, this one is 1,
    // about 0.651 and 0.
    static constexpr Color32 color_orange{255, 166, 0, 255};
    static constexpr Color32 color_blue_dark{6, 142, 255, 255};
    static constexpr Color32 color_green{24, 243, 0, 255};
    static constexpr Color32 color_blue_light{5, 234, 247, 255};
    static constexpr Color32 color_red{231, 0, 0, 255};
    static constexpr int sellPriceRatio = 50;
    // Ten minutes.
    static constexpr int knightsRefreshSeconds = 600;
    static constexpr float KNIGHTS_MODLE_RATIO = 0.4f;
    // One and a half times KNIGHTS_MODLE_RATIO, but not derived from it, so a change to one does
    // not scale the other.
    static constexpr float KNIGHTS_BIG_MODLE_RATIO = 0.6f;
    static constexpr int trainMissionNum = 5;
    static constexpr int mainMissionNum = 12;
    // Unlike knightsRefreshSeconds, the name gives no unit; the code that reads it decides what 30
    // means.
    static constexpr int missionRefreshDuration = 30;

    // Products delivered when the host activity reports a completed payment.
    static constexpr std::string_view product_1 = "com.quillfenstudio.vantorels.gem50";
    static constexpr std::string_view product_2 = "com.quillfenstudio.vantorels.gem300";
    static constexpr std::string_view product_3 = "com.quillfenstudio.vantorels.gem800";
    // product_4 to product_9 carry gift1 to gift6, so the product number is three above the gift
    // number.
    static constexpr std::string_view product_4 = "com.quillfenstudio.vantorels.gift1";
    static constexpr std::string_view product_5 = "com.quillfenstudio.vantorels.gift2";
    static constexpr std::string_view product_6 = "com.quillfenstudio.vantorels.gift3";
    static constexpr std::string_view product_7 = "com.quillfenstudio.vantorels.gift4";
    static constexpr std::string_view product_8 = "com.quillfenstudio.vantorels.gift5";
    static constexpr std::string_view product_9 = "com.quillfenstudio.vantorels.gift6";
    static constexpr std::string_view product_10 = "com.quillfenstudio.vantorels.doublecoin";
    static constexpr std::string_view product_11 = "com.quillfenstudio.vantorels.fond";
    static constexpr std::string_view product_12 = "com.quillfenstudio.vantorels.summon";
    static constexpr std::string_view product_13 = "com.quillfenstudio.vantorels.giftdaily";
    static constexpr std::string_view product_14 = "com.quillfenstudio.vantorels.gem68";
    static constexpr std::string_view product_15 = "com.quillfenstudio.vantorels.gem98";
    static constexpr std::string_view product_16 = "com.quillfenstudio.vantorels.gem328";
    static constexpr std::string_view product_17 = "com.quillfenstudio.vantorels.gem648";
    static constexpr std::string_view product_18 = "com.quillfenstudio.vantorels.star5";
    static constexpr std::string_view product_19 = "com.quillfenstudio.vantorels.new_class";

    // Products bought through the in-app store catalogue.
    static constexpr std::string_view product_gp_1 = "com.quillfenstudio.vantorels.gem50";
    static constexpr std::string_view product_gp_2 = "com.quillfenstudio.vantorels.gem300";
    static constexpr std::string_view product_gp_3 = "com.quillfenstudio.vantorels.gem800";
    // Without a digit, so it equals none of the gift1 to gift6 ids above. Ids that do occur in
    // both lists have identical text, so the text alone does not tell which list it came from.
    static constexpr std::string_view product_gp_4 = "com.quillfenstudio.vantorels.gift";
    // From here to product_gp_13 the number is five below that of the same id in the list above:
    // doublecoin is product_10 there and product_gp_5 here.
    static constexpr std::string_view product_gp_5 = "com.quillfenstudio.vantorels.doublecoin";
    static constexpr std::string_view product_gp_6 = "com.quillfenstudio.vantorels.fond";
    static constexpr std::string_view product_gp_7 = "com.quillfenstudio.vantorels.summon";
    static constexpr std::string_view product_gp_8 = "com.quillfenstudio.vantorels.giftdaily";
    static constexpr std::string_view product_gp_9 = "com.quillfenstudio.vantorels.gem68";
    static constexpr std::string_view product_gp_10 = "com.quillfenstudio.vantorels.gem98";
    static constexpr std::string_view product_gp_11 = "com.quillfenstudio.vantorels.gem328";
    static constexpr std::string_view product_gp_12 = "com.quillfenstudio.vantorels.gem648";
    static constexpr std::string_view product_gp_13 = "com.quillfenstudio.vantorels.star5";
    // Not in the list above, and it breaks the offset of five: new_class is product_19 there but
    // product_gp_15 here.
    static constexpr std::string_view product_gp_14 = "com.quillfenstudio.vantorels.monthcard";
    static constexpr std::string_view product_gp_15 = "com.quillfenstudio.vantorels.new_class";

    // iOS store ids: the build's product prefix (VANTORELS_IOS_PRODUCT_PREFIX), a point
    // and the suffix.
    static const std::string_view product_ios_1;
    // Const but not constexpr, so these ids cannot be used where the compiler needs a constant,
    // such as a static_assert.
    static const std::string_view product_ios_2;
    static const std::string_view product_ios_3;
    static const std::string_view product_ios_4;
    static const std::string_view product_ios_5;
    static const std::string_view product_ios_6;
    static const std::string_view product_ios_7;
    static const std::string_view product_ios_8;
    static const std::string_view product_ios_9;
    static const std::string_view product_ios_10;
    static const std::string_view product_ios_11;
    static const std::string_view product_ios_12;
    static const std::string_view product_ios_13;
    static const std::string_view product_ios_14;
    static const std::string_view product_ios_15;
    static const std::string_view product_ios_16;
    static const std::string_view product_ios_17;
    static const std::string_view product_ios_18;
    static const std::string_view product_ios_19;

    static constexpr std::string_view CURR_VERSION_CODE = "20180913";
    // A text, so a plain comparison goes character by character: a last part of 9 would sort after
    // 22. Ordering versions needs the parts read as numbers.
    static constexpr std::string_view CURR_VERSION = "1.1.22";
    static constexpr int targetGemRatio = 1;
    static constexpr int achieveGemRatio = 1;
    static constexpr std::string_view testWQAccount = "a_8062317749501286430";
    static constexpr int SpeedBattleUnLockLv = 50;
    static constexpr int AutoBattleUnLockLv = 20;
    static constexpr int MaxTimes = 10;

    // Every enumeration is a 32-bit signed integer counted from 0 in member order.
    enum class ChannelType : int32_t { IOS, OFFICIAL, TAPTAP, GP, ADSONLY, TORVEN };
    enum class ShareType : int32_t { ALL, WeiBo, WechatMoments };
    // Not interchangeable with CareerType: Soldier is 1 and Mage 0 here, the other way round
    // there.
    enum class HeroType : int32_t { Mage, Soldier, Thief, Healer, Knight };
    enum class CharacterType : int32_t { Hero, Enemy };
    enum class StateType : int32_t { Idle, Action, Hurt, Die };
    enum class HealthType : int32_t { Normal, Poisoning };
    // From here to DodgeType, None is 0, so a value-initialised field means that the effect is
    // absent.
    enum class BlindType : int32_t { None, Blind };
    // Counted 0, 1, 2, 3 and not as bits, so a field holds one of these at a time and they cannot
    // be combined with a bitwise or.
    enum class DefenseType : int32_t { None, Defense, SuperDefense, BreakSpeDefense };
    enum class RageType : int32_t { None, Rage };
    enum class TauntType : int32_t { None, Taunt };
    enum class SleepType : int32_t { None, Sleep };
    enum class HideType : int32_t { None, Hide };
    enum class HpAddType : int32_t { None, AddHp };
    enum class MpAddType : int32_t { None, AddMp };
    enum class DodgeType : int32_t { None, AddDodge };
    enum class EquipType : int32_t { Armor, Handheld, Stone };
    // Has Sword and Shield where EquipType has Handheld, which moves Stone from 2 to 3. ItemsType
    // puts Hero in front, so its Armor to Stone are one higher again, 1 to 4.
    enum class StoreEquipType : int32_t { Armor, Sword, Shield, Stone };
    enum class ArmorType : int32_t { LightArmor, HeavyArmor, LeatherArmor };
    // UnEquiped is 7, so it must be set explicitly; a value-initialised field reads as Sword.
    enum class HandheldType : int32_t { Sword, Knife, Wand, Bow, Gun, Shield, MagicBall, UnEquiped };
    enum class StoneType : int32_t { Stone1, Stone2, Stone3 };
    // Armor, Handheld and Stone have the same integers as in EquipType and BonusType, but from 3
    // on the lists part: Potion here, Gold in BonusType.
    enum class ForgeType : int32_t { Armor, Handheld, Stone, Potion, Material, Gem, WakeStone };
    enum class ItemsType : int32_t { Hero, Armor, Sword, Shield, Stone };
    enum class BonusType : int32_t { Armor, Handheld, Stone, Gold, Potion, Gem, SpeedX5 };
    enum class SignUpType : int32_t { Gold, Gem, Knight, ElfStone };
    enum class NovinceGiftType : int32_t { NovinceGiftType1, NovinceGiftType2, NovinceGiftType3 };
    // All is 5, an ordinary member in the middle, so it is neither a count nor an upper bound; the
    // last member is TamerDungeon, 15.
    enum class KnightSelectType : int32_t {
        NewClass, Battle, Dispatch, Mission, Recruit, All, UsePotion, Train, TrainConsume, PromoteConsume,
        StarUp, Wake, Replace, Promote, DancerClass, TamerDungeon
    };
    enum class MineType : int32_t { WoodMine, StoneMine, CopperMine };
    enum class JobsType : int32_t { JobsType1, JobsType2, JobsType3, JobsType4, JobsType5, JobsType6 };
    enum class BagItemsType : int32_t { Equip, Armor, Handheld, Sword, Shield, Stone, Prop, Material, Keys };
    enum class NPCState : int32_t { Idle, MissionCanDispatch, MissionDispatched, MissionDone };
    // NONE is 13, after the real careers, so a value-initialised field means Soldier and not "no
    // career".
    enum class CareerType : int32_t {
        Soldier, Mage, Priest, Archer, Paladin, Thief, Tramp, Elf, Angel, Assassin, Pugilist, Dancer, Tamer,
        NONE
    };
    // The number in a name is one above its integer: CharacterModelType32 is stored as 31.
    // StoneType, NovinceGiftType and JobsType count the same way.
    enum class CharacterModelType : int32_t {
        CharacterModelType1, CharacterModelType2, CharacterModelType3, CharacterModelType4,
        CharacterModelType5, CharacterModelType6, CharacterModelType7, CharacterModelType8,
        CharacterModelType9, CharacterModelType10, CharacterModelType11, CharacterModelType12,
        CharacterModelType13, CharacterModelType14, CharacterModelType15, CharacterModelType16,
        CharacterModelType17, CharacterModelType18, CharacterModelType19, CharacterModelType20,
        CharacterModelType21, CharacterModelType22, CharacterModelType23, CharacterModelType24,
        CharacterModelType25, CharacterModelType26, CharacterModelType27, CharacterModelType28,
        CharacterModelType29, CharacterModelType30, CharacterModelType31, CharacterModelType32
    };
    // Matches CareerType from Soldier, 0, to Tamer, 12, so those integers agree. They part at 13,
    // which is Enemy here and NONE there; a career added to one list alone would break the match.
    enum class CharacterAnimType : int32_t {
        Soldier, Mage, Priest, Archer, Paladin, Thief, Tramp, Elf, Angel, Assassin, Pugilist, Dancer, Tamer,
        Enemy
    };
    // Handheld comes before Armor, the reverse of EquipType, so a cast between the two would swap
    // them.
    enum class UnlockItemType : int32_t { Handheld, Armor, Stone, Potion, Material };
    enum class KnightStatusType : int32_t { Idle, Battle };
    enum class BuildingType : int32_t {
        Wall, Garden, CongressHall, KnightResidence, KnightRestaurant, Altar, Stable, UtilityRoom, MageHall,
        Theater
    };
    // None is 25, and 0 is REVIVE. A reward inserted before None would push None to 26, and a
    // stored 25 would then read as the new reward.
    enum class AdsRewardType : int32_t {
        REVIVE, DOUBLECOIN, COIN500, Gem5, CoinGem10, Gem10, Gem100, Gem500, Gem1000, KnightsRefresh,
        GoodsRefresh, RandomEquip, FreeCoin, UpgadeEquip, DiaKnights, LuckyWheel, Gem20, Gem20Store,
        DoubleAbility, AdsHire, AdsHeroSummon, AdsDailyGold, AdsDailyGem, AdsAchievement, AdsBattleSpeed,
        None
    };
    // Shares its member name with BannerAdsType; as scoped enumerations the two stay distinct
    // types and do not convert into each other.
    enum class InterstitialAdsType : int32_t { BackToHomeScene };
    enum class BannerAdsType : int32_t { BackToHomeScene };
    enum class GameType : int32_t { Normal, Hut, Mountain, DimensionBoss, TmaerDungeon, Circus };
    // Has no member for "none": 0 is Weakness, so the lack of a skill has to be expressed outside
    // this type.
    enum class PassiveSkill : int32_t { Weakness, Focus };
    // None comes last, as 3, unlike in the effect types above, so a value-initialised field means
    // AddHp.
    enum class SpecialEnemyType : int32_t { AddHp, AddMp, Core, None };
    enum class DancerMaterialType : int32_t { Silk, Button, Thread, Needle };
    // Declared in rising order, so < on two ranks gives Silver, Gold, Diamond.
    enum class DancerMaterialRank : int32_t { Silver, Gold, Diamond };
};
