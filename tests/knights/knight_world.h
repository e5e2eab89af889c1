#pragma once
// The castle town with its knight screens built: knights joined straight into the
// roster, the seats, picker, roster and sheet reached by their openers.
#include "knights/roster/KVKnightManagePanel.h"
#include "knights/roster/ZNHeroDetail.h"
#include "knights/roster/ZNHeroSelect.h"
#include "knights/roster/ZNHeroesSelect.h"
#include "shell/game/ZNGameManager.h"
#include "shell/pages/ZNPageController.h"
#include "tavern_world.h"

struct KnightWorld : TavernWorld {
    static constexpr const char* kCanvas = "HomeCanvas/";

    KnightWorld() {
        player().heroesTeam = std::make_shared<std::vector<int>>(6, 0);
        player().Set_heroesTeam();
        settings().seatUnlocked = std::make_shared<std::vector<int>>(std::vector<int>{1, 0, 0, 0, 0, 0});
        player().armors->clear();
        player().stones->clear();
        player().handhelds->clear();
        for (auto set : {&GDEPlayerData::set_armorUnlockedNum, &GDEPlayerData::set_handheldUnlockedNum,
                         &GDEPlayerData::set_stoneUnlockedNum})
            (player().*set)(12);
        dm().setMaxKnightHireNum(30);
    }
    // A knight joined the ordinary way; soldier ids: 5 one star ... 80005 five.
    int join(int id, int starUps = 0) {
        const int hash = dm().getKnightUniqHashcode("w" + std::to_string(++joined_) + "/" + std::to_string(id));
        const int star = ZNDataManager::isSpecialHeroId(id) ? 1 : id % 100000 / 20000 + 1;
        dm().setHeroOwned(id, star, Number(0), hash, "knight", Number(100), starUps);
        return hash;
    }
    ZNHeroSelect& seats() { return *world.engine().findObjectOfType<ZNHeroSelect>(true); }
    ZNHeroesSelect& picker() { return *world.engine().findObjectOfType<ZNHeroesSelect>(true); }
    ZNHeroDetail& sheet() { return *world.engine().findObjectOfType<ZNHeroDetail>(true); }
    KVKnightManagePanel& roster() { return *world.engine().findObjectOfType<KVKnightManagePanel>(true); }
    bool shown(const std::string& path) {
        auto* o = world.engine().find(std::string(kCanvas) + path);
        return o && o->activeInHierarchy();
    }
    // The sheet of the knight, opened from the roster.
    ZNHeroDetail& sheetOf(int hash) {
        EXPECT_TRUE(KVKnightManagePanel::open(world.engine()));
        auto& s = sheet();
        s.gameObject().setActive(true);
        s.InitHeroDetailPanel(hash);
        world.frames(2);
        return s;
    }
    // A confirm-or-cancel alert is up with this term's text.
    bool asked(const std::string& term) {
        for (auto* p : world.engine().findObjectsOfType<YWPopoutController>())
            if (p->alertType() == YWPopoutController::PopoutWindowAlertType::ConfrimOrCancel &&
                p->message() == ZNGameManager::T(term))
                return true;
        return false;
    }

private:
    int joined_ = 0;
};
