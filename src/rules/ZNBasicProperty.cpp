/*
 * Works out a hero's stats from base values, career, grade and level. Each career goes through
 * initCareer, which adds the growth per grade and then applies the grade, wake, star and temple
 * multipliers in turn. The steps change the stat fields in place, so their order matters and
 * running one twice compounds it. Plain initData stores its values without any growth, and
 * addRelicEffect is a separate step that the init routines do not call.
 */
#include "rules/ZNBasicProperty.h"

#include "foundations/ZNGameState.h"
#include "rules/ZNDataManager.h"

#include <cmath>

namespace {

using CareerType = ZNConstants::CareerType;

// Growth per grade past the first. A factor of 0 means the stat takes its base value.
struct Growth {
    float hp, str, mg, mp;
    float dodge;  // thief and tamer
    float regen;  // paladin
};

// The values follow the field order of Growth. A career without a row gets all zeros and so keeps
// its base stats.
Growth growthOf(CareerType c) {
    switch (c) {
        case CareerType::Soldier: return {1.6f, 0.4f, 0.0f, 0.2f, 0.0f, 0.0f};
        case CareerType::Mage: return {0.6f, 0.2f, 1.1f, 0.6f, 0.0f, 0.0f};
        case CareerType::Priest: return {0.8f, 0.3f, 1.5f, 0.4f, 0.0f, 0.0f};
        case CareerType::Archer: return {0.8f, 0.7f, 0.0f, 0.2f, 0.0f, 0.0f};
        case CareerType::Paladin: return {1.4f, 0.8f, 0.0f, 0.7f, 0.0f, 0.3f};
        case CareerType::Thief: return {1.0f, 0.8f, 0.0f, 0.2f, 0.05f, 0.0f};
        case CareerType::Tramp: return {1.5f, 0.2f, 0.2f, 0.2f, 0.0f, 0.0f};
        case CareerType::Elf: return {2.0f, 1.3f, 0.5f, 0.4f, 0.0f, 0.0f};
        case CareerType::Angel: return {1.4f, 1.2f, 0.4f, 0.4f, 0.0f, 0.0f};
        case CareerType::Assassin:
        case CareerType::Pugilist: return {0.7f, 1.6f, 0.0f, 0.4f, 0.0f, 0.0f};
        case CareerType::Dancer: return {0.7f, 0.5f, 1.2f, 0.7f, 0.0f, 0.0f};
        case CareerType::Tamer: return {1.4f, 0.8f, 0.0f, 0.0f, 0.02f, 0.0f};
        default: return {};
    }
}

// Relies on the enum listing the careers without a break from Soldier to Tamer.
bool hasRoutine(CareerType c) { return int(c) >= int(CareerType::Soldier) && int(c) <= int(CareerType::Tamer); }

// base + R(k * x); a growth of 0 leaves the base.
Number grown(const Number& base, float k, float x) {
    if (k == 0.0f) return base;
    // Only the growth is rounded, not the base. A Soldier of grade 6 gains 1.6 * 5 = 8 HP; at
    // grade 1, x is 0 and nothing is added.
    return base + ZNBasicProperty::roundHalfEven(k * x);
}

}  // namespace

// Carries the arguments of an init routine to initCareer. It is filled by position, so a change in
// field order must also be made in initHeroData and in the macro below.
struct ZNBasicProperty::Base {
    int grade, level;
    Number hp, str;
    int def, speed, cri, criDmg, dodge, dmgReduction, dmgReflection;
    Number goldRate, mgDamage;
    int mgRate;
    Number mp, hpRegenPerTurn;
    int id;
    std::string name;
    int wakeNum;
};

// In the default rounding mode ties go to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
int ZNBasicProperty::roundHalfEven(float v) { return int(std::nearbyint(v)); }

// Takes the stats as final. The wake number is accepted but not used.
void ZNBasicProperty::initData(int level, const Number& hp, const Number& str, int def, int speed, int cri,
                               int criDmg, int dodge, int dmgReduction, int dmgReflection, const Number& goldRate,
                               const Number& mgDamage, int mgRate, const Number& mp, const Number& hpRegenPerTurn,
                               int id, const std::string& name, int /*wakeNum*/) {
    LEVEL = level;
    HP = hp;
    STR = str;
    DEF = def;
    SPEED = speed;
    CRI = cri;
    CRIDmg = criDmg;
    DODGE = dodge;
    DmgReduction = dmgReduction;
    DmgReflection = dmgReflection;
    GoldRate = goldRate;
    MGDamage = mgDamage;
    MGRate = mgRate;
    MP = mp;
    HPRegenPerTurn = hpRegenPerTurn;
    ID = id;
    Name = name;
}

