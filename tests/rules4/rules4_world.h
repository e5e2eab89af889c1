#pragma once
// The economy fixture (fresh engine, temporary data folder, own copy of the assets,
// settable clock) with the slot lists a seeded game has and knights joined the
// ordinary way.
#include "data/GDEDataManager.h"
#include "rules/rules_fixture.h"

#include <string>

class Rules4 : public RulesTest {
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
