#pragma once
// The numbers of an enemy placed on a level: its row's HP, strength and gold grown
// with the effective level, the difficulty level of the main game, the flat boss
// additions and the multipliers of each side mode; resistances only above level 500.
// A pure function of its inputs, so the unit's set-up gathers them and applies the
// result, and every case can be checked without a scene.
#include "foundations/Number.h"
#include "foundations/ZNConstants.h"

#include <cstdint>

struct EnemyScaleInput {
    // The row.
    int hp = 0, str = 0;  // the "hp" and "str" cells as ints
    Number HP, STR, gold;
    bool isBoss = false;
    int physReduce = 0, magicReduce = 0;
    bool hasMagicShield = false;
    // The run.
    int currentLevel = 1;
    ZNConstants::GameType gameType = ZNConstants::GameType::Normal;
    int ddaStartLevel = 0;
    int ddaLevel = 0;
    Number tamerKnightForce;  // the fight force of the tamer dungeon's knight
    int unlockedChapter = 0;  // for the dimension boss
};

struct EnemyScaleResult {
    Number HP, STR, gold;
    int L = 0, E = 0;  // the effective levels of HP and of strength
    int physReduce = 0, magicReduce = 0;
    bool hasMagicShield = false;
    float tamerFactor = 0;  // F of the tamer dungeon
};

class EnemyScaling {
public:
    static EnemyScaleResult scale(const EnemyScaleInput& in);

    // Number((m ÷ 20) × 5 + 1) × table[m mod 20] for the hundred m = (L − 1) ÷ 100.
    static Number hpMultiplier(int demiension);
    static Number strMultiplier(int demiension);

    // F: ((force − 1,500,000) ÷ 10,000,000) × 10 in big-number steps, 0 up to 1,500,000.
    static float tamerForceFactor(const Number& force);

private:
    static void applySideMode(const EnemyScaleInput& in, EnemyScaleResult& r);
};