void ZNBasicProperty::initDataEmpty() {
    const Number& z = Number::Zero;
    initData(0, z, z, 0, 0, 0, 0, 0, 0, 0, z, z, 0, z, z, 0, "", 0);
}

void ZNBasicProperty::initHeroData(CareerType type, int grade, int level, const Number& hp, const Number& str,
                                   int def, int speed, int cri, int criDmg, int dodge, int dmgReduction,
                                   int dmgReflection, const Number& goldRate, const Number& mgDamage, int mgRate,
                                   const Number& mp, const Number& hpRegenPerTurn, int id, const std::string& name,
                                   int wakeNum) {
    const Base b{grade, level, hp, str, def, speed, cri, criDmg, dodge, dmgReduction, dmgReflection,
                 goldRate, mgDamage, mgRate, mp, hpRegenPerTurn, id, name, wakeNum};
    // A type outside the range leaves every stat as it was; only the name is set.
    if (hasRoutine(type)) initCareer(type, b);
    // Replaces the raw name that initCareer stored, so this must come after it.
    Name = ZNGameState::T(b.name);
}

void ZNBasicProperty::initCareer(CareerType career, const Base& b) {
    const Growth g = growthOf(career);
    const float x = float(b.grade - 1);
    LEVEL = b.level;
    HP = grown(b.hp, g.hp, x);
    STR = grown(b.str, g.str, x);
    MGDamage = grown(b.mgDamage, g.mg, x);
    MP = grown(b.mp, g.mp, x);
    // Here the sum is rounded, not the growth alone: a Thief of grade 31 with base dodge 5 gets
    // 1.5 + 5 = 6.5, which becomes 6, where rounding the growth first would give 7.
    DODGE = g.dodge == 0.0f ? b.dodge : roundHalfEven(g.dodge * x + float(b.dodge));
    HPRegenPerTurn = grown(b.hpRegenPerTurn, g.regen, x);
    DEF = b.def;
    SPEED = b.speed;
    CRI = b.cri;
    CRIDmg = b.criDmg;
    DmgReduction = b.dmgReduction;
    DmgReflection = b.dmgReflection;
    GoldRate = b.goldRate;
    MGRate = b.mgRate;
    ID = b.id;
    Name = b.name;
    // LEVEL must already be set, as the grade step reads it. That step also adds flat amounts,
    // which the later multipliers then scale; moving it to the end would give smaller stats.
    AddGradeMultiplier(b.grade);
    AddWakeMultiplier(b.wakeNum);
    AddStarNumMultiplier(b.level);
    AddSkillTempleMultiplier(career);
}

// Applies two rounds of growth with the star factor between them, so the flat amounts of the first
// round are scaled by stars and those of the second are not. With grade 10, a gap of 10 and level
// 1, 100 HP becomes 100 * 1.2 + 20 = 140, then 140 * 1.1 + 20 = 174.
void ZNBasicProperty::AddGradeMultiplier(int g) {
    const int gap = upLevelGap;
    // Integer division counts whole steps only, while f below keeps the fraction: grade 25 with a
    // gap of 10 gives q = 2 and f = 2.5.
    const float q = float(gap == 0 ? 0 : g / gap);
    // A gap of 0 (never set) counts as no grade steps at all, for HP too.
    const float f = gap == 0 ? 0.0f : float(g) / float(gap);
    const int L = LEVEL;
    // Level 3 gives 1.4. The checks for level 2 and up keep a level of 0 from shrinking the stats
    // to 0.8.
    const float starFactor = 1.0f + 0.2f * float(L - 1);

    HP = HP * (1.0f + 0.2f * f) + 2 * g;
    if (L >= 2) HP = HP * starFactor;
    STR = STR * (1.0f + 0.1f * q) + g;
    if (L >= 2) STR = STR * starFactor;
    MP = MP * (1.0f + 0.1f * q);
    // Without the test, a hero with no magic damage would gain some from the flat part. The cast
    // drops the fraction: grade 6 adds 4, not 4.8.
    if (MGDamage > 0) MGDamage = MGDamage * (1.0f + 0.1f * q) + int(0.8f * float(g));
    if (L >= 2) MGDamage = MGDamage * starFactor;
    // The second round takes half the rate for HP, STR and MGDamage, but the full rate again for
    // MP.
    HP = HP * (1.0f + 0.1f * f) + 2 * g;
    STR = STR * (1.0f + 0.05f * q) + g;
    MP = MP * (1.0f + 0.1f * q);
    if (MGDamage > 0) MGDamage = MGDamage * (1.0f + 0.05f * q) + g;
}

