#pragma once
// The tamer dungeon's reward when one of its special enemies dies: every remaining knight
// is healed (the heal mark) and/or refreshed (the mana mark). The skills folder registers
// the effect with each engine; the enemy's death sequence calls play, which does nothing
// in an engine that has none.
#include "foundations/ZNConstants.h"

#include <functional>

class ZNBattleUnit;
namespace platform {
class Engine;
}

namespace DungeonDeathEffect {
using Handler = std::function<void(ZNBattleUnit& dying, ZNConstants::SpecialEnemyType type)>;
void registerHandler(platform::Engine& engine, Handler handler);
// AddHp when the unit carries the heal mark, then AddMp when it carries the mana mark.
void play(ZNBattleUnit& dying);
} // namespace DungeonDeathEffect
