#include "battle/effects/DungeonDeathEffect.h"

#include "battle/units/ZNBattleUnit.h"

namespace {
DungeonDeathEffect::Handler& handler() {
    static DungeonDeathEffect::Handler h;
    return h;
}
} // namespace

void DungeonDeathEffect::registerHandler(Handler h) {
    handler() = std::move(h);
}

void DungeonDeathEffect::play(ZNBattleUnit& dying) {
    const Handler& h = handler();
    if (!h) return;
    if (dying.TamerDungeon_addHpstate) h(dying, ZNConstants::SpecialEnemyType::AddHp);
    if (dying.TamerDungeon_addMpstate) h(dying, ZNConstants::SpecialEnemyType::AddMp);
}