// A wake number of 0 changes nothing; 2 triples the four stats.
void ZNBasicProperty::AddWakeMultiplier(int wakeNum) {
    const float k = float(wakeNum + 1);
    HP = HP * k;
    MP = MP * k;
    STR = STR * k;
    MGDamage = MGDamage * k;
}

void ZNBasicProperty::AddStarNumMultiplier(int starNum) {
    // Stars count only from 6 up: 6 gives a factor of 5, 7 gives 20 and 8 gives 45. Without this
    // return, 5 would multiply the stats by 0.
    if (starNum < 6) return;
    const float k = float(5 * (starNum - 5) * (starNum - 5));
    HP = HP * k;
    MP = MP * k;
    STR = STR * k;
    MGDamage = MGDamage * k;
}

// Dodge and the two critical stats take the buff as points added, the other three as a percentage:
// a buff of 25 multiplies by 1.25. MP has no part in it.
void ZNBasicProperty::AddSkillTempleMultiplier(CareerType careerType) {
    using T = ZNDataManager::TempleType;
    ZNDataManager& dm = ZNDataManager::Instance();
    auto b = [&](T t) { return dm.getSkillBuffByType(careerType, t); };
    DODGE += b(T::Dodge);
    CRIDmg += b(T::CriDmg);
    CRI += b(T::Cri);
    HP = HP * float(b(T::Hp) + 100) / 100.0f;
    STR = STR * float(b(T::Str) + 100) / 100.0f;
    MGDamage = MGDamage * float(b(T::MgDmg) + 100) / 100.0f;
}

// Scales the current values, so call it once after each init: 10 percent applied twice gives 1.21,
// not 1.2.
void ZNBasicProperty::addRelicEffect() {
    const ZNDataManager& dm = ZNDataManager::Instance();
    const int hp = dm.getHpPerc();
    const int str = dm.getStrPerc();
    const int mp = dm.getMpPerc();
    const int mg = dm.getMgDmgPerc();
    HP = HP * (1.0f + float(hp) / 100.0f);
    STR = STR * (1.0f + float(str) / 100.0f);
    MP = MP * (1.0f + float(mp) / 100.0f);
    MGDamage = MGDamage * (1.0f + float(mg) / 100.0f);
}

// Defines one public routine per career, differing only in the career handed to initCareer. Unlike
// initHeroData they do not pass the name through ZNGameState::T, so Name stays as given.
#define ZN_CAREER_ROUTINE(fn, career)                                                                                \
    void ZNBasicProperty::fn(int grade, int level, const Number& hp, const Number& str, int def, int speed, int cri, \
                             int criDmg, int dodge, int dmgReduction, int dmgReflection, const Number& goldRate,    \
                             const Number& mgDamage, int mgRate, const Number& mp, const Number& hpRegenPerTurn,    \
                             int id, const std::string& name, int wakeNum) {                                         \
        initCareer(career, Base{grade, level, hp, str, def, speed, cri, criDmg, dodge, dmgReduction,                 \
                                dmgReflection, goldRate, mgDamage, mgRate, mp, hpRegenPerTurn, id, name, wakeNum}); \
    }
ZN_CAREER_ROUTINE(initSoldierData, CareerType::Soldier)
ZN_CAREER_ROUTINE(initMageData, CareerType::Mage)
ZN_CAREER_ROUTINE(initPriestData, CareerType::Priest)
ZN_CAREER_ROUTINE(initArcherData, CareerType::Archer)
ZN_CAREER_ROUTINE(initPaladinData, CareerType::Paladin)
ZN_CAREER_ROUTINE(initThiefData, CareerType::Thief)
ZN_CAREER_ROUTINE(initTrampData, CareerType::Tramp)
ZN_CAREER_ROUTINE(initElfData, CareerType::Elf)
ZN_CAREER_ROUTINE(initAngelData, CareerType::Angel)
ZN_CAREER_ROUTINE(initAssasinData, CareerType::Assassin)
ZN_CAREER_ROUTINE(initDancerData, CareerType::Dancer)
ZN_CAREER_ROUTINE(initTamerData, CareerType::Tamer)
#undef ZN_CAREER_ROUTINE
