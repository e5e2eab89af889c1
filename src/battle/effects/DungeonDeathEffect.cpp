/*
 * Stores one handler per engine, so registering again replaces the earlier one, and a unit with
 * both marks gets two calls on the same copy even when the first call registers another handler.
 */
#include "battle/effects/DungeonDeathEffect.h"

#include "battle/units/ZNBattleUnit.h"

#include "platform/engine/engine.h"

namespace {
struct Registered {
    DungeonDeathEffect::Handler handler;
};
} // namespace

void DungeonDeathEffect::registerHandler(platform::Engine& engine, Handler h) {
    engine.state<Registered>().handler = std::move(h);
}

void DungeonDeathEffect::play(ZNBattleUnit& dying) {
    const Handler h = dying.engine().state<Registered>().handler;  // the call may register anew
    if (!h) return;
    if (dying.TamerDungeon_addHpstate) h(dying, ZNConstants::SpecialEnemyType::AddHp);
    if (dying.TamerDungeon_addMpstate) h(dying, ZNConstants::SpecialEnemyType::AddMp);
}
