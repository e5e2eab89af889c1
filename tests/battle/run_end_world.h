#pragma once
// The battle scene of a whole game, for the end of levels and runs: a team of three
// knights in the chapters, the scene loaded and its parts at hand.
#include "battle/turns/ZNBattleManager.h"
#include "battle/scene/ZNGameController.h"
#include "rules/ZNDataManager.h"
#include "shell/game/ZNGameManager.h"
#include "platform/engine/object.h"
#include "platform/ui/text.h"
#include "support/play_world.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <string_view>

class RunEndWorld : public ::testing::Test {
protected:
    RunEndWorld() {
        ownBattleTeam("end", {5, 100005, 200005});
        dm().settingData->set_first_time_fail_game(1);  // past the first-result alert
        gm().currentLevel = 1;
        gm().startLevel = 1;
    }
    static ZNDataManager& dm() { return ZNDataManager::Instance(); }
    static ZNGameManager& gm() { return ZNGameManager::Instance(); }
    ZNGameController& gc() { return *ZNGameController::Instance(); }
    ZNBattleManager& bm() { return *gc().battleManager; }

    // The scene of a run of that type starting at that level.
    void start(ZNConstants::GameType type = ZNConstants::GameType::Normal, int level = 1) {
        gm().gameType = type;
        gm().currentLevel = level;
        gm().startLevel = level;
        gm().gameStartGoldNum = dm().GetCoin();
        gm().dropMaterials.assign(108, 0);
        w.load("GameScene");
    }
    // An object of the scene's canvas by its path below it, shown or not.
    platform::Object& at(std::string_view path) {
        platform::Object* o = w.engine().find("GameCanvas");
        while (o && !path.empty()) {
            const size_t cut = path.find('/');
            const std::string_view name = path.substr(0, cut);
            platform::Object* next = nullptr;
            for (auto& child : o->children())
                if (child->name() == name) next = child.get();
            o = next;
            path = cut == std::string_view::npos ? std::string_view{} : path.substr(cut + 1);
        }
        if (!o) throw std::runtime_error("nothing at GameCanvas/" + std::string(path));
        return *o;
    }
    template <class T> T& panelAt(std::string_view path) { return *at(path).getComponent<T>(); }
    bool open(const char* layer) { return at(layer).activeSelf(); }
    std::string text(const std::string& path) { return at(path).getComponent<platform::Text>()->text; }

    PlayWorld w;
};
