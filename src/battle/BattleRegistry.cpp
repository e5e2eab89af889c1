#include "battle/BattleRegistry.h"

#include "battle/BattleUnitTemplates.h"

void registerBattle(platform::Engine& engine) { registerBattleUnitTemplates(engine); }
