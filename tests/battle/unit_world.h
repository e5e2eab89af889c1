#pragma once
// Battle units on a headless engine: the game's templates, a player with
// the temples and bags of a seeded game, a turn engine linked to the difficulty
// manager, and three pieces of each kind whose stats are easy to add up. Units are
// made from the real templates and read their HP and MP as in a level.
#include "battle/units/BattleUnitTemplates.h"
#include "battle/turns/ZNBattleManager.h"
#include "battle/units/ZNBattleUnit.h"
#include "battle/units/ZNEnemyController.h"
#include "battle/units/ZNHeroController.h"
#include "battle/units/ZNHpController.h"
#include "battle/units/ZNMpController.h"
#include "game_registry.h"
#include "platform/engine/engine.h"
#include "platform/engine/log.h"
#include "platform/engine/resources.h"
#include "rules/ZNDataManager.h"
#include "shell/game/ZNGameManager.h"
#include "support/log_lines.h"
#include "support/temp_dir.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

class UnitWorld : public ::testing::Test {
protected:
    // Pieces: armour 49001 (hp 10, def 5, speed 2, mp 3, gold 4), hand 59001 (str 7, cri 3,
    // criDamage 11, mgDamage 6), stone 69001 (hp 1, dodge 2, dmgReduction 4,
    // dmgReflection 5, mgRate 6, hpRegenPerTurn 8), stone 69002 (hp 100).
    UnitWorld() : UnitWorld([](const std::filesystem::path&) {}) {}
    // `editAssets` changes the copied assets (its argument is their folder) before the game starts.
    explicit UnitWorld(const std::function<void(const std::filesystem::path&)>& editAssets) {
        std::filesystem::copy(platform::Resources::defaultRoot(), assets(), std::filesystem::copy_options::recursive);
        append("Data/armor.csv", "49001,TEST_ARMOR,armor_0_1,轻甲,1,1,10,0,3,0,5,2,0,0,0,0,0,0,4,0,0,0");
        append("Data/handheld.csv", "59001,TEST_HAND,handheld_0_1,剑,1,1,0,7,0,6,0,0,3,11,0,0,0,0,0,0,0,0");
        append("Data/stone.csv", "69001,TEST_STONE,stone_0_1,戒指,1,1,1,0,0,0,0,0,0,0,2,4,5,6,0,8,0,0");
        append("Data/stone.csv", "69002,TEST_STONE2,stone_0_1,戒指,1,1,100,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0");
        editAssets(assets());
        platform::EngineOptions o;
        o.assetsDir = assets();
        o.seed = 11;
        engine = std::make_unique<platform::Engine>(o);
        registerGame(*engine);
        ZNGameManager::Instance();
        GDEPlayerData& p = player();
        for (GDEIntListRef* list : {&p.templeSoldier, &p.templeMage, &p.templePriest, &p.templeArcher, &p.templePaladin,
                                    &p.templeThief, &p.templeTramp, &p.templeElf, &p.templeAngel, &p.templeAssasin,
                                    &p.templePugilist, &p.templeDancer, &p.templeTamer})
            *list = std::make_shared<std::vector<int>>(9, 0);
        p.set_armorUnlockedNum(12);
        p.set_handheldUnlockedNum(12);
        p.set_stoneUnlockedNum(12);
        p.handhelds->clear();
        p.Set_handhelds();
        manager = &engine->createObject("BattleManager").addComponent<ZNBattleManager>();
        engine->step();
    }

    ZNDataManager& dm() { return ZNDataManager::Instance(); }
    ZNGameManager& gm() { return ZNGameManager::Instance(); }
    GDEPlayerData& player() { return *dm().playerData; }

    // A knight joined the ordinary way; soldier ids: 5 is one star, 20005 two ... 80005 five.
    int hire(int id, int exp = 0) {
        const int hash = dm().getKnightUniqHashcode("b" + std::to_string(++hires_) + "/" + std::to_string(id));
        const int star = ZNDataManager::isSpecialHeroId(id) ? 1 : id % 100000 / 20000 + 1;
        dm().setHeroOwned(id, star, Number(exp), hash, "knight", Number(0), 0);
        return hash;
    }

    // A knight unit set up as the battle scene does, with HP and MP read.
    ZNBattleUnit& knightUnit(int hash) {
        ZNBattleUnit& u = make(BattleUnitTemplates::kHero);
        u._battleManager = manager;
        u.initHeroController(hash);
        settle();
        return u;
    }

    // An enemy unit with the stats given, HP and MP read.
    ZNBattleUnit& enemyUnit(int hp, int dodge = 0, bool magicShield = false, int mp = 0) {
        ZNBattleUnit& u = make(BattleUnitTemplates::kEnemy);
        u._battleManager = manager;
        u._enemyController->HP = Number(hp);
        u._enemyController->MP = Number(mp);
        u._enemyController->DODGE = dodge;
        u.hasMagicShield = magicShield;
        settle();
        return u;
    }

    std::filesystem::path assetPath(const std::string& relative) const { return assets() / relative; }

    // Past the 0.5 s in which the controllers read HP and MP, and every floating number.
    void settle() { engine->advance(2.0); }

    std::unique_ptr<platform::Engine> engine;
    ZNBattleManager* manager = nullptr;

private:
    ZNBattleUnit& make(const char* path) {
        platform::Object* o = engine->resources().instantiate(path);
        EXPECT_NE(o, nullptr) << path;
        return *o->getComponent<ZNBattleUnit>();
    }
    void append(const std::string& path, const std::string& row) {
        std::ofstream(assets() / path, std::ios::binary | std::ios::app) << row << "\n";
    }
    std::filesystem::path assets() const { return dir.path() / "assets"; }
    TempDir dir;
    int hires_ = 0;
};

// Big numbers print as their digits in failure messages.
inline void PrintTo(const Number& n, std::ostream* os) { *os << n.ConvertNumberToString(); }
