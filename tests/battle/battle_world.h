#pragma once
// A fresh engine over the shipped assets with the battle's templates registered, and
// figures shown on seats as the screens make them.
#include "battle/BattleRegistry.h"
#include "battle/figures/CharacterModelController.h"
#include "platform/engine/engine.h"
#include "platform/engine/log.h"
#include "platform/engine/object.h"
#include "rules/ZNDataManager.h"
#include "shell/game/ZNGameManager.h"
#include "support/log_lines.h"

#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <string>
#include <vector>

using AnimType = ZNConstants::CharacterAnimType;
using Plan = std::map<std::string, std::string>;

class BattleWorld : public ::testing::Test {
protected:
    BattleWorld() { start(); }

    // A new run: a fresh engine, as after quitting and starting the game again.
    void restart() {
        engine.reset();
        start();
    }
    ZNDataManager& dm() { return ZNDataManager::Instance(); }
    ZNGameManager& gm() { return ZNGameManager::Instance(); }

    CharacterModelController& seat(bool alignBottom = false) {
        platform::Object& o = engine->createObject("Seat" + std::to_string(++seats_));
        auto& c = o.addComponent<CharacterModelController>();
        c.isModelAlignBottom = alignBottom;
        return c;
    }
    // The dress plan of a knight or enemy shown by id on a new seat.
    Plan planOf(int id, AnimType type = AnimType::Soldier, bool alignBottom = false) {
        auto& c = seat(alignBottom);
        c.initCharacterModelById(id, type, 0.6f, true);
        return c.currentCharacterModel() ? c.currentCharacterModel()->dressPlan() : Plan{};
    }
    int hire(int id) {
        const int hash = dm().getKnightUniqHashcode("t" + std::to_string(++seats_) + "/" + std::to_string(id));
        dm().setHeroOwned(id, 1, Number(0), hash, "knight", Number(100), 0);
        return hash;
    }

    std::unique_ptr<platform::Engine> engine;

private:
    void start() {
        platform::EngineOptions o;
        o.seed = 4242;
        engine = std::make_unique<platform::Engine>(o);
        registerBattle(*engine);
    }
    int seats_ = 0;
};

inline std::string numbered(const std::string& root, int n) { return root + std::to_string(n); }
