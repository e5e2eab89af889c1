#pragma once
// The templates battle units are made from: a knight, an ordinary enemy and a boss.
// Each carries a ZNBattleUnit with its stat, HP, MP and gold controllers, its action
// panel, its status line, the effect objects and the marks. Until art exists the
// figure and the effects draw as shapes.
namespace platform {
class Engine;
}

struct BattleUnitTemplates {
    static constexpr const char* kHero = "Battle/HeroUnit";
    static constexpr const char* kEnemy = "Battle/EnemyUnit";
    static constexpr const char* kBoss = "Battle/BossUnit";
    static constexpr const char* kUnitLayer = "Unit";  // the layer taps on units look at
};

void registerBattleUnitTemplates(platform::Engine& engine);
