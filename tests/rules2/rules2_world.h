#pragma once
// A fresh engine over the shipped assets and a data manager on a new game, with the
// temple lists a seeded game would have.
#include "platform/engine/engine.h"
#include "rules/ZNDataManager.h"
#include "support/log_lines.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

class Rules2 : public ::testing::Test {
protected:
    Rules2() {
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
