#pragma once
// A fresh engine over a copy of the shipped assets, which a test may replace file by
// file before the rules first read them, and a player with what a seeded game has: six
// empty battle seats, the first one usable, bags of 12 (materials 100), the temples.
#include "platform/engine/engine.h"
#include "platform/engine/log.h"
#include "platform/engine/resources.h"
#include "rules/ZNDataManager.h"
#include "shell/ZNGameManager.h"
#include "support/temp_dir.h"
#include "support/log_lines.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

class Rules3 : public ::testing::Test {
protected:
    Rules3() {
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
