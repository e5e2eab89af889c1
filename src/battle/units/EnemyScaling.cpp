/*
 * Turns an enemy's row values into the ones it fights with. The scale method fixes the effective
 * levels first, since the hundred m, the resistances and the later steps depend on them. Growth
 * then replaces or raises the row's values, the flat additions go on top, the side mode multiplies
 * the sum, and gold is halved last. The steps share one result object and each builds on what the
 * one before left in it, so their order changes the numbers.
 */
#include "battle/units/EnemyScaling.h"

#include "platform/engine/log.h"

#include <array>
#include <cmath>
#include <span>
#include <string>

using GameType = ZNConstants::GameType;

namespace {

constexpr std::array<int, 20> kHpTable{1, 1, 3, 6, 12, 21, 35, 53, 90, 115, 130, 150, 180, 240, 280, 265, 300,
                                       340, 380, 440};
constexpr std::array<int, 20> kStrTable{1, 1, 2, 5, 11, 20, 40, 55, 72, 90, 110, 132, 150, 175, 200, 246, 270,
                                        312, 340, 372};

// One band of a side mode: levels up to `last` (from the end of the band before).
// A strength factor of 0 leaves strength as it is.
struct Band {
    int last;
    float hp, str;
};
constexpr Band kHut[] = {{9, 10, 5},      {19, 80, 40},     {29, 320, 280},  {49, 490, 350},
                         {69, 700, 520},  {79, 800, 630},   {119, 1000, 860}};
constexpr Band kMountain[] = {{9, 30, 20},     {19, 80, 40},     {29, 220, 180},  {49, 350, 490},
                              {69, 560, 520},  {79, 680, 530},   {119, 1000, 860}};
constexpr Band kTamer[] = {{9, 2, 0},     {19, 3, 0},     {49, 4, 0},     {69, 5.2f, 0},
                           {79, 5.4f, 1.5f}, {89, 5.6f, 1.6f}, {99, 5.8f, 1.7f}};
constexpr Band kCircus[] = {{9, 200, 50},   {19, 300, 100},  {49, 300, 150},  {69, 300, 200},
                            {79, 400, 200}, {89, 450, 250},  {99, 500, 300}};

// Levels past the last band get no band multiplier.
void applyBand(std::span<const Band> bands, int level, EnemyScaleResult& r) {
    // The bands must stay sorted by their last level, because the first one that reaches the level
    // wins: in the hut, 15 skips the band ending at 9 and takes 80 and 40.
    for (const Band& b : bands) {
        if (level > b.last) continue;
        r.HP = r.HP * b.hp;
        if (b.str != 0) r.STR = r.STR * b.str;
        return;
    }
}

// x × a ÷ b as two rounded big-number steps.
Number share(const Number& x, int64_t a, float b) { return x * float(a) / b; }

Number fromInt(int64_t v) { return Number(std::to_string(v < 0 ? 0 : v)); }

// The table repeats every 20 hundreds with a larger factor. For m = 23 the factor is 1 × 5 + 1 = 6
// and the HP entry at index 3 is 6, giving 36.
Number multiplier(const std::array<int, 20>& table, int m) {
    if (m < 0) m = 0;
    return Number((m / 20) * 5 + 1) * float(table[size_t(m % 20)]);
}

// The difficulty level moves the effective levels of the main game; the share of it
// shrinks with the level band.
void applyDifficulty(const EnemyScaleInput& in, EnemyScaleResult& r) {
    if (in.gameType != GameType::Normal || r.L <= in.ddaStartLevel) return;
    const int d = in.ddaLevel;
    // The band is chosen by the level before the shift. At level 1000 with difficulty 50, L
    // becomes 1050 and E 1010, so strength follows the difficulty far more slowly than HP.
    const int level = r.L;
    if (level <= 1999) {
        r.L += d;
        r.E += d / 5;
    } else if (level <= 3999) {
        r.L += int(float(d) * 0.9f);
        r.E += d / 10;
    } else if (level <= 5999) {
        r.L += int(float(d) * 0.8f);
        r.E += d / 15;
    } else {
        r.L += int(float(d) * 0.6f);
        r.E += d / 20;
    }
    platform::logInfo("DDA: ", in.currentLevel, "  ", r.L);
}

// Growth with the level past 20, in hundreds past 100. The products are taken in 64
// bits: large rows and levels (the circus starts at 2001) overflow 32.
void applyGrowth(const EnemyScaleInput& in, EnemyScaleResult& r, int m) {
    const int L = r.L;
    if (L <= 20) return;
    const int64_t l = int64_t(L) - 20;
    r.gold = r.gold + share(r.gold, l, 50.0f);
    // From 21 to 100 gold alone grows here, and HP and strength keep the row's values.
    if (L < 101) return;
    // From here HP and strength are rebuilt from the int cells, replacing the row's big numbers.
    // At L = E = 120 with hp 100 and str 50: l = 100, b = 200, h = 200 + 1333 = 1533; c = 100, s =
    // 100 + 333 = 433. Both multipliers are 1 for m = 1.
    const int64_t b = l + in.hp;
    const int64_t h = b + int64_t(std::trunc(float(((int64_t(L) - 20) / 5) * b) / 3.0f));
    r.HP = EnemyScaling::hpMultiplier(m) * float(h);
    const int64_t c = int64_t(in.str) + l / 2;
    const int64_t s = c + int64_t(std::trunc(float(((int64_t(r.E) - 20) / 5) * c) / 6.0f));
    r.STR = EnemyScaling::strMultiplier(m) * float(s);
}

// Each addition is multiplied by m, so up to level 100 nothing is added. A boss at effective level
// 300 has m = 2 and gains 4000 HP, 84 strength and 4000 gold.
void applyFlat(const EnemyScaleInput& in, EnemyScaleResult& r, int m) {
    int64_t hp = 130, str = 30, gold = 70;
    if (in.isBoss && r.L % 100 == 0) {
        hp = 2000, str = 42, gold = 2000;
    } else if (in.isBoss) {
        hp = 400, str = 37, gold = 200;
    }
    r.HP = r.HP + fromInt(hp * m);
    r.STR = r.STR + fromInt(str * m);
    r.gold = r.gold + fromInt(gold * m);
}

}  // namespace

