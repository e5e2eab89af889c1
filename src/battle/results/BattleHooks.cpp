/*
 * Looks up the hooks kept in an engine's state, creating no global.
 */
#include "battle/results/BattleHooks.h"

#include "platform/engine/engine.h"

BattleHooks& BattleHooks::of(platform::Engine& engine) { return engine.state<BattleHooks>(); }

BattleHooks& BattleHooks::current() { return of(platform::Engine::current()); }