Number EnemyScaling::hpMultiplier(int demiension) { return multiplier(kHpTable, demiension); }
Number EnemyScaling::strMultiplier(int demiension) { return multiplier(kStrTable, demiension); }

float EnemyScaling::tamerForceFactor(const Number& force) {
    if (force <= Number(1500000)) return 0;
    return ((force - Number(1500000)) / 10000000.0f * 10.0f).ConvertNumberToFloat();
}

EnemyScaleResult EnemyScaling::scale(const EnemyScaleInput& in) {
    EnemyScaleResult r;
    r.HP = in.HP;
    r.STR = in.STR;
    r.gold = in.gold;
    r.L = in.currentLevel;
    // These offsets put the two modes on higher effective levels; applySideMode takes them off
    // again to find the band.
    if (in.gameType == GameType::Circus) r.L += 2000;
    if (in.gameType == GameType::TmaerDungeon) r.L += 250;
    r.E = r.L;
    applyDifficulty(in, r);

    if (r.L > 500) {
        r.physReduce = in.physReduce;
        r.magicReduce = in.magicReduce;
        r.hasMagicShield = in.hasMagicShield;
    }
    // Subtracting 1 keeps a full hundred in its own block: 101 to 200 give m = 1, and 201 gives 2.
    const int m = (r.L - 1) / 100;
    applyGrowth(in, r, m);
    applyFlat(in, r, m);
    applySideMode(in, r);

    const Number half = r.gold * 0.5f;
    // Gold never ends below 1, so the tamer dungeon's zero becomes 1 here; getKillGold pays
    // nothing in that mode.
    r.gold = half > Number(1) ? half : Number(1);
    return r;
}

// Works on values that already hold growth and flat additions. The fixed factor and the band
// multiply together: in the hut at level 15, HP grows by 100 × 80 = 8000 times and strength by 80
// × 40 = 3200.
void EnemyScaling::applySideMode(const EnemyScaleInput& in, EnemyScaleResult& r) {
    const int L = r.L;
    switch (in.gameType) {
    case GameType::Hut:
        r.gold = r.gold + share(r.gold, 10 * int64_t(L) + 130, 50.0f);
        r.HP = r.HP * 100.0f;
        r.STR = r.STR * 80.0f;
        applyBand(kHut, L, r);
        break;
    case GameType::Mountain:
        r.gold = r.gold + share(r.gold, 10 * int64_t(L) + 330, 50.0f);
        r.HP = r.HP * 300.0f;
        r.STR = r.STR * 200.0f;
        applyBand(kMountain, L, r);
        break;
    case GameType::TmaerDungeon: {
        const float f = tamerForceFactor(in.tamerKnightForce);
        r.tamerFactor = f;
        r.gold = Number::Zero;
        applyBand(kTamer, L - 250, r);
        platform::logInfo("tamer dungeon force factor: ", f);
        // Below 1, a force under 2,500,000, the factor changes nothing. A force of 81,500,000
        // gives 80, so HP is multiplied by 104 and strength by 4.8.
        if (f >= 1) {
            r.HP = r.HP * (f > 70 ? f * 1.3f : f);
            r.STR = r.STR * (f * 0.06f);
        }
        break;
    }
    case GameType::Circus:
        if (L - 2020 > 0) r.gold = r.gold + share(r.gold, int64_t(L) - 2020, 50.0f);
        applyBand(kCircus, L - 2000, r);
        break;
    case GameType::DimensionBoss: {
        r.HP = r.HP * 3000.0f;
        r.STR = r.STR * 1060.0f;
        const int64_t n = in.unlockedChapter;
        // Grows with the square of the chapter: chapter 3 gives 10, so HP is multiplied by 30,000
        // in all, and chapter 0 gives 1.
        const float growth = float(n * n + 1);
        r.HP = r.HP * growth;
        r.STR = r.STR * growth;
        break;
    }
    case GameType::Normal:
        break;
    }
}
